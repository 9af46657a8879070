// Ctrl+C on Windows: the console calls the handler on a thread of its own, which notes the key,
// cuts short the read or write the main thread waits in, and tells Windows the program will end
// by itself. Ctrl+Break does the same; SIGTERM has no counterpart.
#include <windows.h>

#include <atomic>

#include "cli/interrupt.h"

namespace {

std::atomic<bool> interrupted = false;
HANDLE mainThread = nullptr;

BOOL WINAPI Note(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    interrupted = true;
    if (mainThread != nullptr) CancelSynchronousIo(mainThread);
    return TRUE;
}

}  // namespace

void WatchForInterrupt() {
    // GetCurrentThread is a name only this thread understands: the handler's thread needs a real
    // handle.
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread,
                         0, FALSE, DUPLICATE_SAME_ACCESS)) {
        mainThread = nullptr;
    }
    SetConsoleCtrlHandler(Note, TRUE);
}

bool Interrupted() { return interrupted; }

int InterruptedStatus() { return 130; }
