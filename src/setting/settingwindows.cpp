#include "app/catalogue.h"
#include "setting/newquelform.h"

std::vector<qg::WindowEntry> qg::settingWindows() {
    return {
        {"frmNewQuel", []() -> Form* { return new NewQuelForm; }},
    };
}
