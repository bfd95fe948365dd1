// The equipment, skill and spell windows that the D20 sheet's menus lead to.
#include "app/catalogue.h"
#include "core/controls.h"
#include "d20/newd20form.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

using qg::Form;
using qg::NewD20Form;
using namespace qg::test;

namespace {

// Shows the D20 sheet, triggers one of its menu entries and returns the window the entry leads to.
// The registry in p owns that window, so the reference is good only while p lives.
Form& showFromSheet(Program& p, const char* entry) {
    auto& sheet = p.windows().show<NewD20Form>(QStringLiteral("frmNewD20"));
    // QFAIL would return without a value, which a function returning a reference cannot do. qFail
    // records the failure and lets the function run on.
    if (!trigger(sheet, entry))
        QTest::qFail(entry, __FILE__, __LINE__);
    // Comparing through QString compares the characters; two const char pointers would compare
    // addresses. Any entry other than the first two leads to the spell window.
    return *p.windows().find(QString::fromLatin1(entry) == u"mnuEquipment" ? QStringLiteral("frmEquipmentD20")
                             : QString::fromLatin1(entry) == u"mnuSkills"  ? QStringLiteral("frmSkillD20")
                                                                           : QStringLiteral("frmSpellD20"));
}

} // namespace

// Each test body builds its own Program, so ticks, typed text and open windows do not carry over
// from one test to the next.
class TestD20Companions : public QObject {
    Q_OBJECT
private slots:
    void windowsAreMaximizedTopLevelWindows_data();
    void windowsAreMaximizedTopLevelWindows();
    void equipmentHoldsFramesAndUntickedBoxes();
    void lanceStandsInTheMeleeGapInFront();
    void equipmentTabOrderKeepsItsQuirks();
    void equipmentMenuShowsTheOtherWindows();
    void eachWindowExistsOnce();
    void characterSheetBringsBackTheSameSheet();
    void characterSheetFromAClosedSheetComesToTheFront();
    void skillListHasThreeEmptyCombos();
};

void TestD20Companions::windowsAreMaximizedTopLevelWindows_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("equipment") << "mnuEquipment"
                               << "Equipment D20";
    QTest::newRow("skills") << "mnuSkills"
                            << "Skill D20 List";
    QTest::newRow("spells") << "mnuSpells"
                            << "D20 Spell List";
}

void TestD20Companions::windowsAreMaximizedTopLevelWindows() {
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    Program p;
    // The bytes behind qPrintable live until the end of this statement, long enough for the call
    // but not for keeping the pointer.
    Form& f = showFromSheet(p, qPrintable(entry));
    QVERIFY(f.isLoaded());
    QVERIFY(f.window()->isWindow());
    // Neither a parent widget nor an MDI sub-window: the window stands beside the main window, not
    // inside it.
    QCOMPARE(f.window()->parentWidget(), nullptr);
    QCOMPARE(f.subWindow(), nullptr);
    QVERIFY(f.window()->isMaximized());
    QCOMPARE(f.window()->windowTitle(), caption);
    // The spell window is just an empty surface, while the controls of the other two have tests of
    // their own.
    if (entry == u"mnuSpells")
        QVERIFY(f.surface()->findChildren<QWidget*>().isEmpty());
    // The sheet stays a child inside the main window.
    QVERIFY(p.windows().find(QStringLiteral("frmNewD20"))->subWindow());
}

void TestD20Companions::equipmentHoldsFramesAndUntickedBoxes() {
    Program p;
    Form& f = showFromSheet(p, "mnuEquipment");
    // The search goes through all levels, so it finds the boxes inside the nested frames as well
    // as one lying directly on the surface.
    const QList<QCheckBox*> boxes = f.surface()->findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 44);
    for (QCheckBox* b : boxes)
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    // The six are frmEquipment and the five frames inside it.
    QCOMPARE(f.surface()->findChildren<QGroupBox*>().size(), 6);
    QCOMPARE(control<QGroupBox>(f, "frmEquipment")->title(), QStringLiteral("Equipment"));
    // Counts only direct children of the frame; each comparison adds 0 or 1.
    auto countIn = [&](const char* frame) {
        int n = 0;
        for (QCheckBox* b : boxes)
            n += b->parentWidget() == control(f, frame);
        return n;
    };
    // The frames hold 7 + 23 + 4 + 9 + 0 = 43 boxes. The 44th is chkLance, whose parent is the
    // surface, so moving it into frmMelee would break this count.
    QCOMPARE(countIn("frmRanged"), 7);
    QCOMPARE(countIn("frmMelee"), 23);
    QCOMPARE(countIn("frmShield"), 4);
    QCOMPARE(countIn("frmArmor"), 9);
    QCOMPARE(countIn("frmMiscEquipment"), 0);
    for (const char* frame : {"frmRanged", "frmMelee", "frmShield", "frmArmor", "frmMiscEquipment"})
        QCOMPARE(control(f, frame)->parentWidget(), control(f, "frmEquipment"));
    QCOMPARE(text(f, "chkSword2hndRedIron"), QStringLiteral("Sword, Two-Handed, Red Iron"));
    QCOMPARE(control(f, "chkMograisamRedIron")->height(), 13);
}

void TestD20Companions::lanceStandsInTheMeleeGapInFront() {
    Program p;
    Form& f = showFromSheet(p, "mnuEquipment");
    // The box looks like part of the melee column but is a child of the surface, so its position
    // is in surface coordinates and has to be mapped before it is compared with boxes in the
    // frame.
    auto* lance = control<QCheckBox>(f, "chkLance");
    QCOMPARE(lance->parentWidget(), f.surface());
    QCOMPARE(lance->text(), QStringLiteral("Lance"));
    QWidget* melee = control(f, "frmMelee");
    const QPoint inMelee = melee->mapFrom(f.surface(), lance->pos());
    // The expected place is x = 16 and y = 176 within the frame.
    QCOMPARE(inMelee, QPoint(240 / 15, 2640 / 15));
    // One row below "Javelin" and one above "Mace", like the rest of the column.
    QCOMPARE(inMelee.y() - control(f, "chkJavelin")->y(), 240 / 15);
    // With rows 16 pixels apart, Javelin is at 160, the lance at 176 and Mace at 192.
    QCOMPARE(control(f, "chkMace")->y() - inMelee.y(), 240 / 15);
    // In front of the frames: a click at its middle reaches it.
    const QPoint middle = lance->geometry().center();
    // childAt gives the topmost widget at the point, so a frame stacked above the lance would be
    // returned instead. The hit may also be a widget inside the box.
    QWidget* hit = f.surface()->childAt(middle);
    QVERIFY(hit == lance || lance->isAncestorOf(hit));
    // The simulated click goes straight to the widget it is given, even a covered one, so it shows
    // that the box toggles but not that it can be reached. The check before it shows that.
    QTest::mouseClick(lance, Qt::LeftButton);
    QVERIFY(lance->isChecked());
}

void TestD20Companions::equipmentTabOrderKeepsItsQuirks() {
    Program p;
    Form& f = showFromSheet(p, "mnuEquipment");
    // Gives the object name of the tab stop after the named control, so that a failed comparison
    // prints which control came instead.
    auto next = [&](const char* name) { return nextTabStop(f, control(f, name))->objectName(); };
    QCOMPARE(next("chkAxeWarGiantsized"), QStringLiteral("chkBowGiantsized"));
    QCOMPARE(next("chkThrowingKnife"), QStringLiteral("chkClub"));
    // The tab order runs through the lance between Javelin and Mace, although it has a different
    // parent from the boxes in the frame.
    QCOMPARE(next("chkJavelin"), QStringLiteral("chkLance"));
    QCOMPARE(next("chkLance"), QStringLiteral("chkMace"));
    QCOMPARE(next("chkSwordLongRedIron"), QStringLiteral("chkWhip"));
    QCOMPARE(next("chkWhip"), QStringLiteral("chkSwordShort"));
    QCOMPARE(next("chkSwordShort"), QStringLiteral("chkSword2hndRedIron"));
    QCOMPARE(next("chkSword2hndRedIron"), QStringLiteral("chkSword2hnd"));
    QCOMPARE(next("chkSword2hnd"), QStringLiteral("chkShieldBlackIron"));
    QCOMPARE(next("chkShieldWood"), QStringLiteral("chkMailBlackIron"));
    QCOMPARE(next("chkMograisamRedIron"), QStringLiteral("chkAxeHand"));
}

void TestD20Companions::equipmentMenuShowsTheOtherWindows() {
    Program p;
    Form& f = showFromSheet(p, "mnuEquipment");
    QStringList names, captions;
    for (QAction* a : f.menuBarActions()) {
        names << a->objectName();
        captions << a->text();
    }
    // The name is mnuSKills here, with a capital K, but mnuSkills on the D20 sheet. Names are
    // compared by case, so the two cannot be swapped. The outer parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    QCOMPARE(names, (QStringList{"mnuD20Character", "mnuSKills", "mnuSpells"}));
    QCOMPARE(captions, (QStringList{"&Character Sheet", "&Skills", "S&pells"}));
    auto* window = qobject_cast<QMainWindow*>(f.window());
    QVERIFY(window);
    // The menu bar on screen has to hold the very same action objects in the same order, not
    // copies.
    QCOMPARE(window->menuBar()->actions(), f.menuBarActions());

    QVERIFY(trigger(f, "mnuSKills"));
    QVERIFY(p.windows().isLoaded(QStringLiteral("frmSkillD20")));
    QVERIFY(trigger(f, "mnuSpells"));
    QVERIFY(p.windows().isLoaded(QStringLiteral("frmSpellD20")));
    QVERIFY(p.platform.messages.isEmpty());
}

void TestD20Companions::eachWindowExistsOnce() {
    Program p;
    Form& first = showFromSheet(p, "mnuEquipment");
    QWidget* window = first.window();
    // The tick marks this instance: it would be lost if the second showing built the window's
    // contents anew.
    control<QCheckBox>(first, "chkDagger")->setChecked(true);
    Form& second = showFromSheet(p, "mnuEquipment");
    QCOMPARE(&second, &first);
    QCOMPARE(second.window(), window);
    QVERIFY(control<QCheckBox>(second, "chkDagger")->isChecked());
    // Counts the application's top-level widgets by name, hidden ones included, so a second window
    // left behind unseen would show up too.
    int equipmentWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        equipmentWindows += w->objectName() == u"frmEquipmentD20";
    QCOMPARE(equipmentWindows, 1);
}

void TestD20Companions::characterSheetBringsBackTheSameSheet() {
    Program p;
    auto& sheet = p.windows().show<NewD20Form>(QStringLiteral("frmNewD20"));
    // The name marks the sheet, so that a freshly built one could be told from it.
    setText(sheet, "txtName", QStringLiteral("Ragna"));
    QVERIFY(trigger(sheet, "mnuEquipment"));
    Form& equipment = *p.windows().find(QStringLiteral("frmEquipmentD20"));
    QWidget* mainWindow = p.windows().find(qg::MainWindowName)->window();
    // Pins down the starting point: the equipment window is active, so the main window being
    // active later is the entry's doing.
    QCOMPARE(QApplication::activeWindow(), equipment.window());

    QVERIFY(trigger(equipment, "mnuD20Character"));
    QCOMPARE(p.windows().find(QStringLiteral("frmNewD20")), &sheet);
    QCOMPARE(text(sheet, "txtName"), QStringLiteral("Ragna"));
    QCOMPARE(sheet.subWindow()->mdiArea()->activeSubWindow(), sheet.subWindow());
    // The main window comes forward, so the sheet is not left behind the maximized equipment window.
    QCOMPARE(QApplication::activeWindow(), mainWindow);
    // Going back to the sheet leaves the equipment window open.
    QVERIFY(equipment.isLoaded());
}

// With the sheet closed and the maximized equipment window in front, the entry opens a new sheet in
// the main window, and both come to the front with the focus on the sheet.
void TestD20Companions::characterSheetFromAClosedSheetComesToTheFront() {
    Program p;
    Form& equipment = showFromSheet(p, "mnuEquipment");
    QWidget* mainWindow = p.windows().find(qg::MainWindowName)->window();
    p.windows().find(QStringLiteral("frmNewD20"))->close();
    // The sheet has to be gone before the entry is triggered, or the test would merely bring the
    // old one back.
    QTRY_VERIFY_WITH_TIMEOUT(!p.windows().isLoaded(QStringLiteral("frmNewD20")), 30000);
    equipment.window()->activateWindow();
    // The window system activates windows in its own time, so the test waits for it. Otherwise the
    // trigger could run while another window is still in front.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), equipment.window(), 30000);
    QVERIFY(equipment.window()->isMaximized());

    QVERIFY(trigger(equipment, "mnuD20Character"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), mainWindow, 30000);
    // Looked up again after the trigger, because a pointer taken before the close need not be the
    // new sheet.
    Form* sheet = p.windows().find(QStringLiteral("frmNewD20"));
    QVERIFY(sheet && sheet->isLoaded());
    QCOMPARE(sheet->subWindow()->mdiArea()->activeSubWindow(), sheet->subWindow());
    // Nothing may have the focus at all, so both the check and its message allow for null.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && sheet->surface()->isAncestorOf(focus),
             qPrintable(QStringLiteral("the focus is on %1")
                            .arg(focus ? focus->objectName() : QStringLiteral("nothing"))));
    QVERIFY(equipment.isLoaded());
}

void TestD20Companions::skillListHasThreeEmptyCombos() {
    Program p;
    Form& f = showFromSheet(p, "mnuSkills");
    // Each frame's title equals its object name.
    for (const char* frame : {"Frame1", "Frame2", "Frame3"})
        QCOMPARE(control<QGroupBox>(f, frame)->title(), QString::fromLatin1(frame));
    QVERIFY(control(f, "Frame2")->findChildren<QWidget*>().isEmpty());
    QVERIFY(control(f, "Frame3")->findChildren<QWidget*>().isEmpty());
    const QList<QComboBox*> combos = f.surface()->findChildren<QComboBox*>();
    QCOMPARE(combos.size(), 3);
    for (QComboBox* c : combos) {
        QCOMPARE(c->parentWidget(), control(f, "Frame1"));
        QVERIFY(c->isEditable());
        // Combo1 is only the text in the edit field; the list itself has no items.
        QCOMPARE(c->currentText(), QStringLiteral("Combo1"));
        QCOMPARE(c->count(), 0);
    }
    QComboBox* master = control<QComboBox>(f, "cmbSkillMaster");
    // With the old text selected, typing replaces it instead of adding to it.
    master->lineEdit()->selectAll();
    QTest::keyClicks(master->lineEdit(), QStringLiteral("Climb"));
    // By default an editable combo box adds the typed text to its list on Return. The count
    // staying at 0 shows that this one does not.
    QTest::keyClick(master->lineEdit(), Qt::Key_Return);
    QCOMPARE(master->currentText(), QStringLiteral("Climb"));
    QCOMPARE(master->count(), 0);
}

QTEST_MAIN(TestD20Companions)
#include "tst_d20companions.moc"
