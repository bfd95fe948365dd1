// Builds a window's controls: makes each, puts it in its container at its design place, font and
// colours, then has them named and ordered for screen readers and the Tab key.
#include "core/builder.h"

#include "core/accessible.h"
#include "core/controlfactory.h"
#include "core/controls.h"
#include "core/guard.h"
#include "core/readingorder.h"
#include "core/spokennames.h"
#include "core/style.h"

#include <QPixmap>
#include <QWidget>
#include <map>
#include <vector>

namespace qg {

namespace {

std::vector<BuiltControl> createControls(const WindowDesign& design) {
    std::vector<BuiltControl> built;
    built.reserve(design.controls.size());
    for (const ControlDesign& c : design.controls) {
        QWidget* w = createControl(c);
        w->setObjectName(QString::fromLatin1(c.name));
        built.push_back({&c, w});
    }
    return built;
}

// The frame that holds the control, or the surface; a container that is no frame is reported.
QWidget* containerOf(const WindowDesign& design, const ControlDesign& c,
                     const std::map<QString, QWidget*>& byName, QWidget* surface) {
    if (!c.container)
        return surface;
    const auto it = byName.find(QString::fromLatin1(c.container));
    if (it != byName.end() && qobject_cast<Frame*>(it->second))
        return it->second;
    reportNameError(QStringLiteral("%1: the container %2 of %3 is not a frame of the window.")
                        .arg(QLatin1String(design.name), QLatin1String(c.container), QLatin1String(c.name)));
    return surface;
}

void placeControl(const BuiltControl& b, QWidget* parent) {
    const ControlDesign& c = *b.design;
    QWidget* w = b.widget;
    w->setParent(parent);
    // Every control carries its own font: in Qt a box inside a frame would otherwise take the
    // frame's heading font.
    w->setFont(fontFor(c.font));
    setColours(w, c);
    w->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
    if (c.kind == ControlKind::Label && (c.style & Style::AutoSize))
        w->resize(w->sizeHint());
    if (c.kind == ControlKind::Image && !(c.style & Style::Stretch)) {
        const QPixmap pm = static_cast<Image*>(w)->pixmap();
        if (!pm.isNull())
            w->resize(pm.deviceIndependentSize().toSize());
    }
    w->setFocusPolicy(takesFocus(c.kind) ? Qt::StrongFocus : Qt::NoFocus);
    w->show();
}

} // namespace

std::map<QString, QWidget*> buildControls(const WindowDesign& design, QWidget* surface) {
    installAccessibleInterfaces();
    const std::vector<BuiltControl> built = createControls(design);
    std::map<QString, QWidget*> byName;
    for (const BuiltControl& b : built)
        if (!byName.emplace(b.widget->objectName(), b.widget).second)
            reportNameError(QStringLiteral("%1 has two controls named %2.")
                                .arg(QLatin1String(design.name), b.widget->objectName()));
    // Containers are resolved once every control exists, so a table may list a frame after its contents.
    for (const BuiltControl& b : built)
        placeControl(b, containerOf(design, *b.design, byName, surface));
    nameForScreenReaders(design, byName);
    orderForReading(surface);
    for (const BuiltControl& b : built)
        if (b.design->kind == ControlKind::Frame)
            orderForReading(b.widget);
    setTabOrder(built);
    return byName;
}

} // namespace qg
