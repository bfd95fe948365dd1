#pragma once
// The bare-Qt baselines. A recipe records what a real window holds once it is open (the kind,
// place, text, font and list entries of every control, and its menu tree); the baseline then
// builds the same widgets with plain Qt calls: no window tables, no registry, no name lookups,
// no handlers behind a guard. The recipe is read before any timing starts.

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace qg {
class Form;
}

namespace bench {

enum class NodeKind : qint32 {
    Widget,
    Label,
    Image,
    LineEdit,
    PlainText,
    Combo,
    List,
    Group,
    Check,
    Button,
    Canvas
};

struct Node {
    NodeKind kind = NodeKind::Widget;
    QString name;
    QString className; // of the real widget, for the counts
    QRect geometry;
    bool hidden = false;
    QString text;
    QStringList items;
    bool editable = false;
    bool hasFont = false;
    QFont font;
    bool hasPalette = false;
    QPalette palette;
    bool autoFill = false;
    qint32 alignment = 0;
    bool wordWrap = false;
    bool autoSize = false; // a label sized to its caption when built
    QString imagePath;     // a resource path for pictures
    bool scaled = false;
    qint32 focusPolicy = 0;
    qint32 lineWrap = 0, hScroll = 0, vScroll = 0; // multi-line text boxes
    QList<Node> children;
};

struct MenuNode {
    QString name;
    QString text;
    bool separator = false;
    QList<MenuNode> children;
};

enum class WindowKind : qint32 { Main, Child, TopLevel };

struct WindowRecipe {
    QString name;
    WindowKind kind = WindowKind::TopLevel;
    QString title;
    bool maximized = false;
    bool fixedSize = false;
    qint32 flags = 0;
    QSize surfaceSize;
    bool hasFont = false;
    QFont font;
    bool hasPalette = false;
    QPalette palette;
    bool autoFill = false;
    QBrush areaBackground; // main window
    QString focusName;
    QList<Node> controls;
    QList<MenuNode> menus;
};

// Reads an open real window.
WindowRecipe capture(const qg::Form& form);

// How many controls of each class the window holds (frames' contents included).
QMap<QString, int> countByClass(const WindowRecipe& recipe);
QString describeCounts(const WindowRecipe& recipe);
int menuEntryCount(const WindowRecipe& recipe);

bool saveRecipes(const QString& path, const QList<WindowRecipe>& recipes);
QList<WindowRecipe> loadRecipes(const QByteArray& data);

// The bare main window: a QMainWindow holding a QMdiArea, with the same menu tree.
class BareHost {
public:
    explicit BareHost(const WindowRecipe& recipe);
    ~BareHost();
    void show();
    QMainWindow* window() const { return window_; }
    QMdiArea* area() const { return area_; }
    // While a child with menus of its own is the active child, its entries stand on the bar.
    void setBarActions(const QList<QAction*>& actions);
    void restoreBar();

private:
    QPointer<QMainWindow> window_;
    QMdiArea* area_ = nullptr;
    QList<QAction*> own_;
    QList<QAction*> shown_;
};

// A bare window: child windows go into the host's area, top-level ones stand on their own (a
// plain QWidget, or a QMainWindow when they carry a menu bar).
class BareWindow {
public:
    BareWindow(const WindowRecipe& recipe, BareHost* host);
    ~BareWindow();
    void show();
    void close();
    QWidget* window() const { return window_; }
    QWidget* surface() const { return surface_; }
    template <class W = QWidget> W* control(const QString& name) const {
        return qobject_cast<W*>(controls_.value(name));
    }

private:
    WindowRecipe recipe_; // Qt containers share their data: a cheap copy
    BareHost* host_;
    QPointer<QWidget> window_;
    QWidget* surface_ = nullptr;
    QMdiSubWindow* sub_ = nullptr;
    QHash<QString, QWidget*> controls_;
    QList<QAction*> menuActions_;
};

} // namespace bench
