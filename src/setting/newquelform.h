#pragma once
// The character sheet for the setting's own rules.

#include "core/form.h"

namespace qg {

class NewQuelForm : public Form {
    Q_OBJECT
public:
    NewQuelForm();
    static const WindowDesign& formDesign();

    // The message shown when a language is picked while every language row holds text.
    static const QString LanguagesFullMessage;

protected:
    void Form_Load() override;
    void connectHandlers() override;

private:
    void cmbRace_click();
    void cmbArchtype_click();
    void cmbLangSelection_click();
};

} // namespace qg
