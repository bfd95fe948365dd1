/*
 * Supplies screen readers with interfaces for combo boxes, text boxes, picture boxes and pressable
 * labels where Qt's own would tell them too little. Qt calls the registered factory with a class
 * name and an object, and the factory returns the matching wrapper or null. The wrappers store no
 * text: each query reads the widget as it is at that moment, and each change goes straight to it.
 * A label gets its wrapper only after offerPress() has marked it with a property that the factory
 * checks, and an interface made earlier is thrown away so that the mark takes effect.
 */
#include "core/accessible.h"

#include "core/combos.h"
#include "core/controls.h"
#include "core/focusrest.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

namespace qg {

namespace {

// The dynamic property through which offerPress() tells the factory that a label can be pressed.
constexpr const char* PressProperty = "qgOffersPress";

// A text that can be read but not changed, for readers that read through the text interface.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    // The one source of the text: the range and count queries below call it afresh, so a reader
    // sees changes without being handed a new interface.
    virtual QString readable() const = 0;

    // Both offsets are written even though nothing can be selected, so the caller never reads
    // uninitialised values.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = readable();
        // A negative or too large end means the end of the text. The end is settled first because
        // it is the upper bound for the start. With "Text22", text(2, -1) gives end 6 and returns
        // "xt22", while text(9, 3) pulls the start back to 3 and returns nothing.
        if (endOffset < 0 || endOffset > all.size())
            endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(readable().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }
};

// A combo box is announced by what it picks (its accessible name or the label tied to it), not by
// the text it shows, which would change the name with every pick. The text is its value.
class ComboAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    // The result is a void pointer, so the cast has to select the text interface's part of this
    // object first; with several base classes its address differs from that of the whole.
    void* interface_cast(QAccessible::InterfaceType type) override {
        // An editable combo's text is read through its field.
        if (type == QAccessible::TextInterface && !combo()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString readable() const override { return combo()->currentText(); }

    // Declaring this overload hides the two-offset text() of the base, which the using declaration
    // below brings back.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return combo()->currentText();
        QString s = QAccessibleWidget::text(t); // the accessible name, else the label tied to it
        // A combo with neither a name nor a label would otherwise be announced without any name,
        // so here the picked text does double duty.
        if (t == QAccessible::Name && s.isEmpty())
            s = combo()->currentText();
        return s;
    }
    using ReadOnlyText::text;

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }

    // Child 0 is the list and child 1 the edit field, which exists only in an editable combo.
    // child() and indexOfChild() follow the same numbering, and the three have to change together.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    // An open list comes before the field, since that is where the user is choosing. Null says
    // that no child has the focus, as in a closed combo that cannot be edited.
    QAccessibleInterface* focusChild() const override {
        if (combo()->view() && combo()->view()->isVisible())
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    QStringList actionNames() const override {
        // The base's actions are kept at the end of the list, and doAction() passes them on to the
        // base.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // Both names do the same thing and toggle: the list closes if it is showing and opens
        // otherwise.
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view() && combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A text box as Qt's own, except that its text is one run without attributes. Qt tells readers a run
// of no characters at each offset, and Orca, building a line from the runs, drops its last
// character: "Text22" was heard as "Text2".
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // Offers reading and editing as separate interfaces, each cast to its own base so that the
    // void pointer carries the right address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // QLineEdit::setText() works on a read-only field too, so the check has to be made here.
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so only index 0 can name one; other indexes get
        // the empty range set above. With "22" selected in "Text22" the result is 4 to 6, the end
        // being exclusive.
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // Replaces the present selection, because a line edit cannot hold a second one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        // Readers give an end offset but QLineEdit wants a length: 4 to 6 becomes start 4, length
        // 2.
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = edit()->text();
        // Same range rule as ReadOnlyText::text(): a negative or too large end stands for the end
        // of the text.
        if (endOffset < 0 || endOffset > all.size())
            endOffset = int(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString all = edit()->text();
        // The offset just past the last character, 6 in "Text22", is a valid cursor position but
        // has no character to measure, so it yields an empty rectangle.
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect inside = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int x = inside.left() + metrics.horizontalAdvance(all.left(offset));
        const QRect local(x, inside.top(), metrics.horizontalAdvance(all.at(offset)), inside.height());
        // Accessibility rectangles are in screen coordinates, while the measuring above is done in
        // the widget's own.
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point arrives in screen coordinates and has to be mapped into the widget before it
        // is looked up.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startOffset, int endOffset) override {
        // The field scrolls to keep its cursor in view, so visiting the end and then the start
        // brings the range into sight, with the start winning when it is too wide. The cursor
        // stays at startOffset afterwards.
        edit()->setCursorPosition(endOffset);
        edit()->setCursorPosition(startOffset);
    }
    // Reports one run over the whole text whatever offset is asked for: 0 to 6 for "Text22".
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Deleting is replacing with nothing and inserting is replacing an empty range, so both
    // inherit the read-only check and the clamping of replaceText().
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        const QString all = edit()->text();
        // The end is limited to the text first and the start to the end, so left() and mid()
        // cannot overlap. Replacing 4 to 6 of "Text22" with "9" joins "Text", "9" and an empty
        // rest into "Text9".
        endOffset = std::clamp(endOffset, 0, int(all.size()));
        startOffset = std::clamp(startOffset, 0, endOffset);
        // Setting the whole text moves the cursor to the end and clears the undo history, and it
        // emits textChanged but not textEdited.
        edit()->setText(all.left(startOffset) + text + all.mid(endOffset));
    }
};

// A picture box that offers a text to read: the reader gets the whole text, not the picture drawn.
class PictureAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit PictureAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::StaticText) {}
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString readable() const override { return box()->readableText(); }
    QString text(QAccessible::Text t) const override {
        // The description is always the full text. The name is that text only while no accessible
        // name has been set, so a given name is not overridden.
        if (t == QAccessible::Description || (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return readable();
        return QAccessibleWidget::text(t);
    }
    using ReadOnlyText::text;
};

// A label that does what a click does when a reader asks it to press.
class PressableLabelAccessible : public QAccessibleWidget {
public:
    explicit PressableLabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    Label* label() const { return static_cast<Label*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // Strips the ampersands that mark access keys, so "E&xit" is read as "Exit". A set
        // accessible name goes through the base unchanged.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text().remove(u'&');
        return QAccessibleWidget::text(t);
    }
    // Press is the only action listed, and doAction() ignores other names without passing them to
    // the base.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            label()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Qt asks first with the object's own class name and then with those of its base classes until an
// interface is returned, so subclasses are served as well. The name that matched is what makes
// each static_cast valid. Qt takes over the returned object and deletes it.
QAccessibleInterface* programInterfaces(const QString& className, QObject* object) {
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        return new ComboAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PictureAccessible(static_cast<PictureBox*>(object));
    // An unmarked label falls through to null, which leaves it to Qt's standard interface.
    if (className == QLatin1String(Label::staticMetaObject.className()) &&
        object->property(PressProperty).toBool())
        return new PressableLabelAccessible(static_cast<Label*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    // The initialiser of a function's static runs once, so repeated calls neither register the
    // factory nor call keepFocusNamed() again.
    static const bool installed = [] {
        QAccessible::installFactory(programInterfaces);
        keepFocusNamed();
        return true;
    }();
    (void)installed;
}

void offerPress(QWidget* label) {
    // Set before the query below, so that an interface created by that query is already the
    // pressable kind.
    label->setProperty(PressProperty, true);
    // An interface made before the label offered Press is dropped; the next query makes the new one.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    // The query returns the cached interface if there is one. Only a cached one of another kind
    // fails the cast, and deleting it by its id removes it from Qt's cache, which makes the next
    // query go through the factory again.
    if (iface && !dynamic_cast<PressableLabelAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace qg
