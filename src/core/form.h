#pragma once
// A window of the program. The instance lives for the whole run and keeps its own values;
// its widgets exist only while the window is loaded (open).

#include "core/guard.h"
#include "core/windowdesign.h"
#include "core/windowplacement.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <type_traits>

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;

namespace qg {

class Form;
class FormView;

// The part of a view's entry that the form binds: the design name, the kind of widget, the widget.
class ViewEntry {
public:
    ViewEntry(const ViewEntry&) = delete;
    ViewEntry& operator=(const ViewEntry&) = delete;

protected:
    constexpr ViewEntry(FormView* view, const char* name, const QMetaObject* kind);
    QWidget* widget_ = nullptr;

private:
    friend class Form;
    const char* name_;
    const QMetaObject* kind_;
    ViewEntry* next_ = nullptr;
};

// A window's view: the controls its code reaches, as members declared once, each with its design
// name (ControlRef). Each member joins the view as it is made; the form points them all at the
// built controls when the window loads and clears them when it closes. A constexpr instance of the
// view names the controls for the design rows and for finding them on the open window.
class FormView {
public:
    constexpr FormView() = default;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

private:
    friend class ViewEntry;
    friend class Form;
    ViewEntry* first_ = nullptr;
    ViewEntry* last_ = nullptr;
};

constexpr ViewEntry::ViewEntry(FormView* view, const char* name, const QMetaObject* kind)
    : name_(name), kind_(kind) {
    // A constexpr instance only names the controls; it never binds, so it keeps no list.
    if (std::is_constant_evaluated())
        return;
    (view->last_ ? view->last_->next_ : view->first_) = this;
    view->last_ = this;
}

// A control that code touches, declared once as a member of its window's view:
//   ControlRef<QComboBox> cmbRace{this, "cmbRace"};
// While the window is open it is the widget (ui.cmbRace->currentText()); closed, it is null. As a
// Control<W> it is the design name that rows and tests take.
template <class W> class ControlRef : public Control<W>, public ViewEntry {
public:
    constexpr ControlRef(FormView* view, const char* name)
        : Control<W>{name}, ViewEntry(view, name, &W::staticMetaObject) {}
    W* get() const { return static_cast<W*>(widget_); }
    operator W*() const { return get(); }
    W* operator->() const { return get(); }
};

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(const WindowDesign& design);
    // A window whose code reaches its controls through `view`, a member of the derived form.
    Form(const WindowDesign& design, FormView& view);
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
    // Connects control events to handlers; runs after the view is bound, before Form_Load.
    virtual void connectHandlers() {}
    // Called before the widgets are destroyed (after Form_Unload), while the view still holds them.
    virtual void aboutToDestroyWidgets() {}
    // The empty window a main window, or a window of its own, is built in.
    virtual QMainWindow* newMainWindow();

private:
    template <class Frame> friend class FormWindow;

    // The control built for a design row, or null; never reports.
    QWidget* builtControl(const char* name) const;
    void viewMismatch(const char* controlName, const char* kind);
    bool bindView();
    void clearView();
    void discardWindow();
    void buildWindow(QMdiArea* area);
    void focusFirstControl();
    void watchDestruction(QWidget* window);
    void markClosed();

    const WindowDesign& design_;
    WindowPlacement placement_;
    QPointer<QWidget> window_;
    QPointer<QWidget> surface_;
    QHash<QByteArray, QPointer<QWidget>> controls_; // by name, filled when the window is built
    QList<QPointer<QAction>> menuBarActions_;
    FormView* view_ = nullptr;
    bool windowOpen_ = false; // built and not yet reported closed
};

// The on-screen window of a form: a QMainWindow or a QMdiSubWindow that hands its own events to
// the form's handlers, each inside the guard, and to its placement. Once closed it hands on nothing.
template <class Frame> class FormWindow : public Frame {
public:
    explicit FormWindow(Form& form) : form_(&form) {}

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The form while this is its open window, else null.
    Form* form() const;

    QPointer<Form> form_;
};

extern template class FormWindow<QMainWindow>;
extern template class FormWindow<QMdiSubWindow>;

} // namespace qg
