#include "core/builder.h"

#include "core/accessible.h"
#include "core/combos.h"
#include "core/controls.h"
#include "core/guard.h"
#include "core/windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

namespace qg {

void installFontSubstitutions() {
    // Liberation Sans has Arial's metrics; no free face matches MS Sans Serif, the nearest is a
    // plain sans of the same family.
    QFont::insertSubstitutions(
        QStringLiteral("Arial"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
}

QFont fontFor(const FontDesign& design) {
    QFont font(QString::fromLatin1(design.face));
    font.setPointSizeF(design.points);
    // The free faces that stand in for MS Sans Serif run about a tenth wider; narrowing them keeps
    // captions inside the widths the windows were designed with.
    if (QLatin1String(design.face) == QLatin1String("MS Sans Serif"))
        font.setStretch(90);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

QColor colourFor(long colour) {
    if (colour == NoColour)
        return {};
    if (colour & 0x80000000L) {
        // System colours: the program only uses the application workspace colour.
        return QApplication::palette().color(QPalette::Dark);
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

namespace {

// A label one line of the standard font high; a label of two or more such lines wraps its caption.
constexpr int LabelLineHeight = 195;
// How far a caption label may overlap the input it names.
constexpr int CaptionOverlap = TwipsPerPixel;
// Ranks every label above an input behind every label to its left.
constexpr int AboveRank = 100000;

Qt::Alignment alignmentFor(unsigned style) {
    const Qt::Alignment horizontal = (style & Style::AlignRight)    ? Qt::AlignRight
                                     : (style & Style::AlignCenter) ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
    return horizontal | Qt::AlignTop;
}

void setColours(QWidget* w, const ControlDesign& c) {
    QPalette pal = w->palette();
    bool changed = false;
    if (QColor fore = colourFor(c.foreColour); fore.isValid()) {
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::ButtonText, fore);
        changed = true;
    }
    if (QColor back = colourFor(c.backColour); back.isValid()) {
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Base, back);
        w->setAutoFillBackground(true);
        changed = true;
    }
    if (changed)
        w->setPalette(pal);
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

bool sameContainer(const ControlDesign& a, const ControlDesign& b) {
    if (!a.container || !b.container)
        return a.container == b.container;
    return std::strcmp(a.container, b.container) == 0;
}

bool isInput(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ComboList ||
           kind == ControlKind::ListBox;
}

QString plainCaption(QString caption) {
    // Compiled once: building a window names every input.
    static const QRegularExpression dashes(QStringLiteral("-{2,}"));
    caption.remove(u'&');
    caption.replace(dashes, QStringLiteral(" "));
    return caption.simplified();
}

// The label a reader would take for an input's caption: the nearest label on its row to the left,
// else the nearest label above it in its column, within the same container.
const ControlDesign* captionLabel(const WindowDesign& design, const ControlDesign& input, bool leftOnly) {
    const ControlDesign* best = nullptr;
    int bestDistance = 0;
    for (const ControlDesign& c : design.controls) {
        if (c.kind != ControlKind::Label || !sameContainer(c, input))
            continue;
        const bool sameRow = c.top < input.top + input.height && input.top < c.top + c.height;
        const bool sameColumn = c.left < input.left + input.width && input.left < c.left + c.width;
        int distance = -1;
        if (sameRow && c.left + c.width <= input.left + CaptionOverlap)
            distance = std::max(0, input.left - (c.left + c.width));
        else if (!leftOnly && sameColumn && c.top + c.height <= input.top + CaptionOverlap)
            distance = AboveRank + input.top - (c.top + c.height);
        if (distance >= 0 && (!best || distance < bestDistance)) {
            best = &c;
            bestDistance = distance;
        }
    }
    return best;
}

const ControlDesign* columnHeader(const WindowDesign& design, const ControlDesign& input) {
    const ControlDesign* best = nullptr;
    for (const ControlDesign& c : design.controls) {
        if (c.kind != ControlKind::Label || !sameContainer(c, input))
            continue;
        const bool sameColumn = c.left < input.left + input.width && input.left < c.left + c.width;
        if (sameColumn && c.top + c.height <= input.top + CaptionOverlap && (!best || c.top > best->top))
            best = &c;
    }
    return best;
}

// For windows without a table of names: names every input after the label nearest to it.
void guessSpokenNames(const WindowDesign& design, const std::map<QString, QWidget*>& byName) {
    std::map<const ControlDesign*, int> sharing; // how many inputs take the same row label
    std::vector<std::pair<const ControlDesign*, const ControlDesign*>> pairs;
    for (const ControlDesign& c : design.controls) {
        if (!isInput(c.kind))
            continue;
        const ControlDesign* label = captionLabel(design, c, true);
        if (!label)
            label = captionLabel(design, c, false);
        pairs.emplace_back(&c, label);
        if (label)
            ++sharing[label];
    }
    for (auto [input, label] : pairs) {
        QWidget* w = byName.at(QString::fromLatin1(input->name));
        QString name;
        if (label) {
            name = plainCaption(QString::fromUtf8(label->text));
            if (sharing[label] > 1)
                if (const ControlDesign* header = columnHeader(design, *input); header && header != label)
                    name += u' ' + plainCaption(QString::fromUtf8(header->text));
            if (auto* buddy = qobject_cast<QLabel*>(byName.at(QString::fromLatin1(label->name))))
                if (!buddy->buddy())
                    buddy->setBuddy(w);
        } else if (input->container) {
            if (auto it = byName.find(QString::fromLatin1(input->container)); it != byName.end())
                if (auto* frame = qobject_cast<QGroupBox*>(it->second))
                    name = plainCaption(frame->title());
        }
        static const QRegularExpression prefix(QStringLiteral("^(txt|cmb)"));
        if (name.isEmpty()) // a stray box with no label: its own name is all there is
            name = QString::fromLatin1(input->name).remove(prefix);
        w->setAccessibleName(name);
    }
}

QWidget* findControl(const std::map<QString, QWidget*>& byName, const char* name) {
    const auto it = byName.find(QString::fromLatin1(name));
    return it == byName.end() ? nullptr : it->second;
}

void nameFromTable(const WindowDesign& design, const std::map<QString, QWidget*>& byName) {
    for (const SpokenName& spoken : design.spokenNames) {
        QWidget* w = findControl(byName, spoken.control);
        if (!w)
            continue;
        const QString name = QString::fromUtf8(spoken.name);
        w->setAccessibleName(name);
        QLabel* label = spoken.label ? qobject_cast<QLabel*>(findControl(byName, spoken.label)) : nullptr;
        if (!label && qobject_cast<QComboBox*>(w)) {
            // Qt reports a label as labelling its buddy only to the buddy's siblings.
            label = new QLabel(name, w->parentWidget());
            label->hide();
        }
        if (label)
            label->setBuddy(w);
    }
}

void nameForScreenReaders(const WindowDesign& design, const std::map<QString, QWidget*>& byName) {
    // A frame inside a frame would otherwise be announced by the outer frame's caption.
    for (const ControlDesign& c : design.controls)
        if (c.kind == ControlKind::Frame)
            byName.at(QString::fromLatin1(c.name))
                ->setAccessibleName(plainCaption(QString::fromUtf8(c.text)));
    if (design.spokenNames.empty())
        guessSpokenNames(design, byName);
    else
        nameFromTable(design, byName);
}

// The label tied to a control among its siblings, if any.
QLabel* siblingLabelOf(QWidget* w) {
    for (QObject* o : w->parent()->children())
        if (auto* label = qobject_cast<QLabel*>(o); label && label->buddy() == w)
            return label;
    return nullptr;
}

// Screen readers meet a container's controls in the order of its children. They are put in the
// order of the screen, top to bottom and left to right, each input right after the label tied to it
// (a label never shown counts as standing at its input). Controls that overlap keep their order, so
// that whatever is drawn in front stays in front.
void orderForReading(QWidget* container) {
    QList<QWidget*> kids;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            kids << w;
    auto place = [](QWidget* w) {
        QWidget* input = w;
        QWidget* at = w;
        if (auto* label = qobject_cast<QLabel*>(w);
            label && label->buddy() && label->buddy()->parent() == w->parent())
            input = label->buddy();
        else if (QLabel* label = siblingLabelOf(w))
            at = label;
        if (at == w && input != w && w->isHidden())
            at = input;
        else if (at != w && at->isHidden())
            at = w;
        return std::tuple(at->y(), at->x(), w == input ? 1 : 0);
    };
    auto overlap = [](QWidget* a, QWidget* b) {
        return !a->isHidden() && !b->isHidden() && a->geometry().intersects(b->geometry());
    };
    QList<QWidget*> ordered;
    for (QWidget* w : kids) {
        qsizetype at = ordered.size();
        while (at > 0 && place(w) < place(ordered[at - 1]) && !overlap(w, ordered[at - 1]))
            --at;
        ordered.insert(at, w);
    }
    if (ordered != kids)
        for (QWidget* w : ordered)
            w->raise();
}

struct Built {
    const ControlDesign* design;
    QWidget* widget;
};

std::vector<Built> createControls(const WindowDesign& design) {
    std::vector<Built> built;
    built.reserve(design.controls.size());
    for (const ControlDesign& c : design.controls) {
        QWidget* w = createControl(c);
        w->setObjectName(QString::fromLatin1(c.name));
        built.push_back({&c, w});
    }
    return built;
}

// The frame that holds the control, or the surface; a container that is no frame is reported.
QWidget* containerOf(const WindowDesign& design, const ControlDesign& c,
                     const std::map<QString, QWidget*>& byName, QWidget* surface) {
    if (!c.container)
        return surface;
    const auto it = byName.find(QString::fromLatin1(c.container));
    if (it != byName.end() && qobject_cast<Frame*>(it->second))
        return it->second;
    reportNameError(QStringLiteral("%1: the container %2 of %3 is not a frame of the window.")
                        .arg(QLatin1String(design.name), QLatin1String(c.container), QLatin1String(c.name)));
    return surface;
}

void placeControl(const Built& b, QWidget* parent) {
    const ControlDesign& c = *b.design;
    QWidget* w = b.widget;
    w->setParent(parent);
    // Every control carries its own font: in Qt a box inside a frame would otherwise take the
    // frame's heading font.
    w->setFont(fontFor(c.font));
    setColours(w, c);
    w->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
    if (c.kind == ControlKind::Label && (c.style & Style::AutoSize))
        w->resize(w->sizeHint());
    if (c.kind == ControlKind::Image && !(c.style & Style::Stretch)) {
        const QPixmap pm = static_cast<Image*>(w)->pixmap();
        if (!pm.isNull())
            w->resize(pm.deviceIndependentSize().toSize());
    }
    w->setFocusPolicy(takesFocus(c.kind) ? Qt::StrongFocus : Qt::NoFocus);
    w->show();
}

// Focusable controls by tab index, across containers.
void setTabOrder(const std::vector<Built>& built) {
    std::vector<std::pair<int, QWidget*>> order;
    for (const Built& b : built)
        if (takesFocus(b.design->kind) && b.design->tabIndex != NoTab)
            order.emplace_back(b.design->tabIndex, b.widget);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

} // namespace

std::map<QString, QWidget*> buildControls(const WindowDesign& design, QWidget* surface) {
    installAccessibleInterfaces();
    const std::vector<Built> built = createControls(design);
    std::map<QString, QWidget*> byName;
    for (const Built& b : built)
        if (!byName.emplace(b.widget->objectName(), b.widget).second)
            reportNameError(QStringLiteral("%1 has two controls named %2.")
                                .arg(QLatin1String(design.name), b.widget->objectName()));
    // Containers are resolved once every control exists, so a table may list a frame after its contents.
    for (const Built& b : built)
        placeControl(b, containerOf(design, *b.design, byName, surface));
    nameForScreenReaders(design, byName);
    orderForReading(surface);
    for (const Built& b : built)
        if (b.design->kind == ControlKind::Frame)
            orderForReading(b.widget);
    setTabOrder(built);
    return byName;
}

QList<QAction*> buildMenus(const WindowDesign& design, QWidget* owner) {
    QList<QAction*> top;
    std::vector<QMenu*> open; // the submenu at each level
    for (const MenuDesign& m : design.menus) {
        const QString name = QString::fromLatin1(m.name);
        const QString caption = QString::fromUtf8(m.caption);
        QMenu* parentMenu = (m.level > 0 && size_t(m.level) <= open.size()) ? open[m.level - 1] : nullptr;
        open.resize(size_t(m.level));
        QAction* action = nullptr;
        const bool isHeader = [&] {
            const MenuDesign* next = &m + 1;
            return next < design.menus.data() + design.menus.size() && next->level > m.level;
        }();
        if (caption == QStringLiteral("-")) {
            action = new QAction(owner);
            action->setSeparator(true);
        } else if (isHeader) {
            auto* menu = new QMenu(caption, owner);
            menu->setObjectName(name);
            action = menu->menuAction();
            open.push_back(menu);
        } else {
            action = new QAction(caption, owner);
            if (m.shows) {
                const QString target = QString::fromLatin1(m.shows);
                QObject::connect(action, &QAction::triggered, owner,
                                 [target] { guard([&] { windows().show(target); }); });
            }
        }
        action->setObjectName(name);
        if (parentMenu)
            parentMenu->addAction(action);
        else
            top.append(action);
    }
    return top;
}

} // namespace qg
