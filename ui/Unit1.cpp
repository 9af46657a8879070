// The main window: built from Unit1.ui; the click searches, the slider updates its label.
#include "ui/Unit1.h"

#include <string>

#include "search/find_words.h"
#include "ui/event_guard.h"
#include "ui/qt_text.h"
#include "ui/radio_group.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : QWidget(owner) {
    setupUi(this);

    // The form file's position of a top-level window is not applied by setupUi.
    move(property("designedPosition").toPoint());
    // Labels fit their text, whatever font the desktop supplies.
    Label1->adjustSize();
    Label2->adjustSize();
    Button1->setFocus();

    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));
    connect(TrackBar1, &QSlider::valueChanged, this, Guarded(this, &TForm1::TrackBar1Change));
}

void TForm1::Button1Click() {
    Memo1->clear();
    const auto words = FindWords(RadioGroup1->itemIndex(), QStringToWindows1251(Edit1->text()),
                                 TrackBar1->value());
    std::string lines;
    for (const auto& word : words) {
        lines += word;
        lines += '\n';
    }
    // One setPlainText: appending line by line is far slower for large results.
    Memo1->setPlainText(Windows1251ToQString(lines));
    Button1->setText(QString::number(words.size()));
}

void TForm1::TrackBar1Change() {
    Label2->setText(QStringLiteral("Коэф.  интеллекта = %1%").arg(TrackBar1->value()));
    Label2->adjustSize();
}
