#pragma once

class QApplication;

namespace qg {

// Sets the program's identity and fonts, shows the splash and runs the event loop.
int runApplication(QApplication& app);
// The identity and fonts alone, for tests and tools that build windows without the event loop.
void setUpApplication();

} // namespace qg
