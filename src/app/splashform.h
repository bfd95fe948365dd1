#pragma once
// The start-up window: a key or a click on the picture or its frame opens the main window.

#include "core/form.h"

namespace qg {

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
};

} // namespace qg
