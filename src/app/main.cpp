#include "app/application.h"
#include "core/displaychoice.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    qg::applyPlatformChoice();
    QApplication app(argc, argv);
    return qg::runApplication(app);
}
