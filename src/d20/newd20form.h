#pragma once
// The D20 character sheet: race selection fills the class and sex lists and the modifiers,
// ROLL! rolls the scores, level, hit points and wealth.

#include "core/form.h"

#include <cstdint>

namespace qg {

class NewD20Form : public Form {
    Q_OBJECT
public:
    NewD20Form();
    static const WindowDesign& formDesign();

    // Kept by the instance across closing and reopening; only intGold is read back by a roll.
    std::int16_t intBaseStr = 0, intBaseDex = 0, intBaseCon = 0, intBaseWis = 0, intBaseInt = 0,
                 intBaseCha = 0;
    std::int16_t intStrModifier = 0, intDexModifier = 0, intConModifier = 0, intWisModifier = 0,
                 intIntModifier = 0, intChaModifier = 0;
    std::int16_t intLevel = 0;
    std::int16_t intGold = 0;

protected:
    void Form_Load() override;
    void connectHandlers() override;

private:
    void cmbRace_click();
    void cmdRollAtt_Click();
};

} // namespace qg
