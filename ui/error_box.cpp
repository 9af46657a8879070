// The error message box and the texts it shows.
#include "ui/error_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "ui/qt_text.h"

QString ApplicationTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorText(const QString& message) {
    // "File not found" gains a full stop, while a message ending in '!' or ')' does not, because
    // both codes are below the full stop's.
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void ShowException(const QString& message) {
    if (qApp == nullptr) {
        // Nothing can be shown before the application exists.
        std::fprintf(stderr, "%s\n", qUtf8Printable(ErrorText(message)));
        return;
    }
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitle(QCoreApplication::applicationFilePath()), ErrorText(message),
                    QMessageBox::Ok);
    // Runs a nested event loop and returns only once the user closes the box.
    box.exec();
}

void ShowException(const std::exception_ptr& error) {
    try {
        // The exception is thrown again so that the catch clauses below can tell its type.
        std::rethrow_exception(error);
    } catch (const std::exception& error) {
        // what() is read as Windows-1251, the search's own encoding.
        ShowException(Windows1251ToQString(error.what()));
    } catch (...) {
        // Any other exception gives a box with empty text.
        ShowException(QString());
    }
}
