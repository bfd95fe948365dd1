#pragma once
// Every window of the program, by name.

#include "core/windows.h"

namespace qg {

inline const QString MainWindowName = QStringLiteral("mdiQuellmarMain");

std::vector<WindowEntry> appWindows();     // splash, main window, placeholders, about box
std::vector<WindowEntry> d20Windows();     // src/d20
std::vector<WindowEntry> settingWindows(); // src/setting
std::vector<WindowEntry> worldWindows();   // src/world
std::vector<WindowEntry> fullCatalogue();

} // namespace qg
