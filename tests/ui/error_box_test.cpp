// The texts of the error box, which need no window: its title from the program file's name, and
// the message with its full stop.
#include "ui/error_box.h"

#include <QTest>

// Each test is data-driven: a _data slot lists named rows of input and expected output, and the
// test slot fetches and compares one row at a time.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The rows show that the title is the file name up to its first dot, with dots in directories
    // ignored. Its first character is kept as it is and the rest lower-cased, Cyrillic too, so the
    // result is empty when the name starts with a dot.
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/wordfinder"
                               << "wordfinder";
        QTest::newRow("capitals after the first") << "/opt/WordFinder"
                                                  << "Wordfinder";
        QTest::newRow("from the first dot") << "/a.b/Project1.exe.old"
                                            << "Project1";
        QTest::newRow("dot first") << "/x/.hidden"
                                   << "";
        QTest::newRow("Cyrillic") << "/x/ПОИСК.bin"
                                  << "Поиск";
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    // The rows show that a full stop is added only when the last character's code is above the
    // full stop's. A slash gets one, while a comma, a full stop or an empty message stays
    // unchanged.
    void errorText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter last") << "Cannot open file Lib.RUS"
                                     << "Cannot open file Lib.RUS.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("full stop last") << "Done."
                                        << "Done.";
        QTest::newRow("comma last, below the full stop") << "a,"
                                                         << "a,";
        QTest::newRow("slash last, above the full stop") << "a/"
                                                         << "a/.";
    }

    void errorText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorText(message), text);
    }
};

// No QApplication is built, because these functions need no window.
QTEST_APPLESS_MAIN(ErrorBoxTest)

#include "error_box_test.moc"
