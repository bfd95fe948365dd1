// Slips a typed name turns into compile errors. Built once with NAME_SLIP 0, which must compile,
// and once per slip, which must not (check_names.cmake).
#include "core/controls.h"
#include "core/form.h"
#include "core/textbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace qg::slips {

// The controls the form's code reaches.
struct SlipsView : FormView {
    ControlRef<Frame> frmBox{this, "frmBox"};
#if NAME_SLIP == 7
    ControlRef<QLineEdit> cmbRace{this, "cmbRace"}; // a combo box declared as a text box
#else
    ControlRef<QComboBox> cmbRace{this, "cmbRace"};
#endif
    ControlRef<QLineEdit> txtLevel{this, "txtLevel"};
    ControlRef<QPushButton> cmdRoll{this, "cmdRoll"};
};
constexpr SlipsView frmSlips;

constexpr ControlDesign Controls[] = {
    frame(frmSlips.frmBox, "Box", 0, 0, 3000, 2000, 0),
#if NAME_SLIP == 2
    textBox(frmSlips.cmbRace, "", 120, 240, 1500, 315, 1)
        .in(frmSlips.frmBox), // a combo box's name on a text box row
#elif NAME_SLIP == 3
    comboBox(frmSlips.cmbRace, "", 120, 240, 1500, 315, 1).in(frmSlips.txtLevel), // a text box as container
#else
    comboBox(frmSlips.cmbRace, "", 120, 240, 1500, 315, 1).in(frmSlips.frmBox),
#endif
#if NAME_SLIP == 9
    textBox(frmSlips.txtLevle, "", 120, 600, 1500, 285, 2).in(frmSlips.frmBox), // a misspelt declaration
#else
    textBox(frmSlips.txtLevel, "", 120, 600, 1500, 285, 2).in(frmSlips.frmBox),
#endif
    button(frmSlips.cmdRoll, "Roll", 120, 960, 855, 255, 3).in(frmSlips.frmBox),
};

constexpr SpokenName SpokenNames[] = {
#if NAME_SLIP == 4
    {frmSlips.cmbRace, "Race", frmSlips.txtLevel}, // a text box where the label it is tied to belongs
#else
    {frmSlips.cmbRace, "Race"},
#endif
};

constexpr WindowDesign Design =
    childWindow("frmSlips", "Slips", 4680, 3090, {.controls = Controls, .spokenNames = SpokenNames});

class SlipsForm : public Form {
public:
    SlipsForm() : Form(Design, ui) {}

protected:
    void connectHandlers() override {
#if NAME_SLIP == 5
        // a button's signal on a combo box
        connect(ui.cmbRace, &QPushButton::clicked, this, guarded(this, &SlipsForm::cmbRace_click));
#else
        connect(ui.cmbRace, &QComboBox::activated, this, guarded(this, &SlipsForm::cmbRace_click));
#endif
#if NAME_SLIP == 8
        connect(ui.cmdRoll, &QPushButton::clicked, this, guarded(this, &SlipsForm::cmdRol_Click)); // misspelt
#else
        connect(ui.cmdRoll, &QPushButton::clicked, this, guarded(this, &SlipsForm::cmdRoll_Click));
#endif
    }

private:
    void cmbRace_click() {
#if NAME_SLIP == 1
        writeText(ui.txtLevle, ui.cmbRace->currentText()); // misspelt
#elif NAME_SLIP == 6
        ui.txtLevel->setCurrentIndex(0); // a text box used as a combo box
#else
        writeText(ui.txtLevel, ui.cmbRace->currentText());
        ui.cmbRace->setCurrentIndex(0);
#endif
    }
    void cmdRoll_Click() {}

    SlipsView ui;
};

} // namespace qg::slips
