#include "app/splashform.h"

#include "app/catalogue.h"
#include "app/version.h"
#include "core/controls.h"
#include "core/platform.h"
#include "core/windows.h"

#include <QKeyEvent>

namespace qg {

namespace {

constexpr FontDesign Arial8{"Arial", 8.25};
constexpr FontDesign Arial12Bold{"Arial", 12, true};
constexpr FontDesign Arial15Bold{"Arial", 15.75, true};
constexpr FontDesign Arial18Bold{"Arial", 18, true};

using enum ControlKind;
using namespace Style;

// Every control but the frame sits inside Frame1.
constexpr ControlDesign controls[] = {
    {"Frame1", Frame, "", 150, 60, 9585, 4275, 0},
    {"imgLogo", Image, ":/splash.jpg", 0, 75, 5415, 3345, NoTab, "Frame1", {}, Stretch},
    {"lblLicenseTo", Label, "LicenseTo", 2400, 240, 6855, 255, 1, "Frame1", Arial8, AlignRight},
    {"lblQuelWebsite", Label, "Quellmar Website: www.quellmar.net", 150, 3660, 5130, 285, 2, "Frame1",
     Arial12Bold, AutoSize},
    {"lblCompany", Label, "Company", 6960, 3240, 2415, 255, 3, "Frame1", Arial8},
    {"lblCopyright", Label, "Copyright", 6960, 3000, 2415, 255, 4, "Frame1", Arial8},
    {"lblVersion", Label, "Version: ALPHA 0.10A", 6855, 2700, 2550, 285, 5, "Frame1", Arial12Bold,
     AlignRight | AutoSize},
    {"lblPlatform", Label, "Platform", 8160, 2340, 1275, 360, 6, "Frame1", Arial15Bold,
     AlignRight | AutoSize},
    {"lblQuelGenName", Label, "Quellmar Character", 6000, 600, 3420, 435, 7, "Frame1", Arial18Bold, AutoSize},
    {"lblProductName", Label, "Generator", 6720, 1080, 1710, 435, 8, "Frame1", Arial18Bold, AutoSize},
};

constexpr WindowDesign windowDesign{"frmSplash",
                                    "",
                                    WindowKind::TopLevel,
                                    Border::FixedDialog,
                                    OpenState::Normal,
                                    StartPosition::CenterScreen,
                                    9930,
                                    4470,
                                    controls};

} // namespace

SplashForm::SplashForm() : Form(windowDesign) {}

const WindowDesign& SplashForm::formDesign() {
    return windowDesign;
}

void SplashForm::connectHandlers() {
    on<qg::Frame>("Frame1", &qg::Frame::clicked, "Frame1_Click", [this] { Frame1_Click(); });
    on<qg::Image>("imgLogo", &qg::Image::clicked, "imgLogo_Click", [this] { imgLogo_Click(); });
}

void SplashForm::Form_Load() {
    setText("lblVersion", QStringLiteral("Version %1.%2.%3")
                              .arg(build::VersionMajor)
                              .arg(build::VersionMinor)
                              .arg(build::VersionTweak));
    setText("lblProductName", appTitle());
    for (const char* name : {"lblVersion", "lblProductName"})
        if (QWidget* label = control(name))
            label->resize(label->sizeHint());
}

// Only keys that yield a character dismiss; Shift, arrows and function keys do not.
void SplashForm::Form_KeyPress(QKeyEvent* event) {
    if (!event->text().isEmpty())
        dismiss();
}

void SplashForm::dismiss() {
    if (!isLoaded())
        return;
    close();
    windows().show(MainWindowName);
}

} // namespace qg
