// Event delivery inside a guard that shows what a handler let escape.
#include "application.h"

#include "error_box.h"
#include "event_guard.h"

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        ParkException(std::current_exception());
    }
    if (const std::exception_ptr error = TakeParkedException()) ShowException(error);
    return handled;
}
