#pragma once
// The start-up window: a key or a click on the picture or its frame opens the main window.

#include "core/form.h"

namespace qg {

// The splash window's controls that code reads, writes or binds.
namespace frmSplash {
constexpr Control<Frame> Frame1{"Frame1"};
constexpr Control<Image> imgLogo{"imgLogo"};
constexpr Control<Label> lblVersion{"lblVersion"}, lblProductName{"lblProductName"};
} // namespace frmSplash

// The splash window's controls as its code reaches them, while the window is open.
struct SplashView {
    Frame* Frame1 = nullptr;
    Image* imgLogo = nullptr;
    Label *lblVersion = nullptr, *lblProductName = nullptr;
};

class SplashForm : public Form {
    Q_OBJECT
public:
    SplashForm();
    static const WindowDesign& formDesign();

protected:
    void Form_Load() override;
    void Form_KeyPress(QKeyEvent* event) override;
    void bindView() override;
    void connectHandlers() override;

private:
    void Frame1_Click() { dismiss(); }
    void imgLogo_Click() { dismiss(); }
    void dismiss();

    SplashView ui;
};

} // namespace qg
