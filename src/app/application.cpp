#include "app/application.h"

#include "app/catalogue.h"
#include "app/splashform.h"
#include "app/version.h"
#include "core/style.h"
#include "core/windows.h"

#include <QApplication>
#include <QIcon>

namespace qg {

void setUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("quelGen"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::VersionText));
    QGuiApplication::setApplicationDisplayName(QString());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::AppId));
    // The program ends by its own rule (no window left after a handler), not whenever the last
    // window happens to close: dismissing the splash closes it before the main window opens.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    QIcon icon(QStringLiteral(":/quelgen-48.png"));
    icon.addFile(QStringLiteral(":/quelgen.svg")); // used where the SVG plugin is installed
    QGuiApplication::setWindowIcon(icon);
}

int runApplication(QApplication& app) {
    setUpApplication();
    Windows windows(fullCatalogue(), MainWindowName);
    windows.show(QString::fromLatin1(SplashForm::formDesign().name));
    return app.exec();
}

} // namespace qg
