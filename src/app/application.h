#pragma once

#include <memory>
#include <optional>

class QApplication;

namespace qg {

// Answers --help and --version on standard output before anything else is made. Returns the exit
// status when one of them was asked for; every other argument is left to Qt or ignored.
std::optional<int> answerCommandLine(int argc, char* argv[]);
// Makes the application object. When no platform plugin of Qt's can start, Qt says why and the
// program ends with status 1 instead of aborting, after a line of its own: that a platform asked for
// does not exist, or, when there is no display to connect to, how to start the program.
std::unique_ptr<QApplication> createApplication(int& argc, char* argv[]);
// Sets the program's identity and fonts, shows the splash and runs the event loop.
int runApplication(QApplication& app);
// The identity and fonts alone, for tests and tools that build windows without the event loop.
void setUpApplication();

} // namespace qg
