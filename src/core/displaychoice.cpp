#include "core/displaychoice.h"

#include <QtGlobal>

namespace qg {

QByteArray choosePlatformPlugin(const DisplayEnvironment& env) {
    // Qt treats an empty QT_QPA_PLATFORM as unset, and so does this.
    if (!env.qtQpaPlatform.isEmpty() || env.display.isEmpty())
        return {};
    // Top-level placement and an empty title need an X server: native Wayland clients can have
    // neither. Should the X connection fail, Wayland is still there to fall back on.
    return env.waylandDisplay.isEmpty() ? QByteArray("xcb") : QByteArray("xcb;wayland");
}

void applyPlatformChoice() {
    const DisplayEnvironment env{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
    const QByteArray choice = choosePlatformPlugin(env);
    if (!choice.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice);
}

} // namespace qg
