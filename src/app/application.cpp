#include "app/application.h"

#include "app/catalogue.h"
#include "app/splashform.h"
#include "app/version.h"
#include "core/keyorder.h"
#include "core/style.h"
#include "core/windows.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace qg {

namespace {

constexpr char HelpText[] =
    "Usage: quelgen [--help | --version] [Qt options]\n"
    "\n"
    "quelGen puts together player characters for Quellmar, a tabletop fantasy\n"
    "role-playing setting, in a desktop window.\n"
    "\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, are accepted; other arguments are ignored.\n"
    "The manual: man quelgen\n";

QtMessageHandler qtHandler = nullptr;

// What Qt reported while it tried the platform plugins asked for: the names it has no plugin for, and
// whether a plugin it has could not start, which on a desktop means no display to connect to.
QStringList unknownPlatforms;
bool platformFailedToStart = false;

void notePlatformReport(const QMessageLogContext& context, const QString& message) {
    if (qstrcmp(context.category, "qt.qpa.plugin") != 0)
        return;
    static const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    if (message.startsWith(notFound))
        unknownPlatforms << message.mid(notFound.size()).section(QLatin1Char('"'), 0, 0);
    else if (message.contains(QLatin1String("even though it was found")))
        platformFailedToStart = true;
}

// Qt aborts after a fatal message; while the application object is made that means no platform
// plugin could start, which deserves a word on why and an ordinary exit status rather than a core dump.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type != QtFatalMsg) {
        notePlatformReport(context, message);
        return;
    }
    for (const QString& name : std::as_const(unknownPlatforms))
        std::fprintf(stderr,
                     "quelgen: the platform \"%s\" asked for (with -platform or QT_QPA_PLATFORM) is not "
                     "available; Qt's message above lists those that are.\n",
                     qPrintable(name));
    if (platformFailedToStart || unknownPlatforms.isEmpty())
        std::fputs("quelgen: no display to open windows on. Start quelGen from a desktop session, "
                   "or on a virtual display with: xvfb-run quelgen\n",
                   stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quelgen %s\n", build::VersionText);
            return 0;
        }
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> createApplication(int& argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(endWithoutDisplay);
    auto app = std::make_unique<KeyOrderApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    return std::unique_ptr<QApplication>(std::move(app));
}

void setUpApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("quelGen"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::VersionText));
    QGuiApplication::setApplicationDisplayName(QString());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::AppId));
    // The program ends by its own rule (no window left after a handler), not whenever the last
    // window happens to close: dismissing the splash closes it before the main window opens.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    // Pixmaps up to 256 px keep the icon sharp at scale 2 without Qt's SVG plugin.
    QIcon icon;
    for (const char* size : {"48", "96", "256"})
        icon.addFile(QStringLiteral(":/quelgen-%1.png").arg(QLatin1String(size)));
    QGuiApplication::setWindowIcon(icon);
}

int runApplication(QApplication& app) {
    setUpApplication();
    Windows windows(fullCatalogue(), MainWindowName);
    QObject::connect(&windows, &Windows::lastWindowClosed, &app, &QCoreApplication::quit);
    windows.show(QString::fromLatin1(SplashForm::formDesign().name));
    return app.exec();
}

} // namespace qg
