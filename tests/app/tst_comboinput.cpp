// The mouse wheel and picks on the combo boxes of every window, the way the user reaches them.

#include "core/combos.h"
#include "core/form.h"
#include "d20/newd20form.h"
#include "sheetboxes.h"
#include "testplatform.h"
#include "uihelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <qtestspontaneevent.h>

using namespace qg;
using namespace qg::test;

namespace {

// Counts the wheel events that reach a widget.
class WheelCounter : public QObject {
public:
    // Runs up over the life of the object and is not reset, so a test that expects an exact number
    // needs a fresh counter.
    int wheels = 0;

protected:
    // Watches without interfering: the base class returns false, so a counted wheel event still
    // goes on to the watched widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel)
            ++wheels;
        return QObject::eventFilter(watched, event);
    }
};

// Notches of the wheel over the middle of the combo (positive: towards the user), sent to the
// widget the pointer is on (the text field of an editable combo) as coming from the window system,
// so that Qt hands it on to the parents while it is ignored.
void turnWheel(QComboBox* combo, int notches) {
    // The centre is in the combo's coordinates. childAt() gives null where no child covers the
    // point, and then the combo itself is the target; otherwise the point is mapped into the
    // child, because a wheel event carries positions relative to its receiver.
    const QPoint centre = combo->rect().center();
    QWidget* under = combo->childAt(centre);
    QWidget* target = under ? under : combo;
    const QPoint local = target->mapFrom(combo, centre);
    // Qt counts 120 units to a wheel notch, and a negative vertical delta moves a combo down its
    // list. So notches = 1 sends -120 and steps to the next entry, while -1 sends +120 and steps
    // back.
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Despite its name, this Qt Test helper marks an event of any type, not just key events.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel); // sendEvent would take the window system's mark off again
}

// The window is activated first, because a widget in an inactive window does not report hasFocus()
// even after setFocus(). Whether activation worked is not returned, so the wheel tests check
// hasFocus() themselves.
void giveFocus(QWidget* w) {
    w->window()->activateWindow();
    test::settle();
    w->setFocus(Qt::OtherFocusReason);
    test::settle();
}

// How the user picks: Enter or a click in the open list, or the Down key in the closed box.
enum Way { ListKey, ListClick, DownKey };

// Gives an empty list a few entries, so that the wheel has something to move to.
void fillIfEmpty(QComboBox* combo) {
    // The limit is three, not zero, so a list of one or two entries is topped up too. The focused
    // wheel test needs at least the indexes 0 and 1.
    if (combo->count() < 3)
        appendItems(combo, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
}

} // namespace

// Each test builds its own Program for every data row, so no row depends on a pick or focus left
// by another.
class ComboInputTest : public QObject {
    Q_OBJECT
private slots:
    void wheelOverAComboWithoutFocusPassesOn_data();
    void wheelOverAComboWithoutFocusPassesOn();
    // Runs over the same combos; the "focused" column is simply not fetched there, since the combo
    // itself takes the focus.
    void wheelTurnsAFocusedCombo_data() { wheelOverAComboWithoutFocusPassesOn_data(); }
    void wheelTurnsAFocusedCombo();
    void scrollingPastTheRaceKeepsTheAttributes();
    void aPickedEntryShowsFromItsStart_data();
    void aPickedEntryShowsFromItsStart();
};

// The control in "focused" must be in the same window, able to take the focus, and different from
// the combo; the test stops if it does not get the focus.
void ComboInputTest::wheelOverAComboWithoutFocusPassesOn_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("focused"); // another control that has the focus meanwhile
    QTest::newRow("D20 race") << "frmNewD20"
                              << "cmbRace"
                              << "txtName";
    QTest::newRow("D20 class") << "frmNewD20"
                               << "cmbClass"
                               << "txtName";
    QTest::newRow("D20 sex") << "frmNewD20"
                             << "cmbSex"
                             << "txtName";
    QTest::newRow("setting race") << "frmNewQuel"
                                  << "cmbRace"
                                  << "txtName";
    QTest::newRow("setting archetype") << "frmNewQuel"
                                       << "cmbArchtype"
                                       << "txtName";
    QTest::newRow("setting language") << "frmNewQuel"
                                      << "cmbLangSelection"
                                      << "txtName";
    QTest::newRow("deities") << "frmReligion"
                             << "cmbDieties"
                             << "List1";
    QTest::newRow("skill master") << "frmSkillD20"
                                  << "cmbSkillMaster"
                                  << "cmbSkillSub";
    QTest::newRow("skill language") << "frmSkillD20"
                                    << "cmbLanguage"
                                    << "cmbSkillMaster";
}

void ComboInputTest::wheelOverAComboWithoutFocusPassesOn() {
    QFETCH(QString, window);
    QFETCH(QString, combo);
    QFETCH(QString, focused);
    test::Program p;
    Form& form = p.windows().show(window);
    auto* box = control<QComboBox>(form, combo.toLatin1().constData());
    QVERIFY(box);
    fillIfEmpty(box);
    QWidget* other = control(form, focused.toLatin1().constData());
    giveFocus(other);
    QVERIFY(other->hasFocus());

    WheelCounter behind;
    // The parent sees a wheel event only when the combo, and the text field inside it, have
    // ignored it. The counter is declared after the Program, so it goes first, and Qt drops a
    // destroyed filter by itself.
    box->parentWidget()->installEventFilter(&behind);
    QSignalSpy picks(picker(box), &ComboBox::picked);
    const QString text = box->currentText();
    const int index = box->currentIndex();
    // An odd number of turns, so that they do not simply cancel out: a combo that took them at
    // entry 2 would go 3, 2, 3. At the last entry it would end where it began, but the picks would
    // still be counted.
    turnWheel(box, 1);
    turnWheel(box, -1);
    turnWheel(box, 1);
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(box->currentText(), text);
    QCOMPARE(picks.count(), 0);
    QVERIFY(other->hasFocus());
    QCOMPARE(behind.wheels, 3); // the window behind may scroll instead
}

void ComboInputTest::wheelTurnsAFocusedCombo() {
    QFETCH(QString, window);
    QFETCH(QString, combo);
    test::Program p;
    Form& form = p.windows().show(window);
    auto* box = control<QComboBox>(form, combo.toLatin1().constData());
    QVERIFY(box);
    fillIfEmpty(box);
    giveFocus(box);
    QVERIFY(box->hasFocus());
    QSignalSpy picks(picker(box), &ComboBox::picked);
    // The expected indexes rely on the box starting with nothing chosen: -1, then 0, then 1, with
    // one pick for each notch.
    turnWheel(box, 1);
    QCOMPARE(box->currentIndex(), 0);
    turnWheel(box, 1);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(box->currentText(), box->itemText(1));
    QCOMPARE(picks.count(), 2);
}

// The case that was seen: typing the name, the user scrolls the sheet across the race box.
void ComboInputTest::scrollingPastTheRaceKeepsTheAttributes() {
    test::Program p;
    Form& sheet = p.windows().show("frmNewQuel");
    QVERIFY(test::pick(sheet, frmNewD20.cmbRace, "Safazes"));
    const QStringList boxes = test::namesOf(test::QuelAttributeBoxes);
    const QStringList attributes = test::textsOf(sheet, boxes);
    // Without this, a sheet whose attributes were never filled in would pass the comparison below,
    // empty against empty.
    QVERIFY(!attributes.first().isEmpty());
    giveFocus(control(sheet, "txtName"));
    for (int notch = 0; notch < 4; ++notch)
        turnWheel(control(sheet, frmNewD20.cmbRace), 1);
    QCOMPARE(text(sheet, frmNewD20.cmbRace), QString("Safazes"));
    QCOMPARE(test::textsOf(sheet, boxes), attributes);
}

void ComboInputTest::aPickedEntryShowsFromItsStart_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("race"); // picked first, to fill the archetype list
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("way");
    QTest::newRow("race from the list") << "frmNewQuel"
                                        << ""
                                        << "cmbRace"
                                        << "Krograis (Green)" << int(ListKey);
    QTest::newRow("race clicked in the list") << "frmNewQuel"
                                              << ""
                                              << "cmbRace"
                                              << "Krograis (Green)" << int(ListClick);
    // Here the race is a starting point, not a way to fill another list: the blue entry stands
    // directly before the green one, so a single Down key reaches it.
    QTest::newRow("race with the Down key") << "frmNewQuel"
                                            << "Krograis (Blue)"
                                            << "cmbRace"
                                            << "Krograis (Green)" << int(DownKey);
    QTest::newRow("archetype from the list") << "frmNewQuel"
                                             << "Thaiyeth "
                                             << "cmbArchtype"
                                             << "Merchant-Priest of Wabis" << int(ListClick);
    QTest::newRow("language from the list") << "frmNewQuel"
                                            << ""
                                            << "cmbLangSelection"
                                            << "Common Quellmar" << int(ListKey);
}

void ComboInputTest::aPickedEntryShowsFromItsStart() {
    QFETCH(QString, window);
    QFETCH(QString, race);
    QFETCH(QString, combo);
    QFETCH(QString, entry);
    QFETCH(int, way);
    test::Program p;
    Form& form = p.windows().show(window);
    if (!race.isEmpty())
        QVERIFY(test::pick(form, "cmbRace", race));
    auto* box = control<QComboBox>(form, combo.toLatin1().constData());
    QVERIFY(box && box->lineEdit());
    // Gives -1 when no entry has exactly this text, which the next check turns into a failure.
    const int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(index >= 0);
    giveFocus(box);
    if (way == ListKey || way == ListClick) {
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex item = list->model()->index(index, box->modelColumn());
        // The entry is scrolled into view before its rectangle is used for the click, which would
        // otherwise land outside the visible part. Making it current only highlights it; the
        // Return key or the click does the picking.
        list->scrollTo(item);
        list->setCurrentIndex(item);
        if (way == ListKey)
            QTest::keyClick(list, Qt::Key_Return);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        QTRY_VERIFY(!list->isVisible());
    } else {
        // Down moves by one entry, so the box has to stand just above the wanted one.
        QCOMPARE(box->currentIndex(), index - 1);
        QTest::keyClick(box, Qt::Key_Down);
    }
    test::settle();
    QCOMPARE(box->currentText(), entry);
    // A line edit scrolls to keep its cursor visible. With the cursor at the end, a text wider
    // than the box, such as a long archetype, would show its tail; position 0 shows its beginning.
    QCOMPARE(box->lineEdit()->cursorPosition(), 0);
}

QTEST_MAIN(ComboInputTest)
#include "tst_comboinput.moc"
