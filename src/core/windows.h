#pragma once
// The window registry: one instance per window, created on first use, reachable by name.
// Showing loads a window that is not open and activates one that is.

#include "core/windowdesign.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QMdiArea;

namespace qg {

class Form;

// A window of the catalogue: its design, which gives its name, and how to create its instance.
struct WindowEntry {
    const WindowDesign* design;
    std::function<std::unique_ptr<Form>()> create; // the instance it creates is built on `design`
    const char* name() const { return design->name; }
};

// The entry of a window whose class F names its design with F::formDesign().
template <class F> WindowEntry windowEntry() {
    return {&F::formDesign(), [] { return std::unique_ptr<Form>(std::make_unique<F>()); }};
}
// The entry of a window that is nothing but its design. The entry keeps the design's address,
// so the design must outlive the registry: a temporary is refused.
WindowEntry windowEntry(const WindowDesign& design);
WindowEntry windowEntry(const WindowDesign&& design) = delete;

// A window that is not of the class its caller expects is reported as a name slip
// (see reportNameError) and throws RunError.
[[noreturn]] void wrongWindowClass(const Form& form, const QMetaObject& expected);

class Windows : public QObject {
    Q_OBJECT
public:
    // mainWindow names the window that holds the child windows.
    Windows(std::vector<WindowEntry> catalogue, QString mainWindow);
    ~Windows() override;

    // Creates the instance if needed, then loads and shows it, or activates it when open.
    // A name the catalogue does not have is reported (see reportNameError) and throws RunError.
    Form& show(const QString& name);
    template <class F> F& show(const QString& name) {
        F& form = get<F>(name); // a slip opens nothing
        show(name);
        return form;
    }
    // The instance, created on first use (not loaded).
    Form& get(const QString& name);
    template <class F> F& get(const QString& name) { return as<F>(get(name)); }
    // The instance if it exists, else null.
    Form* find(const QString& name) const;
    // Whether the instance exists and is loaded.
    bool isLoaded(const QString& name) const;
    // Ends the instance; the next show creates a new one with its kept values at zero.
    void release(const QString& name);
    void release(Form* form);
    // Names of the windows that are loaded.
    QStringList loadedWindows() const;
    bool knows(const QString& name) const;

    // The main window's child area, loading the main window if needed.
    QMdiArea* mdiArea();

    // Asks for the end-of-program check once the current handler has returned.
    void scheduleEndCheck();

signals:
    void windowLoaded(const QString& name);
    void windowClosed(const QString& name);
    // After a handler has returned, no window is loaded: the program's end.
    void lastWindowClosed();

private:
    // Base is Form; a parameter so that Form is complete where the cast is made.
    template <class F, class Base = Form> static F& as(Base& form);
    void checkEnd();
    void watch(Form* form);
    // Puts the active child's menus, or the main window's, on the main window's menu bar.
    void updateMenus();

    std::vector<WindowEntry> catalogue_;
    QString mainWindow_;
    std::map<QString, std::unique_ptr<Form>> instances_;
    bool endCheckPending_ = false;
    bool ended_ = false;
};

template <class F, class Base> F& Windows::as(Base& form) {
    if (auto* f = qobject_cast<F*>(&form))
        return *f;
    wrongWindowClass(form, F::staticMetaObject);
}

} // namespace qg
