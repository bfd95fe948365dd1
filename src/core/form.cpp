#include "core/form.h"

#include "core/builder.h"
#include "core/controls.h"
#include "core/windows.h"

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

Form::Form(const WindowDesign& design) : design_(design) {
    setObjectName(QString::fromLatin1(design.name));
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

void Form::viewMismatch(const char* controlName, const char* kind) {
    viewComplete_ = false;
    if (!builtControl(controlName))
        reportNameError(
            QStringLiteral("%1 has no control named %2.").arg(name(), QLatin1String(controlName)));
    else
        reportNameError(QStringLiteral("%1: the control %2 is not a %3.")
                            .arg(name(), QLatin1String(controlName), QLatin1String(kind)));
}

void Form::clearView() {
    for (const auto& clear : viewEntries_)
        clear();
    viewEntries_.clear();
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

void Form::load(QMdiArea* area) {
    if (isLoaded())
        return;
    buildWindow(area);
    viewComplete_ = true;
    bindView();
    if (!viewComplete_) {
        discardWindow(); // a view that disagrees with its design opens nothing
        return;
    }
    connectHandlers();
    guard([this] { Form_Load(); });
    if (!isLoaded())
        return; // the load step closed the window again
    place();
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
    }
    delete window_.data();
    surface_ = nullptr;
    controls_.clear();
    menuBarActions_.clear();
}

void Form::buildWindow(QMdiArea* area) {
    if (design_.kind == WindowKind::Main) {
        adoptWindow(buildMainWindow());
        return;
    }
    QWidget* surface = buildSurface();
    if (design_.kind == WindowKind::Child && area) {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(surface);
        area->addSubWindow(sub);
        adoptWindow(sub);
        return;
    }
    auto* main = new QMainWindow;
    main->setCentralWidget(surface);
    if (design_.border != Border::Sizable) {
        surface->setFixedSize(surface->sizeHint());
        // A dialog frame is what window managers know as a dialog: several of them then offer
        // no minimize or maximize, and openbox leaves an empty title empty.
        const Qt::WindowType type = design_.border == Border::FixedDialog ? Qt::Dialog : Qt::Window;
        Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint;
        if (design_.border == Border::FixedSingle)
            flags |= Qt::WindowMinimizeButtonHint;
        main->setWindowFlags(flags);
    }
    adoptWindow(main);
    if (design_.kind == WindowKind::TopLevel && !menuBarActions_.isEmpty())
        main->menuBar()->addActions(menuBarActions());
}

// The client area with the design's controls on it, reporting the window's own mouse events.
QWidget* Form::buildSurface() {
    const QSize design(px(design_.clientWidth), px(design_.clientHeight));
    auto* surface = new Surface(design);
    surface->setFont(fontFor(FontDesign{}));
    if (QColor back = colourFor(design_.backColour); back.isValid()) {
        QPalette pal = surface->palette();
        pal.setColor(QPalette::Window, back);
        surface->setPalette(pal);
        surface->setAutoFillBackground(true);
    }
    surface->resize(design);
    controls_.clear();
    for (const auto& [name, widget] : buildControls(design_, surface))
        controls_.insert(name.toLatin1(), widget);
    connect(surface, &Surface::mouseMoved, this, [this] { guard([this] { Form_MouseMove(); }); });
    connect(surface, &Surface::clicked, this, [this] { guard([this] { Form_Click(); }); });
    surface_ = surface;
    return surface;
}

// The main window's client area is the area that holds the child windows.
QWidget* Form::buildMainWindow() {
    auto* main = new QMainWindow;
    auto* area = new QMdiArea;
    area->setObjectName(QStringLiteral("mdiArea"));
    if (QColor back = colourFor(design_.backColour); back.isValid())
        area->setBackground(back);
    area->setMinimumSize(QSize(1, 1));
    main->setCentralWidget(area);
    // Until the menu bar is filled; then place() adds its height.
    main->resize(px(design_.clientWidth), px(design_.clientHeight));
    surface_ = area;
    return main;
}

// Names and captions the on-screen window, watches its events and builds its menus.
void Form::adoptWindow(QWidget* window) {
    window->setObjectName(name());
    window->setWindowTitle(QString::fromUtf8(design_.caption));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    watchDestruction(window);
    window_ = window;
    menuBarActions_.clear();
    for (QAction* a : buildMenus(design_, window))
        menuBarActions_.append(a);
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
    }
    window_ = nullptr;
    surface_ = nullptr;
    controls_.clear();
    menuBarActions_.clear();
    emit loadedChanged(false);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (filterPlacementEvent(watched, event))
        return true;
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
    case QEvent::WinIdChange:
        clearNameOfUntitled();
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
