// The application object: every event is delivered inside a guard, so an error that escapes a
// handler (thrown, or parked by a guarded slot) is shown once the delivery returns, and the
// program goes on.
#pragma once

#include <QApplication>

class Application : public QApplication {
public:
    // Qt is given the program's name alone: the program takes no notice of its arguments, so
    // Qt's own options (-style, -geometry, -reverse, -platform ...) do nothing either. Without a
    // display to open, says so in one line on standard error and ends the program with status 1,
    // where Qt would abort with a core dump.
    Application(int argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
