#include "core/form.h"

#include "core/builder.h"
#include "core/controls.h"
#include "core/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#ifdef QUELGEN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace qg {

namespace {

// The frame last seen around a window of each border kind (title bar and border widths). A window
// is placed with it before the window manager has framed it, so that it seldom has to move after.
struct KnownFrame {
    QMargins margins;
    bool known = false;
};
KnownFrame knownFrames[3];

KnownFrame& knownFrame(Border border) {
    return knownFrames[static_cast<int>(border)];
}

QMargins frameGuess(Border border) {
    if (knownFrame(border).known)
        return knownFrame(border).margins;
    for (const KnownFrame& f : knownFrames)
        if (f.known)
            return f.margins;
    return {};
}

// Places the window so that its frame, of the given margins around the client area, sits in the
// middle of the screen's free area.
void centreFrame(QWidget* window, const QMargins& frame) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        // The frame's corner is asked for: the window manager then shifts the client area by the
        // frame it adds, and that move tells the window its frame is known.
        window->move(frameTopLeft);
        return;
    }
    // Once shown, the client area is placed: the frame Qt keeps for the widget may be older than
    // the one given.
    const QRect client(frameTopLeft + QPoint(frame.left(), frame.top()), window->size());
    if (window->geometry() != client)
        window->setGeometry(client);
}

// With an empty title Qt names the window after the application in _NET_WM_NAME, which window
// managers show in the title bar; the window itself is given an empty name instead.
void clearWindowName([[maybe_unused]] QWidget* window) {
#ifdef QUELGEN_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    auto atom = [connection](const char* name) {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    };
    const xcb_atom_t name = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()), name, utf8,
                        8, 0, nullptr);
    xcb_flush(connection);
#endif
}

// The window's own events, counted like any bound handler.
constexpr const char* OwnHandlers[] = {"Form_Load",     "Form_Unload",    "Form_Activate",
                                       "Form_KeyPress", "Form_MouseMove", "Form_Click"};

QByteArray rawName(const char* name) {
    return QByteArray::fromRawData(name, qsizetype(qstrlen(name)));
}
} // namespace

Form::Form(const WindowDesign& design) : design_(design) {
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

template <class Handler> void Form::runOwn(const char* handlerName, Handler handler) {
    ++handlerRuns_.find(rawName(handlerName))->second;
    guard(handler);
}

QString Form::text(const char* controlName) const {
    QWidget* w = control(controlName);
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

void Form::setText(const char* controlName, const QString& text) {
    QWidget* w = control(controlName);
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

void Form::connectAction(QAction* action, std::function<void()> f) {
    QObject::connect(action, &QAction::triggered, this, [f] { f(); });
}

void Form::load(QMdiArea* area) {
    if (isLoaded())
        return;
    buildWindow(area);
    bindings_.clear();
    connectHandlers();
    runOwn("Form_Load", [this] { Form_Load(); });
    if (!isLoaded())
        return; // the load step closed the window again
    place();
    focusFirstControl();
    emit loadedChanged(true);
}

void Form::buildWindow(QMdiArea* area) {
    const QSize design(px(design_.clientWidth), px(design_.clientHeight));
    const QString caption = QString::fromUtf8(design_.caption);
    if (design_.kind == WindowKind::Main) {
        buildMainWindow(design);
        return;
    }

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
    connect(surface, &Surface::mouseMoved, this,
            [this] { runOwn("Form_MouseMove", [this] { Form_MouseMove(); }); });
    connect(surface, &Surface::clicked, this, [this] { runOwn("Form_Click", [this] { Form_Click(); }); });
    surface_ = surface;

    QWidget* window = nullptr;
    if (design_.kind == WindowKind::Child && area) {
        auto* sub = new QMdiSubWindow;
        sub->setWidget(surface);
        area->addSubWindow(sub);
        window = sub;
    } else {
        auto* main = new QMainWindow;
        main->setCentralWidget(surface);
        if (design_.border != Border::Sizable) {
            surface->setFixedSize(design);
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
        window = main;
    }
    window->setObjectName(name());
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    watchDestruction(window);
    window_ = window;

    menuBarActions_.clear();
    for (QAction* a : buildMenus(design_, window))
        menuBarActions_.append(a);
    if (design_.kind == WindowKind::TopLevel)
        if (auto* main = qobject_cast<QMainWindow*>(window); main && !menuBarActions_.isEmpty())
            main->menuBar()->addActions(menuBarActions());
}

// The main window's client area is the area that holds the child windows.
void Form::buildMainWindow(QSize design) {
    auto* main = new QMainWindow;
    auto* area = new QMdiArea;
    area->setObjectName(QStringLiteral("mdiArea"));
    if (QColor back = colourFor(design_.backColour); back.isValid())
        area->setBackground(back);
    area->setMinimumSize(QSize(1, 1));
    main->setCentralWidget(area);
    main->resize(design); // until the menu bar is filled; then place() adds its height
    main->setObjectName(name());
    main->setWindowTitle(QString::fromUtf8(design_.caption));
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->installEventFilter(this);
    watchDestruction(main);
    surface_ = area;
    window_ = main;
    menuBarActions_.clear();
    for (QAction* a : buildMenus(design_, main))
        menuBarActions_.append(a);
}

void Form::place() {
    QWidget* w = window_;
    if (design_.kind == WindowKind::Main) {
        // The design size is the client area below the menu bar.
        QMenuBar* bar = static_cast<QMainWindow*>(w)->menuBar();
        const QSize client(px(design_.clientWidth), px(design_.clientHeight));
        int barHeight = bar->heightForWidth(client.width());
        if (barHeight < 0)
            barHeight = bar->sizeHint().height();
        w->resize(client.width(), client.height() + barHeight);
    } else {
        w->resize(w->sizeHint());
    }
    if (design_.border != Border::Sizable)
        w->setFixedSize(w->sizeHint());
    if (design_.kind != WindowKind::Child) {
        // Centred by its frame, which on X is known only once the window manager has framed the
        // window: until then the frame last seen stands in for it, and the window is centred
        // again once its own frame is known.
        centreFrame(w, frameGuess(design_.border));
        placedSize_ = w->size();
        awaitingFrame_ = true;
    }
    if (design_.openState == OpenState::Maximized)
        w->showMaximized();
    else
        w->show();
    if (design_.kind != WindowKind::Child) {
        centreOnceFramed();
        w->raise();
        w->activateWindow();
    }
}

// A maximized window is centred when first restored, as its start-up position applies to the
// restored window. The frame is asked of the window system, which knows it first.
void Form::centreOnceFramed() {
    QWidget* w = window_;
    if (!awaitingFrame_ || !w || !w->isVisible() || !w->windowHandle() ||
        (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (w->size() != placedSize_)
        return; // a restore under way: the normal size comes in a later event
    const QMargins frame = w->windowHandle()->frameMargins();
    if (frame.isNull())
        return; // not framed yet, or never framed
    awaitingFrame_ = false;
    knownFrame(design_.border) = {frame, true};
    centreFrame(w, frame);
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
    runOwn("Form_Unload", [this] { Form_Unload(); });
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
        runOwn("Form_Activate", [this] { Form_Activate(); });
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (design_.kind != WindowKind::Child)
            centreOnceFramed();
        break;
    case QEvent::WinIdChange:
        if (design_.kind != WindowKind::Child && design_.caption[0] == '\0')
            clearWindowName(window_);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        runOwn("Form_KeyPress", [this, key] { Form_KeyPress(key); });
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qg
