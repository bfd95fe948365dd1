#pragma once
// The start-up window: a key or a click on the picture or its frame opens the main window.

#include "core/controls.h"
#include "core/form.h"

namespace qg {

// The splash window's controls that code reaches, bound while the window is open.
struct SplashView : FormView {
    ControlRef<Frame> Frame1{this, "Frame1"};
    ControlRef<Image> imgLogo{this, "imgLogo"};
    ControlRef<Label> lblVersion{this, "lblVersion"}, lblProductName{this, "lblProductName"};
};

// The controls by name: the design rows refer to them, and so does code that finds them on the open
// window.
inline constexpr SplashView frmSplash;

class SplashForm : public Form {
    Q_OBJECT
public:
    SplashForm();
    static const WindowDesign& formDesign();

protected:
    void Form_Load() override;
    void Form_KeyPress(QKeyEvent* event) override;
    void connectHandlers() override;

private:
    void Frame1_Click() { dismiss(); }
    void imgLogo_Click() { dismiss(); }
    void dismiss();

    SplashView ui;
};

} // namespace qg
