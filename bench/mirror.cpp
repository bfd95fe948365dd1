/*
 * Takes a picture of a live form as plain data and rebuilds it from stock Qt widgets, so the two
 * can be compared in a benchmark. capture walks the form's surface and menus into a WindowRecipe,
 * a tree of Node and MenuNode values; saveRecipes and loadRecipes carry such recipes as a binary
 * stream to child processes. BareHost and BareWindow then turn recipes back into widgets, with
 * child windows placed in the host's MDI area. Host and child windows share one menu bar: a child
 * puts its own actions there on show and has to hand the bar back before those actions are
 * destroyed.
 */
#include "mirror.h"

#include "core/controls.h"
#include "core/form.h"
#include "core/windowdesign.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>

namespace bench {

namespace {

// The returned text doubles as the tally key in countNodes, so two kinds given the same text would
// be counted as one. Widget breaks out of the switch and shares the final return with any value
// outside the enum.
const char* kindName(NodeKind kind) {
    switch (kind) {
    case NodeKind::Label:
        return "QLabel";
    case NodeKind::Image:
        return "QLabel (picture)";
    case NodeKind::LineEdit:
        return "QLineEdit";
    case NodeKind::PlainText:
        return "QPlainTextEdit";
    case NodeKind::Combo:
        return "QComboBox";
    case NodeKind::List:
        return "QListWidget";
    case NodeKind::Group:
        return "QGroupBox";
    case NodeKind::Check:
        return "QCheckBox";
    case NodeKind::Button:
        return "QPushButton";
    case NodeKind::Canvas:
        return "QWidget (drawn)";
    case NodeKind::Widget:
        break;
    }
    return "QWidget";
}

// The order of the tests matters. PictureBox is tested first, so it is a Canvas whatever else it
// might cast to, and a QLabel becomes an Image if it is a qg::Image or currently holds a pixmap. A
// widget that matches no test is recorded as a plain Widget.
NodeKind kindOf(const QWidget* w) {
    if (qobject_cast<const qg::PictureBox*>(w))
        return NodeKind::Canvas;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return (qobject_cast<const qg::Image*>(w) || !l->pixmap().isNull()) ? NodeKind::Image
                                                                            : NodeKind::Label;
    if (qobject_cast<const QLineEdit*>(w))
        return NodeKind::LineEdit;
    if (qobject_cast<const QPlainTextEdit*>(w))
        return NodeKind::PlainText;
    if (qobject_cast<const QComboBox*>(w))
        return NodeKind::Combo;
    if (qobject_cast<const QListWidget*>(w))
        return NodeKind::List;
    if (qobject_cast<const QGroupBox*>(w))
        return NodeKind::Group;
    if (qobject_cast<const QCheckBox*>(w))
        return NodeKind::Check;
    if (qobject_cast<const QPushButton*>(w))
        return NodeKind::Button;
    return NodeKind::Widget;
}

// The picture a label shows, found among the compiled-in pictures by its size.
QString resourceFor(const QPixmap& pixmap) {
    // Built once, on the first call, and kept for the life of the process. The iterator has no
    // Subdirectories flag, so it lists just the resource root.
    static const QList<QPair<QString, QSize>> pictures = [] {
        QList<QPair<QString, QSize>> out;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.jpg"), QStringLiteral("*.png")},
                        QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            out.append({path, QImageReader(path).size()});
        }
        return out;
    }();
    // Size is the sole criterion, so the first picture with matching dimensions wins; the lookup
    // depends on the pictures having distinct sizes. No match gives an empty path, and buildNode
    // then sets no pixmap.
    for (const auto& [path, size] : pictures)
        if (size == pixmap.size())
            return path;
    return {};
}

// Looks at direct children only, because captureNode descends into groups itself; a recursive
// search would record nested controls twice. Unnamed children and those with Qt's internal "qt_"
// prefix are helpers of a widget, not controls of the form.
QList<QWidget*> controlsOf(const QWidget* container) {
    QList<QWidget*> out;
    for (QWidget* w : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.append(w);
    return out;
}

// Linear search by name; a null result means the control has no design entry, and captureNode then
// treats it as not auto-sized.
const qg::ControlDesign* designFor(const qg::WindowDesign& design, const QString& name) {
    for (const qg::ControlDesign& c : design.controls)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// Records the properties common to widgets first, then those of the specific class. Every visited
// widget goes into seen, which capture later uses to map the focus widget to a recorded control.
Node captureNode(const QWidget* w, const qg::WindowDesign& design, QSet<const QWidget*>& seen) {
    Node n;
    seen.insert(w);
    n.kind = kindOf(w);
    n.name = w->objectName();
    n.className = QString::fromLatin1(kindName(n.kind));
    n.geometry = w->geometry();
    // isHidden, unlike a negated isVisible, stays false for a control that merely sits in a window
    // not yet shown.
    n.hidden = w->isHidden();
    // font() and palette() return resolved values even when they are inherited. The two attributes
    // tell whether one was set on this widget itself, so buildNode can leave inheritance alone
    // otherwise.
    n.hasFont = w->testAttribute(Qt::WA_SetFont);
    n.font = w->font();
    n.hasPalette = w->testAttribute(Qt::WA_SetPalette);
    n.palette = w->palette();
    n.autoFill = w->autoFillBackground();
    n.focusPolicy = w->focusPolicy();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        n.text = l->text();
        n.alignment = l->alignment();
        n.wordWrap = l->wordWrap();
        // A hand-built window sizes such a label to its caption too, rather than knowing its size.
        const qg::ControlDesign* c = designFor(design, n.name);
        n.autoSize = c && (c->style & qg::Style::AutoSize);
        n.scaled = l->hasScaledContents();
        if (!l->pixmap().isNull())
            n.imagePath = resourceFor(l->pixmap());
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        n.text = e->text();
        n.alignment = e->alignment();
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
        n.text = p->toPlainText();
        n.lineWrap = p->lineWrapMode();
        n.hScroll = p->horizontalScrollBarPolicy();
        n.vScroll = p->verticalScrollBarPolicy();
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
        n.editable = c->isEditable();
        n.text = c->currentText();
        for (int i = 0; i < c->count(); ++i)
            n.items << c->itemText(i);
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            n.items << list->item(i)->text();
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        n.text = g->title();
        // Groups are the one kind whose children are recorded, and the recursion handles groups
        // inside groups. Child geometry is relative to the group, which is also the parent when
        // rebuilt.
        for (QWidget* child : controlsOf(g))
            n.children.append(captureNode(child, design, seen));
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        n.text = b->text();
    }
    return n;
}

QList<MenuNode> captureMenus(const QList<QAction*>& actions) {
    QList<MenuNode> out;
    for (const QAction* a : actions) {
        MenuNode m;
        m.name = a->objectName();
        m.text = a->text();
        m.separator = a->isSeparator();
        if (a->menu())
            m.children = captureMenus(a->menu()->actions());
        out.append(m);
    }
    return out;
}

// Counts submenu headings and separators as entries too: one menu holding two commands and a
// separator gives 1 + 3 = 4.
int countMenus(const QList<MenuNode>& menus) {
    int n = 0;
    for (const MenuNode& m : menus)
        n += 1 + countMenus(m.children);
    return n;
}

// Adds to whatever out already holds, so one map gathers the whole tree; a missing key starts at
// 0.
void countNodes(const QList<Node>& nodes, QMap<QString, int>& out) {
    for (const Node& n : nodes) {
        ++out[n.className];
        countNodes(n.children, out);
    }
}

// Returns the top-level actions; deeper ones are reached through their menus. Every action and
// menu created here is parented to owner, nested ones included, because adding an action to a menu
// or bar does not transfer ownership. The list is therefore valid only while owner lives.
QList<QAction*> buildMenus(const QList<MenuNode>& nodes, QWidget* owner) {
    QList<QAction*> out;
    for (const MenuNode& m : nodes) {
        QAction* a = nullptr;
        if (m.separator) {
            a = new QAction(owner);
            a->setSeparator(true);
        } else if (!m.children.isEmpty()) {
            // A submenu is represented by its menuAction, which the QMenu owns, so callers can
            // treat it like any other action and the object name lands on it.
            auto* menu = new QMenu(m.text, owner);
            menu->addActions(buildMenus(m.children, owner));
            a = menu->menuAction();
        } else {
            a = new QAction(m.text, owner);
        }
        a->setObjectName(m.name);
        out.append(a);
    }
    return out;
}

// Creates the widget for the kind, applies the shared properties, then recurses with the new
// widget as parent. The parent owns the result; byName merely points to it.
QWidget* buildNode(const Node& n, QWidget* parent, QHash<QString, QWidget*>& byName) {
    QWidget* w = nullptr;
    switch (n.kind) {
    case NodeKind::Label: {
        auto* l = new QLabel(n.text, parent);
        l->setAlignment(Qt::Alignment(n.alignment));
        l->setWordWrap(n.wordWrap);
        w = l;
        break;
    }
    case NodeKind::Image: {
        auto* l = new QLabel(parent);
        if (!n.imagePath.isEmpty())
            l->setPixmap(QPixmap(n.imagePath));
        l->setScaledContents(n.scaled);
        l->setAlignment(Qt::Alignment(n.alignment));
        w = l;
        break;
    }
    case NodeKind::LineEdit: {
        auto* e = new QLineEdit(n.text, parent);
        e->setAlignment(Qt::Alignment(n.alignment));
        w = e;
        break;
    }
    case NodeKind::PlainText: {
        auto* e = new QPlainTextEdit(n.text, parent);
        e->setLineWrapMode(QPlainTextEdit::LineWrapMode(n.lineWrap));
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(n.hScroll));
        e->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(n.vScroll));
        w = e;
        break;
    }
    case NodeKind::Combo: {
        auto* c = new QComboBox(parent);
        c->setEditable(n.editable);
        c->addItems(n.items);
        // indexOf gives -1 when the text is not among the items, which clears the selection. With
        // items A and B and text C, an editable combo then gets C back through setEditText, while
        // a fixed one shows no selection.
        c->setCurrentIndex(n.items.indexOf(n.text));
        if (n.editable)
            c->setEditText(n.text);
        w = c;
        break;
    }
    case NodeKind::List: {
        auto* l = new QListWidget(parent);
        l->addItems(n.items);
        w = l;
        break;
    }
    case NodeKind::Group:
        // The program's own frame widget: Fusion's group-box panel costs about ten times as much to
        // paint as the program's etched line and would flatter the program.
        w = new qg::Frame(n.text, parent);
        break;
    case NodeKind::Check:
        w = new QCheckBox(n.text, parent);
        break;
    case NodeKind::Button:
        w = new QPushButton(n.text, parent);
        break;
    case NodeKind::Canvas:
        w = new qg::PictureBox(parent);
        break;
    case NodeKind::Widget:
        w = new QWidget(parent);
        break;
    }
    w->setObjectName(n.name);
    if (n.hasFont)
        w->setFont(n.font);
    if (n.hasPalette)
        w->setPalette(n.palette);
    w->setAutoFillBackground(n.autoFill);
    w->setFocusPolicy(Qt::FocusPolicy(n.focusPolicy));
    // Geometry comes first and the auto-size step afterwards, so the recorded position stays and
    // just the size is replaced. The hint depends on the font, which is why setFont has to run
    // before this.
    w->setGeometry(n.geometry);
    if (n.autoSize)
        w->resize(w->sizeHint());
    // An explicit hide keeps the control hidden when its parent is shown later.
    if (n.hidden)
        w->hide();
    // A repeated name replaces the earlier entry, so the last widget built under it is the one
    // found.
    byName.insert(n.name, w);
    for (const Node& child : n.children)
        buildNode(child, w, byName);
    return w;
}

// Centres on the available area, which leaves out space such as a task bar. For an 800x600 window
// in an area of 1920x1040 at the origin, the centre is (959, 519) and the corner lands at (560,
// 220). Without a screen the window is not moved.
void centre(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), w->size());
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
}

// Serialisation for the child processes that measure memory and cold start.
void write(QDataStream& s, const Node& n) {
    // Parents are written before their children, with the child count last. The field order and
    // types here must match read exactly, since the stream carries no field names and a mismatch
    // shifts everything after it.
    s << qint32(n.kind) << n.name << n.className << n.geometry << n.hidden << n.text << n.items << n.editable
      << n.hasFont << n.font << n.hasPalette << n.palette << n.autoFill << n.alignment << n.wordWrap
      << n.autoSize << n.imagePath << n.scaled << n.focusPolicy << n.lineWrap << n.hScroll << n.vScroll
      << qint32(n.children.size());
    for (const Node& c : n.children)
        write(s, c);
}

void read(QDataStream& s, Node& n) {
    qint32 kind = 0, count = 0;
    s >> kind >> n.name >> n.className >> n.geometry >> n.hidden >> n.text >> n.items >> n.editable >>
        n.hasFont >> n.font >> n.hasPalette >> n.palette >> n.autoFill >> n.alignment >> n.wordWrap >>
        n.autoSize >> n.imagePath >> n.scaled >> n.focusPolicy >> n.lineWrap >> n.hScroll >> n.vScroll >>
        count;
    n.kind = NodeKind(kind);
    // The status test ends the loop once the stream runs short, so a count larger than the
    // remaining data cannot keep it going.
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        Node c;
        read(s, c);
        n.children.append(c);
    }
}

void write(QDataStream& s, const MenuNode& m) {
    // Same scheme as for Node: own fields, child count, then the children; read for MenuNode must
    // follow the same order.
    s << m.name << m.text << m.separator << qint32(m.children.size());
    for (const MenuNode& c : m.children)
        write(s, c);
}

void read(QDataStream& s, MenuNode& m) {
    qint32 count = 0;
    s >> m.name >> m.text >> m.separator >> count;
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        MenuNode c;
        read(s, c);
        m.children.append(c);
    }
}

} // namespace

// Combines two sources: kind, open state, border and size come from the design, while title,
// flags, menus and controls are read from the live form.
WindowRecipe capture(const qg::Form& form) {
    WindowRecipe r;
    const qg::WindowDesign& design = form.design();
    r.name = form.name();
    r.kind = design.kind == qg::WindowKind::Main    ? WindowKind::Main
             : design.kind == qg::WindowKind::Child ? WindowKind::Child
                                                    : WindowKind::TopLevel;
    r.title = form.window()->windowTitle();
    r.maximized = design.openState == qg::OpenState::Maximized;
    // Any border other than Sizable counts as fixed, which later makes BareWindow apply the
    // recorded flags and lock the surface size.
    r.fixedSize = design.border != qg::Border::Sizable;
    r.flags = qint32(form.window()->windowFlags());
    r.surfaceSize = QSize(qg::px(design.clientWidth), qg::px(design.clientHeight));
    r.menus = captureMenus(form.menuBarActions());
    // An MDI area is recorded by its background alone. The early return leaves the font, palette,
    // control and focus fields at their defaults, and BareHost does not read them.
    if (auto* area = qobject_cast<QMdiArea*>(form.surface())) {
        r.areaBackground = area->background();
        return r;
    }
    const QWidget* surface = form.surface();
    r.hasFont = surface->testAttribute(Qt::WA_SetFont);
    r.font = surface->font();
    r.hasPalette = surface->testAttribute(Qt::WA_SetPalette);
    r.palette = surface->palette();
    r.autoFill = surface->autoFillBackground();
    QSet<const QWidget*> seen;
    for (QWidget* w : controlsOf(surface))
        r.controls.append(captureNode(w, design, seen));
    // Focus may rest on an inner helper that controlsOf skipped, so the walk climbs until it meets
    // a recorded control. The focus widget is application-wide: if its parent chain never reaches
    // this form, focusName stays empty, so the form should hold focus when it is captured.
    for (const QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (seen.contains(f)) {
            r.focusName = f->objectName();
            break;
        }
    return r;
}

QMap<QString, int> countByClass(const WindowRecipe& recipe) {
    QMap<QString, int> out;
    countNodes(recipe.controls, out);
    return out;
}

// QMap iterates in key order, so the text is stable between runs, for example "2 QLabel, 1
// QLineEdit, 4 menu entries". The menu part is left out when there are no entries.
QString describeCounts(const WindowRecipe& recipe) {
    QStringList parts;
    const QMap<QString, int> counts = countByClass(recipe);
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    if (int menus = menuEntryCount(recipe))
        parts << QStringLiteral("%1 menu entries").arg(menus);
    return parts.join(QStringLiteral(", "));
}

int menuEntryCount(const WindowRecipe& recipe) {
    return countMenus(recipe.menus);
}

// Layout is a recipe count, then for each recipe its own fields, the control trees and the menu
// trees, each list preceded by its count. loadRecipes must mirror any change. Returns false if the
// file cannot be opened or the stream reports a write error.
bool saveRecipes(const QString& path, const QList<WindowRecipe>& recipes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&f);
    s << qint32(recipes.size());
    for (const WindowRecipe& r : recipes) {
        s << r.name << qint32(r.kind) << r.title << r.maximized << r.fixedSize << r.flags << r.surfaceSize
          << r.hasFont << r.font << r.hasPalette << r.palette << r.autoFill << r.areaBackground << r.focusName
          << qint32(r.controls.size());
        for (const Node& n : r.controls)
            write(s, n);
        s << qint32(r.menus.size());
        for (const MenuNode& m : r.menus)
            write(s, m);
    }
    return s.status() == QDataStream::Ok;
}

// Reads what saveRecipes wrote. Neither side sets a stream version, so writer and reader rely on
// the same Qt default. Empty data yields an empty list, and a short stream ends the loops without
// reporting an error to the caller.
QList<WindowRecipe> loadRecipes(const QByteArray& data) {
    QList<WindowRecipe> out;
    QDataStream s(data);
    qint32 count = 0;
    s >> count;
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        WindowRecipe r;
        qint32 kind = 0, controls = 0, menus = 0;
        s >> r.name >> kind >> r.title >> r.maximized >> r.fixedSize >> r.flags >> r.surfaceSize >>
            r.hasFont >> r.font >> r.hasPalette >> r.palette >> r.autoFill >> r.areaBackground >>
            r.focusName >> controls;
        r.kind = WindowKind(kind);
        for (qint32 j = 0; j < controls && s.status() == QDataStream::Ok; ++j) {
            Node n;
            read(s, n);
            r.controls.append(n);
        }
        s >> menus;
        for (qint32 j = 0; j < menus && s.status() == QDataStream::Ok; ++j) {
            MenuNode m;
            read(s, m);
            r.menus.append(m);
        }
        out.append(r);
    }
    return out;
}

// Rebuilds the main window around an MDI area. The window owns the area and the menu actions; own_
// keeps the host's actions for restoreBar, and shown_ tracks what the bar currently holds.
BareHost::BareHost(const WindowRecipe& recipe) {
    window_ = new QMainWindow;
    area_ = new QMdiArea;
    area_->setBackground(recipe.areaBackground);
    window_->setCentralWidget(area_);
    window_->setWindowTitle(recipe.title);
    window_->resize(recipe.surfaceSize);
    own_ = buildMenus(recipe.menus, window_);
    window_->menuBar()->addActions(own_);
    shown_ = own_;
}

BareHost::~BareHost() {
    // Takes the area, any subwindows still in it and the host's actions along, as they are
    // children of the window.
    delete window_.data();
}

void BareHost::show() {
    window_->showMaximized();
}

// Swaps the bar's contents without deleting any action, since ownership stays with whoever built
// them. The actions in shown_ must still be alive at the next swap because they are passed to
// removeAction, so a child restores the bar before its actions go.
void BareHost::setBarActions(const QList<QAction*>& actions) {
    if (!window_ || actions == shown_)
        return;
    QMenuBar* bar = window_->menuBar();
    for (QAction* a : shown_)
        bar->removeAction(a);
    bar->addActions(actions);
    shown_ = actions;
}

void BareHost::restoreBar() {
    setBarActions(own_);
}

// Builds the window without showing it. A child recipe with a host becomes an MDI subwindow;
// anything else, including a child recipe without a host, becomes a window of its own.
BareWindow::BareWindow(const WindowRecipe& recipe, BareHost* host) : recipe_(recipe), host_(host) {
    surface_ = new QWidget;
    if (recipe.hasFont)
        surface_->setFont(recipe.font);
    if (recipe.hasPalette)
        surface_->setPalette(recipe.palette);
    surface_->setAutoFillBackground(recipe.autoFill);
    // Fills controls_ by name, which show uses to find the control that gets focus.
    for (const Node& n : recipe.controls)
        buildNode(n, surface_, controls_);

    if (recipe.kind == WindowKind::Child && host) {
        sub_ = new QMdiSubWindow;
        sub_->setWidget(surface_);
        sub_->setWindowTitle(recipe.title);
        sub_->setAttribute(Qt::WA_DeleteOnClose);
        // The actions belong to the subwindow but are not displayed in it; show places them on the
        // host's bar.
        menuActions_ = buildMenus(recipe.menus, sub_);
        host->area()->addSubWindow(sub_);
        sub_->resize(recipe.surfaceSize);
        window_ = sub_;
        return;
    }
    QWidget* top = surface_;
    // A plain QWidget has no menu bar, so a recipe with menus gets a QMainWindow around the
    // surface, which then owns both the surface and the actions.
    if (!recipe.menus.isEmpty()) {
        auto* main = new QMainWindow;
        main->setCentralWidget(surface_);
        main->menuBar()->addActions(buildMenus(recipe.menus, main));
        top = main;
    }
    top->setWindowTitle(recipe.title);
    top->setAttribute(Qt::WA_DeleteOnClose);
    // The size is fixed on the surface rather than on the outer window, which leaves room for a
    // menu bar above it. Flags are set before showing because setWindowFlags hides a visible
    // widget.
    if (recipe.fixedSize) {
        top->setWindowFlags(Qt::WindowFlags(recipe.flags));
        surface_->setFixedSize(recipe.surfaceSize);
    } else {
        surface_->resize(recipe.surfaceSize);
    }
    // The wrapper takes the larger value in each dimension: a hint of 400x330 with a surface of
    // 500x300 gives 500x330.
    if (top != surface_)
        top->resize(top->sizeHint().expandedTo(recipe.surfaceSize));
    window_ = top;
}

BareWindow::~BareWindow() {
    // The window may already be gone through WA_DeleteOnClose. If it is not, the bar is restored
    // first, because deleting the subwindow destroys the actions the host would still list in
    // shown_.
    if (window_) {
        if (sub_ && !menuActions_.isEmpty() && host_)
            host_->restoreBar();
        delete window_.data();
    }
}

void BareWindow::show() {
    if (sub_) {
        if (recipe_.maximized)
            sub_->showMaximized();
        else
            sub_->show();
        // The subwindow is made active explicitly, and the bar is replaced only if this child has
        // menus of its own; otherwise the bar stays as it is.
        host_->area()->setActiveSubWindow(sub_);
        if (!menuActions_.isEmpty())
            host_->setBarActions(menuActions_);
    } else {
        centre(window_);
        if (recipe_.maximized)
            window_->showMaximized();
        else
            window_->show();
        window_->raise();
        window_->activateWindow();
    }
    // Focus is set last, after showing and activating, so that neither step moves it elsewhere. A
    // name without a matching control is ignored.
    if (!recipe_.focusName.isEmpty())
        if (QWidget* f = controls_.value(recipe_.focusName))
            f->setFocus(Qt::OtherFocusReason);
}

void BareWindow::close() {
    if (!window_)
        return;
    // Closing leads to deletion of the subwindow and its actions, so the host's bar is restored
    // beforehand, as in the destructor.
    if (sub_ && !menuActions_.isEmpty() && host_)
        host_->restoreBar();
    window_->close();
}

} // namespace bench
