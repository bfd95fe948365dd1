/*
 * Answers command-line queries first, and only otherwise builds the application and runs it.
 */
#include "app/application.h"
#include "core/displaychoice.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = qg::answerCommandLine(argc, argv))
        return *status;
    // Has to come before the application object, whose constructor loads the platform plugin.
    qg::applyPlatformChoice();
    const std::unique_ptr<QApplication> app = qg::createApplication(argc, argv);
    return qg::runApplication(*app);
}
