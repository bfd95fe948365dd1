// Slips a typed name turns into compile errors. Built once with NAME_SLIP 0, which must compile,
// and once per slip, which must not (check_names.cmake).
#include "core/controls.h"
#include "core/form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace qg::slips {

constexpr Control<Frame> frmBox{"frmBox"};
constexpr Control<QComboBox> cmbRace{"cmbRace"};
constexpr Control<QLineEdit> txtLevel{"txtLevel"};
constexpr Control<QPushButton> cmdRoll{"cmdRoll"};

constexpr ControlDesign Controls[] = {
    frame(frmBox, "Box", 0, 0, 3000, 2000, 0),
#if NAME_SLIP == 2
    textBox(cmbRace, "", 120, 240, 1500, 315, 1).in(frmBox), // a combo box's name on a text box row
#elif NAME_SLIP == 3
    comboBox(cmbRace, "", 120, 240, 1500, 315, 1).in(txtLevel), // a text box as container
#else
    comboBox(cmbRace, "", 120, 240, 1500, 315, 1).in(frmBox),
#endif
    textBox(txtLevel, "", 120, 600, 1500, 285, 2).in(frmBox),
    button(cmdRoll, "Roll", 120, 960, 855, 255, 3).in(frmBox),
};

constexpr SpokenName SpokenNames[] = {
#if NAME_SLIP == 4
    {cmbRace, "Race", txtLevel}, // a text box where the label it is tied to belongs
#else
    {cmbRace, "Race"},
#endif
};

constexpr WindowDesign Design =
    childWindow("frmSlips", "Slips", 4680, 3090, {.controls = Controls, .spokenNames = SpokenNames});

class SlipsForm : public Form {
public:
    SlipsForm() : Form(Design) {}

protected:
    void connectHandlers() override {
#if NAME_SLIP == 5
        on(cmbRace, &QPushButton::clicked, QG_HANDLER(cmbRace_click)); // a button's signal on a combo box
#else
        on(cmbRace, &QComboBox::activated, QG_HANDLER(cmbRace_click));
#endif
        on(cmdRoll, &QPushButton::clicked, QG_HANDLER(cmdRoll_Click));
    }

private:
    void cmbRace_click() {
#if NAME_SLIP == 1
        setText(txtLevle, text(cmbRace)); // misspelt
#elif NAME_SLIP == 6
        control(txtLevel)->setCurrentIndex(0); // a text box used as a combo box
#else
        setText(txtLevel, text(cmbRace));
        control(cmbRace)->setCurrentIndex(0);
#endif
    }
    void cmdRoll_Click() {}
};

} // namespace qg::slips
