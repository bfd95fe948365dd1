// The widget for each kind of control (see controlfactory.h).
#include "core/controlfactory.h"

#include "core/combos.h"
#include "core/controls.h"
#include "core/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

namespace qg {

namespace {

// A label one line of the standard font high; a label of two or more such lines wraps its caption.
constexpr int LabelLineHeight = 195;

Qt::Alignment alignmentFor(unsigned style) {
    const Qt::Alignment horizontal = (style & Style::AlignRight)    ? Qt::AlignRight
                                     : (style & Style::AlignCenter) ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
    return horizontal | Qt::AlignTop;
}

QWidget* createLabel(const ControlDesign& c) {
    auto* label = new Label(QString::fromUtf8(c.text));
    label->setAlignment(alignmentFor(c.style));
    label->setWordWrap(!(c.style & Style::AutoSize) && c.height >= 2 * LabelLineHeight);
    label->setAutoFillBackground(!(c.style & Style::Transparent));
    return label;
}

// Keys as users of desktop programs expect them. An Alt+letter that no menu entry took never types
// into a box or picks in a combo box. Enter on a button presses it, as Space does.
class KeyHabits : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!enter || (key->modifiers() & ~Qt::KeypadModifier))
                return false;
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
        return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty() && key->text().at(0).isPrint();
    }
};

KeyHabits* keyHabits() {
    static KeyHabits* habits = new KeyHabits(QCoreApplication::instance());
    return habits;
}

// Any text, however long, is kept whole; Qt would cut it at 32,767 characters.
constexpr int NoLengthLimit = std::numeric_limits<int>::max();

QWidget* createTextBox(const ControlDesign& c) {
    if (c.style & Style::MultiLine) {
        auto* edit = new QPlainTextEdit(QString::fromUtf8(c.text));
        edit->setLineWrapMode((c.style & Style::WordWrap) ? QPlainTextEdit::WidgetWidth
                                                          : QPlainTextEdit::NoWrap);
        if (c.style & Style::NoScrollBars) {
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        edit->setTabChangesFocus(true);
        edit->installEventFilter(keyHabits());
        return edit;
    }
    auto* edit = new QLineEdit;
    edit->setMaxLength(NoLengthLimit);
    edit->setText(QString::fromUtf8(c.text));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    edit->installEventFilter(keyHabits());
    return edit;
}

// Enter in a combo's text field would pick the entry that matches the typed text (ignoring case);
// typing must never pick an entry, so the key stops here.
class SwallowEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget* createCombo(const ControlDesign& c) {
    auto* combo = new ComboBox;
    combo->setEditable(c.kind == ControlKind::ComboBox);
    combo->setInsertPolicy(QComboBox::NoInsert);
    setSorted(combo, c.style & Style::Sorted);
    combo->setMaxVisibleItems(8);
    combo->installEventFilter(keyHabits());
    if (combo->isEditable()) {
        combo->lineEdit()->setMaxLength(NoLengthLimit);
        combo->lineEdit()->installEventFilter(keyHabits());
        combo->setCompleter(nullptr);
        combo->setEditText(QString::fromUtf8(c.text));
        // Leaving the field on a text that matches an entry would pick it too.
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        auto* swallow = new SwallowEnter(combo);
        combo->installEventFilter(swallow);
        combo->lineEdit()->installEventFilter(swallow);
    }
    return combo;
}

QWidget* createImage(const ControlDesign& c) {
    auto* image = new Image;
    QPixmap picture(QString::fromUtf8(c.text));
    image->setPixmap(picture);
    image->setScaledContents(c.style & Style::Stretch);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

} // namespace

QWidget* createControl(const ControlDesign& c) {
    switch (c.kind) {
    case ControlKind::Label:
        return createLabel(c);
    case ControlKind::TextBox:
        return createTextBox(c);
    case ControlKind::ComboBox:
    case ControlKind::ComboList:
        return createCombo(c);
    case ControlKind::ListBox:
        return new QListWidget;
    case ControlKind::Frame:
        return new Frame(QString::fromUtf8(c.text));
    case ControlKind::CheckBox:
        return new QCheckBox(QString::fromUtf8(c.text));
    case ControlKind::Button: {
        auto* button = new QPushButton(QString::fromUtf8(c.text));
        button->installEventFilter(keyHabits());
        return button;
    }
    case ControlKind::PictureBox: {
        auto* box = new PictureBox;
        if (QColor back = colourFor(c.backColour); back.isValid())
            box->setBackColour(back);
        if (QColor fore = colourFor(c.foreColour); fore.isValid())
            box->setForeColour(fore);
        return box;
    }
    case ControlKind::Image:
        return createImage(c);
    }
    return new QWidget;
}

bool takesFocus(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Image;
}

} // namespace qg
