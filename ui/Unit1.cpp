// The main window: built from Unit1.ui; the click searches, the slider updates its label.
#include "Unit1.h"

#include <string>

#include "event_guard.h"
#include "find_words.h"
#include "qt_text.h"
#include "radio_group.h"
#include "ui_Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : QWidget(owner) {
    Ui::TForm1 form;
    form.setupUi(this);
    Button1 = form.Button1;
    Edit1 = form.Edit1;
    Label1 = form.Label1;
    Memo1 = form.Memo1;
    TrackBar1 = form.TrackBar1;
    Label2 = form.Label2;
    RadioGroup1 = form.RadioGroup1;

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
    const auto words =
        FindWords(RadioGroup1->itemIndex(), ToText(Edit1->text()), TrackBar1->value());
    std::string lines;
    for (const auto& word : words) {
        lines += word;
        lines += '\n';
    }
    // One setPlainText: appending line by line is far slower for large results.
    Memo1->setPlainText(FromText(lines));
    Button1->setText(QString::number(words.size()));
}

void TForm1::TrackBar1Change() {
    Label2->setText(QStringLiteral("Коэф.  интеллекта = %1%").arg(TrackBar1->value()));
    Label2->adjustSize();
}
