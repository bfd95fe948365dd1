// Renders the README's pictures from the real windows, driven the way a user would drive them.
//
//   quelgen-screenshots [output-folder]      (default: docs/screenshots)
//
// Runs on Qt's offscreen platform with a 1280 x 800 screen at 96 dpi unless QT_QPA_PLATFORM names
// another platform, so the pictures come out the same on every machine with the same fonts.

#include "app/application.h"
#include "app/catalogue.h"
#include "core/combos.h"
#include "core/form.h"
#include "core/windows.h"
#include "d20/newd20form.h"
#include "driving.h"
#include "setting/newquelform.h"
#include "world/religionform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 800;

// Lets layouts, pending paints and deferred deletions finish before a picture is taken.
void settle(int ms = 150) {
    QTest::qWait(ms);
    qg::test::settle();
}

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

qg::Form& loaded(const qg::Windows& windows, const QString& name) {
    qg::Form* form = windows.find(name);
    if (!form || !form->isLoaded())
        fail(name + QStringLiteral(" is not open"));
    return *form;
}

template <class W> W* need(qg::Form& form, const char* name) {
    W* w = qg::test::control<W>(form, name);
    if (!w)
        fail(form.name() + QStringLiteral(" has no control ") + QLatin1String(name));
    return w;
}

void pick(qg::Form& form, qg::Control<QComboBox> combo, const QString& entry) {
    if (!qg::test::pick(form, combo, entry))
        fail(QLatin1String(combo.name) + QStringLiteral(" has no entry \"") + entry + QLatin1Char('"'));
}

void type(qg::Form& form, const char* box, const QString& text) {
    auto* edit = need<QLineEdit>(form, box);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void chooseMenu(qg::Form& form, const char* entry) {
    QAction* action = qg::test::menuEntry(form, entry);
    if (!action)
        fail(form.name() + QStringLiteral(" has no menu entry ") + QLatin1String(entry));
    action->trigger();
}

// The top-level window the form lives in: the main window for a child window.
QWidget* topLevelOf(qg::Form& form) {
    return form.window()->window();
}

class Shooter {
public:
    explicit Shooter(QDir out) : out_(std::move(out)) {}

    void shoot(QWidget* window, const QString& name) {
        settle();
        const QPixmap picture = window->grab();
        const QString path = out_.filePath(name + QStringLiteral(".png"));
        if (picture.isNull() || !picture.save(path, "PNG", 0))
            fail(QStringLiteral("cannot write ") + path);
        std::printf("%s  %dx%d\n", qPrintable(QDir::toNativeSeparators(path)), picture.width(),
                    picture.height());
    }

private:
    QDir out_;
};

void run(qg::Windows& windows, Shooter& shooter) {

    // Start-up: the splash alone.
    windows.show(QStringLiteral("frmSplash"));
    qg::Form& splash = loaded(windows, QStringLiteral("frmSplash"));
    shooter.shoot(splash.window(), QStringLiteral("splash"));

    // Any key dismisses it and opens the main window, maximized.
    QTest::keyClick(splash.window(), Qt::Key_Space, Qt::NoModifier);
    settle();
    qg::Form& main = loaded(windows, qg::MainWindowName);

    // D20 sheet: a people, a class, a sex, a name, then ROLL!.
    chooseMenu(main, "mnuNewD20");
    qg::Form& d20 = loaded(windows, QStringLiteral("frmNewD20"));
    pick(d20, qg::frmNewD20.cmbRace, QStringLiteral("Safazes"));
    pick(d20, qg::frmNewD20.cmbClass, QStringLiteral("Warrior"));
    pick(d20, qg::frmNewD20.cmbSex, QStringLiteral("Female"));
    type(d20, "txtName", QStringLiteral("Ysolde"));
    type(d20, "txtAge", QStringLiteral("24"));
    QTest::mouseClick(need<QPushButton>(d20, qg::frmNewD20.cmdRollAtt.name), Qt::LeftButton);
    shooter.shoot(topLevelOf(d20), QStringLiteral("d20-sheet"));

    // Equipment, from the sheet's own menu, with a few things ticked.
    chooseMenu(d20, "mnuEquipment");
    qg::Form& equipment = loaded(windows, QStringLiteral("frmEquipmentD20"));
    for (const char* box : {"chkBowLong", "chkDagger", "chkSwordLong", "chkShieldWood", "chkHide"})
        QTest::mouseClick(need<QCheckBox>(equipment, box), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    shooter.shoot(equipment.window(), QStringLiteral("equipment"));
    equipment.close();
    settle();

    // Setting-rules sheet: a people (which picks its first archetype), then another archetype
    // so the attribute block shows values, and a language.
    main.window()->activateWindow(); // back to the main window, as a click on it would
    chooseMenu(main, "mnuNewQuel");
    qg::Form& quel = loaded(windows, QStringLiteral("frmNewQuel"));
    pick(quel, qg::frmNewQuel.cmbRace, QStringLiteral("Safazes"));
    pick(quel, qg::frmNewQuel.cmbArchtype, QStringLiteral("Archimage"));
    pick(quel, qg::frmNewQuel.cmbLangSelection, QStringLiteral("High Quellmar"));
    type(quel, "txtName", QStringLiteral("Ysolde"));
    shooter.shoot(topLevelOf(quel), QStringLiteral("setting-sheet"));

    // Religion with a description shown.
    chooseMenu(main, "mnuReligion");
    qg::Form& religion = loaded(windows, QStringLiteral("frmReligion"));
    pick(religion, qg::frmReligion.cmbDieties, QStringLiteral("Bren"));
    shooter.shoot(topLevelOf(religion), QStringLiteral("religion"));

    // The colour map, from the maps window's own menu.
    chooseMenu(main, "mnuMaps");
    qg::Form& maps = loaded(windows, QStringLiteral("frmMaps"));
    chooseMenu(maps, "mnuColorMap");
    qg::Form& colourMap = loaded(windows, QStringLiteral("frmColorMap"));
    shooter.shoot(colourMap.window(), QStringLiteral("colour-map"));
    colourMap.close();
    settle();

    // The about box, once several lines of the credits have rolled into view (about 24 px a second).
    main.window()->activateWindow();
    chooseMenu(main, "mnuAbout");
    qg::Form& about = loaded(windows, QStringLiteral("frmAbout"));
    settle(6000);
    shooter.shoot(about.window(), QStringLiteral("about"));
    about.close();
    settle();
}

// A fixed screen for the offscreen platform, so maximized windows have a known size.
bool useFixedScreen(const QTemporaryDir& dir) {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "offscreen")
        return false;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"screens": [{"name": "shot", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}],)"
                              R"( "windowFrameMargins": false})")
                   .arg(ScreenWidth)
                   .arg(ScreenHeight)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so whenever a window is raised; that is expected here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    const QTemporaryDir scratch;
    useFixedScreen(scratch);
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    qg::setUpApplication();
    // A steady text cursor, so a focused box looks the same in every run.
    QApplication::setCursorFlashTime(0);

    const QStringList args = QCoreApplication::arguments();
    const QString outPath = args.size() > 1 ? args.at(1) : QStringLiteral("docs/screenshots");
    QDir out(outPath);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outPath));
        return 1;
    }

    // Pictures are taken between steps: nothing quits when the last window closes.
    qg::Windows windows(qg::fullCatalogue(), qg::MainWindowName);
    Shooter shooter(out);
    try {
        run(windows, shooter);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quelgen-screenshots: %s\n", e.what());
        return 1;
    }
    return 0;
}
