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
// The shortest time between frames.
constexpr std::uint32_t FrameInterval = 41;
// What topOnView() gives while no row of the marked block is on view.
constexpr int NoneOnView = -100000;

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

const QImage& canvasOf(const AboutForm& about) {
    return control(about, frmAbout.picScroll)->canvas();
}

// Where the marked block's top stands in the credits box, or NoneOnView.
int topOnView(const AboutForm& about) {
    return MarkerTextLayout::topOnView(canvasOf(about)).value_or(NoneOnView);
}

// Whether the marked credits roll on: a frame interval later the block stands one pixel higher or,
// from below the box, has come into view at its bottom.
bool rollsOn(test::Program& p, AboutForm& about) {
    const QPointer<AboutForm> alive = &about;
    const int before = topOnView(about);
    p.clock.advance(FrameInterval);
    return alive && alive->isLoaded() &&
           topOnView(about) == (before == NoneOnView ? InnerBox.height() - 1 : before - 1);
}

// Rolls the credits on, from a frame with text on view, until the box shows that frame again.
// Returns the frames it took, or -1 when it did not within a pass far longer than any face gives.
int framesUntilRepeat(test::Program& p, const AboutForm& about) {
    const QImage& canvas = canvasOf(about);
    const QImage first = canvas.copy();
    for (int frames = 1; frames <= 3000; ++frames) {
        p.clock.advance(FrameInterval);
        if (canvas == first)
            return frames;
    }
    return -1;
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
    void textMovesOnePixelPerFrameAndRestarts_data();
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
    // The credits start again from the bottom once the measured height has left the box.
    p.clock.advance(30 * FrameInterval);
    QVERIFY2(anyPixelNot(canvasOf(about), Qt::black), "the first lines are on view after 30 frames");
    QCOMPARE(framesUntilRepeat(p, about), InnerBox.height() + all.height() + 1);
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
    MarkedProgram p;
    AboutForm& about = openAbout(p, ticks);
    // Drawn at the inner height, just below the box.
    QVERIFY(!anyPixelNot(canvasOf(about), Qt::black));
    QCOMPARE(p.clock.nextWakeDelay(), 41);
    // A pass before the next frame is due draws nothing more.
    QVERIFY(p.clock.wakeNow());
    QCOMPARE(p.clock.nextWakeDelay(), 41);
    // The second frame stands one pixel higher, across the whole width.
    p.clock.advance(FrameInterval);
    QCOMPARE(topOnView(about), InnerBox.height() - 1);
    const QImage& canvas = canvasOf(about);
    const int bottomRow = int((InnerBox.height() - 0.5) * canvas.devicePixelRatio());
    QCOMPARE(MarkerTextLayout::rowOf(canvas.pixelColor(0, bottomRow)), 0);
    QCOMPARE(MarkerTextLayout::rowOf(canvas.pixelColor(canvas.width() - 1, bottomRow)), 0);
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
    MarkedProgram p;
    // The second frame, drawn at `last`, brings the block into view.
    AboutForm& about = openAbout(p, last - FrameInterval);
    p.clock.advance(FrameInterval);
    const int top = InnerBox.height() - 1;
    QCOMPARE(topOnView(about), top);
    // The pass armed runs at `now`, as a timer that fires early or late would run it.
    p.clock.ticks = now;
    QVERIFY(p.clock.wakeNow());
    QCOMPARE(topOnView(about), drawn ? top - 1 : top);
    // The next pass is armed for the moment the rule can be met, not sooner.
    QCOMPARE(p.clock.nextWakeDelay(), drawn ? 41 : 41 - int(now - last));
}

void TestAbout::textMovesOnePixelPerFrameAndRestarts_data() {
    QTest::addColumn<int>("height"); // measured
    QTest::newRow("one row") << 1;
    QTest::newRow("shorter than the box") << 60;
    QTest::newRow("as tall as the box") << InnerBox.height();
    QTest::newRow("taller than the box") << 400;
}

// Frame k, counting the one drawn on opening as 0, is drawn with the top at inner height - k, down to
// -height, where the last row has just left; a pass is inner height + height + 1 frames.
void TestAbout::textMovesOnePixelPerFrameAndRestarts() {
    QFETCH(int, height);
    MarkedProgram p(height);
    AboutForm& about = openAbout(p);
    const int inner = InnerBox.height();
    const int pass = inner + height + 1;
    // At a fractional scale factor, rounding at the screen's pixels may put the reading a pixel off.
    const qreal ratio = canvasOf(about).devicePixelRatio();
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    for (int frame = 1; frame <= pass + 2; ++frame) {
        p.clock.advance(FrameInterval);
        const int top = inner - frame % pass;
        const bool onView = top < inner && top > -height;
        const int seen = topOnView(about);
        const bool right = seen == NoneOnView ? !onView : std::abs(seen - top) <= slack && (onView || slack);
        QVERIFY2(right,
                 qPrintable(QStringLiteral("frame %1: read %2, drawn at %3").arg(frame).arg(seen).arg(top)));
    }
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
    MarkedProgram p;
    QPointer<AboutForm> about = &openAbout(p);
    p.clock.advance(5 * FrameInterval);
    QTest::mouseClick(control(*about, frmAbout.lblExit), Qt::LeftButton);
    QCOMPARE(p.prompts.beeps, 1);
    test::settle();
    QVERIFY(!about); // released
    QVERIFY(!p.windows().find("frmAbout"));
    QCOMPARE(p.prompts.beeps, 1);
    QVERIFY(p.prompts.messages.isEmpty());

    // The next opening is a new instance, rolling the text from the bottom again.
    AboutForm& again = openAbout(p);
    QCOMPARE(topOnView(again), NoneOnView);
    QVERIFY(rollsOn(p, again));
    QVERIFY(rollsOn(p, again));
}

void TestAbout::closingOtherwiseStopsWithoutBeep() {
    test::Program p;
    QPointer<AboutForm> about = &openAbout(p);
    p.clock.advance(FrameInterval);
    about->window()->close();
    // The run stops, which releases the box.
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
    MarkedProgram p;
    QWidget* main = p.windows().show("mdiQuellmarMain").window();
    AboutForm& about = openAbout(p);
    QVERIFY(about.window()->isActiveWindow());
    p.clock.advance(10 * FrameInterval);
    QCOMPARE(topOnView(about), InnerBox.height() - 10);

    main->activateWindow();
    test::settle();
    QVERIFY(main->isActiveWindow());
    QCOMPARE(topOnView(about), InnerBox.height() - 10);
    QVERIFY(rollsOn(p, about)); // still rolling while in the background

    about.window()->activateWindow();
    test::settle();
    QVERIFY(about.window()->isActiveWindow());
    // Drawn again below the box, then rolling up from there.
    QCOMPARE(topOnView(about), NoneOnView);
    QVERIFY(rollsOn(p, about));
}

void TestAbout::activationFromAnotherProgramDoesNot() {
    MarkedProgram p;
    QWidget* main = p.windows().show("mdiQuellmarMain").window();
    AboutForm& about = openAbout(p);
    p.clock.advance(10 * FrameInterval);
    main->activateWindow();
    test::settle();
    // What Qt reports when another program takes the focus.
    emit qGuiApp->focusWindowChanged(nullptr);

    about.window()->activateWindow();
    test::settle();
    QVERIFY(about.window()->isActiveWindow());
    QCOMPARE(topOnView(about), InnerBox.height() - 10);
    QVERIFY(rollsOn(p, about));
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
    MarkedProgram p;
    p.windows().show("mdiQuellmarMain");
    AboutForm& about = openAbout(p);
    p.clock.advance(10 * FrameInterval);
    Form& other = p.windows().show(closed);
    test::settle();
    QVERIFY(other.window()->isActiveWindow());
    QVERIFY(rollsOn(p, about));
    QCOMPARE(topOnView(about), InnerBox.height() - 11);

    other.close();
    test::settle();
    if (focusReportedLost)
        emit qGuiApp->focusWindowChanged(nullptr);
    // The window manager hands the focus to the about box.
    about.window()->activateWindow();
    test::settle();
    QVERIFY(about.window()->isActiveWindow());
    QCOMPARE(topOnView(about), NoneOnView);
    QVERIFY(rollsOn(p, about));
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
    QCOMPARE(p.clock.nextWakeDelay(), -1); // the run starts with the activation, in this face
    test::settle();
    QVERIFY(p.clock.nextWakeDelay() > 0);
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
    const int measured = int(lines.size()) * spacing;

    // Roll until both addresses sit inside the box, just above its bottom edge; frame k is drawn k
    // pixels above the box's bottom edge.
    const int blockBottom = (firstRow[second] + 1) * spacing;
    const int top = InnerBox.height() - 2 - blockBottom;
    QVERIFY(top > -measured);
    p.clock.advance(std::uint32_t(InnerBox.height() - top) * FrameInterval);
    const QImage& canvas = canvasOf(about);
    for (int line : {first, second}) {
        const QImage band = canvas.copy(0, top + firstRow[line] * spacing, canvas.width(), spacing);
        QVERIFY2(anyPixelNot(band, Qt::black), qPrintable(lines[line]));
    }
    // The restart still goes by the height measured without wrapping, at the pitch lines are drawn.
    QCOMPARE(framesUntilRepeat(p, about), InnerBox.height() + measured + 1);
}

void TestAbout::closingTheMainWindowLeavesItScrolling() {
    MarkedProgram p;
    Form& main = p.windows().show("mdiQuellmarMain");
    AboutForm& about = openAbout(p);
    main.close();
    test::settle();
    QVERIFY(!main.isLoaded());
    QVERIFY(about.isLoaded());
    QVERIFY(rollsOn(p, about));
    QVERIFY(rollsOn(p, about));
    QCOMPARE(p.endCount, 0);
}

void TestAbout::escapeClosesItAsTheCloseCommandDoes() {
    test::Program p;
    QPointer<AboutForm> about = &openAbout(p);
    p.clock.advance(FrameInterval);
    QTest::keyClick(control(*about, frmAbout.picScroll), Qt::Key_Escape);
    QVERIFY(!about->isLoaded()); // closed at once, as by the close command; the stop releases it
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
    p.clock.advance(50 * FrameInterval);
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
    // The credits start again from the bottom once those 598 px have left the box.
    p.clock.advance(30 * FrameInterval);
    QVERIFY2(anyPixelNot(canvasOf(about), Qt::black), "the first lines are on view after 30 frames");
    QCOMPARE(framesUntilRepeat(p, about), InnerBox.height() + 598 + 1);
}

// In a face whose lines all fit the box, the text starts again once its last line has just left.
void TestAbout::lastLineHasJustLeftAtTheRestart() {
    test::Program p;
    AboutForm& about = openAboutIn(p, QStringLiteral("Liberation Sans"));
    auto* box = control(about, frmAbout.picScroll);
    QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("Liberation Sans"));
    const int pitch = drawnPitch(box->font());
    const int height = 26 * pitch;
    constexpr int start = 30;
    p.clock.advance(start * FrameInterval);
    QVERIFY2(anyPixelNot(box->canvas(), Qt::black), "the first lines are on view after 30 frames");
    QCOMPARE(framesUntilRepeat(p, about), InnerBox.height() + height + 1);
    // Back at frame 30. Count the frames with nothing on view up to the last frame before the one
    // drawn at -height, which is frame inner height + height; the 26th line is blank.
    int blankFrames = 0;
    for (int frame = start + 1; frame < InnerBox.height() + height; ++frame) {
        p.clock.advance(FrameInterval);
        blankFrames = anyPixelNot(box->canvas(), Qt::black) ? 0 : blankFrames + 1;
    }
    QVERIFY2(blankFrames > 0 && blankFrames <= 2 * pitch, qPrintable(QString::number(blankFrames)));
}

// At a scale factor the credits are drawn at the screen's density, not drawn small and blown up.
// Run with QT_SCALE_FACTOR set, as is textMovesOnePixelPerFrameAndRestarts, which holds positions
// and the one-pixel step to the program's own pixels.
void TestAbout::creditsAreDrawnAtTheScreensDensity() {
    test::Program p;
    AboutForm& about = openAbout(p);
    auto* box = control(about, frmAbout.picScroll);
    const qreal ratio = box->devicePixelRatioF();
    if (ratio == 1.0)
        QSKIP("needs QT_SCALE_FACTOR above 1");
    QCOMPARE(box->canvas().devicePixelRatio(), ratio);
    QCOMPARE(box->canvas().size(), (QSizeF(InnerBox) * ratio).toSize());
    p.clock.advance(60 * FrameInterval);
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
