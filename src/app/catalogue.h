#pragma once
// Every window of the program. Each feature declares its own windows; the catalogue puts them
// together.

#include "core/windows.h"

namespace qg {

std::vector<WindowEntry> appWindows(); // splash, main window, placeholders, about box
std::vector<WindowEntry> fullCatalogue();

// The window that holds the child windows; its name comes from its design.
const WindowDesign& mainWindowDesign();
inline const QString MainWindowName = QString::fromLatin1(mainWindowDesign().name);

} // namespace qg
