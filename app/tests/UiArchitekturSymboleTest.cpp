// The architecture sheet's "Insert symbols" in the running program: the sheet opens the insert
// dialog of the CAD symbols and owns it, places what "Load" loads with the CAD work tool while the
// dialog's controls are locked, and destroys the dialog on "Close".
#include "app/shell/TamrolDialogFrame.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "dialogs/cad/DlgCadObjects.h"
#include "platform/tests/TestData.h"
#include "sheets/tools/WZCadObjWork.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <gtest/gtest.h>

namespace architektur_symbole_test
{
class UiArchitekturSymbole : public TamrolShownSheetTest
{
protected:
    // The frame the dialogs reach, as the application installs it.
    CInstalledTamrolDialogFrame m_DialogFrame;
};

TEST_F(UiArchitekturSymbole, TheSheetOpensTheDialogPlacesWhatItLoadsAndDestroysItOnClose)
{
    auto* pBlatt =
        dynamic_cast<CBlattArchitektur*>(m_pFrame->OpenBlatt(53, RUNTIME_CLASS(CBlattArchitektur)));
    AfxPumpMessages();
    ASSERT_NE(pBlatt, nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_ARCH_SYMBOLE);
    CDlgCadObjects* pDialog = pBlatt->GetSymbolDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    m_pFrame->SendMessage(WM_COMMAND, ID_ARCH_SYMBOLE);
    EXPECT_EQ(pBlatt->GetSymbolDialog(), pDialog) << "one dialog at a time";

    const CString symbol((TestDataFolder("dialogs") / "symbols" / "Doors" / "door.dxf").string().c_str());
    pDialog->GetVorschau().SetCadObjekt(symbol, 0);
    ASSERT_NE(pDialog->GetVorschauObjekt(), nullptr);
    pDialog->SendMessage(WM_COMMAND, IDOK);
    AfxPumpMessages();
    CGOCadObj* pGeladen = pDialog->GetErgebnis();
    ASSERT_NE(pGeladen, nullptr);
    EXPECT_TRUE(pGeladen->IsInDataBase());
    auto* pPlatzierung = dynamic_cast<CWZCadObjWork*>(pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pPlatzierung, nullptr) << "the sheet places the loaded symbol";
    EXPECT_EQ(pPlatzierung->GetObjekt(), pGeladen);
    EXPECT_FALSE(pDialog->GetDlgItem(IDOK)->IsWindowEnabled()) << "locked while it is placed";

    pPlatzierung->End();
    EXPECT_TRUE(pDialog->GetDlgItem(IDOK)->IsWindowEnabled()) << "free again once it is placed";
    EXPECT_TRUE(pGeladen->IsInDataBase());
    pBlatt->KillAlleWerkzeuge();

    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(pBlatt->GetSymbolDialog(), nullptr) << "Close has the sheet destroy it";
}
} // namespace architektur_symbole_test
