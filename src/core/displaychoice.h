#pragma once
// Which of Qt's platform plugins the program runs on, chosen before the QApplication exists.

#include <QByteArray>

namespace qg {

// The variables Qt itself reads when it picks and connects its platform plugin.
struct DisplayEnvironment {
    QByteArray qtQpaPlatform;  // QT_QPA_PLATFORM: the user's own choice
    QByteArray display;        // DISPLAY: an X server
    QByteArray waylandDisplay; // WAYLAND_DISPLAY: a Wayland compositor
};

// The value for QT_QPA_PLATFORM, or an empty array to leave Qt's own choice alone.
QByteArray choosePlatformPlugin(const DisplayEnvironment& env);

// Reads the environment and applies choosePlatformPlugin(); call once, before the QApplication.
void applyPlatformChoice();

} // namespace qg
