// Carries an exception out of a slot without letting it unwind through Qt's own frames, which
// are not built to be unwound (objects they hold would leak). The slot's exception is parked
// here; the application takes it once the event's delivery has returned and shows it.
#pragma once

#include <exception>
#include <utility>

void ParkException(std::exception_ptr error);

// The parked exception, if any, leaving none parked.
std::exception_ptr TakeParkedException();

// Wraps a member function as a slot whose exceptions are parked instead of thrown into Qt.
template <class Object, class... Args>
auto Guarded(Object* object, void (Object::*handler)(Args...)) {
    return [object, handler](Args... args) {
        try {
            (object->*handler)(std::forward<Args>(args)...);
        } catch (...) {
            ParkException(std::current_exception());
        }
    };
}
