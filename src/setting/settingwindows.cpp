/*
 * Supplies the setting's window list, whose single entry is NewQuelForm.
 */
#include "setting/settingwindows.h"

#include "setting/newquelform.h"

std::vector<qg::WindowEntry> qg::settingWindows() {
    return {windowEntry<NewQuelForm>()};
}
