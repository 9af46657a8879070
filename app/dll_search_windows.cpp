// Windows looks for a DLL in the program's own folder before the system's. The window is often
// started from an unpacked zip in a downloads folder, where a planted DLL named like a system one
// would be loaded in its place. Every DLL loaded while the program runs (Qt loads some by name
// as it needs them) comes from the system folder alone; the program needs no DLL of its own.
#include <windows.h>

static const bool gSystemFolderOnly = SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
