#pragma once
// A window of the program. The instance lives for the whole run and keeps its own values;
// its widgets exist only while the window is loaded (open).

#include "core/guard.h"
#include "core/windowdesign.h"
#include "core/windowplacement.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <type_traits>

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;

namespace qg {

// A handler with its name, which handlerRuns() and the name checks go by.
struct Handler {
    const char* name;
    std::function<void()> run;
};

template <class> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> { using Class = C; };

// A member function of the form as a handler, its name written once: QG_HANDLER(cmbRace_click).
#define QG_HANDLER(function)                                                                                 \
    ::qg::Handler {                                                                                          \
#function, [this] { function(); }                                                                    \
    }

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(const WindowDesign& design);
    ~Form() override;

    const WindowDesign& design() const { return design_; }
    QString name() const { return QString::fromLatin1(design_.name); }
    bool isLoaded() const { return !window_.isNull(); }

    // The on-screen window, named after the form: a QMdiSubWindow for a child window,
    // a QMainWindow otherwise. Null while not loaded.
    QWidget* window() const { return window_; }
    // The client area holding the controls. Null while not loaded.
    QWidget* surface() const { return surface_; }
    // The child window's frame inside the main window (child windows only).
    QMdiSubWindow* subWindow() const;

    // A control; null while the window is not loaded. A name the design does not have, or a control
    // of another kind than W, is reported (reportNameError) and gives null too.
    template <class W> W* control(Control<W> c) const {
        QWidget* w = controlWidget(c.name);
        auto* typed = qobject_cast<W*>(w);
        if (w && !typed)
            wrongKind(c.name, nullptr, W::staticMetaObject.className());
        return typed;
    }
    // The text of a text box, combo box, label, check box or button.
    template <class W> QString text(Control<W> c) const { return widgetText(control(c)); }
    template <class W> void setText(Control<W> c, const QString& text) { setWidgetText(control(c), text); }

    // The same by a name given at run time, for code that walks a design and for tests.
    template <class W = QWidget> W* control(const char* name) const {
        return qobject_cast<W*>(controlWidget(name));
    }
    QWidget* controlWidget(const char* name) const;
    QString text(const char* controlName) const { return widgetText(controlWidget(controlName)); }
    void setText(const char* controlName, const QString& text) {
        setWidgetText(controlWidget(controlName), text);
    }
    // Whether the design has a control or a menu entry of that name; never reports.
    bool hasControl(const char* name) const;
    bool hasMenuEntry(const char* name) const;

    // The entries standing on this window's own menu bar (level 0), or none.
    QList<QAction*> menuBarActions() const;
    // A menu entry by name; null while not loaded. An unknown name is reported as for control().
    QAction* menuAction(const char* name) const;

    // A handler bound by on() or onMenu() during the latest load, whether or not its control exists.
    struct Binding {
        QByteArray control; // a control or a menu entry
        QByteArray handler;
        bool menu = false;
    };
    const QList<Binding>& bindings() const { return bindings_; }
    // How often the named handler has run since the instance was created: a handler bound by on()
    // or onMenu(), or one of the window's own (Form_Load, Form_Unload, Form_Activate, Form_KeyPress,
    // Form_MouseMove, Form_Click). A name never bound is reported and counts 0.
    int handlerRuns(const char* handlerName) const;

    // Used by the window registry.
    void load(QMdiArea* area);
    void activate();
    // Closes the window as the user's close command would. Returns once it is closed.
    void close();

signals:
    void loadedChanged(bool loaded);
    // A menu entry that shows a window was chosen; the registry shows the named window.
    void windowRequested(const QString& name);

protected:
    // Handlers of the window's own events. Each runs inside the guard.
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Activate() {}
    virtual void Form_KeyPress(QKeyEvent*) {}
    virtual void Form_MouseMove() {}
    virtual void Form_Click() {}
    // Connects control events to handlers; runs after the controls exist, before Form_Load.
    virtual void connectHandlers() {}
    // Called before the widgets are destroyed (after Form_Unload).
    virtual void aboutToDestroyWidgets() {}

    // Connects a control's signal to a handler, which runs inside the guard. Write the handler as
    // QG_HANDLER(cmbRace_click). A control the design does not have, or of another kind, is reported.
    template <class W, class Signal> void on(Control<W> c, Signal signal, Handler handler) {
        static_assert(std::is_base_of_v<typename MemberOf<Signal>::Class, W>,
                      "the signal is not one of this control's kind");
        int* runs = bind(c.name, handler.name, false);
        QWidget* w = controlWidget(c.name);
        auto* sender = qobject_cast<W*>(w);
        if (w && !sender)
            wrongKind(c.name, handler.name, W::staticMetaObject.className());
        if (sender)
            QObject::connect(sender, signal, this, [runs, run = std::move(handler.run)] {
                ++*runs;
                guard(run);
            });
    }
    // Connects a menu entry to a handler, which runs inside the guard.
    void onMenu(MenuEntry entry, Handler handler);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int* bind(const char* controlName, const char* handlerName, bool menu);
    // handlerName is null for a lookup outside a binding.
    void wrongKind(const char* controlName, const char* handlerName, const char* kind) const;
    static QString widgetText(QWidget* w);
    static void setWidgetText(QWidget* w, const QString& text);
    void runOwn(const Handler& handler);
    void buildWindow(QMdiArea* area);
    void focusFirstControl();
    void watchDestruction(QWidget* window);
    bool filterClose(QEvent* event);
    void markClosed();

    const WindowDesign& design_;
    WindowPlacement placement_;
    QPointer<QWidget> window_;
    QPointer<QWidget> surface_;
    QHash<QByteArray, QPointer<QWidget>> controls_; // by name, filled when the window is built
    QList<QPointer<QAction>> menuBarActions_;
    QList<Binding> bindings_;
    std::map<QByteArray, int> handlerRuns_; // nodes stay put, so connections hold their counter
    bool closing_ = false;
    bool windowOpen_ = false; // built and not yet reported closed
};

} // namespace qg
