// Ctrl+C on POSIX: SIGINT and SIGTERM set a flag. Calls under way resume (SA_RESTART), so a
// write is never cut short by the signal.
#include <signal.h>

#include "cli/interrupt.h"

namespace {

volatile sig_atomic_t interrupted = 0;

void Note(int) { interrupted = 1; }

}  // namespace

void WatchForInterrupt() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Interrupted() { return interrupted != 0; }
