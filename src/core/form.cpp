#include "core/form.h"

#include "core/controls.h"
#include "core/windowbuilder.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace qg {

Form::Form(const WindowDesign& design) : design_(design), placement_(design) {
    setObjectName(QString::fromLatin1(design.name));
}

Form::Form(const WindowDesign& design, FormView& view) : Form(design) {
    view_ = &view;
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

QWidget* Form::builtControl(const char* name) const {
    return controls_.value(QByteArray::fromRawData(name, qsizetype(qstrlen(name))));
}

void Form::viewMismatch(const char* controlName, const char* kind) {
    if (!builtControl(controlName))
        reportNameError(
            QStringLiteral("%1 has no control named %2.").arg(name(), QLatin1String(controlName)));
    else
        reportNameError(QStringLiteral("%1: the control %2 is not a %3.")
                            .arg(name(), QLatin1String(controlName), QLatin1String(kind)));
}

// Points every entry of the view at the control built for its design row. False, after reporting
// each, when a row is missing or of another kind than its entry.
bool Form::bindView() {
    bool complete = true;
    for (ViewEntry* e = view_ ? view_->first_ : nullptr; e; e = e->next_) {
        QWidget* control = builtControl(e->name_);
        if (control && control->metaObject()->inherits(e->kind_)) {
            e->widget_ = control;
        } else {
            viewMismatch(e->name_, e->kind_->className());
            complete = false;
        }
    }
    return complete;
}

void Form::clearView() {
    for (ViewEntry* e = view_ ? view_->first_ : nullptr; e; e = e->next_)
        e->widget_ = nullptr;
}

QList<QAction*> Form::menuBarActions() const {
    QList<QAction*> out;
    for (const auto& a : menuBarActions_)
        if (a)
            out.append(a);
    return out;
}

void Form::load(QMdiArea* area) {
    if (isLoaded())
        return;
    buildWindow(area);
    if (!bindView()) {
        discardWindow(); // a view that disagrees with its design opens nothing
        return;
    }
    connectHandlers();
    guard([this] { Form_Load(); });
    if (!isLoaded())
        return; // the load step closed the window again
    placement_.place();
    focusFirstControl();
    emit loadedChanged(true);
}

// Undoes a build that never opened: no events, no handlers, no report of a close.
void Form::discardWindow() {
    clearView();
    windowOpen_ = false;
    if (window_) {
        disconnect(window_, nullptr, this, nullptr);
        window_->removeEventFilter(this);
        window_->removeEventFilter(&placement_);
    }
    delete window_.data();
    surface_ = nullptr;
    controls_.clear();
    menuBarActions_.clear();
}

// Builds the on-screen window and connects it to this form: its own events, its close, its
// placement, and menu entries that show a window, which ask the registry for it.
void Form::buildWindow(QMdiArea* area) {
    BuiltWindow built = WindowBuilder(design_).build(area);
    controls_.clear();
    for (const auto& [name, widget] : built.controls)
        controls_.insert(name.toLatin1(), widget);
    if (auto* surface = qobject_cast<Surface*>(built.surface)) {
        connect(surface, &Surface::mouseMoved, this, [this] { guard([this] { Form_MouseMove(); }); });
        connect(surface, &Surface::clicked, this, [this] { guard([this] { Form_Click(); }); });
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
        QWidget* w = builtControl(c.name);
        if (!w || !w->isEnabled())
            continue;
        if (!first || c.tabIndex < first->tabIndex)
            first = &c;
    }
    if (first)
        builtControl(first->name)->setFocus(Qt::OtherFocusReason);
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
    guard([this] { Form_Unload(); });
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
    clearView();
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
        guard([this] { Form_Activate(); });
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        guard([this, key] { Form_KeyPress(key); });
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qg
