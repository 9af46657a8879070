// The main window driven as a user drives it: keys, clicks, and a real guarded event delivery.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>

#include "tests/support/appending_writer.h"
#include "tests/ui/platform_window.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/error_box.h"
#include "ui/radio_group.h"

namespace {

// What an error message box showed before it was closed with its OK button.
struct SeenBox {
    // Stays false unless the timer found a box, so a test can tell that a box appeared at all.
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// While it lives, watches for a modal message box, records it and presses its OK button.
class MessageBoxCloser {
public:
    // A zero-interval timer fires whenever the event loop is idle, including inside the box's own
    // modal loop. This lets it find the box while the click that opened it has not yet returned.
    MessageBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Keeps polling until the active modal widget is a message box.
            if (box == nullptr) return;
            // Stopping first means each closer records and closes only the first box it sees; a
            // test expecting another box needs a new closer.
            timer_.stop();
            seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            // Pressing OK ends the modal loop, so the search that raised the box can return.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        timer_.start(0);
    }

    SeenBox seen;

private:
    // As a member, the timer dies with the closer, so the lambda's captured this never outlives
    // it.
    QTimer timer_;
};

}  // namespace

// QTest runs init before and cleanup after every slot, so each test gets a fresh working directory
// holding both lists and a fresh, active form.
class FormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<TForm1> form;

    // A failed open returns from this helper only, after recording the failure.
    void writeList(const char* name, const QByteArray& bytes) {
        QFile file(home->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Index 0 searches Lib.RUS and index 1 Lib.ENG, as the tests' expectations show.
    void search(const QString& word, int language = 0) {
        form->Edit1->setText(word);
        form->RadioGroup1->setItemIndex(language);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

private slots:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        // The lists are opened by bare name, so the temporary directory must be the working
        // directory.
        QVERIFY(QDir::setCurrent(home->path()));
        // These bytes are in Windows-1251 with CRLF line ends. The empty line counts as a word,
        // which is how the Russian search below finds three words, one of them empty.
        writeList("Lib.RUS", "\xcc\xc0\xcc\xc0\r\n\xcf\xc0\xd0\r\n\r\nRAM\r\n");
        // Both cases of RAM are present so that a search can show there is no case folding.
        writeList("Lib.ENG", "RAM\r\nram\r\nARM\r\nPROGRAM\r\n");
        form = std::make_unique<TForm1>();
        // The global Form1 points at the form under test; cleanup clears it before the form is
        // destroyed, so it never dangles.
        Form1 = form.get();
        form->show();
        // An active window is needed for the keyboard and focus tests.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The global is cleared first, then the form is destroyed, then the directory its lists lived
    // in is removed.
    void cleanup() {
        Form1 = nullptr;
        form.reset();
        home.reset();
    }

    void startState() {
        QCOMPARE(form->windowTitle(), QString("Form1"));
        QCOMPARE(form->Label1->text(), QString("Слово заглавными буквами"));
        QCOMPARE(form->Label2->text(), QString("Коэф.  интеллекта = 50%"));
        // The caption stays empty until the first search writes a count into it.
        QCOMPARE(form->Button1->text(), QString());
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(form->Memo1->toPlainText(), QString());
        QCOMPARE(form->RadioGroup1->title(), QString("Язык"));
        QCOMPARE(form->RadioGroup1->itemIndex(), 0);
        QCOMPARE(form->TrackBar1->value(), 50);
        QCOMPARE(form->TrackBar1->minimum(), 1);
        QCOMPARE(form->TrackBar1->maximum(), 100);
        QCOMPARE(form->TrackBar1->pageStep(), 10);
        QCOMPARE(form->TrackBar1->singleStep(), 1);
        QCOMPARE(form->TrackBar1->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(form->TrackBar1->tickInterval(), 1);
        QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!form->Memo1->isReadOnly());
        QCOMPARE(form->Label1->buddy(), form->Edit1);
        // The constructor gives the button the first focus, which the tab and key tests start
        // from.
        QCOMPARE(QApplication::focusWidget(), form->Button1);
    }

    // A screen reader reads the button's caption as its name, and these descriptions beside it.
    void screenReadersMeetDescriptions() {
        // An empty accessible name makes a screen reader read the caption, which holds the count.
        QVERIFY(form->Button1->accessibleName().isEmpty());
        QVERIFY(!form->Button1->accessibleDescription().isEmpty());
        QVERIFY(!form->Memo1->accessibleDescription().isEmpty());
    }

    // The window carries the program's icon, drawn from the built-in SVG where no theme has it,
    // and names its launcher for docks and compositors.
    void windowCarriesTheProgramsIcon() {
        QCOMPARE(QGuiApplication::desktopFileName(), QString("wordfinder"));
        // Both a small and a large size must draw, so the icon is not limited to one bitmap size.
        for (const int size : {16, 48}) {
            QVERIFY2(!form->windowIcon().pixmap(size).isNull(), qPrintable(QString::number(size)));
        }
    }

    // The shown window has its controls where the form file puts them, as setupUi alone lays
    // them out on a bare widget, and keeps them there when resized: the form has no layout.
    // Labels are sized to their text, so only their places are the form's.
    void controlsKeepTheirPlacesWhenResized() {
        // A bare widget given only setupUi is the reference for where the form file puts each
        // control.
        QWidget bare;
        Ui::TForm1 design;
        design.setupUi(&bare);
        // Only direct children are compared; controls nested inside them are left out.
        const auto designed = bare.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!designed.isEmpty());
        // Round 0 checks the window as shown; round 1 checks it again after the resize, which
        // moves nothing because the form has no layout.
        for (int round = 0; round < 2; ++round) {
            for (const QWidget* control : designed) {
                const QString name = control->objectName();
                const auto* shown = form->findChild<QWidget*>(name);
                QVERIFY2(shown != nullptr, qPrintable(name));
                // Labels are compared by position only, because the constructor resizes them to
                // their text.
                if (qobject_cast<const QLabel*>(control) != nullptr) {
                    // Pairing the name with the value makes a failed comparison name the control.
                    QCOMPARE(std::pair(name, shown->pos()), std::pair(name, control->pos()));
                } else {
                    QCOMPARE(std::pair(name, shown->geometry()),
                             std::pair(name, control->geometry()));
                }
            }
            form->resize(300, 200);
        }
    }

    void labelsFitTheirText() {
        for (QLabel* label : {form->Label1, form->Label2}) {
            QVERIFY(label->width() >= label->sizeHint().width());
        }
    }

    void tabOrder_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("radio");
        QTest::newRow("Russian chosen") << 0 << "RadioGroup1Item0";
        QTest::newRow("English chosen") << 1 << "RadioGroup1Item1";
    }

    // Tab starts from the button, where focus begins, visits the checked radio item only, and ends
    // on the button. Backtab from there returns to the radio item.
    void tabOrder() {
        QFETCH(int, language);
        QFETCH(QString, radio);
        form->RadioGroup1->setItemIndex(language);
        const QStringList expected = {"Edit1", "Memo1", "TrackBar1", radio, "Button1"};
        for (const QString& name : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), radio);
    }

    void clickListsTheWordsAndTheirCount() {
        // The expected word lists are those for the slider at 100, so each search test sets it
        // first.
        form->TrackBar1->setValue(100);
        search("ПРОГРАММА");
        // Each word is followed by a newline, so the empty word shows as an empty line and still
        // counts, giving 3.
        QCOMPARE(form->Memo1->toPlainText(), QString("МАМА\nПАР\n\n"));
        QCOMPARE(form->Button1->text(), QString("3"));

        search("PROGRAM", 1);
        QCOMPARE(form->Memo1->toPlainText(), QString("RAM\nARM\n"));
        QCOMPARE(form->Button1->text(), QString("2"));

        search("program", 1);  // no case folding
        QCOMPARE(form->Memo1->toPlainText(), QString("ram\n"));
        QCOMPARE(form->Button1->text(), QString("1"));
    }

    void charactersWindows1251LacksBecomeQuestionMarks() {
        writeList("Lib.ENG", "?\r\nR?\r\nR\r\n??\r\n");
        form->TrackBar1->setValue(100);
        search("RR中", 1);
        QCOMPARE(form->Memo1->toPlainText(), QString("?\nR?\nR\n"));
    }

    // An edit box keeps all it is given; Qt's default would cut a paste at 32,767 characters.
    void editBoxKeepsALongPaste() {
        writeList("Lib.RUS", "\xc0\xc1\r\n");  // АБ
        // This makes 40,001 characters, beyond the 32,767 the default would keep.
        const QString pasted = QString(40000, u'Б') + u'А';
        QApplication::clipboard()->setText(pasted);
        form->Edit1->setFocus();
        QTest::keySequence(form->Edit1, QKeySequence::Paste);
        QCOMPARE(form->Edit1->text(), pasted);
        form->TrackBar1->setValue(100);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // The word holds one А and many Б, so АБ is found.
        QCOMPARE(form->Memo1->toPlainText(), QString("АБ\n"));
    }

    void clickClearsWhatTheUserTypedInTheMemo() {
        form->TrackBar1->setValue(100);
        QTest::keyClicks(form->Memo1, "typed by hand");
        // XYZ finds nothing in Lib.ENG, and the text typed by hand is gone as well.
        search("XYZ", 1);
        QCOMPARE(form->Memo1->toPlainText(), QString());
        QCOMPARE(form->Button1->text(), QString("0"));
    }

    // A good search first, so the failed one can be seen to leave the old count.
    void missingListIsShownAndTheWindowGoesOn() {
        form->TrackBar1->setValue(100);
        search("PROGRAM", 1);
        QCOMPARE(form->Button1->text(), QString("2"));
        QVERIFY(QFile::remove("Lib.RUS"));

        // The closer must exist before the click, because the click does not return until the
        // modal box is closed.
        MessageBoxCloser closer;
        search("ПРОГРАММА", 0);
        const SeenBox& seen = closer.seen;
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QString("Cannot open file Lib.RUS."));
        QCOMPARE(seen.title, ApplicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(form->isVisible());
        // The memo is cleared before the list is opened, while the button keeps the previous count
        // of 2 because the handler stops before setting it.
        QCOMPARE(form->Memo1->toPlainText(), QString());
        QCOMPARE(form->Button1->text(), QString("2"));

        search("PROGRAM", 1);
        QCOMPARE(form->Memo1->toPlainText(), QString("RAM\nARM\n"));
    }

    // A writer that never stops appending cannot keep the window waiting: the search reads what
    // was there when it opened the list, then reports the change. On Windows a list another
    // program holds open for writing cannot be opened at all (the reader denies writers).
    void growingListEndsInAnErrorAndTheWindowGoesOn() {
        QByteArray words;
        // A large list, so the writer is still appending while the search reads it.
        for (int i = 0; i < 100000; ++i) words += "RAM\r\n";
        writeList("Lib.ENG", words);
        MessageBoxCloser closer;
        {
            // The block ends the writer before the results are checked.
            const AppendingWriter writer("Lib.ENG", "ARM\r\n");
            search("PROGRAM", 1);
        }
        QVERIFY(closer.seen.shown);
        // The expected text differs by platform, as HeldListError gives it.
        QCOMPARE(closer.seen.text, HeldListError("Lib.ENG"));
        QCOMPARE(form->Memo1->toPlainText(), QString());
        QVERIFY(form->isVisible());
    }

    // Under the sanitizers this also shows that a thousand searches leak nothing.
    void thousandSearchesAlternatingGoodAndMissingLists() {
        // With Lib.ENG gone, every English search fails and every Russian one succeeds.
        QVERIFY(QFile::remove("Lib.ENG"));
        form->TrackBar1->setValue(100);
        form->Edit1->setText("ПРОГРАММА");
        // 500 rounds of two searches each make the thousand.
        for (int i = 0; i < 500; ++i) {
            form->RadioGroup1->setItemIndex(0);
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            QCOMPARE(form->Button1->text(), QString("3"));

            // A new closer each round, since each closer handles only one box.
            MessageBoxCloser closer;
            form->RadioGroup1->setItemIndex(1);
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            QVERIFY(closer.seen.shown);
            QCOMPARE(closer.seen.text, QString("Cannot open file Lib.ENG."));
        }
        // The last search failed, which left the memo empty.
        QCOMPARE(form->Memo1->toPlainText(), QString());
        search("ПРОГРАММА");
        QCOMPARE(form->Memo1->toPlainText(), QString("МАМА\nПАР\n\n"));
    }

    void enterAndSpaceOnTheButtonSearch_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterAndSpaceOnTheButtonSearch() {
        QFETCH(int, key);
        // Right after start: an empty word finds nothing, and the caption becomes 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(form->Button1->text(), QString("0"));
    }

    void enterInTheEditBoxDoesNotSearch() {
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, "RAM");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(form->Button1->text(), QString());
    }

    void sliderKeysMoveTheLabel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        // The slider starts at 50: a line step is 1, a page step 10, Home goes to the minimum 1
        // and End to the maximum 100.
        QTest::newRow("line right") << int(Qt::Key_Right) << 51;
        QTest::newRow("line left") << int(Qt::Key_Left) << 49;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 60;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 40;
        QTest::newRow("home") << int(Qt::Key_Home) << 1;
        QTest::newRow("end") << int(Qt::Key_End) << 100;
    }

    void sliderKeysMoveTheLabel() {
        QFETCH(int, key);
        QFETCH(int, position);
        QTest::keyClick(form->TrackBar1, Qt::Key(key));
        QCOMPARE(form->TrackBar1->value(), position);
        QCOMPARE(form->Label2->text(), QString("Коэф.  интеллекта = %1%").arg(position));
        QVERIFY(form->Label2->width() >= form->Label2->sizeHint().width());
        // Moving the slider changes only the label; the caption stays empty because no search ran.
        QCOMPARE(form->Button1->text(), QString());  // no search started
    }
};

int main(int argc, char* argv[]) {
    // The application object is built first and is the real one, so every event in the tests goes
    // through its guarded notify.
    Application application(argc, argv);
    FormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form_test.moc"
