// The least a static Qt window program does: the yardstick for how long the window takes to
// appear on Windows (bench/window_start_windows.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.resize(697, 449);
    window.show();
    return QApplication::exec();
}
