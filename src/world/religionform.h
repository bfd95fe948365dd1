#pragma once
// The religion browser: the deities of Quellmar and what is known of them.

#include "core/form.h"

#include <span>

namespace qg {

struct Deity {
    const char* name;        // as listed in cmbDieties
    const char* description; // nullptr where nothing is written yet
};

// The deities in the order they are listed.
std::span<const Deity> deityTable();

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
