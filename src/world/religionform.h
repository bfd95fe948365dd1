#pragma once
// The religion browser: the deities of Quellmar and what is known of them.

#include "core/form.h"

namespace qg {

// The browser's controls that code reads, writes or binds.
namespace frmReligion {
constexpr Control<QComboBox> cmbDieties{"cmbDieties"};
constexpr Control<QPlainTextEdit> txtDietyInfo{"txtDietyInfo"};
} // namespace frmReligion

class ReligionForm : public Form {
    Q_OBJECT
public:
    ReligionForm();
    static const WindowDesign& formDesign();

protected:
    void Form_Load() override;
    void connectHandlers() override;

private:
    void cmbDieties_Click();
};

} // namespace qg
