#pragma once
// The religion browser: the deities of Quellmar and what is known of them.

#include "core/form.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace qg {

// The browser's controls that code reaches, bound while the browser is open.
struct ReligionView : FormView {
    ControlRef<QComboBox> cmbDieties{this, "cmbDieties"};
    ControlRef<QPlainTextEdit> txtDietyInfo{this, "txtDietyInfo"};
};

// The controls by name: the design rows refer to them, and so does code that finds them on the open
// window.
inline constexpr ReligionView frmReligion;

class ReligionForm : public Form {
    Q_OBJECT
public:
    ReligionForm();
    static const WindowDesign& formDesign();

protected:
    void connectHandlers() override;
    void Form_Load() override;

private:
    void cmbDieties_Click();

    ReligionView ui;
};

} // namespace qg
