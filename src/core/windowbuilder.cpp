// The on-screen window of a design (see windowbuilder.h).
#include "core/windowbuilder.h"

#include "core/builder.h"
#include "core/controls.h"
#include "core/style.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace qg {

BuiltWindow WindowBuilder::build(QMdiSubWindow* sub, QMdiArea* area) const {
    BuiltWindow built;
    sub->setWidget(buildSurface(built));
    area->addSubWindow(sub);
    nameAndFurnish(sub, built);
    return built;
}

BuiltWindow WindowBuilder::build(QMainWindow* main) const {
    BuiltWindow built;
    if (design_.kind == WindowKind::Main) {
        buildMainWindow(main, built);
        nameAndFurnish(main, built);
        return built;
    }
    QWidget* surface = buildSurface(built);
    main->setCentralWidget(surface);
    if (design_.border != Border::Sizable) {
        surface->setFixedSize(surface->sizeHint());
        // A dialog frame is what window managers know as a dialog: several of them then offer
        // no minimize or maximize, and openbox leaves an empty title empty.
        const Qt::WindowType type = design_.border == Border::FixedDialog ? Qt::Dialog : Qt::Window;
        Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint;
        if (design_.border == Border::FixedSingle)
            flags |= Qt::WindowMinimizeButtonHint;
        main->setWindowFlags(flags);
    }
    nameAndFurnish(main, built);
    if (design_.kind == WindowKind::TopLevel && !built.menus.bar.isEmpty())
        main->menuBar()->addActions(built.menus.bar);
    return built;
}

// The client area with the design's controls on it.
QWidget* WindowBuilder::buildSurface(BuiltWindow& built) const {
    const QSize design(px(design_.clientWidth), px(design_.clientHeight));
    auto* surface = new Surface(design);
    surface->setFont(fontFor(FontDesign{}));
    if (QColor back = colourFor(design_.backColour); back.isValid()) {
        QPalette pal = surface->palette();
        pal.setColor(QPalette::Window, back);
        surface->setPalette(pal);
        surface->setAutoFillBackground(true);
    }
    surface->resize(design);
    built.controls = buildControls(design_, surface);
    built.surface = surface;
    return surface;
}

// The main window's client area is the area that holds the child windows.
void WindowBuilder::buildMainWindow(QMainWindow* main, BuiltWindow& built) const {
    auto* area = new QMdiArea;
    area->setObjectName(QStringLiteral("mdiArea"));
    if (QColor back = colourFor(design_.backColour); back.isValid())
        area->setBackground(back);
    area->setMinimumSize(QSize(1, 1));
    main->setCentralWidget(area);
    // Until the menu bar is filled; then the placement adds its height.
    main->resize(px(design_.clientWidth), px(design_.clientHeight));
    built.surface = area;
}

// Names and captions the on-screen window and builds its menus.
void WindowBuilder::nameAndFurnish(QWidget* window, BuiltWindow& built) const {
    window->setObjectName(QString::fromLatin1(design_.name));
    window->setWindowTitle(QString::fromUtf8(design_.caption));
    window->setAttribute(Qt::WA_DeleteOnClose);
    built.window = window;
    built.menus = buildMenus(design_, window);
}

} // namespace qg
