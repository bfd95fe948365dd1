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
//
// A pick made with the keys while the list is closed is announced to screen readers with the
// entry's text, as the list item a click picks is heard: Qt announces nothing then. A pick from
// code is not announced; the entry is heard when the user reaches the box.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // A pick from code (-1: none). Like the user's, it emits picked(), so the handlers run at once,
    // before this returns.
    void pick(int index);

signals:
    // Every pick, the user's (mouse, keys, wheel) or the code's; the box already shows the entry.
    void picked(int index);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void announce(int index);

    bool keyPick_ = false; // inside the handling of a key press
};

// Appends the items in order (at their sorted places for a sorted combo); nothing gets selected
// and the text shown stays what it was.
void appendItems(QComboBox* combo, const QStringList& items);
// Empties the list and the text.
void clearCombo(QComboBox* combo);
// Whether the combo keeps its items sorted (the builder sets it from Style::Sorted).
bool isSorted(const QComboBox* combo);
void setSorted(QComboBox* combo, bool sorted);
// The program's combo box behind a view's combo; null for any other.
ComboBox* picker(QComboBox* combo);
// Selects an entry of the program's combo box from code: ComboBox::pick.
void selectEntry(QComboBox* combo, int index);

} // namespace qg
