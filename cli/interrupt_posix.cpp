// Ctrl+C on POSIX: SIGINT and SIGTERM note which came. Without SA_RESTART, a read or write that
// waits returns EINTR, so that a program waiting on a pipe notices at once.
#include <signal.h>

#include "cli/interrupt.h"

namespace {

volatile sig_atomic_t received = 0;

void Note(int signal) { received = signal; }

}  // namespace

void WatchForInterrupt() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Interrupted() { return received != 0; }

int InterruptedStatus() { return 128 + (received == SIGTERM ? SIGTERM : SIGINT); }
