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
    std::function<Form*()> create; // the instance it creates is built on `design`
    const char* name() const { return design->name; }
};

// The entry of a window whose class F names its design with F::formDesign().
template <class F> WindowEntry windowEntry() {
    return {&F::formDesign(), []() -> Form* { return new F; }};
}
// The entry of a window that is nothing but its design.
WindowEntry windowEntry(const WindowDesign& design);

class Windows : public QObject {
    Q_OBJECT
public:
    // mainWindow names the window that holds the child windows.
    Windows(std::vector<WindowEntry> catalogue, QString mainWindow);
    ~Windows() override;

    static Windows& instance();

    // Creates the instance if needed, then loads and shows it, or activates it when open.
    // A name the catalogue does not have is reported (see reportNameError) and throws RunError.
    Form& show(const QString& name);
    template <class F> F& show(const QString& name) { return static_cast<F&>(show(name)); }
    // The instance, created on first use (not loaded).
    Form& get(const QString& name);
    template <class F> F& get(const QString& name) { return static_cast<F&>(get(name)); }
    // The instance if it exists, else null.
    Form* find(const QString& name) const;
    // Whether the instance exists and is loaded.
    bool isLoaded(const QString& name) const;
    // Ends the instance; the next show creates a new one with its kept values at zero.
    void release(const QString& name);
    // Names of the windows that are loaded.
    QStringList loadedWindows() const;
    bool knows(const QString& name) const;
    QStringList names() const;

    // The main window's child area, loading the main window if needed.
    QMdiArea* mdiArea();

    // Called when, after a handler has returned, no window is loaded. Quits the application
    // unless replaced.
    void setOnAllClosed(std::function<void()> f) { onAllClosed_ = std::move(f); }
    // Asks for the end-of-program check once the current handler has returned.
    void scheduleEndCheck();

signals:
    void windowLoaded(const QString& name);
    void windowClosed(const QString& name);

private:
    void checkEnd();

    std::vector<WindowEntry> catalogue_;
    QString mainWindow_;
    std::map<QString, std::unique_ptr<Form>> instances_;
    std::function<void()> onAllClosed_;
    bool endCheckPending_ = false;
    bool ended_ = false;
};

inline Windows& windows() {
    return Windows::instance();
}

} // namespace qg
