// The maps window's menus and the single colour map window.
#include "core/controls.h"
#include "core/form.h"
#include "support/fixtures.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace qg;
using namespace qg::test;

namespace {

QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        out << a->text();
    return out;
}

// The comparison adds 1 or 0 for each widget. Hidden windows are left out, so one that was closed
// but still exists does not count.
int topLevelsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

} // namespace

// Each test function builds a Program of its own, so no loaded window, menu state or captured
// message carries over from one to the next and they can run in any order.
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
    // Being a subwindow makes this a child inside the main window, unlike the colour map, which is
    // tested below to have none.
    QVERIFY(f.subWindow());
    QVERIFY(f.window()->isMaximized());
    QVERIFY(f.surface()->findChildren<QWidget*>().isEmpty()); // no controls

    const QList<QStringList> rows = test::fixtureRows("maps_menu.tsv");
    QStringList expected, shown;
    test::menuLines(rows, f.menuBarActions(), expected, shown);
    QCOMPARE(shown, expected);
    const QList<QAction*> entries = test::allEntries(f.menuBarActions());
    // Entries and fixture rows are both depth first, so index i means the same entry in both.
    // Equal sizes are checked first, as the loop indexes both lists. The fourth column holds "-"
    // just where an entry opens a submenu.
    QCOMPARE(entries.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        QVERIFY2((entries[i]->menu() != nullptr) == (rows[i][3] == u"-"), qPrintable(rows[i][1]));
}

void TestMaps::menusStandInTheMainMenuBarWhileActive() {
    test::Program p;
    p.windows().show("frmMaps");
    auto* main = qobject_cast<QMainWindow*>(p.windows().find("mdiQuellmarMain")->window());
    QVERIFY(main);
    QCOMPARE(captions(main->menuBar()->actions()), (QStringList{"&World Map", "&Kingdom Maps"}));

    // Another child without menus brings the main menu back.
    p.windows().show("frmReligion");
    // The menu bar is read after queued events have run, so that the change of active window has
    // reached it.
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
    QVERIFY(test::trigger(maps, "mnuColorMap"));
    Form* first = p.windows().find("frmColorMap");
    QVERIFY(first && first->isLoaded());
    // Form and widget are both remembered: choosing the entry again must bring back the same form
    // and also the same widget, not a rebuilt one.
    QWidget* window = first->window();
    QVERIFY(test::trigger(maps, "mnuColorMap"));
    QCOMPARE(p.windows().find("frmColorMap"), first);
    QCOMPARE(first->window(), window);
    QCOMPARE(topLevelsNamed("frmColorMap"), 1);

    QVERIFY(window->isWindow());
    QVERIFY(!first->subWindow());
    QVERIFY(!window->isMaximized());
    QCOMPARE(window->windowTitle(), QStringLiteral("Color Map of Quellmar"));
    // The divisions give 797 by 609 pixels.
    QCOMPARE(first->surface()->size(), QSize(11955 / 15, 9135 / 15));
    // Not resizable.
    QCOMPARE(first->surface()->minimumSize(), first->surface()->maximumSize());
    // The available area leaves out taskbars and the like, so the centre meant here can differ
    // from that of the whole screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred give or take the frame's border.
    const QPoint offCentre = window->frameGeometry().center() - screen.center();
    QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4, qPrintable(QDebug::toString(offCentre)));

    // Closed and chosen again: the same instance, loaded afresh.
    first->close();
    test::settle();
    // The form object outlasts its closing, so `first` may still be asked. Its widget may be a new
    // one after the next load, which is why `window` is not compared again.
    QVERIFY(!first->isLoaded());
    QVERIFY(test::trigger(maps, "mnuColorMap"));
    QCOMPARE(p.windows().find("frmColorMap"), first);
    QVERIFY(first->isLoaded());
    QCOMPARE(topLevelsNamed("frmColorMap"), 1);
}

void TestMaps::colourMapShowsThePictureAtItsOwnSize() {
    test::Program p;
    Form& map = p.windows().show("frmColorMap");
    auto* image = control<Image>(map, "Image1");
    QVERIFY(image);
    // Both offsets come to 8 pixels.
    QCOMPARE(image->pos(), QPoint(120 / 15, 120 / 15));
    // With scaled contents the label would stretch the picture to its own size, and the equal
    // sizes below would not show that it is drawn unscaled.
    QVERIFY(!image->hasScaledContents());
    const QPixmap picture = image->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(800, 600));
    QCOMPARE(image->size(), QSize(800, 600));
    // The rightmost strip lies beyond the client area; the bottom edge fits.
    QVERIFY(image->geometry().right() >= map.surface()->width());
    // right() and bottom() name the last pixel inside. From an offset of 8 that is 8 + 800 - 1 =
    // 807 across, past a client width of 797, and 8 + 600 - 1 = 607 down, within a height of 609.
    QVERIFY(image->geometry().bottom() < map.surface()->height());
}

void TestMaps::otherEntriesDoNothing_data() {
    QTest::addColumn<QString>("entry");
    // Takes the rows marked "none" in the fourth column and tags each with the entry's name, so a
    // failure names the entry. Submenu parents, marked "-", and the entry that opens the colour
    // map are not among them.
    for (const QStringList& row : test::fixtureRows("maps_menu.tsv"))
        if (row[3] == u"none")
            QTest::newRow(qPrintable(row[1])) << row[1];
}

void TestMaps::otherEntriesDoNothing() {
    QFETCH(QString, entry);
    test::Program p;
    Form& maps = p.windows().show("frmMaps");
    // Two measures are taken: the registry's list shows a window of the program that was loaded,
    // and the count of top-level widgets shows a stray one the registry does not know, such as a
    // dialog.
    const QStringList before = p.windows().loadedWindows();
    const int topLevels = QApplication::topLevelWidgets().size();
    // trigger() is false for an entry the menus lack, so a misspelt fixture name fails here
    // instead of passing as "did nothing".
    QVERIFY(test::trigger(maps, qPrintable(entry)));
    QCOMPARE(p.windows().loadedWindows(), before);
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
    QVERIFY(!p.windows().find("frmColorMap"));
    // Message boxes go to the captured prompts, so one put up by the entry would not add a
    // top-level widget and has to be looked for here.
    QCOMPARE(p.prompts.messages.size(), 0);
}

QTEST_MAIN(TestMaps)
#include "tst_maps.moc"
