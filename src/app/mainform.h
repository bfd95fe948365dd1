#pragma once
// The main window and its menu: every command entry shows one window.

#include "core/mdiframe.h"

namespace qg {

class MainForm : public MdiFrame {
    Q_OBJECT
public:
    MainForm();
    static const WindowDesign& formDesign();
};

} // namespace qg
