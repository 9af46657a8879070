// A group box of radio buttons that tells which one is chosen by its position, and that Tab
// enters at the chosen button.
#pragma once

#include <QGroupBox>

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // The position of the checked radio button among the group's own, in creation order; -1
    // when none is checked.
    int itemIndex() const;
    void setItemIndex(int index);

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
