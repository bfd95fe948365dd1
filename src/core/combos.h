#pragma once
// Combo box habits the sheets rely on. A QComboBox selects item 0 by itself when items are
// added to an empty list and copies it into the editable text; these helpers keep the list
// unselected and the text as it was.

#include <QComboBox>
#include <QStringList>

namespace qg {

// The combo box every window gets from the builder. The wheel only turns a combo that has the
// keyboard focus; over any other it passes to the window behind, so scrolling past never picks an
// entry. A pick shows its text from the start, as a pick from code does.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* e) override;
};

// Appends the items in order (at their sorted places for a sorted combo); nothing gets selected
// and the text shown stays what it was.
void appendItems(QComboBox* combo, const QStringList& items);
// Empties the list and the text.
void clearCombo(QComboBox* combo);
// Whether the combo keeps its items sorted (the builder sets it from Style::Sorted).
bool isSorted(const QComboBox* combo);
void setSorted(QComboBox* combo, bool sorted);
// Selects an entry from code; like a pick, it runs the combo's click handler at once.
void selectEntry(QComboBox* combo, int index);

} // namespace qg
