// The about box: the credits' shape, the frame sequence, EXIT, activation and the fresh instance.
#include "app/aboutform.h"
#include "core/controls.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <cmath>

using namespace qg;
using namespace qg::test;
using qg::frmAbout;

namespace {

constexpr QSize InnerBox(5175 / 15, 2535 / 15);

QStringList creditLines() {
    QStringList lines = AboutForm::credits().split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the final line ending
    return lines;
}

AboutForm& openAbout(test::Program& p, std::uint32_t ticks = 1000) {
    p.clock.ticks = ticks;
    auto& about = p.windows().show<AboutForm>("frmAbout");
    test::settle(); // the activation arrives from the window system
    return about;
}

// Runs the box's next pass, as its timer does when it fires. Returns whether it drew a frame, which
// moves the credits.
bool runPass(AboutForm& about) {
    const QPointer<AboutForm> alive = &about;
    const int top = about.textRect().Top;
    return test::fireTimer(about) && alive && about.textRect().Top != top;
}

// Advances the clock by one frame interval and runs a pass.
bool nextFrame(test::Program& p, AboutForm& about) {
    p.clock.ticks += 41;
    return runPass(about);
}

// Rolls the credits a frame at a time until `reached` holds, for at most one pass of the design
// (inner height + measured height + 1 frames) and a few frames more. False when it never does, so a
// fault fails within a pass instead of rolling on until the test run's timeout.
template <class Reached> bool rollUntil(test::Program& p, AboutForm& about, Reached reached) {
    const int pass = InnerBox.height() + about.textHeight() + 1;
    for (int frame = 0; frame < pass + 5; ++frame) {
        if (reached())
            return true;
        if (!nextFrame(p, about))
            return false;
    }
    return reached();
}

// The line pitch as drawn: how far apart two lines of the same text land, found from their pixels.
int drawnPitch(const QFont& font) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        textLayout().drawText(painter, QRect(0, 0, 200, 200), QStringLiteral("H\r\nH\r\n"));
    }
    QList<int> tops; // the first row of each H
    bool inGlyph = false;
    for (int y = 0; y < image.height(); ++y) {
        bool lit = false;
        for (int x = 0; x < image.width() && !lit; ++x)
            lit = image.pixelColor(x, y) != QColor(Qt::black);
        if (lit && !inGlyph)
            tops << y;
        inGlyph = lit;
    }
    return tops.size() == 2 ? tops[1] - tops[0] : -1;
}

// Opens the about box with its credits in the given face; the run starts on activation, in that face.
AboutForm& openAboutIn(test::Program& p, const QString& family) {
    p.clock.ticks = 1000;
    auto& about = p.windows().show<AboutForm>("frmAbout");
    auto* box = control(about, frmAbout.picScroll);
    QFont face = box->font();
    face.setFamily(family);
    box->setFont(face);
    test::settle();
    return about;
}

QColor textColour(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

bool anyPixelNot(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return true;
    return false;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void creditsHaveTheirShape();
    void creditsMeasureTwentySixLines();
    void windowLooksAsDesigned();
    void firstFrameComesAtOnceBelowTheBox_data();
    void firstFrameComesAtOnceBelowTheBox();
    void framesNeedMoreThanFortyMilliseconds_data();
    void framesNeedMoreThanFortyMilliseconds();
    void textMovesOnePixelPerFrameAndRestarts();
    void exitColourFollowsThePointer_data();
    void exitColourFollowsThePointer();
    void exitBeepsOnceAndCloses();
    void closingOtherwiseStopsWithoutBeep();
    void measuringFailureWarnsAndCloses();
    void activationFromTheProgramRestarts();
    void activationFromAnotherProgramDoesNot();
    void activationAfterOurActiveWindowClosedRestarts_data();
    void activationAfterOurActiveWindowClosedRestarts();
    void wrappedCreditsAreDrawnToTheirLastLine();
    void closingTheMainWindowLeavesItScrolling();
    void escapeClosesItAsTheCloseCommandDoes();
    void aReaderCanPressExit();
    void aReaderGetsTheWholeCredits();
    void aReaderGetsAnyPartOfTheCredits_data();
    void aReaderGetsAnyPartOfTheCredits();
    void restartHeightGoesByTheDrawnPitch();
    void lastLineHasJustLeftAtTheRestart();
    void creditsAreDrawnAtTheScreensDensity();
};

void TestAbout::creditsHaveTheirShape() {
    const QString& credits = AboutForm::credits();
    QCOMPARE(credits.size(), 699);
    QVERIFY(credits.endsWith(QStringLiteral("\r\n")));
    // Every CR starts a line ending and every LF ends one.
    QCOMPARE(credits.count(u'\r'), 26);
    QCOMPARE(credits.count(u'\n'), 26);
    QCOMPARE(credits.count(QStringLiteral("\r\n")), 26);

    const QStringList lines = creditLines();
    QCOMPARE(lines.size(), 26);
    qsizetype longest = 0;
    QList<int> blank;
    for (int i = 0; i < lines.size(); ++i) {
        longest = std::max(longest, lines[i].size());
        if (lines[i].isEmpty())
            blank << i + 1;
    }
    QCOMPARE(longest, qsizetype(42));
    QCOMPARE(blank, (QList<int>{3, 6, 18, 19, 26}));
}

void TestAbout::creditsMeasureTwentySixLines() {
    test::Program p;
    AboutForm& about = openAbout(p);
    const QFont font = control(about, frmAbout.picScroll)->font();
    QRect all(0, 0, 0, 0), one(0, 0, 0, 0), widest(0, 0, 0, 0);
    QVERIFY(textLayout().measureText(font, AboutForm::credits(), all));
    QVERIFY(textLayout().measureText(font, QStringLiteral("X\r\n"), one));
    QString longest;
    for (const QString& line : creditLines())
        if (line.size() > longest.size())
            longest = line;
    QVERIFY(textLayout().measureText(font, longest, widest));
    QVERIFY(one.height() > 0);
    QCOMPARE(all.height(), 26 * one.height());
    QVERIFY(all.width() >= widest.width());
    QCOMPARE(about.textHeight(), all.height());
}

void TestAbout::windowLooksAsDesigned() {
    test::Program p;
    AboutForm& about = openAbout(p);
    QWidget* window = about.window();
    QVERIFY(window->isWindow());
    QVERIFY(!about.subWindow());
    QCOMPARE(window->windowTitle(), QStringLiteral("ABOUT ZEPT"));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(about.surface()->size(), QSize(5985 / 15, 4185 / 15));
    QCOMPARE(about.surface()->minimumSize(), about.surface()->maximumSize());
    QCOMPARE(about.surface()->palette().color(QPalette::Window), QColor(Qt::black));

    auto* heading = control(about, frmAbout.Label1);
    QCOMPARE(heading->text(), QStringLiteral("Marrowick"));
    QCOMPARE(textColour(heading), QColor(Qt::red));
    QCOMPARE(heading->font().pointSizeF(), 18.0);
    QVERIFY(heading->font().bold() && heading->font().italic());
    QVERIFY(!heading->autoFillBackground());

    auto* exit = control(about, frmAbout.lblExit);
    QCOMPARE(exit->text(), QStringLiteral("EXIT"));
    QCOMPARE(textColour(exit), QColor(Qt::yellow));
    QCOMPARE(exit->font().pointSizeF(), 9.75);
    QVERIFY(exit->font().bold() && !exit->font().italic());

    // The load step turns the box's text yellow and 14 pt, in the design face and weight.
    auto* box = control(about, frmAbout.picScroll);
    QCOMPARE(box->foreColour(), QColor(Qt::yellow));
    QCOMPARE(box->backColour(), QColor(Qt::black));
    QCOMPARE(box->font().pointSizeF(), 14.0);
    QCOMPARE(box->font().family(), about.surface()->font().family());
    QVERIFY(!box->font().bold());
    QCOMPARE(box->canvas().size(), InnerBox);
}

void TestAbout::firstFrameComesAtOnceBelowTheBox_data() {
    QTest::addColumn<std::uint32_t>("ticks");
    QTest::newRow("clock at zero") << std::uint32_t(0);
    QTest::newRow("clock running") << std::uint32_t(123456);
    QTest::newRow("clock about to wrap") << std::uint32_t(0xFFFFFFFFu);
}

void TestAbout::firstFrameComesAtOnceBelowTheBox() {
    QFETCH(std::uint32_t, ticks);
    test::Program p;
    AboutForm& about = openAbout(p, ticks);
    QVERIFY(about.isScrolling());
    // Drawn at the inner height, then moved up one pixel.
    const int h = about.textHeight();
    QVERIFY(h > 0);
    QCOMPARE(about.textRect().Left, 0);
    QCOMPARE(about.textRect().Right, InnerBox.width());
    QCOMPARE(about.textRect().Top, InnerBox.height() - 1);
    QCOMPARE(about.textRect().Bottom, InnerBox.height() - 1 + h);
    QVERIFY(!anyPixelNot(control(about, frmAbout.picScroll)->canvas(), Qt::black));
    // Nothing more until the next frame is due.
    QVERIFY(!runPass(about));
    QCOMPARE(about.nextPassDelay(), 41);
}

void TestAbout::framesNeedMoreThanFortyMilliseconds_data() {
    QTest::addColumn<std::uint32_t>("last");
    QTest::addColumn<std::uint32_t>("now");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("same tick") << 1000u << 1000u << false;
    QTest::newRow("40 ms") << 1000u << 1040u << false;
    QTest::newRow("41 ms") << 1000u << 1041u << true;
    QTest::newRow("much later") << 1000u << 900000u << true;
    QTest::newRow("40 ms across the wrap") << 0xFFFFFFF0u << 0x18u << false;
    QTest::newRow("41 ms across the wrap") << 0xFFFFFFF0u << 0x19u << true;
    QTest::newRow("41 ms up to zero") << 0xFFFFFFD7u << 0u << true;
}

void TestAbout::framesNeedMoreThanFortyMilliseconds() {
    QFETCH(std::uint32_t, last);
    QFETCH(std::uint32_t, now);
    QFETCH(bool, drawn);
    test::Program p;
    AboutForm& about = openAbout(p, last);
    const int top = about.textRect().Top;
    p.clock.ticks = now;
    QCOMPARE(runPass(about), drawn);
    QCOMPARE(about.textRect().Top, drawn ? top - 1 : top);
    // The next pass is armed for the moment the rule can be met, not sooner.
    QCOMPARE(about.nextPassDelay(), drawn ? 41 : 41 - int(now - last));
}

void TestAbout::textMovesOnePixelPerFrameAndRestarts() {
    test::Program p;
    AboutForm& about = openAbout(p);
    const int h = about.textHeight();
    const int inner = InnerBox.height();
    int frames = 1; // the first one came at once
    int lowest = about.textRect().Top;
    bool seenText = false;
    while (true) {
        const int top = about.textRect().Top;
        QVERIFY(nextFrame(p, about));
        ++frames;
        if (frames == 30)
            seenText = anyPixelNot(control(about, frmAbout.picScroll)->canvas(), Qt::black);
        if (about.textRect().Top == inner)
            break;
        QCOMPARE(about.textRect().Top, top - 1);
        QCOMPARE(about.textRect().Bottom - about.textRect().Top, h);
        lowest = std::min(lowest, about.textRect().Top);
        QVERIFY2(frames <= inner + h + 1, "the credits did not start again within one pass");
    }
    // A full pass takes inner height + text height + 1 frames, down to Top = -h.
    QCOMPARE(frames, inner + h + 1);
    QCOMPARE(lowest, -h);
    QCOMPARE(about.textRect().Bottom, inner + h);
    QVERIFY2(seenText, "the first lines are on view after 30 frames");
}

void TestAbout::exitColourFollowsThePointer_data() {
    QTest::addColumn<QStringList>("path"); // controls the pointer moves over; "" is the bare window
    QTest::addColumn<QColor>("colour");
    QTest::newRow("onto EXIT") << QStringList{"lblExit"} << QColor(Qt::red);
    QTest::newRow("EXIT then window") << QStringList{"lblExit", ""} << QColor(Qt::yellow);
    QTest::newRow("EXIT then scroll box") << QStringList{"lblExit", "picScroll"} << QColor(Qt::red);
    QTest::newRow("EXIT then heading") << QStringList{"lblExit", "Label1"} << QColor(Qt::red);
    QTest::newRow("back onto EXIT") << QStringList{"lblExit", "", "lblExit"} << QColor(Qt::red);
}

void TestAbout::exitColourFollowsThePointer() {
    QFETCH(QStringList, path);
    QFETCH(QColor, colour);
    test::Program p;
    AboutForm& about = openAbout(p);
    for (const QString& name : path) {
        if (name.isEmpty())
            QTest::mouseMove(about.surface(), QPoint(4, about.surface()->height() - 4));
        else
            QTest::mouseMove(control(about, qPrintable(name)), QPoint(2, 2));
        test::settle();
    }
    QCOMPARE(textColour(control(about, frmAbout.lblExit)), colour);
    QCOMPARE(p.prompts.beeps, 0);
}

void TestAbout::exitBeepsOnceAndCloses() {
    test::Program p;
    QPointer<AboutForm> about = &openAbout(p);
    for (int i = 0; i < 5; ++i)
        nextFrame(p, *about);
    QTest::mouseClick(control(*about, frmAbout.lblExit), Qt::LeftButton);
    QCOMPARE(p.prompts.beeps, 1);
    test::settle();
    QVERIFY(!about); // released
    QVERIFY(!p.windows().find("frmAbout"));
    QCOMPARE(p.prompts.beeps, 1);
    QVERIFY(p.prompts.messages.isEmpty());

    // The next opening is a new instance, with the text from the bottom again.
    AboutForm& again = openAbout(p);
    QVERIFY(!again.stopRequested());
    QVERIFY(again.isScrolling());
    QCOMPARE(again.textRect().Top, InnerBox.height() - 1);
}

void TestAbout::closingOtherwiseStopsWithoutBeep() {
    test::Program p;
    QPointer<AboutForm> about = &openAbout(p);
    nextFrame(p, *about);
    about->window()->close();
    QVERIFY(about->stopRequested());
    test::settle();
    QVERIFY(!about);
    QVERIFY(!p.windows().find("frmAbout"));
    QCOMPARE(p.prompts.beeps, 0);
    QVERIFY(p.endCount > 0); // it was the only window
}

void TestAbout::measuringFailureWarnsAndCloses() {
    test::Program p;
    p.textLayout.failMeasuring = true;
    QPointer<AboutForm> about = &p.windows().show<AboutForm>("frmAbout");
    test::settle();
    QCOMPARE(p.prompts.messages.size(), 1);
    QCOMPARE(p.prompts.messages[0].text, QStringLiteral("Error scrolling text"));
    QCOMPARE(p.prompts.messages[0].caption, QStringLiteral("quelGen"));
    QCOMPARE(p.prompts.messages[0].icon, Prompts::Icon::Warning);
    QVERIFY(!about);
    QVERIFY(!p.windows().isLoaded("frmAbout"));
    QCOMPARE(p.prompts.beeps, 0);
}

void TestAbout::activationFromTheProgramRestarts() {
    test::Program p;
    QWidget* main = p.windows().show("mdiQuellmarMain").window();
    AboutForm& about = openAbout(p);
    QVERIFY(about.window()->isActiveWindow());
    for (int i = 0; i < 10; ++i)
        nextFrame(p, about);
    QCOMPARE(about.textRect().Top, InnerBox.height() - 11);

    main->activateWindow();
    test::settle();
    QVERIFY(main->isActiveWindow());
    QCOMPARE(about.textRect().Top, InnerBox.height() - 11); // still rolling while in the background
    QVERIFY(nextFrame(p, about));

    about.window()->activateWindow();
    test::settle();
    QVERIFY(about.window()->isActiveWindow());
    QVERIFY(about.isScrolling());
    QCOMPARE(about.textRect().Top, InnerBox.height() - 1);
}

void TestAbout::activationFromAnotherProgramDoesNot() {
    test::Program p;
    QWidget* main = p.windows().show("mdiQuellmarMain").window();
    AboutForm& about = openAbout(p);
    for (int i = 0; i < 10; ++i)
        nextFrame(p, about);
    main->activateWindow();
    test::settle();
    // What Qt reports when another program takes the focus.
    emit qGuiApp->focusWindowChanged(nullptr);

    about.window()->activateWindow();
    test::settle();
    QVERIFY(about.window()->isActiveWindow());
    QCOMPARE(about.textRect().Top, InnerBox.height() - 11);
    QVERIFY(nextFrame(p, about));
    QCOMPARE(about.textRect().Top, InnerBox.height() - 12);
}

void TestAbout::activationAfterOurActiveWindowClosedRestarts_data() {
    QTest::addColumn<QString>("closed");
    QTest::addColumn<bool>("focusReportedLost"); // the window system reports no focus in between
    QTest::newRow("main window") << "mdiQuellmarMain" << false;
    QTest::newRow("main window, focus lost in between") << "mdiQuellmarMain" << true;
    QTest::newRow("colour map") << "frmColorMap" << false;
    QTest::newRow("colour map, focus lost in between") << "frmColorMap" << true;
}

void TestAbout::activationAfterOurActiveWindowClosedRestarts() {
    QFETCH(QString, closed);
    QFETCH(bool, focusReportedLost);
    test::Program p;
    p.windows().show("mdiQuellmarMain");
    AboutForm& about = openAbout(p);
    for (int i = 0; i < 10; ++i)
        nextFrame(p, about);
    Form& other = p.windows().show(closed);
    test::settle();
    QVERIFY(other.window()->isActiveWindow());
    QVERIFY(nextFrame(p, about));
    QCOMPARE(about.textRect().Top, InnerBox.height() - 12);

    other.close();
    test::settle();
    if (focusReportedLost)
        emit qGuiApp->focusWindowChanged(nullptr);
    // The window manager hands the focus to the about box.
    about.window()->activateWindow();
    test::settle();
    QVERIFY(about.window()->isActiveWindow());
    QVERIFY(about.isScrolling());
    QCOMPARE(about.textRect().Top, InnerBox.height() - 1);
}

// With the last fallback face two lines are wider than the box and wrap; the block drawn is then
// taller than the measured height, and its last lines (the two web addresses) must still appear.
void TestAbout::wrappedCreditsAreDrawnToTheirLastLine() {
    test::Program p;
    p.clock.ticks = 1000;
    auto& about = p.windows().show<AboutForm>("frmAbout");
    auto* box = control(about, frmAbout.picScroll);
    QFont face = box->font();
    face.setFamily(QStringLiteral("DejaVu Sans"));
    box->setFont(face);
    QVERIFY(!about.isScrolling()); // the run starts with the activation, in this face
    test::settle();
    QVERIFY(about.isScrolling());
    QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("DejaVu Sans"));

    // Where each line lands once long lines wrap at the box's width.
    const QFontMetrics metrics(box->font());
    const int spacing = drawnPitch(box->font());
    QVERIFY(spacing > 0);
    const QStringList lines = creditLines();
    QList<int> firstRow;
    int rows = 0;
    for (const QString& line : lines) {
        firstRow << rows;
        const QRect r = metrics.boundingRect(QRect(0, 0, InnerBox.width(), 10000),
                                             Qt::AlignHCenter | Qt::TextWordWrap, line);
        rows += line.isEmpty() ? 1 : std::max(1, (r.height() + spacing / 2) / spacing);
    }
    QVERIFY2(rows > lines.size(), "some line wraps in this face");
    const int first = lines.indexOf(QStringLiteral("http://www.quellmar.net/"));
    const int second = lines.indexOf(QStringLiteral("http://www.quellmar.net/marrowick/"));
    QVERIFY(first > 0 && second == first + 1);
    QVERIFY2(firstRow[second] + 1 > lines.size(), "the last address lies below the measured height");
    // The restart still goes by the height measured without wrapping, at the pitch lines are drawn.
    QCOMPARE(about.textHeight(), int(lines.size()) * spacing);

    // Roll until both addresses sit inside the box, just above its bottom edge.
    const int blockBottom = (firstRow[second] + 1) * spacing;
    const int top = InnerBox.height() - 2 - blockBottom;
    QVERIFY(top > -about.textHeight());
    QVERIFY2(rollUntil(p, about, [&] { return about.textRect().Top + 1 <= top; }),
             "the credits did not roll both addresses into the box within one pass");
    QCOMPARE(about.textRect().Top + 1, top); // the frame on view was drawn one pixel lower

    const QImage& canvas = control(about, frmAbout.picScroll)->canvas();
    for (int line : {first, second}) {
        const QImage band = canvas.copy(0, top + firstRow[line] * spacing, canvas.width(), spacing);
        QVERIFY2(anyPixelNot(band, Qt::black), qPrintable(lines[line]));
    }
}

void TestAbout::closingTheMainWindowLeavesItScrolling() {
    test::Program p;
    Form& main = p.windows().show("mdiQuellmarMain");
    AboutForm& about = openAbout(p);
    main.close();
    test::settle();
    QVERIFY(!main.isLoaded());
    QVERIFY(about.isLoaded());
    QVERIFY(about.isScrolling());
    QVERIFY(nextFrame(p, about));
    QCOMPARE(p.endCount, 0);
}

void TestAbout::escapeClosesItAsTheCloseCommandDoes() {
    test::Program p;
    QPointer<AboutForm> about = &openAbout(p);
    nextFrame(p, *about);
    QTest::keyClick(control(*about, frmAbout.picScroll), Qt::Key_Escape);
    QVERIFY(about->stopRequested());
    QVERIFY(!about->isLoaded()); // closed at once, as by the close command
    test::settle();
    QVERIFY(!about);
    QVERIFY(!p.windows().find("frmAbout"));
    QCOMPARE(p.prompts.beeps, 0);
    QVERIFY(p.prompts.messages.isEmpty());
}

// EXIT stays a label, and a screen reader can press it: a beep, then the box closes.
void TestAbout::aReaderCanPressExit() {
    test::Program p;
    QPointer<AboutForm> about = &openAbout(p);
    QAccessibleInterface* exit = QAccessible::queryAccessibleInterface(control(*about, frmAbout.lblExit));
    QVERIFY(exit);
    QCOMPARE(exit->role(), QAccessible::StaticText);
    QCOMPARE(exit->text(QAccessible::Name), QStringLiteral("EXIT"));
    QAccessibleActionInterface* actions = exit->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(p.prompts.beeps, 1);
    test::settle();
    QVERIFY(!about);
    QCOMPARE(p.prompts.beeps, 1);
}

// The credits box is read as the credits, all 25 lines that carry text, whatever frame is on view.
void TestAbout::aReaderGetsTheWholeCredits() {
    test::Program p;
    AboutForm& about = openAbout(p);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(control(about, frmAbout.picScroll));
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::StaticText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Credits"));
    QAccessibleTextInterface* text = box->textInterface();
    QVERIFY(text);
    const QString before = text->text(0, text->characterCount());
    for (int i = 0; i < 50; ++i)
        nextFrame(p, about);
    QCOMPARE(text->text(0, text->characterCount()), before);
    const QStringList lines = before.split(u'\n');
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines.first(), QStringLiteral("Zept Scroller Module"));
    QCOMPARE(lines.last(), QStringLiteral("http://www.quellmar.net/marrowick/"));
    QVERIFY(!before.contains(u'\r'));
    QCOMPARE(box->text(QAccessible::Description), before);
}

// A reader asks for a range of characters, by their start and end; -1 is the end of the text.
void TestAbout::aReaderGetsAnyPartOfTheCredits_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("part");
    QTest::newRow("a line from the middle") << 65 << 81 << "Zept Text Engine";
    QTest::newRow("characters 100 to 120") << 100 << 120 << "ld 17\n\nZept rolls th";
    QTest::newRow("the last line") << 637 << 671 << "http://www.quellmar.net/marrowick/";
    QTest::newRow("up to the end, asked as -1") << 661 << -1 << "marrowick/";
    QTest::newRow("past the end") << 661 << 700 << "marrowick/";
    QTest::newRow("nothing, at the end") << 671 << 671 << "";
}

void TestAbout::aReaderGetsAnyPartOfTheCredits() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, part);
    test::Program p;
    AboutForm& about = openAbout(p);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(control(about, frmAbout.picScroll));
    QAccessibleTextInterface* text = box ? box->textInterface() : nullptr;
    QVERIFY(text);
    // 699 characters less the 26 CRs and the blank last line with its ending.
    QCOMPARE(text->characterCount(), 671);
    QCOMPARE(text->text(start, end), part);
}

// In DejaVu Sans at 14 pt (19 px) lines are drawn 23 px apart: 26 of them are 598 px.
void TestAbout::restartHeightGoesByTheDrawnPitch() {
    test::Program p;
    AboutForm& about = openAboutIn(p, QStringLiteral("DejaVu Sans"));
    auto* box = control(about, frmAbout.picScroll);
    QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(box->font()).pixelSize(), 19);
    QCOMPARE(drawnPitch(box->font()), 23);
    QCOMPARE(about.textHeight(), 598);
}

// In a face whose lines all fit the box, the text starts again once its last line has just left.
void TestAbout::lastLineHasJustLeftAtTheRestart() {
    test::Program p;
    AboutForm& about = openAboutIn(p, QStringLiteral("Liberation Sans"));
    auto* box = control(about, frmAbout.picScroll);
    QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("Liberation Sans"));
    const int pitch = drawnPitch(box->font());
    QCOMPARE(about.textHeight(), 26 * pitch);
    // Frames after the last one that showed any text, up to the restart; the 26th line is blank.
    int blankFrames = 0;
    const bool restarted = rollUntil(p, about, [&] {
        if (about.textRect().Top == InnerBox.height())
            return true;
        blankFrames = anyPixelNot(box->canvas(), Qt::black) ? 0 : blankFrames + 1;
        return false;
    });
    QVERIFY2(restarted, "the credits did not start again from the bottom within one pass");
    QVERIFY2(blankFrames > 0 && blankFrames <= 2 * pitch, qPrintable(QString::number(blankFrames)));
}

// At a scale factor the credits are drawn at the screen's density, not drawn small and blown up;
// positions and the one-pixel step stay in the program's own pixels. Run with QT_SCALE_FACTOR set.
void TestAbout::creditsAreDrawnAtTheScreensDensity() {
    test::Program p;
    AboutForm& about = openAbout(p);
    auto* box = control(about, frmAbout.picScroll);
    const qreal ratio = box->devicePixelRatioF();
    if (ratio == 1.0)
        QSKIP("needs QT_SCALE_FACTOR above 1");
    QCOMPARE(box->canvas().devicePixelRatio(), ratio);
    QCOMPARE(box->canvas().size(), (QSizeF(InnerBox) * ratio).toSize());
    QCOMPARE(about.textRect().Top, InnerBox.height() - 1);
    for (int i = 0; i < 60; ++i)
        QVERIFY(nextFrame(p, about));
    QCOMPARE(about.textRect().Top, InnerBox.height() - 61);
    // Blown up, the screen pixels of one program pixel all have the same colour; drawn sharp, edges
    // of letters fall inside program pixels. Only whole ratios have program pixels to look into.
    if (ratio != std::floor(ratio))
        return;
    const QImage canvas = box->canvas();
    const int step = int(ratio);
    int split = 0;
    for (int y = 0; y + step <= canvas.height(); y += step)
        for (int x = 0; x + step <= canvas.width(); x += step) {
            const QRgb first = canvas.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < step && uniform; ++dy)
                for (int dx = 0; dx < step && uniform; ++dx)
                    uniform = canvas.pixel(x + dx, y + dy) == first;
            split += !uniform;
        }
    QVERIFY2(split > 50, qPrintable(QString::number(split)));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
