// The main window: the form built from Unit1.ui, and its two handlers.
#pragma once

#include <QWidget>

#include "ui/ui_Unit1.h"

// The form's controls (Button1, Edit1, Label1, Memo1, TrackBar1, Label2, RadioGroup1) are the
// generated Ui::TForm1's public fields, inherited: the window's controls are public by the
// program's design, and the form file is the one place that declares them.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);

public slots:
    // Searches with what the window shows now; the words go to the memo, their count to the
    // button. A list that cannot be opened raises EFOpenError with the memo left empty.
    void Button1Click();
    // Shows the slider's position in Label2.
    void TrackBar1Change();
};

extern TForm1* Form1;
