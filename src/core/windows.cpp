#include "core/windows.h"

#include "core/form.h"
#include "core/guard.h"
#include "core/mdiframe.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <cxxabi.h>

namespace qg {

namespace {
// The registries alive, innermost last: the innermost one answers windows().
std::vector<Windows*>& registries() {
    static std::vector<Windows*> alive;
    return alive;
}

QString className(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && readable ? readable : type.name());
    std::free(readable);
    return name;
}

[[noreturn]] void nameSlip(const QString& message) {
    reportNameError(message);
    throw RunError(RunError::Kind::UnknownName, message);
}
} // namespace

WindowEntry windowEntry(const WindowDesign& design) {
    return {&design, [&design] { return std::make_unique<Form>(design); }};
}

void wrongWindowClass(const Form& form, const std::type_info& expected) {
    nameSlip(QStringLiteral("The window %1 is a %2, not a %3.")
                 .arg(form.name(), className(typeid(form)), className(expected)));
}

Windows::Windows(std::vector<WindowEntry> catalogue, QString mainWindow)
    : catalogue_(std::move(catalogue)), mainWindow_(std::move(mainWindow)),
      onAllClosed_([] { QCoreApplication::quit(); }) {
    registries().push_back(this);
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
    std::erase(registries(), this);
}

Windows& Windows::instance() {
    Q_ASSERT(!registries().empty());
    return *registries().back();
}

bool Windows::knows(const QString& name) const {
    for (const WindowEntry& e : catalogue_)
        if (name == QLatin1String(e.name()))
            return true;
    return false;
}

QStringList Windows::names() const {
    QStringList out;
    for (const WindowEntry& e : catalogue_)
        out << QString::fromLatin1(e.name());
    return out;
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
        instances_[name] = std::move(created);
        connect(form, &Form::windowRequested, this,
                [this](const QString& target) { guard([&] { show(target); }); });
        connect(form, &Form::loadedChanged, this, [this, name](bool loaded) {
            if (loaded) {
                ended_ = false;
                emit windowLoaded(name);
            } else {
                emit windowClosed(name);
                scheduleEndCheck();
            }
        });
        return *form;
    }
    nameSlip(QStringLiteral("There is no window named %1.").arg(name));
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
    auto* frame = dynamic_cast<MdiFrame*>(&main);
    if (!frame)
        wrongWindowClass(main, typeid(MdiFrame));
    return frame->mdiArea();
}

Form& Windows::show(const QString& name) {
    Form& form = get(name);
    if (form.isLoaded()) {
        form.activate();
        return form;
    }
    QMdiArea* area = form.design().kind == WindowKind::Child ? mdiArea() : nullptr;
    form.load(area);
    if (form.isLoaded() && area)
        form.activate();
    return form;
}

void Windows::release(const QString& name) {
    auto node = instances_.extract(name);
    if (node.empty())
        return;
    Form* form = node.mapped().release();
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
    QTimer::singleShot(0, this, [this] { checkEnd(); });
}

void Windows::checkEnd() {
    endCheckPending_ = false;
    if (ended_ || !loadedWindows().isEmpty())
        return;
    ended_ = true;
    if (onAllClosed_)
        onAllClosed_();
}

} // namespace qg
