// DLLs from the system folder alone, on Windows.
#include <windows.h>

#include "startup/dll_search.h"

bool LoadDllsFromSystemFolderOnly() {
    return SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32) != 0;
}
