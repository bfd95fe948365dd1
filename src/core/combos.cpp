#include "core/combos.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>

namespace qg {

static void showFromStart(QComboBox* combo) {
    if (QLineEdit* edit = combo->lineEdit())
        edit->setCursorPosition(0);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // Connected before any handler, so handlers see the text as the user will.
    connect(this, &QComboBox::activated, this, [this](int index) {
        showFromStart(this);
        if (keyPick_)
            announce(index);
        emit picked(index);
    });
}

void ComboBox::pick(int index) {
    setCurrentIndex(index);
    showFromStart(this);
    emit picked(index);
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    // Keys pressed in the open list go to the list, which a reader follows by itself.
    keyPick_ = !(view() && view()->isVisible());
    QComboBox::keyPressEvent(e);
    keyPick_ = false;
}

// Told as the focus moving to the entry in the box's list, as when the list is open: readers speak
// that entry.
void ComboBox::announce(int index) {
    if (index < 0 || !view() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(view(), QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
    if (!hasFocus()) {
        e->ignore(); // Qt hands an ignored wheel event on to the parent
        return;
    }
    QComboBox::wheelEvent(e);
}

static const char* SortedProperty = "qgSorted";

bool isSorted(const QComboBox* combo) {
    return combo->property(SortedProperty).toBool();
}

void setSorted(QComboBox* combo, bool sorted) {
    combo->setProperty(SortedProperty, sorted);
}

static int sortedPlace(const QComboBox* combo, const QString& item) {
    int low = 0, high = combo->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (QString::compare(combo->itemText(mid), item, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void appendItems(QComboBox* combo, const QStringList& items) {
    const QString shown = combo->currentText();
    const int selected = combo->currentIndex();
    const QString selectedText = selected >= 0 ? combo->itemText(selected) : QString();
    const bool blocked = combo->blockSignals(true);
    if (isSorted(combo)) {
        for (const QString& item : items)
            combo->insertItem(sortedPlace(combo, item), item);
    } else {
        combo->addItems(items);
    }
    // Keep whatever was selected (possibly nothing) and the text shown.
    const int keep =
        selected >= 0 ? combo->findText(selectedText, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    combo->setCurrentIndex(keep);
    if (combo->isEditable())
        combo->setEditText(shown);
    combo->blockSignals(blocked);
}

void clearCombo(QComboBox* combo) {
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    if (combo->isEditable())
        combo->clearEditText();
    combo->blockSignals(blocked);
}

ComboBox* picker(QComboBox* combo) {
    return qobject_cast<ComboBox*>(combo);
}

void selectEntry(QComboBox* combo, int index) {
    ComboBox* box = picker(combo);
    Q_ASSERT(box);
    if (box)
        box->pick(index);
}

} // namespace qg
