// The maps window's menus and the single colour map window.
#include "core/controls.h"
#include "core/form.h"
#include "support/testplatform.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace qg;

namespace {

QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out << a->text();
    return out;
}

QStringList namesOf(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out << a->objectName();
    return out;
}

QList<QAction*> entriesUnder(QAction* header) {
    return header && header->menu() ? header->menu()->actions() : QList<QAction*>{};
}

int topLevelsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

} // namespace

class TestMaps : public QObject {
    Q_OBJECT
private slots:
    void menuTreeIsComplete();
    void menusStandInTheMainMenuBarWhileActive();
    void colourOpensOneCentredFixedWindow();
    void colourMapShowsThePictureAtItsOwnSize();
    void otherEntriesDoNothing_data();
    void otherEntriesDoNothing();
};

void TestMaps::menuTreeIsComplete() {
    test::Program p;
    Form& f = p.windows().show("frmMaps");
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Quellmar Maps"));
    QVERIFY(f.subWindow());
    QVERIFY(f.window()->isMaximized());
    QVERIFY(f.surface()->findChildren<QWidget*>().isEmpty()); // no controls

    const QList<QAction*> bar = f.menuBarActions();
    QCOMPARE(captions(bar), (QStringList{"&World Map", "&Kingdom Maps"}));
    QCOMPARE(namesOf(bar), (QStringList{"mnuWorldMap", "mnuKingdom"}));

    const QList<QAction*> world = entriesUnder(bar[0]);
    QCOMPARE(captions(world), (QStringList{"&Color", "&Black and White"}));
    QCOMPARE(namesOf(world), (QStringList{"mnuColorMap", "mnuBlackWhite"}));

    const QList<QAction*> kingdom = entriesUnder(bar[1]);
    QCOMPARE(captions(kingdom), QStringList{"&Seven Kingdoms"});
    QCOMPARE(namesOf(kingdom), QStringList{"mnuSevenKingdoms"});

    const QList<QAction*> seven = entriesUnder(kingdom[0]);
    QCOMPARE(captions(seven), (QStringList{"&Pistir", "&Deidaidro", "&Noca", "G&ofam"}));
    QCOMPARE(namesOf(seven), (QStringList{"mnuPistir", "mnuDeidaidro", "mnuNoca", "mnuGofam"}));
    for (QAction* a : world + seven)
        QVERIFY2(!a->menu(), qPrintable(a->objectName()));
}

void TestMaps::menusStandInTheMainMenuBarWhileActive() {
    test::Program p;
    p.windows().show("frmMaps");
    auto* main = qobject_cast<QMainWindow*>(p.windows().find("mdiQuellmarMain")->window());
    QVERIFY(main);
    QCOMPARE(captions(main->menuBar()->actions()), (QStringList{"&World Map", "&Kingdom Maps"}));

    // Another child without menus brings the main menu back.
    p.windows().show("frmReligion");
    test::settle();
    QVERIFY(!captions(main->menuBar()->actions()).contains("&World Map"));
    QCOMPARE(captions(main->menuBar()->actions()).value(0), QStringLiteral("&Creation"));

    p.windows().show("frmMaps");
    test::settle();
    QCOMPARE(captions(main->menuBar()->actions()), (QStringList{"&World Map", "&Kingdom Maps"}));
}

void TestMaps::colourOpensOneCentredFixedWindow() {
    test::Program p;
    Form& maps = p.windows().show("frmMaps");
    maps.menuAction("mnuColorMap")->trigger();
    Form* first = p.windows().find("frmColorMap");
    QVERIFY(first && first->isLoaded());
    QWidget* window = first->window();
    maps.menuAction("mnuColorMap")->trigger();
    test::settle();
    QCOMPARE(p.windows().find("frmColorMap"), first);
    QCOMPARE(first->window(), window);
    QCOMPARE(topLevelsNamed("frmColorMap"), 1);

    QVERIFY(window->isWindow());
    QVERIFY(!first->subWindow());
    QVERIFY(!window->isMaximized());
    QCOMPARE(window->windowTitle(), QStringLiteral("Color Map of Quellmar"));
    QCOMPARE(first->surface()->size(), QSize(11955 / 15, 9135 / 15));
    // Not resizable.
    QCOMPARE(first->surface()->minimumSize(), first->surface()->maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred give or take the frame's border.
    const QPoint offCentre = window->frameGeometry().center() - screen.center();
    QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4, qPrintable(QDebug::toString(offCentre)));

    // Closed and chosen again: the same instance, loaded afresh.
    first->close();
    test::settle();
    QVERIFY(!first->isLoaded());
    maps.menuAction("mnuColorMap")->trigger();
    QCOMPARE(p.windows().find("frmColorMap"), first);
    QVERIFY(first->isLoaded());
    QCOMPARE(topLevelsNamed("frmColorMap"), 1);
}

void TestMaps::colourMapShowsThePictureAtItsOwnSize() {
    test::Program p;
    Form& map = p.windows().show("frmColorMap");
    auto* image = map.control<Image>("Image1");
    QVERIFY(image);
    QCOMPARE(image->pos(), QPoint(120 / 15, 120 / 15));
    QVERIFY(!image->hasScaledContents());
    const QPixmap picture = image->pixmap();
    if (picture.isNull())
        QSKIP("the world map picture is not built in yet");
    QCOMPARE(picture.size(), QSize(800, 600));
    QCOMPARE(image->size(), QSize(800, 600));
    // The rightmost strip lies beyond the client area; the bottom edge fits.
    QVERIFY(image->geometry().right() >= map.surface()->width());
    QVERIFY(image->geometry().bottom() < map.surface()->height());
}

void TestMaps::otherEntriesDoNothing_data() {
    QTest::addColumn<QString>("entry");
    for (const char* name : {"mnuBlackWhite", "mnuPistir", "mnuDeidaidro", "mnuNoca", "mnuGofam"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMaps::otherEntriesDoNothing() {
    QFETCH(QString, entry);
    test::Program p;
    Form& maps = p.windows().show("frmMaps");
    const QStringList before = p.windows().loadedWindows();
    const int topLevels = QApplication::topLevelWidgets().size();
    QAction* action = maps.menuAction(qPrintable(entry));
    QVERIFY(action);
    action->trigger();
    test::settle();
    QCOMPARE(p.windows().loadedWindows(), before);
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
    QVERIFY(!p.windows().find("frmColorMap"));
    QCOMPARE(p.platform.messages.size(), 0);
}

QTEST_MAIN(TestMaps)
#include "tst_maps.moc"
