// The timber input in the running program: "Roof timber...", "Wall timber..." and "Floor
// timber..." of the menu "Edit" open the dialog with the buttons of their input kind, and its
// "Rafters" button opens the member sheet; with a wall sheet open the timber macros are disabled.
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "app/views/WandBlatt.h"

#include "dialogs/handmade/HolzwahlDlg.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

namespace holzwahl_frame_test
{
class UiHolzwahlFrame : public TamrolShownSheetTest
{
protected:
    // Opens the dialog with the command, counts its visible buttons and presses one (0: none, the
    // dialog is cancelled); answers the count, -1 when no dialog came.
    int Oeffne(UINT nBefehl, int nKnopf, bool* pMakrosAn = nullptr)
    {
        int nSichtbar = -1;
        CModalCloser closer(
            [&](CWnd& wnd)
            {
                auto* pDialog = dynamic_cast<CHolzwahlDlg*>(&wnd);
                if (!pDialog)
                    return false;
                nSichtbar = 0;
                for (const int nId : {IDC_HOLZWAHL_PFETTEN, IDC_HOLZWAHL_SPARREN, IDC_HOLZWAHL_SCHWELLE,
                                      IDC_HOLZWAHL_BALKEN, IDC_HOLZWAHL_FREIES_HOLZ, IDC_HOLZWAHL_UNTERZUG,
                                      IDC_HOLZWAHL_MAKROS, IDC_HOLZWAHL_STICHBALKEN, IDC_HOLZWAHL_STIELE})
                    nSichtbar += pDialog->GetDlgItem(nId)->IsWindowVisible() ? 1 : 0;
                if (pMakrosAn)
                    *pMakrosAn = pDialog->GetDlgItem(IDC_HOLZWAHL_MAKROS)->IsWindowEnabled() != FALSE;
                if (nKnopf)
                    pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(nKnopf, BN_CLICKED),
                                         reinterpret_cast<LPARAM>(pDialog->GetDlgItem(nKnopf)->m_hWnd));
                else
                    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
                return true;
            });
        closer.Arm();
        m_pFrame->SendMessage(WM_COMMAND, nBefehl);
        closer.DestroyWindow();
        return nSichtbar;
    }
};

TEST_F(UiHolzwahlFrame, EachTimberCommandOpensTheDialogOfItsInputKind)
{
    // Of the nine buttons looked at: the roof shows purlins, rafters, user-defined timber and the
    // macros; the wall the plate, studs, bearer, user-defined timber and the macros; the floor the
    // joists, tail beams, bearer, user-defined timber and the macros.
    for (const auto& [nBefehl, nSichtbar] :
         {std::pair{ID_EDIT_ROOF_TIMBER, 4}, std::pair{ID_EDIT_ROOF_TIMBER_KEY, 4},
          std::pair{ID_EDIT_WALL_TIMBER, 5}, std::pair{ID_EDIT_FLOOR_TIMBER, 5}})
        EXPECT_EQ(Oeffne(nBefehl, 0), nSichtbar) << nBefehl;
}

TEST_F(UiHolzwahlFrame, RaftersOpensTheMemberSheetAndAWallSheetDisablesTheMacros)
{
    ASSERT_EQ(Oeffne(ID_EDIT_ROOF_TIMBER, IDC_HOLZWAHL_SPARREN), 4);
    AfxPumpMessages();
    EXPECT_NE(dynamic_cast<CBlattHolz*>(m_pFrame->GetAktivesBlatt()), nullptr);

    bool bMakrosAn = false;
    Oeffne(ID_EDIT_WALL_TIMBER, 0, &bMakrosAn);
    EXPECT_TRUE(bMakrosAn);
    CBauvorhaben* pProjekt = GetBauvorhaben();
    ASSERT_NE(pProjekt, nullptr);
    pProjekt->m_Konstruktionsart = Int(1);
    m_pFrame->SendMessage(WM_COMMAND, ID_EDIT_GROUND_GRAPHIC);
    AfxPumpMessages();
    ASSERT_NE(dynamic_cast<CBlattWand*>(m_pFrame->GetAktivesBlatt()), nullptr);
    Oeffne(ID_EDIT_WALL_TIMBER, 0, &bMakrosAn);
    EXPECT_FALSE(bMakrosAn);
}
} // namespace holzwahl_frame_test
