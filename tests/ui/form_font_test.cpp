// Every control of the form is drawn in the face the form names on this platform, at its 8
// points (as many pixels as the screen's resolution makes them), and has the Cyrillic letters
// of the Russian labels and words.
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "tests/ui/platform_window.h"
#include "ui/Unit1.h"
#include "ui/application.h"

class FormFontTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasTheFormsFace() {
        TForm1 form;
        const QString face = ExpectedFormFace();
        QList<QWidget*> controls = form.findChildren<QWidget*>();
        controls.prepend(&form);
        for (const QWidget* control : controls) {
            const QString name = control->objectName().isEmpty()
                                     ? QString(control->metaObject()->className())
                                     : control->objectName();
            const QFontInfo info(control->font());
            QVERIFY2(info.family() == face, qPrintable(name + ": " + info.family()));
            QVERIFY2(control->font().pointSize() == 8, qPrintable(name));
            const QFontMetrics metrics(control->font());
            for (const char32_t letter : {U'Ж', U'ы', U'Ё'}) {
                QVERIFY2(metrics.inFontUcs4(letter), qPrintable(name));
            }
        }
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    FormFontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form_font_test.moc"
