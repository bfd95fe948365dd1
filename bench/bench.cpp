// quelgen-bench: the program's windows timed against bare-Qt copies that hold the same widgets.
// The copies are read from the real windows once, before any timing, and built with plain Qt calls:
// no tables, no registry, no name lookups, no guard. Prints Markdown (docs/benchmarks.md).

#include "app/aboutform.h"
#include "app/application.h"
#include "app/catalogue.h"
#include "core/controls.h"
#include "core/platform.h"
#include "core/windows.h"
#include "d20/newd20form.h"
#include "d20/rules/d20rules.h"
#include "d20/rules/d20tables.h"
#include "driving.h"

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <tuple>

using namespace qg;
using test::settle;
using Step = std::function<void()>;

namespace {

// CLOCK_MONOTONIC gives wall time that clock changes do not disturb. Callers pass a CPU clock id
// to get processor time in the same unit, milliseconds.
double clockMs(clockid_t id = CLOCK_MONOTONIC) {
    timespec t{};
    clock_gettime(id, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Takes its own copy because it sorts. An even count yields the upper of the two middle values:
// for four samples that is index 2. No samples give 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Counts every event, and notes when a paint reaches what the bench waits for.
struct Watch : QObject {
    std::function<bool(QWidget*)> target;
    bool hit = false;
    long events = 0, paints = 0, timers = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        ++events;
        timers += e->type() == QEvent::Timer;
        // The target is called before the old value of hit is considered, so it runs on each
        // widget paint even after a hit. share() relies on this, because its target counts frames
        // as a side effect.
        if (e->type() == QEvent::Paint && ++paints && target && o->isWidgetType())
            hit = target(static_cast<QWidget*>(o)) || hit;
        // Returning false lets the event go on to its receiver, so watching changes no behaviour.
        // The filter sees events only after it is installed on the QApplication, which both main
        // and child do.
        return false;
    }
} watch;

// Runs the loop until a widget the target accepts is painted; the call that delivered that paint
// returns once the whole window is drawn.
void waitPainted(std::function<bool(QWidget*)> target) {
    watch.target = std::move(target);
    // Only paints delivered after this point count. If the window is already drawn and nothing
    // asks for another paint, the wait ends in the exception after ten seconds.
    watch.hit = false;
    QTimer wake; // the loop sleeps until an event comes; this makes sure one does
    wake.start(100);
    for (const double deadline = clockMs() + 10000; !watch.hit;) {
        if (clockMs() > deadline)
            throw std::runtime_error("a window was never painted");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    watch.target = nullptr;
}
void waitPainted(QWidget* window) {
    // Painting may reach a child widget rather than the window itself, so either one ends the
    // wait.
    waitPainted([window](QWidget* w) { return w == window || window->isAncestorOf(w); });
}
void runLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- Bare copies of the real windows ----

enum class Kind { Other, Image, Frame, Picture, Label, Edit, Combo, Button, Check, List, Text };

// What a control is and everything set on it that a plain program would set too.
struct Node {
    // kind holds a Kind as an int, so that it streams like the other numbers. parent is an index
    // into Shape::nodes, or -1 for a widget placed directly on the surface. tab is a position in
    // the focus chain, or -1 when Tab does not stop here.
    int kind = 0, parent = -1, align = 0, focus = 0, tab = -1, limit = 0;
    bool ownPalette = false, autoFill = false, hidden = false, wrap = false, scaled = false, editable = false,
         checked = false, autoSize = false, noCompleter = false, noScrollBars = false;
    QString name, text, picture, spoken;
    QRect geometry;
    QStringList items;
    QFont font;
    QPalette palette;
    QImage image;
    auto tie() {
        // This list is the file format: both stream operators walk it in this order. A field left
        // out here would still work for copies built in this process, but would arrive with its
        // default value in the fresh processes.
        return std::tie(kind, parent, align, focus, tab, limit, ownPalette, autoFill, hidden, wrap, scaled,
                        editable, checked, autoSize, noCompleter, noScrollBars, name, text, picture, spoken,
                        geometry, items, font, palette, image);
    }
};
struct Shape {
    QString name, title, focus;
    int kind = 0, flags = 0;
    bool maximized = false, fixed = false, ownPalette = false, autoFill = false;
    QSize size; // of the window
    QPalette palette;
    QBrush background; // of the main window's area
    QList<Node> nodes;
    // The menu tree is stored flat. An entry names its parent by index in this same list, with -1
    // for the menu bar: File (-1), Open (0), Help (-1) puts Open under File.
    QList<std::pair<int, QString>> menus; // parent entry, caption
    auto tie() {
        return std::tie(name, title, focus, kind, flags, maximized, fixed, ownPalette, autoFill, size,
                        palette, background, nodes, menus);
    }
};
// Shapes go to the fresh processes in a file.
template <class T>
concept Tied = requires(T t) {
    t.tie();
};
template <Tied T> QDataStream& operator<<(QDataStream& s, const T& x) {
    // tie() returns references that reading can assign through, so it is not const. Writing only
    // reads through them, which is why the const_cast leaves x unchanged.
    std::apply([&](const auto&... f) { ((s << f), ...); }, const_cast<T&>(x).tie());
    return s;
}
template <Tied T> QDataStream& operator>>(QDataStream& s, T& x) {
    std::apply([&](auto&... f) { ((s >> f), ...); }, x.tie());
    return s;
}

// The compiled-in picture a label shows, which the copy loads as a plain program would.
QString pictureOf(const QPixmap& shown) {
    const QImage image = shown.toImage();
    for (const QString& file : QDir(QStringLiteral(":/")).entryList({"*.jpg", "*.png"}))
        if (QImage(QStringLiteral(":/") + file).convertToFormat(image.format()) == image)
            return QStringLiteral(":/") + file;
    return {};
}

// Walks the children in the order their parent holds them and appends each node before its
// descendants. openBare depends on this: when it builds a node, the parent's widget already
// exists.
void describeWidgets(const Form& form, QWidget* parent, int parentIndex, Shape& shape) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Separate windows are left out, and so are unnamed children, such as the inner parts Qt
        // creates for its own widgets. The copy's widgets create such parts themselves.
        if (!w || w->isWindow() || w->objectName().isEmpty())
            continue;
        Node n;
        n.parent = parentIndex, n.focus = int(w->focusPolicy()), n.name = w->objectName();
        n.spoken = w->accessibleName(), n.geometry = w->geometry(), n.font = w->font();
        n.ownPalette = w->testAttribute(Qt::WA_SetPalette), n.autoFill = w->autoFillBackground();
        // isHidden is true only for a widget that is itself hidden, not for one whose parent is
        // not shown. The palette is recorded only if set on this widget; otherwise the copy
        // inherits one, as the real widget does.
        n.hidden = w->isHidden(), n.palette = n.ownPalette ? w->palette() : QPalette();
        // The auto-size style is not a property of the widget, so it is looked up in the form's
        // design by control name. It counts for labels only.
        for (const ControlDesign& c : form.design().controls)
            n.autoSize |= n.name == QLatin1String(c.name) && c.kind == ControlKind::Label &&
                          (c.style & Style::AutoSize);
        auto itemsOf = [&n](auto* x) {
            for (int i = 0; i < x->count(); ++i)
                n.items << x->itemText(i);
        };
        // qobject_cast also accepts subclasses, so the order of the tests matters. A QCheckBox is
        // a QAbstractButton too, and would be recorded as a plain button if that test came first.
        if (auto* x = qobject_cast<Image*>(w)) {
            n.kind = int(Kind::Image), n.align = int(x->alignment()), n.scaled = x->hasScaledContents();
            n.picture = pictureOf(x->pixmap());
            n.image = n.picture.isEmpty() ? x->pixmap().toImage() : QImage();
        } else if (auto* x = qobject_cast<Frame*>(w)) {
            n.kind = int(Kind::Frame), n.text = x->title();
        } else if (auto* x = qobject_cast<PictureBox*>(w)) {
            n.kind = int(Kind::Picture), n.image = x->canvas();
        } else if (auto* x = qobject_cast<QLabel*>(w)) {
            n.kind = int(Kind::Label), n.text = x->text(), n.align = int(x->alignment()),
            n.wrap = x->wordWrap();
        } else if (auto* x = qobject_cast<QLineEdit*>(w)) {
            n.kind = int(Kind::Edit), n.text = x->text(), n.align = int(x->alignment()),
            n.limit = x->maxLength();
        } else if (auto* x = qobject_cast<QComboBox*>(w)) {
            n.kind = int(Kind::Combo), n.text = x->currentText(), n.editable = x->isEditable();
            n.noCompleter = x->isEditable() && !x->completer();
            itemsOf(x);
        } else if (auto* x = qobject_cast<QCheckBox*>(w)) {
            n.kind = int(Kind::Check), n.text = x->text(), n.checked = x->isChecked();
        } else if (auto* x = qobject_cast<QAbstractButton*>(w)) {
            n.kind = int(Kind::Button), n.text = x->text();
        } else if (auto* x = qobject_cast<QListWidget*>(w)) {
            n.kind = int(Kind::List);
            for (int i = 0; i < x->count(); ++i)
                n.items << x->item(i)->text();
        } else if (auto* x = qobject_cast<QPlainTextEdit*>(w)) {
            n.kind = int(Kind::Text), n.text = x->toPlainText(),
            n.wrap = x->lineWrapMode() != QPlainTextEdit::NoWrap;
            n.noScrollBars = x->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        }
        shape.nodes.append(n);
        // Only frames are searched for further controls. The frame has just been appended, so its
        // index is size() - 1, and its children record that index as their parent.
        if (n.kind == int(Kind::Frame))
            describeWidgets(form, w, int(shape.nodes.size() - 1), shape);
    }
}

void describeMenu(const QList<QAction*>& actions, int parent, Shape& shape) {
    for (QAction* a : actions) {
        // A separator is stored as "-", the text by which buildMenus recognises it. An entry's
        // submenu follows it directly, so a parent's index is lower than those of its entries.
        shape.menus.append({parent, a->isSeparator() ? QStringLiteral("-") : a->text()});
        if (a->menu())
            describeMenu(a->menu()->actions(), int(shape.menus.size() - 1), shape);
    }
}

Shape describe(const Form& form) {
    QWidget* window = form.window();
    QWidget* surface = form.surface();
    Shape s;
    s.name = form.name(), s.title = window->windowTitle(), s.kind = int(form.design().kind);
    s.focus = window->focusWidget() ? window->focusWidget()->objectName() : QString();
    s.flags = int(window->windowFlags()), s.size = window->size(), s.maximized = window->isMaximized();
    // A window that cannot be resized is recognised by equal minimum and maximum sizes.
    s.fixed = window->minimumSize() == window->maximumSize();
    s.ownPalette = surface->testAttribute(Qt::WA_SetPalette), s.autoFill = surface->autoFillBackground();
    s.palette = s.ownPalette ? surface->palette() : QPalette();
    // A surface that is an MDI area contributes only its background brush; its contents are not
    // described as nodes.
    if (auto* area = qobject_cast<QMdiArea*>(surface))
        s.background = area->background();
    else
        describeWidgets(form, surface, -1, s);
    describeMenu(form.menuBarActions(), -1, s);
    QStringList chain; // the Tab order
    // The focus chain is a ring, so the walk starts at the surface and stops on returning to it.
    // Widgets outside the surface can be in the same ring and are skipped.
    for (QWidget* w = surface->nextInFocusChain(); w != surface; w = w->nextInFocusChain())
        if (surface->isAncestorOf(w))
            chain << w->objectName();
    // Unnamed inner widgets also take places in the chain, so the numbers may have gaps, for
    // example 0, 3 and 4. Only their order is used, when openBare sorts by them.
    for (Node& n : s.nodes)
        n.tab = (n.focus & Qt::TabFocus) ? int(chain.indexOf(n.name)) : -1;
    return s;
}

// Rebuilds the tree from the flat list and returns the top-level actions. Menus and actions are
// children of owner and are deleted with it, so a child window's menus go when its subwindow does.
QList<QAction*> buildMenus(const QList<std::pair<int, QString>>& menus, QWidget* owner) {
    QList<QAction*> top;
    QList<QMenu*> made(menus.size(), nullptr);
    for (qsizetype i = 0; i < menus.size(); ++i) {
        const auto& [parent, text] = menus[i];
        QAction* a = nullptr;
        // An entry becomes a menu if some other entry names it as parent. A submenu recorded
        // without entries therefore comes back as a plain action.
        if (std::any_of(menus.begin(), menus.end(), [i](const auto& m) { return m.first == i; }))
            a = (made[i] = new QMenu(text, owner))->menuAction();
        else if (text == u"-")
            (a = new QAction(owner))->setSeparator(true);
        else
            a = new QAction(text, owner);
        // made[parent] is already filled here because parents come before their entries in the
        // list.
        parent < 0 ? top.append(a) : made[parent]->addAction(a);
    }
    return top;
}

// Creates the widget with its own content only. Name, font, palette, geometry and focus policy are
// the same for all kinds and are set afterwards in openBare.
QWidget* makeWidget(const Node& n, QWidget* parent) {
    switch (Kind(n.kind)) {
    case Kind::Image: {
        auto* l = new QLabel(parent);
        l->setPixmap(n.picture.isEmpty() ? QPixmap::fromImage(n.image) : QPixmap(n.picture));
        l->setScaledContents(n.scaled);
        l->setAlignment(Qt::Alignment(n.align));
        return l;
    }
    case Kind::Frame:
        // Frame and PictureBox are the same classes that describeWidgets looks for in the real
        // windows, so their own cost falls on both sides of the comparison.
        return new Frame(n.text, parent);
    case Kind::Picture: {
        auto* p = new PictureBox(parent);
        p->resize(n.geometry.size());
        p->canvas() = n.image;
        return p;
    }
    case Kind::Label: {
        auto* l = new QLabel(n.text, parent);
        l->setAlignment(Qt::Alignment(n.align));
        l->setWordWrap(n.wrap);
        return l;
    }
    case Kind::Edit: {
        auto* e = new QLineEdit(parent);
        e->setMaxLength(n.limit);
        e->setText(n.text);
        e->setAlignment(Qt::Alignment(n.align));
        return e;
    }
    case Kind::Combo: {
        auto* c = new QComboBox(parent);
        c->setEditable(n.editable);
        if (n.noCompleter)
            c->setCompleter(nullptr);
        c->addItems(n.items);
        // A text that is not among the items gives index -1, so nothing is selected. An editable
        // combo then still gets the recorded text through setEditText.
        c->setCurrentIndex(int(n.items.indexOf(n.text)));
        if (n.editable)
            c->setEditText(n.text);
        return c;
    }
    case Kind::Button:
        return new QPushButton(n.text, parent);
    case Kind::Check: {
        auto* c = new QCheckBox(n.text, parent);
        c->setChecked(n.checked);
        return c;
    }
    case Kind::List: {
        auto* l = new QListWidget(parent);
        l->addItems(n.items);
        return l;
    }
    case Kind::Text: {
        auto* t = new QPlainTextEdit(n.text, parent);
        t->setLineWrapMode(n.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        if (n.noScrollBars) {
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        return t;
    }
    case Kind::Other:
        break;
    }
    return new QWidget(parent);
}

// A copy of a window, opened as the program opens it: a child goes into the host's area and puts
// its menus on the host's bar while it lives; any other window stands on its own, centred.
QWidget* openBare(const Shape& s, QMainWindow* host) {
    QWidget* surface = WindowKind(s.kind) == WindowKind::Main ? new QMdiArea : new QWidget;
    if (auto* area = qobject_cast<QMdiArea*>(surface))
        area->setBackground(s.background);
    if (s.ownPalette)
        surface->setPalette(s.palette);
    surface->setAutoFillBackground(s.autoFill);
    QList<QWidget*> made;
    std::vector<std::pair<int, QWidget*>> tabs;
    QWidget* focus = nullptr;
    for (const Node& n : s.nodes) {
        // made runs parallel to s.nodes, which is why each widget is appended to it at the end of
        // the loop, whatever its kind.
        QWidget* w = makeWidget(n, n.parent < 0 ? surface : made[n.parent]);
        w->setObjectName(n.name);
        w->setFont(n.font);
        if (n.ownPalette)
            w->setPalette(n.palette);
        w->setAutoFillBackground(n.autoFill);
        w->setGeometry(n.geometry);
        // The size hint depends on the font and the text, so this has to follow setFont, and also
        // setGeometry, whose size it replaces.
        if (n.autoSize)
            w->resize(w->sizeHint());
        w->setFocusPolicy(Qt::FocusPolicy(n.focus));
        if (!n.spoken.isEmpty())
            w->setAccessibleName(n.spoken);
        w->setHidden(n.hidden);
        if (n.tab >= 0)
            tabs.emplace_back(n.tab, w);
        focus = n.name == s.focus ? w : focus;
        made.append(w);
    }
    std::sort(tabs.begin(), tabs.end(), [](auto& x, auto& y) { return x.first < y.first; });
    // setTabOrder places its second widget after its first, so linking neighbours of the sorted
    // list reproduces the chain. Positions 0, 3 and 4 give two links: 0 to 3, and 3 to 4.
    for (size_t i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs[i - 1].second, tabs[i].second);

    QWidget* window = surface;
    // A child window opened without a host falls through to the other branches and stands as a
    // window of its own.
    const bool child = WindowKind(s.kind) == WindowKind::Child && host;
    if (child) {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(surface);
        // The cast requires the host to have an MDI area as central widget. A host that openBare
        // made from the main window's shape meets this.
        static_cast<QMdiArea*>(host->centralWidget())->addSubWindow(sub);
        if (!s.menus.isEmpty()) {
            QMenuBar* bar = host->menuBar();
            const QList<QAction*> hostMenus = bar->actions();
            for (QAction* a : hostMenus)
                bar->removeAction(a);
            bar->addActions(buildMenus(s.menus, sub));
            // The removed actions are held through QPointer because they may be deleted before the
            // subwindow is; those turn null and are skipped. Using the bar as context object drops
            // the connection if the bar goes first.
            QObject::connect(sub, &QObject::destroyed, bar,
                             [bar, kept = QList<QPointer<QAction>>(hostMenus.begin(), hostMenus.end())] {
                                 for (const QPointer<QAction>& a : kept)
                                     if (a)
                                         bar->addAction(a);
                             });
        }
        window = sub;
    } else if (!s.menus.isEmpty() || WindowKind(s.kind) == WindowKind::Main) {
        auto* main = new QMainWindow;
        main->setCentralWidget(surface);
        main->menuBar()->addActions(buildMenus(s.menus, main));
        window = main;
    }
    window->setWindowTitle(s.title);
    // Closing a copy also deletes it. Callers that keep the pointer past a close hold it in a
    // QPointer, so that a later delete sees null instead of a dead window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // setWindowFlags hides a window and may recreate its native part, so it runs before the window
    // is shown, and only if the flags really differ.
    if (!child && Qt::WindowFlags(s.flags) != window->windowFlags())
        window->setWindowFlags(Qt::WindowFlags(s.flags));
    s.fixed ? window->setFixedSize(s.size) : window->resize(s.size);
    if (!child)
        window->move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                     window->rect().center());
    s.maximized ? window->showMaximized() : window->show();
    if (!child)
        window->activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return window;
}

// The D20 sheet's race pick and roll in plain Qt: widget pointers kept, texts parsed by Qt.
void wireBareD20(QWidget* sheet, FixedSeedDice& dice) {
    // The bare sheet's widgets carry the design's names, so the sheet's own declarations find them.
    auto find = [sheet]<class W>(Control<W> c) { return sheet->findChild<W*>(QString::fromLatin1(c.name)); };
    auto* race = find(frmNewD20.cmbRace);
    auto* classes = find(frmNewD20.cmbClass);
    auto* sexes = find(frmNewD20.cmbSex);
    auto* level = find(frmNewD20.txtLevel);
    auto* hitPoints = find(frmNewD20.txtHitPoints);
    auto* gold = find(frmNewD20.txtGold);
    std::array<QLineEdit*, d20::AttributeCount> base{}, modifier{}, modified{};
    for (size_t i = 0; i < base.size(); ++i) {
        const NewD20View::AttributeBoxes& boxes = NewD20View::Attributes[i];
        base[i] = find(frmNewD20.*boxes.base);
        modifier[i] = find(frmNewD20.*boxes.modifier);
        modified[i] = find(frmNewD20.*boxes.modified);
    }
    auto pickRace = [=] {
        // The lists are emptied before the race is looked up, so an unknown race leaves no classes
        // or sexes of the previous one.
        for (QComboBox* c : {classes, sexes})
            c->clear(), c->clearEditText();
        const d20::Race* r = d20::findRace(race->currentText());
        if (!r)
            return;
        classes->addItems(d20::classList(*r));
        classes->setCurrentIndex(-1); // a new list picks nothing
        for (size_t i = 0; i < base.size(); ++i)
            modifier[i]->setText(QString::number(r->modifiers[i]));
        sexes->addItems(d20::sexList(*r));
        sexes->setCurrentIndex(-1);
    };
    auto roll = [=, &dice] {
        // An empty class stops only the attribute rolls. The handler goes on after the message, so
        // the level still gets its default and the gold box is still written.
        if (classes->currentText().isEmpty())
            QMessageBox::information(sheet, {}, QStringLiteral("Class Can Not be Empty"));
        else
            for (size_t i = 0; i < base.size(); ++i) {
                // The two draws are separate declarators, which C++ evaluates from left to right.
                // As direct arguments of baseScore their order would be unspecified, and u and v
                // could change places.
                const float u = dice.draw(), v = dice.draw();
                const int score = d20::baseScore(u, v);
                base[i]->setText(QString::number(score));
                // An empty modifier box parses as 0. A modifier of "-2" and a score of 12 give 10.
                modified[i]->setText(QString::number(modifier[i]->text().toShort() + score));
            }
        if (level->text().isEmpty())
            level->setText(QStringLiteral("1"));
        int money = 0;
        if (const d20::ClassRoll* r = d20::findClassRoll(classes->currentText())) {
            const float u = dice.draw(), v = dice.draw();
            const std::int16_t levels = level->text().toShort();
            hitPoints->setText(QString::number(
                qint64(d20::hitPoints(*r, d20::findRace(race->currentText()), levels, u, v))));
            std::vector<float> draws;
            for (int i = 0; i < r->n; ++i)
                draws.push_back(dice.draw());
            money = d20::wealth(*r, draws);
        }
        gold->setText(QString::number(money + d20::raceBonus(race->currentText())));
    };
    // A run-time error is reported, as the program reports it, and never ends the program.
    auto guarded = [sheet](const std::function<void()>& handler) {
        // The returned lambda copies the handler and the sheet pointer, so it stays valid after
        // wireBareD20 returns. The exception is caught here because Qt does not support exceptions
        // that leave a slot.
        return [=] {
            try {
                handler();
            } catch (const std::exception& e) {
                QMessageBox::warning(sheet, {}, QString::fromLocal8Bit(e.what()));
            }
        };
    };
    QObject::connect(race, &QComboBox::activated, race, guarded(pickRace));
    QObject::connect(find(frmNewD20.cmdRollAtt), &QPushButton::clicked, race, guarded(roll));
}

// ---- Measuring ----

struct Options {
    // The order of these fields matters to main, which replaces all four at once for a quick run.
    // reps and warmup count rounds, children counts fresh processes per figure, and seconds is the
    // length of a processor-time sample.
    int reps = 21, warmup = 2, children = 7, seconds = 3;
} opt;

struct Row {
    QString what;
    std::vector<double> quelWall, quelCpu, bareWall, bareCpu;
    // A negative count means that paints were not counted, and printTimings shows a dash for it.
    long quelPaints = -1, barePaints = -1; // in the last timed run of each side
};
QList<Row> rows;

// Runs the two sides in turns, the order swapped every round; only `act` is timed.
void compare(const QString& what, const Step& quelBefore, const Step& quelAct, const Step& bareBefore,
             const Step& bareAct, const Step& after) {
    Row row{what, {}, {}, {}, {}};
    // The defaults give 23 rounds. The first two run in full but are not recorded, which leaves 21
    // samples for each side.
    for (int round = 0; round < opt.reps + opt.warmup; ++round)
        for (int turn = 0; turn < 2; ++turn) {
            // In round 0 the order is quel, bare; in round 1 it is bare, quel. Drift over the run,
            // or an effect of the preceding turn, thus does not always fall on the same side.
            const bool quel = (round + turn) % 2 == 0;
            (quel ? quelBefore : bareBefore)();
            const long p0 = watch.paints;
            // The CPU clock starts last and is read first at the end, so its span lies inside the
            // wall span. It covers this thread only; work on other threads shows in the wall time
            // if the action waits for it.
            const double w0 = clockMs(), c0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
            (quel ? quelAct : bareAct)();
            const double cpu = clockMs(CLOCK_THREAD_CPUTIME_ID) - c0, wall = clockMs() - w0;
            (quel ? row.quelPaints : row.barePaints) = watch.paints - p0;
            // Clean-up runs after both clocks are read. The same step follows either side, so it
            // has to cope with only one of them having opened something.
            after();
            if (round >= opt.warmup) {
                (quel ? row.quelWall : row.bareWall).push_back(wall);
                (quel ? row.quelCpu : row.bareCpu).push_back(cpu);
            }
        }
    rows.append(row);
}

// Processor time of the whole process over a few seconds of the real loop, and what it delivered.
struct Share {
    double percent = 0;
    long frames = 0, events = 0, paints = 0, timers = 0;
};
Share share(
    const Step& open, const std::function<bool(QWidget*)>& frame = [](QWidget*) { return false; }) {
    open();
    // One second of the loop lets the opening work finish before the counters are reset, so that
    // it is not counted as steady load.
    runLoop(1000);
    Share r;
    watch.events = watch.paints = watch.timers = 0;
    watch.hit = false;
    // The target counts matching paints and then returns false, so hit stays false and no paint is
    // taken for the end of a wait.
    watch.target = [&](QWidget* w) { return frame(w) && (++r.frames, false); };
    const double w0 = clockMs(), c0 = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    runLoop(opt.seconds * 1000);
    // Process time includes all threads, so more than 100 is possible. With 30 ms of processor
    // time in a 3000 ms sample the result is 1 percent.
    r.percent = 100 * (clockMs(CLOCK_PROCESS_CPUTIME_ID) - c0) / (clockMs() - w0);
    // The target refers to the locals r and frame, so it must be removed before this function
    // returns.
    watch.target = nullptr;
    r.events = watch.events - 1, r.paints = watch.paints, r.timers = watch.timers - 1; // less the stop timer
    return r;
}

// Nothing is connected to its end: the bench goes on when the last window closes.
std::unique_ptr<Windows> newProgram() {
    return std::make_unique<Windows>(fullCatalogue(), MainWindowName);
}
// The names of the program's windows, as its catalogue lists them.
QStringList windowNames() {
    QStringList names;
    for (const WindowEntry& e : fullCatalogue())
        names << QString::fromLatin1(e.name());
    return names;
}
// Returns a reference into the caller's list, which must stay alive and unchanged while it is
// used. An unknown name throws, so no null case reaches the callers.
const Shape& shapeOf(const QList<Shape>& shapes, const QString& name) {
    for (const Shape& s : shapes)
        if (s.name == name)
            return s;
    throw std::runtime_error("no window named " + name.toStdString());
}
// Every window but the splash and the about box, main window first; returns the bare windows.
QList<QPointer<QWidget>> openEveryday(Windows* program, const QList<Shape>& shapes) {
    auto everyday = [](const QString& name) { return name != u"frmSplash" && name != u"frmAbout"; };
    QList<QPointer<QWidget>> bare;
    // With a program, its own windows are shown and the returned list is empty; the program keeps
    // ownership. Without one, bare copies are opened and the caller has to delete them.
    if (program) {
        for (const QString& name : windowNames())
            if (everyday(name))
                program->show(name);
        return bare;
    }
    // The main window is opened first because the child windows need it as host. It is appended
    // last, so that callers going through the list delete the children before their host.
    auto* main = static_cast<QMainWindow*>(openBare(shapeOf(shapes, MainWindowName), nullptr));
    for (const Shape& s : shapes)
        if (everyday(s.name) && s.name != MainWindowName)
            bare << openBare(s, main);
    return bare << main;
}

// A fresh process: `cold` times QApplication to the splash painted, `memory` opens the everyday
// windows and reports the peak and current resident memory in kB.
int child(int argc, char** argv) {
    // The arguments are the mode in argv[2], the side in argv[3] and the shape file in argv[4], in
    // the order in which children() passes them.
    const bool quel = qstrcmp(argv[3], "quel") == 0;
    QList<Shape> shapes;
    QFile file(QString::fromLocal8Bit(argv[4]));
    QDataStream in(&file);
    if (!quel && file.open(QIODevice::ReadOnly))
        in >> shapes; // before the clock starts
    const double t0 = clockMs();
    QApplication app(argc, argv);
    setUpApplication();
    app.installEventFilter(&watch);
    // Declared after app, so the program's windows are destroyed while the QApplication still
    // exists.
    std::unique_ptr<Windows> program = quel ? newProgram() : nullptr;
    QList<QPointer<QWidget>> bare; // deleted at the end, so that a leak checker sees no leak
    if (qstrcmp(argv[2], "cold") == 0) {
        if (!quel)
            bare << openBare(shapeOf(shapes, QStringLiteral("frmSplash")), nullptr);
        waitPainted(quel ? program->show(QStringLiteral("frmSplash")).window() : bare.first().data());
        // The first figure is the wall time since t0. The second is the processor time of the
        // whole process, counted from its start rather than from t0.
        std::printf("%.3f %.3f\n", clockMs() - t0, clockMs(CLOCK_PROCESS_CPUTIME_ID));
    } else {
        bare = openEveryday(program.get(), shapes);
        runLoop(1000);
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:") || line.startsWith("VmRSS:")) // in this order
                std::printf("%s ", line.mid(6).trimmed().split(' ').first().constData());
    }
    for (const QPointer<QWidget>& w : bare)
        delete w.data();
    return 0;
}
// The medians of the fresh processes' two figures.
std::pair<double, double> children(const char* what, const char* side, const QString& shapeFile) {
    std::vector<double> first, second;
    for (int i = 0; i < opt.children; ++i) {
        QProcess p;
        // Starts this same executable again, one process at a time. The environment is inherited,
        // so the platform plugin chosen in main also applies to the child.
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::fromLatin1(what), QString::fromLatin1(side), shapeFile});
        // waitForFinished also returns false if the process did not start, so a failed start, a
        // run of over a minute and a non-zero exit all end in the same exception.
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            throw std::runtime_error(std::string("a child process failed: ") + what);
        const QList<QByteArray> f = p.readAllStandardOutput().simplified().split(' ');
        first.push_back(f.value(0).toDouble()), second.push_back(f.value(1).toDouble());
    }
    return {median(first), median(second)};
}

const char* met(bool ok) {
    return ok ? "yes" : "**no**";
}

// ---- The steps of a run ----

// Every window of the program, described once before any timing; saved for the fresh processes.
QList<Shape> describeEveryWindow() {
    QList<Shape> shapes;
    // The program is declared in the loop's initialiser, so it lives through all the windows and
    // is destroyed when the loop ends, before the last settle.
    for (auto program = newProgram(); const QString& name : windowNames()) {
        Form& form = program->show(name);
        settle();
        shapes.append(describe(form));
    }
    settle();
    return shapes;
}
void save(const QList<Shape>& shapes, const QString& fileName) {
    // The stream may be attached before the file is open, because nothing is written until the
    // check has passed. Leaving the function closes the file, which the fresh processes need in
    // order to read it whole.
    QFile file(fileName);
    QDataStream out(&file);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the window shapes");
    out << shapes;
}

// Start-up and dismissal, each round from nothing.
void timeStartUp(const QList<Shape>& shapes) {
    std::unique_ptr<Windows> program;
    QPointer<QWidget> bare, bareMain;
    // Serves both sides. Resetting an empty program and deleting a null pointer do nothing, and a
    // splash already deleted by its own close has turned its QPointer null.
    auto tearDown = [&] {
        program.reset();
        delete bare.data();
        delete bareMain.data();
        settle();
    };
    auto quelSplash = [&] {
        program = newProgram();
        waitPainted(program->show(QStringLiteral("frmSplash")).window());
    };
    auto bareSplash = [&] {
        waitPainted(bare = openBare(shapeOf(shapes, QStringLiteral("frmSplash")), nullptr));
    };
    // The empty preparation steps are intended: creating the window objects is part of what is
    // timed here. In the dismissal below, the same splash steps serve as untimed preparation.
    compare(
        QStringLiteral("Start-up: window objects created to splash painted"), [] {}, quelSplash, [] {},
        bareSplash, tearDown);
    struct OnKey : QObject { // the bare splash: a key that types a character opens the main window
        Step f;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty())
                f();
            return false;
        }
    } dismiss;
    // The splash is closed from inside its own key event. Delete-on-close works through
    // deleteLater, so the widget still exists until that event has been delivered.
    dismiss.f = [&] { bare->close(), bareMain = openBare(shapeOf(shapes, MainWindowName), nullptr); };
    // The event needs its text "a", because the bare filter ignores keys without text. One event
    // object serves all the rounds.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    auto press = [&](QWidget* splash, const std::function<bool(QWidget*)>& main) {
        QCoreApplication::sendEvent(splash, &key);
        waitPainted(main);
    };
    compare(
        QStringLiteral("Dismissal: key press on the splash to main window painted"), quelSplash,
        [&] {
            press(program->find(QStringLiteral("frmSplash"))->window(),
                  [](QWidget* w) { return w->window()->objectName() == MainWindowName; });
        },
        [&] { bareSplash(), bare->installEventFilter(&dismiss); },
        [&] { press(bare, [&](QWidget* w) { return bareMain && w->window() == bareMain; }); }, tearDown);
}

// The running program beside a bare main window. The side not measured is hidden; the side about
// to be measured is shown and painted whole before its clock starts.
struct Running {
    // Members are initialised in the order of their declaration, and the later ones use the
    // earlier: quelMain needs program, host needs shapes, and the turns need both windows. Keep
    // this order.
    const QList<Shape>& shapes;
    std::unique_ptr<Windows> program = newProgram();
    QWidget* quelMain = program->show(MainWindowName).window();
    QMainWindow* host = static_cast<QMainWindow*>(openBare(shapeOf(shapes, MainWindowName), nullptr));
    static Step turnTo(QWidget* shown, QWidget* hidden) {
        return [=] {
            hidden->hide();
            // A window that is already visible may get no further paint, and waitPainted would
            // then run into its deadline. Only a window shown just now is waited for.
            if (!shown->isVisible())
                shown->show(), waitPainted(shown), settle();
        };
    }
    const Step quelTurn = turnTo(quelMain, host), bareTurn = turnTo(host, quelMain);
    const Shape& shape(const char* name) const { return shapeOf(shapes, QString::fromLatin1(name)); }
};

void timeOpenings(Running& r) {
    QPointer<QWidget> bare;
    for (const char* sheet : {"frmNewD20", "frmNewQuel", "frmEquipmentD20"}) {
        const QString name = QString::fromLatin1(sheet);
        compare(
            QStringLiteral("Opening %1 to painted").arg(name), r.quelTurn,
            [&] { waitPainted(r.program->show(name).window()); }, r.bareTurn,
            [&] { waitPainted(bare = openBare(r.shape(sheet), r.host)); },
            [&] {
                // Runs after either side's turn. The program's sheet is closed only if it is
                // loaded, and deleting a null bare pointer does nothing, so each round opens its
                // sheet anew.
                if (r.program->isLoaded(name))
                    r.program->find(name)->close();
                delete bare.data();
                settle();
            });
    }
}

// A race pick and a roll on both D20 sheets; both sides pick the same peoples in turn.
void timeD20Sheet(Running& r) {
    r.bareTurn();
    // Declared before the bare sheet, whose roll handler refers to it; the sheet is deleted at the
    // end of this function, while the dice still exist.
    FixedSeedDice bareDice;
    QWidget* bareSheet = openBare(r.shape("frmNewD20"), r.host);
    wireBareD20(bareSheet, bareDice);
    r.quelTurn();
    Form& sheet = r.program->show(QStringLiteral("frmNewD20"));
    // Both sheets' widgets carry the design's names, so the sheet's own declarations find them.
    auto find = []<class W>(QWidget* window, Control<W> c) {
        return window->findChild<W*>(QString::fromLatin1(c.name));
    };
    auto* quelRace = find(sheet.window(), frmNewD20.cmbRace);
    auto* bareRace = find(bareSheet, frmNewD20.cmbRace);
    const int peoples[2] = {0, quelRace->findText(QStringLiteral("Safazes"))};
    int pick = 0;
    // The bare window's plain combo box has no pick of its own: picked as Qt picks on a click.
    auto pickIn = [](QComboBox* race, int index) {
        if (picker(race)) {
            selectEntry(race, index);
        } else {
            race->setCurrentIndex(index);
            // setCurrentIndex changes the selection without emitting activated, and the bare
            // handler listens to that signal, so it is emitted here by hand.
            emit race->activated(index);
        }
    };
    // Both sides share one counter. Picks 0 and 1 take the first people, 2 and 3 the second, 4 and
    // 5 the first again, so the two sides of a round match and the race changes from round to
    // round. This depends on compare calling exactly two actions a round.
    auto pickRace = [&](QComboBox* race) { return [&, race] { pickIn(race, peoples[pick++ / 2 % 2]); }; };
    auto timeAction = [&](const char* what, const Step& quelAct, const Step& bareAct) {
        for (bool painted : {false, true}) {
            auto until = [painted](const Step& act, QWidget* window) {
                // The handler variant stops the clock when the action returns. The painted variant
                // also waits for a paint in the sheet, which includes the drawing work.
                return [=] { act(), painted ? waitPainted(window) : void(); };
            };
            compare(QStringLiteral("D20 sheet: %1 (%2)").arg(what, painted ? "to painted" : "handler"),
                    r.quelTurn, until(quelAct, sheet.window()), r.bareTurn, until(bareAct, bareSheet),
                    settle);
        }
    };
    timeAction("race selection", pickRace(quelRace), pickRace(bareRace));
    // Gives both sheets the same race and class before the rolls. The race comes first because its
    // handler fills the class list that is searched next; without a class the bare roll would stop
    // at a message box.
    for (QWidget* window : {sheet.window(), bareSheet}) {
        pickIn(find(window, frmNewD20.cmbRace), peoples[1]);
        auto* classes = find(window, frmNewD20.cmbClass);
        classes->setCurrentIndex(classes->findText(QStringLiteral("Warrior")));
    }
    auto roll = [&](QWidget* window) {
        // The button is looked up once, when the step is built, so the timed part contains only
        // the click.
        return [button = find(window, frmNewD20.cmdRollAtt)] { button->click(); };
    };
    timeAction("one ROLL! click", roll(sheet.window()), roll(bareSheet));
    r.bareTurn();
    delete bareSheet;
    r.quelTurn();
    sheet.window()->close();
    settle();
}

// The about box: the program's, and a bare box that draws the same credits through the same
// platform call, whole, every 41 ms.
std::pair<Share, Share> shareOfAboutBox(Running& r) {
    QPointer<QWidget> about;
    // about is set when the window opens and read at each paint, so the target counts paints of
    // the box and of its child widgets as frames.
    const Share quel = share([&] { about = r.program->show(QStringLiteral("frmAbout")).window(); },
                             [&](QWidget* w) { return w->window() == about; });
    about->close();
    struct Scroller : QWidget {
        int top = 0;
        QTimer timer;
        Scroller() {
            connect(&timer, &QTimer::timeout, this, [this] { top = (top + 1) % 400, update(); });
            timer.start(41);
        }
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            p.fillRect(rect(), Qt::black);
            p.setPen(Qt::yellow);
            // The text starts at the lower edge and rises. With the height of 169 set below, its
            // offset goes from 169 at top = 0 to -230 at top = 399, and then starts over. At 41 ms
            // a step, three seconds give about 73 frames.
            textLayout().drawText(p, rect().translated(0, height() - top), AboutForm::credits());
        }
    } scroller;
    scroller.resize(345, 169);
    const Share bare = share([&] { scroller.show(); }, [&](QWidget* w) { return w == &scroller; });
    scroller.hide();
    scroller.timer.stop();
    settle();
    return {quel, bare};
}

// Every window but the splash and the about box open, the program's and then the bare ones. Ends
// the running program.
std::pair<Share, Share> shareOfIdle(Running& r) {
    const Share quel = share([&] { openEveryday(r.program.get(), r.shapes); });
    // From here on r.program is empty, and the window pointers and turn steps in r refer to
    // deleted windows. No measurement that uses r may follow; the bare windows are then sampled
    // without the program's beside them.
    r.program.reset();
    delete r.host;
    settle();
    QList<QPointer<QWidget>> bareWindows;
    const Share bare = share([&] { bareWindows = openEveryday(nullptr, r.shapes); });
    for (const QPointer<QWidget>& w : bareWindows)
        delete w.data();
    settle();
    return {quel, bare};
}

void printTimings() {
    std::printf(
        "Qt %s, platform %s, %d runs a figure after %d warm-up runs (fresh processes: %d).\n\n"
        "| Measurement | quelGen (ms) | bare Qt (ms) | ratio | CPU ratio | paints | target (CPU ratio) "
        "| met |\n|---|---:|---:|---:|---:|---:|---|---|\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), opt.reps, opt.warmup, opt.children);
    for (const Row& r : rows) {
        const double quel = median(r.quelWall), bare = median(r.bareWall);
        // Divides the medians, and does not take the median of the ratios of single rounds. This
        // CPU figure alone decides whether the target is met; the wall ratio is printed for
        // information.
        const double cpuRatio = median(r.quelCpu) / median(r.bareCpu);
        const QString paints = r.quelPaints < 0
                                   ? QStringLiteral("-")
                                   : QStringLiteral("%1 / %2").arg(r.quelPaints).arg(r.barePaints);
        // The starred precision prints three decimals below 10 ms and one from there on, as in
        // 4.213 and 57.3.
        std::printf("| %s | %.*f | %.*f | %.2f | %.2f | %s | <= 1.3 | %s |\n", qPrintable(r.what),
                    quel < 10 ? 3 : 1, quel, bare < 10 ? 3 : 1, bare, quel / bare, cpuRatio,
                    qPrintable(paints), met(cpuRatio <= 1.3));
    }
}

void printShares(const std::pair<Share, Share>& about, const std::pair<Share, Share>& idle) {
    const auto& [quelAbout, bareAbout] = about;
    const auto& [quelIdle, bareIdle] = idle;
    std::printf("\n| Processor time | quelGen (%% of a core) | bare Qt (%% of a core) | target | met |\n"
                "|---|---:|---:|---|---|\n"
                "| About box scrolling, %d s | %.3f (%ld frames) | %.3f (%ld frames) | < 2 %% | %s |\n",
                opt.seconds, quelAbout.percent, quelAbout.frames, bareAbout.percent, bareAbout.frames,
                met(quelAbout.percent < 2));
    // The printed target is 0, but the test allows up to 0.1 percent of processor time, because
    // the loop's own running costs a little. Timers and paints must be exactly zero, and only the
    // program's side is judged.
    std::printf("| Idle %d s, every window open but splash and about box | %.3f (%ld events, %ld paints, %ld "
                "timers) | %.3f (%ld events, %ld paints, %ld timers) | 0 | %s |\n",
                opt.seconds, quelIdle.percent, quelIdle.events, quelIdle.paints, quelIdle.timers,
                bareIdle.percent, bareIdle.events, bareIdle.paints, bareIdle.timers,
                met(quelIdle.timers == 0 && quelIdle.paints == 0 && quelIdle.percent < 0.1));
}

// Cold start (a row of the timings) and memory, from fresh processes.
void timeFreshProcesses(const QString& shapeFile) {
    const auto [coldQuel, coldQuelCpu] = children("cold", "quel", shapeFile);
    const auto [coldBare, coldBareCpu] = children("cold", "bare", shapeFile);
    // Each list holds a single value, already the median over the processes, so the median taken
    // in printTimings returns it unchanged. The paint counts keep their -1.
    rows.append({QStringLiteral("Cold start in a fresh process: QApplication created to splash painted"),
                 {coldQuel},
                 {coldQuelCpu},
                 {coldBare},
                 {coldBareCpu}});
}
void printMemory(const QString& shapeFile) {
    const auto [hwmQuel, rssQuel] = children("memory", "quel", shapeFile);
    const auto [hwmBare, rssBare] = children("memory", "bare", shapeFile);
    // The child reports kB, so dividing by 1024 gives MB: 61440 against 51200 is 10 MB more and
    // meets the target.
    const double extra = (hwmQuel - hwmBare) / 1024;
    std::printf("\n| Memory | quelGen (MB) | bare Qt (MB) | difference | target | met |\n"
                "|---|---:|---:|---:|---|---|\n"
                "| Peak resident memory (VmHWM), every window open but splash and about box | %.1f | %.1f | "
                "%.1f | <= 15 MB more | %s |\n"
                "| Resident memory at that point (VmRSS) | %.1f | %.1f | %.1f | - | - |\n",
                hwmQuel / 1024, hwmBare / 1024, extra, met(extra <= 15), rssQuel / 1024, rssBare / 1024,
                (rssQuel - rssBare) / 1024);
}

} // namespace

int main(int argc, char** argv) {
    // Runs without a display unless the caller has chosen a platform. It has to be set before a
    // QApplication is created, since that is when Qt loads the plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must come before the QApplication below: the child creates its own, after starting its
    // clock, and a process can have only one at a time.
    if (argc >= 5 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--quick") == 0)
        opt = {3, 1, 1, 1};
    QApplication app(argc, argv);
    setUpApplication();
    app.installEventFilter(&watch);
    try {
        const QList<Shape> shapes = describeEveryWindow();
        // The directory and the shape file in it are removed when dir goes out of scope, so the
        // fresh processes have to run inside this block.
        QTemporaryDir dir;
        const QString shapeFile = dir.filePath(QStringLiteral("windows.bin"));
        save(shapes, shapeFile);

        timeStartUp(shapes);
        // Created after the start-up timings, which build and destroy programs of their own, and
        // used up by shareOfIdle, which must therefore be its last user.
        Running running{shapes};
        timeOpenings(running);
        timeD20Sheet(running);
        const auto about = shareOfAboutBox(running);
        const auto idle = shareOfIdle(running);
        // Adds its row to the timings, so it has to run before printTimings. The memory processes
        // start only in printMemory, so a failure there comes after the other tables are printed.
        timeFreshProcesses(shapeFile);
        printTimings();
        printShares(about, idle);
        printMemory(shapeFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quelgen-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
