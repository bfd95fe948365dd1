#pragma once
// The about box with the scrolling credits.

#include "core/controls.h"
#include "core/form.h"

#include <QColor>
#include <QImage>

#include <QPointer>
#include <QWindow>
#include <cstdint>

namespace qg {

// The about box's controls that code reaches, bound while the box is open.
struct AboutView : FormView {
    ControlRef<PictureBox> picScroll{this, "picScroll"};
    ControlRef<Label> Label1{this, "Label1"}, lblExit{this, "lblExit"};
};

// The controls by name: the design rows refer to them, and so does code that finds them on the open
// box.
inline constexpr AboutView frmAbout;

class AboutForm : public Form {
    Q_OBJECT
public:
    AboutForm();
    static const WindowDesign& formDesign();

    // 26 lines, each ending in CR LF.
    static const QString& credits();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Activate() override;
    void Form_MouseMove() override;
    void connectHandlers() override;

private:
    // Where the credits are drawn, in pixels of picScroll; Right and Bottom are exclusive.
    struct TextRect {
        std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    };

    // One pass of the scrolling: ends the run once a stop is asked for, otherwise draws a frame
    // when more than 40 ms have passed since the last one.
    void scrollPass();
    void ScrollCredits();
    void drawFrame();
    void renderText(const PictureBox& pic, QSize size);
    void armNextPass();
    void armPass(int ms);
    void requestStop();
    void endRun();
    void lblExit_MouseMove();
    void lblExit_Click();

    bool blnStopScroll = false;
    TextRect rctText;
    std::int32_t lngTextHeight = 0;
    std::uint32_t lngLastFrame = 0;
    bool framed_ = false;  // the current run has drawn its first frame
    bool running_ = false; // a run is going
    bool everActivated_ = false;
    bool ended_ = false;
    // Counts the passes armed; only the latest may run, so arming anew replaces the one pending.
    std::uint32_t armedPass_ = 0;
    QImage textImage_; // the credits drawn once, placed by every frame
    QSize textSize_;
    QColor textColour_;
    // The last window of ours that had the focus, and whether the focus has since gone to another
    // program.
    QPointer<QWindow> lastFocus_;
    bool focusOutside_ = false;
    AboutView ui;
};

} // namespace qg
