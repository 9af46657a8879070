// Where the programs let Windows look for the DLLs they load: the system folder alone.
#pragma once

// Windows looks for a DLL in the program's own folder before the system's, so a program
// unpacked into a downloads folder would load a planted DLL named like a system one. Every DLL
// outside Windows' always-known set is delay-loaded, so each program calls this first thing in
// main, before anything loads one; from then on a DLL loaded by name comes from the system
// folder alone. Returns false when Windows refused, and the program must not go on. Elsewhere
// there is nothing to restrict, and it returns true.
bool LoadDllsFromSystemFolderOnly();
