#pragma once
// The religion browser: the deities of Quellmar and what is known of them.

#include "core/form.h"

namespace qg {

// The browser's controls that code reads, writes or binds.
namespace frmReligion {
constexpr Control<QComboBox> cmbDieties{"cmbDieties"};
constexpr Control<QPlainTextEdit> txtDietyInfo{"txtDietyInfo"};
} // namespace frmReligion

// The browser's controls as its code reaches them, while the browser is open.
struct ReligionView {
    QComboBox* cmbDieties = nullptr;
    QPlainTextEdit* txtDietyInfo = nullptr;
};

class ReligionForm : public Form {
    Q_OBJECT
public:
    ReligionForm();
    static const WindowDesign& formDesign();

protected:
    void bindView() override;
    void connectHandlers() override;
    void Form_Load() override;

private:
    void cmbDieties_Click();

    ReligionView ui;
};

} // namespace qg
