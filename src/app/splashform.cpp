/*
 * Shows the start-up picture with the program's version and title, then gives way to the main
 * window. The design rows hold provisional texts, of which Form_Load replaces the version and the
 * product name once the controls are bound. A click on the frame or the picture and a character
 * key all end in dismiss(), which closes this window and then asks for the main one by name. That
 * request is a signal, so the splash itself never creates another window.
 */
#include "app/splashform.h"

#include "app/catalogue.h"
#include "app/version.h"
#include "core/controls.h"
#include "core/platform.h"

#include <QKeyEvent>

namespace qg {

namespace {

// The design rows below share these fonts; the number is the size and a third value of true makes
// the face bold.
constexpr FontDesign Arial8{"Arial", 8.25};
constexpr FontDesign Arial12Bold{"Arial", 12, true};
constexpr FontDesign Arial15Bold{"Arial", 15.75, true};
constexpr FontDesign Arial18Bold{"Arial", 18, true};

// Every control but the frame sits inside Frame1.
// clang-format off
constexpr ControlDesign Controls[] = {
    //     name                      caption                               Left   Top  Width Height Tab
    frame( frmSplash.Frame1,         "",                                    150,   60, 9585, 4275, 0),
    image( frmSplash.imgLogo,        ":/splash.jpg",                          0,   75, 5415, 3345).in(frmSplash.Frame1)
        .withStyle(Style::Stretch),
    label( "lblLicenseTo",           "LicenseTo",                          2400,  240, 6855,  255, 1).in(frmSplash.Frame1)
        .withFont(Arial8).withStyle(Style::AlignRight),
    label( "lblQuelWebsite",         "Quellmar Website: www.quellmar.net",  150, 3660, 5130,  285, 2).in(frmSplash.Frame1)
        .withFont(Arial12Bold).withStyle(Style::AutoSize),
    label( "lblCompany",             "Company",                            6960, 3240, 2415,  255, 3).in(frmSplash.Frame1)
        .withFont(Arial8),
    label( "lblCopyright",           "Copyright",                          6960, 3000, 2415,  255, 4).in(frmSplash.Frame1)
        .withFont(Arial8),
    label( frmSplash.lblVersion,     "Version: ALPHA 0.10A",               6855, 2700, 2550,  285, 5).in(frmSplash.Frame1)
        .withFont(Arial12Bold).withStyle(Style::AlignRight | Style::AutoSize),
    label( "lblPlatform",            "Platform",                           8160, 2340, 1275,  360, 6).in(frmSplash.Frame1)
        .withFont(Arial15Bold).withStyle(Style::AlignRight | Style::AutoSize),
    label( "lblQuelGenName",         "Quellmar Character",                 6000,  600, 3420,  435, 7).in(frmSplash.Frame1)
        .withFont(Arial18Bold).withStyle(Style::AutoSize),
    label( frmSplash.lblProductName, "Generator",                          6720, 1080, 1710,  435, 8).in(frmSplash.Frame1)
        .withFont(Arial18Bold).withStyle(Style::AutoSize),
};
// clang-format on

constexpr WindowDesign Design = topLevel("frmSplash", "", Border::FixedDialog, OpenState::Normal,
                                         StartPosition::CenterScreen, 9930, 4470, {.controls = Controls});

} // namespace

// The base class receives ui while that member is still unconstructed, so it may keep a reference
// to it but must not read it yet.
SplashForm::SplashForm() : Form(Design, ui) {}

const WindowDesign& SplashForm::formDesign() {
    return Design;
}

// The labels inside the frame have no click handler of their own here.
void SplashForm::connectHandlers() {
    connect(ui.Frame1, &qg::Frame::clicked, this, guarded(this, &SplashForm::Frame1_Click));
    connect(ui.imgLogo, &qg::Image::clicked, this, guarded(this, &SplashForm::imgLogo_Click));
}

// Works on bound controls, so it cannot move into the constructor.
void SplashForm::Form_Load() {
    // Numbers fill the places in order: 1, 2 and 3 would give "Version 1.2.3".
    ui.lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                               .arg(build::VersionMajor)
                               .arg(build::VersionMinor)
                               .arg(build::VersionTweak));
    ui.lblProductName->setText(appTitle());
    // Runs after both texts are set, because sizeHint() depends on the text; resizing earlier
    // would fit the labels to the design's captions.
    for (Label* label : {ui.lblVersion.get(), ui.lblProductName.get()})
        label->resize(label->sizeHint());
}

// Only keys that yield a character dismiss; Shift, arrows and function keys do not.
void SplashForm::Form_KeyPress(QKeyEvent* event) {
    // Enter and Escape dismiss as well, since Qt gives them control characters as their text.
    if (!event->text().isEmpty())
        dismiss();
}

void SplashForm::dismiss() {
    // A second key or click may arrive when the window is already closed; without this check it
    // would ask for the main window again.
    if (!isLoaded())
        return;
    // For a moment no window is open. The program survives that because setUpApplication() turns
    // off quitting on the last closed window. The signal is emitted from this object, so the form
    // has to outlive close().
    close();
    emit windowRequested(MainWindowName);
}

} // namespace qg
