// The application object: every event is delivered inside a guard, so an error that escapes a
// handler (thrown, or parked by a guarded slot) is shown once the delivery returns, and the
// program goes on.
#pragma once

#include <QApplication>

class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
