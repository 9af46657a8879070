// Loads the DLL named on the command line as any program that left Windows' DLL search alone
// would: the zip's check shows with it that a planted DLL is loaded when nothing stops it.
#include <windows.h>

int main(int argc, char** argv) { return argc == 2 && LoadLibraryA(argv[1]) != nullptr ? 0 : 1; }
