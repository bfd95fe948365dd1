#include "core/form.h"

#include "core/controls.h"
#include "core/platform.h"
#include "core/windowbuilder.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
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
    if (window_)
        disconnect(window_, nullptr, this, nullptr);
    delete window_.data();
    surface_ = nullptr;
    controls_.clear();
    menuBarActions_.clear();
}

QMainWindow* Form::newMainWindow() {
    return new FormWindow<QMainWindow>(*this);
}

// Builds the on-screen window, which hands its own events to this form, and connects it: its
// destruction, its placement, and menu entries that show a window, which ask the registry for it.
// A child window goes into the main window's area; without one it opens as a window of its own.
void Form::buildWindow(QMdiArea* area) {
    const WindowBuilder builder(design_);
    BuiltWindow built = design_.kind == WindowKind::Child && area
                            ? builder.build(new FormWindow<QMdiSubWindow>(*this), area)
                            : builder.build(newMainWindow());
    controls_.clear();
    for (const auto& [name, widget] : built.controls)
        controls_.insert(name.toLatin1(), widget);
    if (auto* surface = qobject_cast<Surface*>(built.surface)) {
        connect(surface, &Surface::mouseMoved, this, [this] { guard([this] { Form_MouseMove(); }); });
        connect(surface, &Surface::clicked, this, [this] { guard([this] { Form_Click(); }); });
    }
    surface_ = built.surface;
    QWidget* window = built.window;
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

void Form::markClosed() {
    if (!windowOpen_)
        return;
    windowOpen_ = false;
    aboutToDestroyWidgets();
    clearView();
    if (window_)
        disconnect(window_, &QObject::destroyed, this, nullptr);
    window_ = nullptr;
    surface_ = nullptr;
    controls_.clear();
    menuBarActions_.clear();
    emit loadedChanged(false);
}

template <class Frame> Form* FormWindow<Frame>::form() const {
    return form_ && form_->window_ == this ? form_.data() : nullptr;
}

template <class Frame> bool FormWindow<Frame>::event(QEvent* event) {
    if (Form* f = form()) {
        if (event->type() == QEvent::WindowActivate)
            guard([f] { f->Form_Activate(); });
        else if (event->type() == QEvent::WinIdChange)
            f->placement_.nativeWindowChanged();
        else if (event->type() == frameReportedEvent()) {
            f->placement_.geometryChanged();
            return true;
        }
    }
    return Frame::event(event);
}

// The unload handler runs first; the window counts as closed only once it has accepted the close.
template <class Frame> void FormWindow<Frame>::closeEvent(QCloseEvent* event) {
    Form* f = form();
    if (!f) {
        Frame::closeEvent(event);
        return;
    }
    const QPointer<QWidget> self(this);
    guard([f] { f->Form_Unload(); });
    if (!self)
        return;
    Frame::closeEvent(event);
    if (event->isAccepted() && form() == f)
        f->markClosed();
}

template <class Frame> void FormWindow<Frame>::keyPressEvent(QKeyEvent* event) {
    if (Form* f = form())
        guard([f, event] { f->Form_KeyPress(event); });
    Frame::keyPressEvent(event);
}

template <class Frame> void FormWindow<Frame>::moveEvent(QMoveEvent* event) {
    Frame::moveEvent(event);
    if (Form* f = form())
        f->placement_.geometryChanged();
}

template <class Frame> void FormWindow<Frame>::resizeEvent(QResizeEvent* event) {
    Frame::resizeEvent(event);
    if (Form* f = form())
        f->placement_.geometryChanged();
}

template <class Frame> void FormWindow<Frame>::changeEvent(QEvent* event) {
    Frame::changeEvent(event);
    if (Form* f = form(); f && event->type() == QEvent::WindowStateChange)
        f->placement_.geometryChanged();
}

template class FormWindow<QMainWindow>;
template class FormWindow<QMdiSubWindow>;

} // namespace qg
