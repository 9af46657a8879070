// RadioGroup: the ItemIndex view of the language buttons, and Tab landing on the chosen one.
#include "ui/radio_group.h"

#include <QChildEvent>
#include <QFocusEvent>
#include <QRadioButton>

namespace {
QList<QRadioButton*> Items(const QGroupBox& group) {
    return group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}
}  // namespace

int RadioGroup::itemIndex() const {
    const auto items = Items(*this);
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) return i;
    }
    return -1;
}

void RadioGroup::setItemIndex(int index) {
    const auto items = Items(*this);
    if (index >= 0 && index < items.size()) items[index]->setChecked(true);
}

void RadioGroup::childEvent(QChildEvent* event) {
    QGroupBox::childEvent(event);
    // A child is fully built only by the time it is polished.
    if (event->polished() && qobject_cast<QRadioButton*>(event->child())) {
        event->child()->installEventFilter(this);
    }
}

// Tab and Shift+Tab land on the chosen item, not on whichever item comes first in the chain.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const int chosen = itemIndex();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && chosen >= 0) {
            QRadioButton* item = Items(*this)[chosen];
            if (item != watched) item->setFocus(reason);
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
