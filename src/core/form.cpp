#include "core/form.h"

#include "core/controls.h"
#include "core/windowbuilder.h"
#include "core/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace qg {

namespace {

// The window's own events, counted like any bound handler.
constexpr const char* OwnHandlers[] = {"Form_Load",     "Form_Unload",    "Form_Activate",
                                       "Form_KeyPress", "Form_MouseMove", "Form_Click"};

QByteArray rawName(const char* name) {
    return QByteArray::fromRawData(name, qsizetype(qstrlen(name)));
}
} // namespace

Form::Form(const WindowDesign& design) : design_(design), placement_(design) {
    setObjectName(QString::fromLatin1(design.name));
    for (const char* handler : OwnHandlers)
        handlerRuns_[QByteArray(handler)] = 0;
}

Form::~Form() {
    // The instance ends with the program (or is released); its window goes with it, without events.
    if (window_)
        disconnect(window_, nullptr, this, nullptr);
    delete window_.data();
}

QMdiSubWindow* Form::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(window_.data());
}

QWidget* Form::controlWidget(const char* name) const {
    if (!surface_) {
        if (!hasControl(name))
            reportNameError(
                QStringLiteral("%1 has no control named %2.").arg(this->name(), QLatin1String(name)));
        return nullptr;
    }
    // Handlers look controls up all the time; a raw view of the name costs no allocation.
    const auto it = controls_.constFind(rawName(name));
    if (it == controls_.constEnd()) {
        reportNameError(QStringLiteral("%1 has no control named %2.").arg(this->name(), QLatin1String(name)));
        return nullptr;
    }
    return it->data();
}

bool Form::hasControl(const char* name) const {
    for (const ControlDesign& c : design_.controls)
        if (qstrcmp(c.name, name) == 0)
            return true;
    return false;
}

bool Form::hasMenuEntry(const char* name) const {
    for (const MenuDesign& m : design_.menus)
        if (qstrcmp(m.name, name) == 0)
            return true;
    return false;
}

int* Form::bind(const char* controlName, const char* handlerName, bool menu) {
    bindings_.append({QByteArray(controlName), QByteArray(handlerName), menu});
    return &handlerRuns_[QByteArray(handlerName)];
}

void Form::wrongKind(const char* controlName, const char* handlerName, const char* kind) const {
    if (!handlerName) {
        reportNameError(QStringLiteral("%1: the control %2 is not a %3.")
                            .arg(name(), QLatin1String(controlName), QLatin1String(kind)));
        return;
    }
    reportNameError(
        QStringLiteral("%1: the handler %2 expects %3 to be a %4.")
            .arg(name(), QLatin1String(handlerName), QLatin1String(controlName), QLatin1String(kind)));
}

int Form::handlerRuns(const char* handlerName) const {
    const auto it = handlerRuns_.find(rawName(handlerName));
    if (it == handlerRuns_.end()) {
        reportNameError(
            QStringLiteral("%1 has no handler named %2.").arg(name(), QLatin1String(handlerName)));
        return 0;
    }
    return it->second;
}

void Form::runOwn(const Handler& handler) {
    ++handlerRuns_.find(rawName(handler.name))->second;
    guard(handler.run);
}

QString Form::widgetText(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return {};
}

void Form::setWidgetText(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() == text)
            return; // nothing to redraw
        e->setText(text);
        // A text too long for the box shows its start; moving the cursor in a short one would
        // only cost a repaint.
        if (text.size() * e->fontMetrics().maxWidth() > e->width())
            e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    }
}

QList<QAction*> Form::menuBarActions() const {
    QList<QAction*> out;
    for (const auto& a : menuBarActions_)
        if (a)
            out.append(a);
    return out;
}

QAction* Form::menuAction(const char* name) const {
    if (!hasMenuEntry(name)) {
        reportNameError(
            QStringLiteral("%1 has no menu entry named %2.").arg(this->name(), QLatin1String(name)));
        return nullptr;
    }
    if (!window_)
        return nullptr;
    // Only this window's own entries: a main window also holds its child windows and their menus.
    const QString objectName = QString::fromLatin1(name);
    if (auto* a = window_->findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly))
        return a;
    if (auto* menu = window_->findChild<QMenu*>(objectName, Qt::FindDirectChildrenOnly))
        return menu->menuAction();
    return nullptr;
}

void Form::onMenu(MenuEntry entry, Handler handler) {
    int* runs = bind(entry.name, handler.name, true);
    if (QAction* a = menuAction(entry.name))
        QObject::connect(a, &QAction::triggered, this, [runs, run = std::move(handler.run)] {
            ++*runs;
            guard(run);
        });
}

void Form::load(QMdiArea* area) {
    if (isLoaded())
        return;
    buildWindow(area);
    bindings_.clear();
    connectHandlers();
    runOwn(QG_HANDLER(Form_Load));
    if (!isLoaded())
        return; // the load step closed the window again
    placement_.place();
    focusFirstControl();
    emit loadedChanged(true);
}

// Builds the on-screen window and connects it to this form: its own events, its close, its
// placement, and menu entries that show a window, which ask the registry for it.
void Form::buildWindow(QMdiArea* area) {
    BuiltWindow built = WindowBuilder(design_).build(area);
    controls_.clear();
    for (const auto& [name, widget] : built.controls)
        controls_.insert(name.toLatin1(), widget);
    if (auto* surface = qobject_cast<Surface*>(built.surface)) {
        connect(surface, &Surface::mouseMoved, this, [this] { runOwn(QG_HANDLER(Form_MouseMove)); });
        connect(surface, &Surface::clicked, this, [this] { runOwn(QG_HANDLER(Form_Click)); });
    }
    surface_ = built.surface;
    QWidget* window = built.window;
    window->installEventFilter(this);
    placement_.watch(window);
    watchDestruction(window);
    window_ = window;
    menuBarActions_.clear();
    for (QAction* a : built.menus.bar)
        menuBarActions_.append(a);
    for (const auto& [entry, target] : built.menus.windowEntries)
        connect(entry, &QAction::triggered, this, [this, target] { emit windowRequested(target); });
}

void Form::focusFirstControl() {
    const ControlDesign* first = nullptr;
    for (const ControlDesign& c : design_.controls) {
        if (c.kind == ControlKind::Label || c.kind == ControlKind::Frame || c.kind == ControlKind::Image ||
            c.tabIndex == NoTab)
            continue;
        QWidget* w = control(c.name);
        if (!w || !w->isEnabled())
            continue;
        if (!first || c.tabIndex < first->tabIndex)
            first = &c;
    }
    if (first)
        control(first->name)->setFocus(Qt::OtherFocusReason);
}

void Form::activate() {
    if (!isLoaded())
        return;
    if (QMdiSubWindow* sub = subWindow()) {
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
        QWidget* top = sub->window();
        top->raise();
        top->activateWindow();
    } else {
        window_->raise();
        window_->activateWindow();
    }
}

void Form::close() {
    if (window_)
        window_->close();
}

// A window destroyed without a close is closed all the same.
void Form::watchDestruction(QWidget* window) {
    windowOpen_ = true;
    connect(window, &QObject::destroyed, this, [this] { markClosed(); });
}

// The unload handler runs first; the window counts as closed only once it has accepted the close.
bool Form::filterClose(QEvent* event) {
    closing_ = true;
    runOwn(QG_HANDLER(Form_Unload));
    if (QPointer<QWidget> window = window_) {
        QCloseEvent ownClose; // reaches the window past this filter, which lets it through
        QCoreApplication::sendEvent(window, &ownClose);
        event->setAccepted(ownClose.isAccepted());
    }
    closing_ = false;
    if (event->isAccepted())
        markClosed();
    return true;
}

void Form::markClosed() {
    if (!windowOpen_)
        return;
    windowOpen_ = false;
    aboutToDestroyWidgets();
    if (window_) {
        disconnect(window_, &QObject::destroyed, this, nullptr);
        window_->removeEventFilter(this);
        window_->removeEventFilter(&placement_);
    }
    window_ = nullptr;
    surface_ = nullptr;
    controls_.clear();
    menuBarActions_.clear();
    emit loadedChanged(false);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Close:
        if (!closing_)
            return filterClose(event);
        break;
    case QEvent::WindowActivate:
        runOwn(QG_HANDLER(Form_Activate));
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        runOwn({"Form_KeyPress", [this, key] { Form_KeyPress(key); }});
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qg
