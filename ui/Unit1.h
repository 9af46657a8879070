// The main window: the form built from Unit1.ui, and its two handlers.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class RadioGroup;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);

    QPushButton* Button1;
    QLineEdit* Edit1;
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QSlider* TrackBar1;
    QLabel* Label2;
    RadioGroup* RadioGroup1;

public slots:
    // Searches with what the window shows now; the words go to the memo, their count to the
    // button. A list that cannot be opened raises EFOpenError with the memo left empty.
    void Button1Click();
    // Shows the slider's position in Label2.
    void TrackBar1Change();
};

extern TForm1* Form1;
