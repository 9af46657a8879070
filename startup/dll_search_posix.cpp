// POSIX systems take shared libraries from the system's folders, not from the program's.
#include "startup/dll_search.h"

bool LoadDllsFromSystemFolderOnly() { return true; }
