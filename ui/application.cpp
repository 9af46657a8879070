// Event delivery inside a guard that shows what a handler let escape, and a start-up that
// ignores the command line and survives a missing display.
#include "ui/application.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/error_box.h"
#include "ui/event_guard.h"
#include "ui/form_font.h"
#include "ui/program_icon.h"

namespace {

int gArgumentCount = 1;
char* gArguments[] = {nullptr, nullptr};

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> gHeldMessages;

// While the application object is built, Qt's messages are held back: without a display Qt
// logs several and then stops the program with a fatal one, which becomes one clear line.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("wordfinder: cannot open the display\n", stderr);
        std::_Exit(1);
    }
    gHeldMessages.push_back({type, context.category ? context.category : "", text});
}

char** ProgramNameOnly(int argc, char** argv) {
    static char fallbackName[] = "wordfinder";
    gArguments[0] = argc > 0 ? argv[0] : fallbackName;
    qInstallMessageHandler(HoldMessage);
    return gArguments;
}

// Once started, Qt's messages go where they always go, the held ones first.
void ReleaseMessages() {
    qInstallMessageHandler(nullptr);
    for (const HeldMessage& message : gHeldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    gHeldMessages.clear();
}

}  // namespace

Application::Application(int argc, char** argv)
    : QApplication(gArgumentCount, ProgramNameOnly(argc, argv)) {
    ReleaseMessages();
    // Docks and Wayland compositors match the window to its launcher by this name.
    setDesktopFileName("wordfinder");
    setWindowIcon(ProgramIcon());
    MapFormFontFace();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        ParkException(std::current_exception());
    }
    // The box waits until the event's delivery has returned, where the error would surface had
    // it been let through: its modal loop then runs with no handler half done beneath it (the
    // click's own delivery has finished), and every event, not only slots, is guarded alike.
    if (const std::exception_ptr error = TakeParkedException()) ShowException(error);
    return handled;
}
