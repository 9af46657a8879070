// Ctrl+C and SIGTERM during a search: noted, so that the program stops at the next point it looks
// (between two entries, every few thousand steps of the anagram search, before each block of the
// list, and when the signal cuts short a read or a write that waits), with whole lines printed.
// The part that knows the platform.
#pragma once

// From now on Ctrl+C (and, on POSIX, SIGTERM) no longer ends the program at once but is noted,
// and cuts short the read or write the program waits in.
void WatchForInterrupt();

// True once Ctrl+C or SIGTERM came since WatchForInterrupt.
bool Interrupted();

// The exit status of a program stopped this way, as shells report one the signal ended: 130 for
// SIGINT (and Ctrl+C or Ctrl+Break on Windows), 143 for SIGTERM.
int InterruptedStatus();
