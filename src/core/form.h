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

    // A control by name; null when not loaded or not found.
    template <class W = QWidget> W* control(const char* name) const {
        return qobject_cast<W*>(controlWidget(name));
    }
    QWidget* controlWidget(const char* name) const;
    // The text of a text box, combo box, label, check box or button.
    QString text(const char* controlName) const;
    void setText(const char* controlName, const QString& text);

    // The entries standing on this window's own menu bar (level 0), or none.
    QList<QAction*> menuBarActions() const;
    QAction* menuAction(const char* name) const;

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

    // Connects a control's signal to a handler that runs inside the guard.
    template <class Sender, class Signal, class Handler>
    void on(const char* controlName, Signal signal, Handler handler) {
        if (auto* sender = control<Sender>(controlName))
            QObject::connect(sender, signal, this, [handler] { guard(handler); });
    }
    // Connects a menu entry to a handler that runs inside the guard.
    template <class Handler> void onMenu(const char* entryName, Handler handler) {
        if (QAction* a = menuAction(entryName))
            connectAction(a, [handler] { guard(handler); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectAction(QAction* action, std::function<void()> f);
    void buildWindow(QMdiArea* area);
    void buildMainWindow(QSize design);
    void place();
    void centreOnceFramed();
    void focusFirstControl();
    void markClosed();

    const WindowDesign& design_;
    QPointer<QWidget> window_;
    QPointer<QWidget> surface_;
    QHash<QByteArray, QPointer<QWidget>> controls_; // by name, filled when the window is built
    QList<QPointer<QAction>> menuBarActions_;
    bool closing_ = false;
    bool awaitingFrame_ = false; // to be centred again once its frame is known
    QSize placedSize_;           // the window's size when it was placed
};

} // namespace qg
