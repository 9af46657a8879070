// The one parking place for an exception on its way from a slot to the application.
#include "ui/event_guard.h"

namespace {
// Events are delivered on one thread only.
std::exception_ptr& Parked() {
    static std::exception_ptr parked;
    return parked;
}
}  // namespace

void ParkException(std::exception_ptr error) { Parked() = std::move(error); }

std::exception_ptr TakeParkedException() { return std::exchange(Parked(), nullptr); }
