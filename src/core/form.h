#pragma once
// A window of the program. The instance lives for the whole run and keeps its own values;
// its widgets exist only while the window is loaded (open).

#include "core/guard.h"
#include "core/windowdesign.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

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

class Label;
class Frame;
class PictureBox;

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

    // A control by name; null while the window is not loaded. A name the design does not have is
    // reported (reportNameError) and gives null too.
    template <class W = QWidget> W* control(const char* name) const {
        return qobject_cast<W*>(controlWidget(name));
    }
    QWidget* controlWidget(const char* name) const;
    // The text of a text box, combo box, label, check box or button.
    QString text(const char* controlName) const;
    void setText(const char* controlName, const QString& text);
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

    // Connects a control's signal to the handler named handlerName, which runs inside the guard.
    // A control the design does not have, or one of another kind than Sender, is reported.
    template <class Sender, class Signal, class Handler>
    void on(const char* controlName, Signal signal, const char* handlerName, Handler handler) {
        int* runs = bind(controlName, handlerName, false);
        QWidget* w = controlWidget(controlName);
        auto* sender = qobject_cast<Sender*>(w);
        if (w && !sender)
            wrongKind(controlName, handlerName, Sender::staticMetaObject.className());
        if (sender)
            QObject::connect(sender, signal, this, [runs, handler] {
                ++*runs;
                guard(handler);
            });
    }
    // Connects a menu entry to the handler named handlerName, which runs inside the guard.
    template <class Handler> void onMenu(const char* entryName, const char* handlerName, Handler handler) {
        int* runs = bind(entryName, handlerName, true);
        if (QAction* a = menuAction(entryName))
            connectAction(a, [runs, handler] {
                ++*runs;
                guard(handler);
            });
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int* bind(const char* controlName, const char* handlerName, bool menu);
    void wrongKind(const char* controlName, const char* handlerName, const char* kind) const;
    template <class Handler> void runOwn(const char* handlerName, Handler handler);
    void connectAction(QAction* action, std::function<void()> f);
    void buildWindow(QMdiArea* area);
    void buildMainWindow(QSize design);
    void place();
    void centreOnceFramed();
    void focusFirstControl();
    void watchDestruction(QWidget* window);
    bool filterClose(QEvent* event);
    void markClosed();

    const WindowDesign& design_;
    QPointer<QWidget> window_;
    QPointer<QWidget> surface_;
    QHash<QByteArray, QPointer<QWidget>> controls_; // by name, filled when the window is built
    QList<QPointer<QAction>> menuBarActions_;
    QList<Binding> bindings_;
    std::map<QByteArray, int> handlerRuns_; // nodes stay put, so connections hold their counter
    bool closing_ = false;
    bool windowOpen_ = false;    // built and not yet reported closed
    bool awaitingFrame_ = false; // to be centred again once its frame is known
    QSize placedSize_;           // the window's size when it was placed
};

} // namespace qg
