// The application object as the entry routine makes it: Qt's own command-line options do
// nothing, and without a display the program ends with one clear line.
#include "ui/application.h"

#include <QProcess>
#include <QTest>
#include <vector>

#include "tests/ui/platform_window.h"
#include "ui/Unit1.h"

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsOnTheCommandLineDoNothing() {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);  // not -reverse
        QVERIFY(qApp->styleSheet().isEmpty());                          // not -stylesheet
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Form1"));  // not -qwindowtitle
        QVERIFY(form.size() != QSize(300, 200));         // not -geometry
    }

    void withoutADisplayOneLineAndStatusOne() {
        if (!CanLackADisplay()) QSKIP("this platform always has a display");
        QProcess program;
        QProcessEnvironment environment;  // no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
        environment.insert("LC_ALL", "C.UTF-8");
        program.setProcessEnvironment(environment);
        program.start(WORDFINDER_PATH, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort, no core
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardError(),
                 QByteArray("wordfinder: cannot open the display\n"));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }
};

int main(int argc, char* argv[]) {
    // Options Qt would act on if it were given them.
    std::vector<QByteArray> options = {argv[0],     "-reverse",      "-qwindowtitle", "Hello",
                                       "-geometry", "300x200+10+10", "-stylesheet",   "none.qss"};
    std::vector<char*> arguments;
    for (QByteArray& option : options) arguments.push_back(option.data());
    Application application(static_cast<int>(arguments.size()), arguments.data());
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
