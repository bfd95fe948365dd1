#pragma once
// Helpers shared by the tests of the setting-rules sheet.

#include "core/combos.h"
#include "setting/newquelform.h"
#include "sheetboxes.h"
#include "support/sheettest.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QComboBox>
#include <QStringList>

namespace qg::test {

// Each test function starts with a fresh program; open() shows the sheet in it.
class QuelSheetTest : public WindowTest {
public:
    QuelSheetTest() : WindowTest(QStringLiteral("frmNewQuel")) {}

protected:
    NewQuelForm& open() { return openAs<NewQuelForm>(); }
};

} // namespace qg::test
