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
#include <vector>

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

    // The entries standing on this window's own menu bar (level 0), or none.
    QList<QAction*> menuBarActions() const;

    // Used by the window registry.
    void load(QMdiArea* area);
    void activate();
    // Closes the window as the user's close command would. Returns once it is closed.
    void close();

signals:
    void loadedChanged(bool loaded);
    // The window wants the named window shown: a menu entry that shows one was chosen, or a
    // handler asks for it. The registry shows it.
    void windowRequested(const QString& name);
    // The instance is done with: the registry ends it, and the next show creates a new one.
    void releaseRequested();

protected:
    // Handlers of the window's own events. Each runs inside the guard.
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    virtual void Form_Activate() {}
    virtual void Form_KeyPress(QKeyEvent*) {}
    virtual void Form_MouseMove() {}
    virtual void Form_Click() {}
    // Points the window's view at its controls: a list of bind(ui.member, constant), one per entry.
    // Runs each time the window is loaded, once its controls exist.
    virtual void bindView() {}
    // Connects control events to handlers; runs after the view is bound, before Form_Load.
    virtual void connectHandlers() {}
    // Called before the widgets are destroyed (after Form_Unload), while the view still holds them.
    virtual void aboutToDestroyWidgets() {}

    // Points a view entry at the control built for its design row, until the window closes. A row
    // the design lacks, or of another kind than W, is reported, and the window does not open.
    template <class W> void bind(W*& entry, Control<W> c) {
        entry = qobject_cast<W*>(builtControl(c.name));
        if (!entry)
            viewMismatch(c.name, W::staticMetaObject.className());
        viewEntries_.push_back([&entry] { entry = nullptr; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The control built for a design row, or null; never reports.
    QWidget* builtControl(const char* name) const;
    void viewMismatch(const char* controlName, const char* kind);
    void clearView();
    void discardWindow();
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
    std::vector<std::function<void()>> viewEntries_; // each clears one entry of the view
    bool viewComplete_ = false;                      // every entry found its control on this load
    bool closing_ = false;
    bool windowOpen_ = false; // built and not yet reported closed
};

} // namespace qg
