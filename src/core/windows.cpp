/*
 * Keeps the program's windows by name: get() finds an instance or builds it from the catalogue,
 * show() loads or activates it, and release() takes it out and destroys it later. watch() ties a
 * new form's signals back to the registry, so that loading and closing refresh the main window's
 * menus and closing leads to the check for the program's end. That check runs from the event loop
 * and emits lastWindowClosed() once, until a window loads again.
 */
#include "core/windows.h"

#include "core/form.h"
#include "core/guard.h"
#include "core/mdiframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace qg {

namespace {
[[noreturn]] void nameSlip(const QString& message) {
    reportNameError(message);
    throw RunError(RunError::Kind::UnknownName, message);
}
} // namespace

WindowEntry windowEntry(const WindowDesign& design) {
    // The entry keeps the design's address and the lambda a reference to it; get() later compares
    // that address, so a copy of the design would not do.
    return {&design, [&design] { return std::make_unique<Form>(design); }};
}

void wrongWindowClass(const Form& form, const QMetaObject& expected) {
    nameSlip(QStringLiteral("The window %1 is a %2, not a %3.")
                 .arg(form.name(), QLatin1String(form.metaObject()->className()),
                      QLatin1String(expected.className())));
}

Windows::Windows(std::vector<WindowEntry> catalogue, QString mainWindow)
    : catalogue_(std::move(catalogue)), mainWindow_(std::move(mainWindow)) {
    // Compares each pair once. A duplicate is reported but stays in the catalogue, where get()
    // takes the first entry of the name.
    for (auto e = catalogue_.begin(); e != catalogue_.end(); ++e)
        for (auto later = e + 1; later != catalogue_.end(); ++later)
            if (qstrcmp(e->name(), later->name()) == 0)
                reportNameError(QStringLiteral("Two windows of the catalogue are named %1.")
                                    .arg(QLatin1String(e->name())));
    if (!knows(mainWindow_))
        reportNameError(
            QStringLiteral("There is no window named %1 to hold the child windows.").arg(mainWindow_));
}

Windows::~Windows() {
    // Child windows go before the main window that holds them.
    for (auto& [name, form] : instances_)
        if (name != mainWindow_)
            form.reset();
    instances_.clear();
}

bool Windows::knows(const QString& name) const {
    for (const WindowEntry& e : catalogue_)
        if (name == QLatin1String(e.name()))
            return true;
    return false;
}

Form* Windows::find(const QString& name) const {
    auto it = instances_.find(name);
    return it == instances_.end() ? nullptr : it->second.get();
}

Form& Windows::get(const QString& name) {
    if (Form* f = find(name))
        return *f;
    for (const WindowEntry& e : catalogue_) {
        if (name != QLatin1String(e.name()))
            continue;
        std::unique_ptr<Form> created = e.create();
        Form* form = created.get();
        if (&form->design() != e.design)
            reportNameError(QStringLiteral("The window created for %1 is built on the design of %2.")
                                .arg(name, QLatin1String(form->design().name)));
        // Stored before it is watched or loaded, so that a handler run by the load finds this
        // instance instead of making a second one.
        instances_[name] = std::move(created);
        watch(form);
        return *form;
    }
    nameSlip(QStringLiteral("There is no window named %1.").arg(name));
}

void Windows::watch(Form* form) {
    connect(form, &Form::windowRequested, this,
            [this](const QString& target) { guard([&] { show(target); }); });
    connect(form, &Form::releaseRequested, this, [this, form] { release(form); });
    connect(form, &Form::loadedChanged, this, [this, form](bool loaded) {
        const QString name = form->name();
        if (loaded) {
            // A load rearms the end check, so that closing the last window is announced again.
            ended_ = false;
            if (auto* frame = qobject_cast<MdiFrame*>(form); frame && name == mainWindow_)
                connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, &Windows::updateMenus);
            updateMenus();
            emit windowLoaded(name);
        } else {
            updateMenus();
            emit windowClosed(name);
            scheduleEndCheck();
        }
    });
}

// Decided from the current sub-window rather than the activation signal's argument: the signal
// also reports no window when the whole program merely loses the focus.
void Windows::updateMenus() {
    auto* frame = qobject_cast<MdiFrame*>(find(mainWindow_));
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area)
        return;
    const Form* active = nullptr;
    if (QMdiSubWindow* sub = area->currentSubWindow())
        for (const auto& [name, form] : instances_)
            if (form && form->isLoaded() && form->subWindow() == sub)
                active = form.get();
    frame->showMenusOf(active);
}

bool Windows::isLoaded(const QString& name) const {
    const Form* f = find(name);
    return f && f->isLoaded();
}

QStringList Windows::loadedWindows() const {
    QStringList out;
    for (const auto& [name, form] : instances_)
        if (form && form->isLoaded())
            out << name;
    return out;
}

QMdiArea* Windows::mdiArea() {
    Form& main = get(mainWindow_);
    if (!main.isLoaded())
        show(mainWindow_);
    auto* frame = qobject_cast<MdiFrame*>(&main);
    if (!frame)
        wrongWindowClass(main, MdiFrame::staticMetaObject);
    return frame->mdiArea();
}

Form& Windows::show(const QString& name) {
    Form& form = get(name);
    if (form.isLoaded()) {
        form.activate();
        return form;
    }
    // Only a child needs the area, and asking for it may load the main window first. The main
    // window must not be of kind Child itself, or show() and mdiArea() would call each other
    // without end.
    QMdiArea* area = form.design().kind == WindowKind::Child ? mdiArea() : nullptr;
    form.load(area);
    if (form.isLoaded() && area)
        form.activate();
    return form;
}

void Windows::release(Form* form) {
    for (const auto& [name, instance] : instances_)
        if (instance.get() == form) {
            const QString key = name; // the entry goes with the release
            release(key);
            return;
        }
}

void Windows::release(const QString& name) {
    auto node = instances_.extract(name);
    if (node.empty())
        return;
    // Out of the map from here on: find() and loadedWindows() no longer see the form, and a show()
    // of its name builds a new one.
    Form* form = node.mapped().release();
    // Disconnected before close(), so its loadedChanged is not heard here: no windowClosed is
    // emitted, and the end check has to be asked for below.
    form->disconnect(this);
    form->close();
    // The release may come from inside one of the form's own handlers.
    form->deleteLater();
    scheduleEndCheck();
}

void Windows::scheduleEndCheck() {
    if (endCheckPending_)
        return;
    endCheckPending_ = true;
    // The zero delay runs the check from the event loop, and with this object as context it is
    // dropped if the registry goes first.
    QTimer::singleShot(0, this, [this] { checkEnd(); });
}

void Windows::checkEnd() {
    endCheckPending_ = false;
    // A window opened after the last one closed, but before this check, keeps the program going.
    if (ended_ || !loadedWindows().isEmpty())
        return;
    ended_ = true;
    emit lastWindowClosed();
}

} // namespace qg
