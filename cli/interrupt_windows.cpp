// Ctrl+C on Windows: the console calls the handler on a thread of its own, which sets a flag and
// tells Windows the program will end by itself.
#include <windows.h>

#include <atomic>

#include "cli/interrupt.h"

namespace {

std::atomic<bool> interrupted = false;

BOOL WINAPI Note(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    interrupted = true;
    return TRUE;
}

}  // namespace

void WatchForInterrupt() { SetConsoleCtrlHandler(Note, TRUE); }

bool Interrupted() { return interrupted; }
