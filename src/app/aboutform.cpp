#include "app/aboutform.h"

#include "core/controls.h"
#include "core/platform.h"
#include "core/style.h"

#include "core/accessible.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

namespace qg {

namespace {

// clang-format off
constexpr ControlDesign Controls[] = {
    //          name                caption      Left  Top  Width Height Tab
    pictureBox( frmAbout.picScroll, "",           360,  720, 5175, 2535, 0).colours(Red, Black),
    label(      frmAbout.Label1,    "Marrowick",  120,    0, 5325,  435, 1).withFont({"MS Sans Serif", 18, true, true})
        .withStyle(Style::AutoSize | Style::Transparent).colours(Red),
    label(      frmAbout.lblExit,   "EXIT",      5160, 3720,  510,  240, 2).withFont({"MS Sans Serif", 9.75, true})
        .withStyle(Style::AutoSize | Style::Transparent).colours(Yellow),
};
// clang-format on

constexpr WindowDesign Design =
    topLevel("frmAbout", "ABOUT ZEPT", Border::FixedSingle, OpenState::Normal, StartPosition::CenterOwner,
             5985, 4185, {.controls = Controls, .backColour = Black});

// More than this many milliseconds between frames.
constexpr std::uint32_t FrameInterval = 40;

void setForeColour(QWidget* w, long colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colourFor(colour));
    w->setPalette(pal);
}

} // namespace

const QString& AboutForm::credits() {
    static const QString strCredits = QStringLiteral("Zept Scroller Module\r\n"
                                                     "Now running and installed with quelGen 1.0\r\n"
                                                     "\r\n"
                                                     "Zept Text Engine\r\n"
                                                     "Version 1.0.0, build 17\r\n"
                                                     "\r\n"
                                                     "Zept rolls the credits of a program\r\n"
                                                     "upwards through a small black box,\r\n"
                                                     "one pixel at a time, line after line,\r\n"
                                                     "so that every name can be read while\r\n"
                                                     "the rest of the program stays awake\r\n"
                                                     "and answers the mouse and the keys\r\n"
                                                     "just as it did before the box opened.\r\n"
                                                     "Later Zept may roll other texts too:\r\n"
                                                     "the opening words of a long campaign,\r\n"
                                                     "the notices on a tavern board,\r\n"
                                                     "the verses of a travelling bard.\r\n"
                                                     "\r\n"
                                                     "\r\n"
                                                     "Written and designed by\r\n"
                                                     "Marrowick\r\n"
                                                     "Letters and praise: marrowick@quellmar.net\r\n"
                                                     "More of my work can be found at\r\n"
                                                     "http://www.quellmar.net/\r\n"
                                                     "http://www.quellmar.net/marrowick/\r\n"
                                                     "\r\n");
    return strCredits;
}

const WindowDesign& AboutForm::formDesign() {
    return Design;
}

AboutForm::AboutForm() : Form(Design, ui) {
    // Activation events do not say where the focus came from; the focus changes do. The focus
    // leaves the program when it goes nowhere while the window that held it stays on screen; a
    // window of ours that closes or hides hands it on within the program.
    lastFocus_ = QGuiApplication::focusWindow();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w) {
            focusOutside_ = false;
            lastFocus_ = w;
        } else {
            focusOutside_ = lastFocus_ && lastFocus_->isVisible();
        }
    });
}

void AboutForm::connectHandlers() {
    // The window surface, the box and the heading each take their own mouse moves, so only a move
    // over the bare surface turns EXIT back to yellow.
    surface()->setMouseTracking(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.picScroll, ui.Label1, ui.lblExit})
        w->setMouseTracking(true);
    connect(ui.lblExit, &Label::mouseMoved, this, guarded(this, &AboutForm::lblExit_MouseMove));
    connect(ui.lblExit, &Label::clicked, this, guarded(this, &AboutForm::lblExit_Click));
    // A screen reader can press EXIT; Escape closes the box as the window's close command does.
    offerPress(ui.lblExit);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window());
    connect(escape, &QShortcut::activated, this, [this] { guard([this] { close(); }); });
}

void AboutForm::Form_Load() {
    PictureBox* pic = ui.picScroll;
    // The design paints the box black with red ink; the credits are drawn in yellow.
    pic->setForeColour(colourFor(Yellow));
    QFont font = pic->font();
    font.setPointSizeF(14);
    pic->setFont(font);
    // A reader gets the whole credits, not the part of them that is drawn at the moment.
    pic->setAccessibleName(QStringLiteral("Credits"));
    QString readable = credits();
    readable.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pic->setReadableText(readable.trimmed());
}

void AboutForm::Form_Activate() {
    // Coming back from another application is no activation within the program.
    const bool fromProgram = !everActivated_ || !focusOutside_;
    everActivated_ = true;
    if (fromProgram && !blnStopScroll)
        ScrollCredits();
}

void AboutForm::Form_Unload() {
    requestStop();
}

void AboutForm::Form_MouseMove() {
    setForeColour(ui.lblExit, Yellow);
}

void AboutForm::lblExit_MouseMove() {
    setForeColour(ui.lblExit, Red);
}

void AboutForm::lblExit_Click() {
    prompts().beep();
    requestStop();
}

// Starts a run from the bottom of the box; a run already going simply starts over.
void AboutForm::ScrollCredits() {
    window()->repaint();
    PictureBox* pic = ui.picScroll;
    QRect measured(0, 0, 0, 0);
    if (!textLayout().measureText(pic->font(), credits(), measured)) {
        prompts().messageBox(QStringLiteral("Error scrolling text"), appTitle(), Prompts::Icon::Warning);
        requestStop();
        return;
    }
    const QSize inner = pic->canvasSize();
    lngTextHeight = measured.height();
    rctText = {0, inner.height(), inner.width(), inner.height() + lngTextHeight};
    lngLastFrame = 0;
    framed_ = false;
    running_ = true;
    scrollPass();
}

void AboutForm::scrollPass() {
    if (blnStopScroll) {
        endRun();
        return;
    }
    if (!running_ || !isLoaded())
        return;
    // Unsigned difference: a wrap of the tick counter still gives the time elapsed.
    if (!framed_ || std::uint32_t(clock().tickCount() - lngLastFrame) > FrameInterval) {
        drawFrame();
        lngLastFrame = clock().tickCount();
        framed_ = true;
    }
    armNextPass();
}

void AboutForm::drawFrame() {
    PictureBox* pic = ui.picScroll;
    pic->clear();
    const QSize size(rctText.Right - rctText.Left, rctText.Bottom - rctText.Top);
    if (textImage_.isNull() || textSize_ != size || textColour_ != pic->foreColour() ||
        textImage_.devicePixelRatio() != pic->devicePixelRatioF())
        renderText(*pic, size);
    {
        QPainter painter(&pic->canvas());
        painter.drawImage(QPoint(rctText.Left, rctText.Top), textImage_);
    }
    --rctText.Top;
    --rctText.Bottom;
    if (rctText.Top < -lngTextHeight) {
        const int innerHeight = pic->canvasSize().height();
        rctText.Top = innerHeight;
        rctText.Bottom = innerHeight + lngTextHeight;
    }
    pic->refresh();
}

// Wrapping and drawing all 26 lines is most of a frame's cost; the text is drawn once per run into
// an image and each frame only places it. Lines wider than the box wrap, so the block runs on below
// the measured height; the image grows until it holds the whole block.
void AboutForm::renderText(const PictureBox& pic, QSize size) {
    textSize_ = size;
    textColour_ = pic.foreColour();
    int height = 2 * size.height();
    // At the screen's density, as the box's canvas is; placed in the program's own pixels.
    const qreal ratio = pic.devicePixelRatioF();
    while (true) {
        textImage_ = QImage((QSizeF(size.width(), std::max(height, 1)) * ratio).toSize(),
                            QImage::Format_ARGB32_Premultiplied);
        textImage_.setDevicePixelRatio(ratio);
        textImage_.fill(Qt::transparent);
        QPainter painter(&textImage_);
        painter.setFont(pic.font());
        painter.setPen(pic.foreColour());
        const int drawn = textLayout().drawText(painter, QRect(QPoint(0, 0), size), credits());
        if (drawn <= height)
            break;
        height = drawn;
    }
}

// Sleeps until the frame rule can next be met, rather than polling.
void AboutForm::armNextPass() {
    const std::uint32_t elapsed = clock().tickCount() - lngLastFrame;
    armPass(elapsed > FrameInterval ? 0 : int(FrameInterval + 1 - elapsed));
}

void AboutForm::armPass(int ms) {
    const std::uint32_t pass = ++armedPass_;
    clock().wake(ms, this, [this, pass] {
        if (pass == armedPass_)
            guard([this] { scrollPass(); });
    });
}

// The run ends at its next pass, outside the handler that asked.
void AboutForm::requestStop() {
    blnStopScroll = true;
    armPass(0);
}

void AboutForm::endRun() {
    ++armedPass_; // no pass after the last
    running_ = false;
    if (ended_)
        return;
    ended_ = true;
    close();
    // Each opening starts afresh with a new instance.
    emit releaseRequested();
}

} // namespace qg
