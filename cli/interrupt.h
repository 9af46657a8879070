// Ctrl+C during a long search: noted, so that the search stops between two sets and what was
// found goes out in whole lines. The part that knows the platform.
#pragma once

// From now on Ctrl+C (and, on POSIX, SIGTERM) no longer ends the program at once but is noted.
void WatchForInterrupt();

// True once Ctrl+C has been pressed since WatchForInterrupt.
bool Interrupted();

// The exit status of a program stopped this way, as shells report one ended by SIGINT.
constexpr int kInterruptedStatus = 130;
