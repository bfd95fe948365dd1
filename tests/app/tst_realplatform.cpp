// The program's own platform, not the test one: its message box as the user meets it, its dice and
// its clock's wakes.

#include "core/platform.h"
#include "d20/newd20form.h"
#include "sheetboxes.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <random>

using namespace qg;
using namespace qg::test;
using qg::frmNewD20;

namespace {

// The only place this test names the program's real dice: freshly made, so they start from their
// fixed seed.
std::unique_ptr<Dice> freshRealDice() {
    return std::make_unique<FixedSeedDice>();
}

// Puts fresh real dice and the real message boxes in place of the test ones for as long as it lives.
class RealPlatformInstalled {
public:
    RealPlatformInstalled() = default;

private:
    std::unique_ptr<Dice> dice_ = freshRealDice();
    QtPrompts prompts_;
    Installation<Dice> diceInstalled_{*dice_};
    Installation<Prompts> promptsInstalled_{prompts_};
};

constexpr std::uint32_t Seed = 20061124u;

// A draw is the top 24 bits of a 32-bit MT19937 output over 2^24.
float drawFrom(std::uint32_t output) {
    return static_cast<float>(output >> 8) / 16777216.0f;
}

QList<QMessageBox*> visibleMessageBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

// A click of the left button through the window system, where a modal window can block it.
void clickThroughWindow(QWidget* target) {
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, target->rect().center()));
}

// Polls from inside whatever event loop runs (a message box's own included) until `step` returns true
// or the deadline passes; then closes any message box still up, so nothing is left waiting on it.
// A second timer keeps watch while the step runs, since a timer does not fire again from inside its
// own handler: it closes any box that the step's input opens, and past the deadline every box.
class Poller {
public:
    explicit Poller(std::function<bool()> step) : step_(std::move(step)), deadline_(60000) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        QObject::connect(&watch_, &QTimer::timeout, [this] { watch(); });
        timer_.start(20);
        watch_.start(20);
    }
    bool finished() const { return finished_; }
    bool timedOut() const { return timedOut_; }

private:
    void poll() {
        if (finished_)
            return;
        const QList<QMessageBox*> boxes = visibleMessageBoxes();
        outer_ = boxes.isEmpty() ? nullptr : boxes.first();
        busy_ = true;
        const bool expired = deadline_.hasExpired();
        const bool done = expired || step_();
        busy_ = false;
        if (!done)
            return;
        timedOut_ = expired;
        finished_ = true;
        timer_.stop();
        watch_.stop();
        for (QMessageBox* box : visibleMessageBoxes())
            box->done(QMessageBox::Ok);
    }

    void watch() {
        const bool expired = deadline_.hasExpired();
        if (!busy_ && !expired)
            return;
        for (QMessageBox* box : visibleMessageBoxes())
            if (box != outer_ || expired)
                box->done(QMessageBox::Ok);
    }

    std::function<bool()> step_;
    QDeadlineTimer deadline_;
    QTimer timer_, watch_;
    QPointer<QMessageBox> outer_;
    bool finished_ = false, timedOut_ = false, busy_ = false;
};

} // namespace

class TestRealPlatform : public QObject {
    Q_OBJECT
private slots:
    void firstDrawsFollowMt19937ForTheFixedSeed_data();
    void firstDrawsFollowMt19937ForTheFixedSeed();
    void drawsMatchAnMt19937OfTheTestsOwn();
    void manyRollsReachEveryBaseScore();
    void messageBoxHoldsTheHandlerUntilOk_data();
    void messageBoxHoldsTheHandlerUntilOk();
    void clockWakesOnceUnlessItsReceiverIsGone();
};

// Outputs of MT19937 seeded with 20061124, from a reference implementation run apart from this
// program; each row gives the draw's index and the top 24 bits of that output.
void TestRealPlatform::firstDrawsFollowMt19937ForTheFixedSeed_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("top24");
    QTest::newRow("first") << 0 << 5986722u;
    QTest::newRow("second") << 1 << 9715977u;
    QTest::newRow("third") << 2 << 9823351u;
    QTest::newRow("fourth") << 3 << 9872040u;
    QTest::newRow("fifth") << 4 << 11051058u;
    QTest::newRow("sixth") << 5 << 7770318u;
    QTest::newRow("seventh") << 6 << 2007492u;
    QTest::newRow("eighth") << 7 << 4496557u;
    QTest::newRow("last of the first state") << 623 << 8468393u;
    QTest::newRow("first after the state is renewed") << 624 << 10153361u;
    QTest::newRow("thousandth") << 999 << 786953u;
}

void TestRealPlatform::firstDrawsFollowMt19937ForTheFixedSeed() {
    QFETCH(int, index);
    QFETCH(quint32, top24);
    const std::unique_ptr<Dice> real = freshRealDice();
    for (int i = 0; i < index; ++i)
        real->draw();
    const float got = real->draw(), want = static_cast<float>(top24) / 16777216.0f;
    // Exactly: a draw is a whole number of 2^-24 steps, and QCOMPARE would let a step or two pass.
    QVERIFY2(got == want,
             qPrintable(QStringLiteral("%1 instead of %2").arg(got, 0, 'g', 9).arg(want, 0, 'g', 9)));
}

void TestRealPlatform::drawsMatchAnMt19937OfTheTestsOwn() {
    std::mt19937 own(Seed);
    const std::unique_ptr<Dice> real = freshRealDice();
    for (int i = 0; i < 5000; ++i) {
        const float want = drawFrom(own());
        const float got = real->draw();
        if (got != want)
            QFAIL(qPrintable(QStringLiteral("draw %1 is %2 instead of %3")
                                 .arg(i)
                                 .arg(got, 0, 'g', 9)
                                 .arg(want, 0, 'g', 9)));
        QVERIFY(got >= 0.0f && got < 1.0f);
    }
}

// A base score is 8 + floor(6v) + 6u rounded: 8 to 19, the ends each once in 72 rolls of a fair
// source. Three hundred presses of ROLL! roll 1800 scores.
void TestRealPlatform::manyRollsReachEveryBaseScore() {
    Program p;
    RealPlatformInstalled real;
    auto& f = p.windows().show<NewD20Form>(QStringLiteral("frmNewD20"));
    QVERIFY(pick(f, frmNewD20.cmbRace, QStringLiteral("Brados")));
    QVERIFY(control(f, frmNewD20.cmbClass)->count() > 0);
    QVERIFY(pick(f, frmNewD20.cmbClass, control(f, frmNewD20.cmbClass)->itemText(0)));
    QSet<int> seen;
    for (int press = 0; press < 300; ++press) {
        control(f, frmNewD20.cmdRollAtt)->click();
        for (Control<QLineEdit> box : D20BaseBoxes) {
            bool number = false;
            const int score = text(f, box).toInt(&number);
            QVERIFY2(number && score >= 8 && score <= 19,
                     qPrintable(QStringLiteral("%1 shows %2").arg(QLatin1String(box.name), text(f, box))));
            seen.insert(score);
        }
    }
    QStringList missing;
    for (int score = 8; score <= 19; ++score)
        if (!seen.contains(score))
            missing << QString::number(score);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("never rolled: ") + missing.join(u' ')));
}

// ROLL! pressed on the sheet: a message from the handler itself, and an error the handler's guard
// reports. While the box is up the sheet behind it takes neither keys nor clicks; the handler's next
// step (filling in the level) comes only after OK, and not at all after the error.
void TestRealPlatform::messageBoxHoldsTheHandlerUntilOk_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("levelAfterOk");
    QTest::newRow("no class") << "Lejos"
                              << "Class Can Not be Empty"
                              << "1";
    QTest::newRow("no people, so no modifiers") << ""
                                                << "Type mismatch: \"\" is not a number."
                                                << "";
}

void TestRealPlatform::messageBoxHoldsTheHandlerUntilOk() {
    QFETCH(QString, race);
    QFETCH(QString, message);
    QFETCH(QString, levelAfterOk);
    Program p;
    RealPlatformInstalled real;
    auto& f = p.windows().show<NewD20Form>(QStringLiteral("frmNewD20"));
    if (!race.isEmpty())
        QVERIFY(pick(f, frmNewD20.cmbRace, race));
    QWidget* top = f.window();
    QVERIFY(QTest::qWaitForWindowExposed(top));
    QLineEdit* name = control<QLineEdit>(f, "txtName");
    top->activateWindow();
    name->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(name->hasFocus(), 30000);
    // Keys reach the name box while no box is up, so that their not reaching it later means something.
    QTest::keyClick(top->windowHandle(), Qt::Key_A, {});
    QCOMPARE(name->text(), QStringLiteral("a"));
    QCOMPARE(text(f, frmNewD20.txtLevel), QString());

    QStringList seen;
    const auto whileUp = [&]() -> bool {
        const QList<QMessageBox*> boxes = visibleMessageBoxes();
        if (boxes.isEmpty())
            return false;
        QMessageBox* box = boxes.first();
        seen << QStringLiteral("caption=") + box->windowTitle() << QStringLiteral("text=") + box->text()
             << QStringLiteral("modal=%1").arg(QApplication::activeModalWidget() == box);
        seen << QStringLiteral("level while up=") + text(f, frmNewD20.txtLevel);
        QTest::keyClick(top->windowHandle(), Qt::Key_B, {});
        seen << QStringLiteral("name while up=") + name->text();
        clickThroughWindow(control(f, frmNewD20.cmdRollAtt));
        seen << QStringLiteral("boxes after a second click=%1").arg(visibleMessageBoxes().size());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return true;
    };
    Poller poller(whileUp);
    clickThroughWindow(control(f, frmNewD20.cmdRollAtt));
    QTRY_VERIFY_WITH_TIMEOUT(poller.finished(), 90000);
    QVERIFY2(!poller.timedOut(), "no message box came up");
    const QStringList want{QStringLiteral("caption=quelGen"), QStringLiteral("text=") + message,
                           QStringLiteral("modal=1"),         QStringLiteral("level while up="),
                           QStringLiteral("name while up=a"), QStringLiteral("boxes after a second click=1")};
    QCOMPARE(seen, want);
    QTRY_VERIFY_WITH_TIMEOUT(visibleMessageBoxes().isEmpty(), 30000);
    settle();
    QCOMPARE(text(f, frmNewD20.txtLevel), levelAfterOk);
}

// The about box sleeps between frames on these wakes.
void TestRealPlatform::clockWakesOnceUnlessItsReceiverIsGone() {
    QtClock clock;
    auto gone = std::make_unique<QObject>();
    QObject kept;
    int goneRuns = 0, keptRuns = 0;
    const std::uint32_t armedAt = clock.tickCount();
    std::uint32_t ranAt = 0;
    clock.wake(10, gone.get(), [&goneRuns] { ++goneRuns; });
    clock.wake(20, &kept, [&] {
        ++keptRuns;
        ranAt = clock.tickCount();
    });
    gone.reset();
    QCOMPARE(keptRuns, 0); // from the event loop, not at once
    QTRY_COMPARE_WITH_TIMEOUT(keptRuns, 1, 10000);
    QVERIFY2(ranAt - armedAt >= 20, qPrintable(QString::number(ranAt - armedAt)));
    // The wake for the receiver that went was due first, and did not run.
    QCOMPARE(goneRuns, 0);
    // Once: a wake armed after it runs, and the first does not again.
    int laterRuns = 0;
    clock.wake(0, &kept, [&laterRuns] { ++laterRuns; });
    QTRY_COMPARE_WITH_TIMEOUT(laterRuns, 1, 10000);
    QCOMPARE(keptRuns, 1);
}

QTEST_MAIN(TestRealPlatform)
#include "tst_realplatform.moc"
