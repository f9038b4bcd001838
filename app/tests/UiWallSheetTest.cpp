// The wall sheet in the running program: Edit > "Graphical Ground Plan Input" opens it with the
// ground-plan edit tool on its stack; "Create building ground" from its menu and four snapped points
// enter a closed ground plan without a side dialog, and "Split up building side" on a hovered side
// halves it (picture ui-wall-sheet.png).
#include "app/tests/ModalCloser.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/WandBlatt.h"

#include "dialogs/groundplan/DlgPolygonEditor.h"
#include "dialogs/handmade/DlgEdits.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

namespace wall_sheet_test
{
using namespace polyedit;

class UiWallSheet : public TamrolShownSheetTest
{
protected:
    CBlattWand* Oeffnen()
    {
        CBauvorhaben* pProjekt = GetBauvorhaben();
        if (!pProjekt)
            return nullptr;
        pProjekt->m_Konstruktionsart = Int(1);
        m_pFrame->SendMessage(WM_COMMAND, ID_EDIT_GROUND_GRAPHIC);
        AfxPumpMessages();
        auto* pBlatt = dynamic_cast<CBlattWand*>(m_pFrame->GetAktivesBlatt());
        if (pBlatt)
            pBlatt->UpdateWindow();
        return pBlatt;
    }
    // Answers the dialog of the class with OK.
    template <class Dialog> static CModalCloser Bestaetige()
    {
        return CModalCloser(
            [](CWnd& wnd)
            {
                if (!dynamic_cast<Dialog*>(&wnd))
                    return false;
                wnd.SendMessage(WM_COMMAND, IDOK);
                return true;
            });
    }
};

TEST_F(UiWallSheet, AGroundPlanEnteredSideBySideIsSplitFromItsMenu)
{
    CBlattWand* pBlatt = Oeffnen();
    ASSERT_NE(pBlatt, nullptr);
    CWZGrundEdit* pWerkzeug = pBlatt->GetWerkzeug();
    ASSERT_NE(pWerkzeug, nullptr);
    EXPECT_EQ(pBlatt->GetAktuellesWerkzeug(), pWerkzeug);
    CGeschoss* pGeschoss = pBlatt->GetGeschoss();
    ASSERT_NE(pGeschoss, nullptr);
    const int nVorher = pGeschoss->GetAnzahlHausGruende();

    pBlatt->SendMessage(WM_COMMAND, ID_PE_GRUND_ERSTELLEN);
    ASSERT_EQ(pWerkzeug->GetModus(), kNeuErsterPunkt);
    CModalCloser offset = Bestaetige<CDlgPeNeuerGrund>();
    offset.Arm();
    pWerkzeug->PunktEingabe(CPunkt2D(0, 0));
    EXPECT_EQ(offset.m_nClosed, 1);
    offset.DestroyWindow();
    for (const CPunkt2D& p : {CPunkt2D(8, 0), CPunkt2D(8, 6), CPunkt2D(0, 6), CPunkt2D(0, 0)})
        pWerkzeug->PunktEingabe(p);
    ASSERT_EQ(pGeschoss->GetAnzahlHausGruende(), nVorher + 1);
    CHausGrund* pHausGrund = pGeschoss->GetHausGrund(nVorher + 1);
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 4);
    EXPECT_EQ(pWerkzeug->GetKanten().size(), 4u);
    pWerkzeug->OnEscape();

    // The first side, hovered at its middle, is split at its half.
    const CPunkt2D mitte = pBlatt->GetAktiverBereich()->WeltZuBlatt(CPunkt2D(4, 0.05));
    pWerkzeug->OnPktMove(mitte, mitte, nullptr, 0, 0, nullptr);
    ASSERT_EQ(pWerkzeug->GetTreffer(), kKante);
    WORD nMenue = 0;
    EXPECT_EQ(pWerkzeug->GetContextMenu(mitte, nMenue), 1);
    EXPECT_EQ(nMenue, CWZGrundEdit::kMenuSeite);
    pBlatt->Invalidate();
    pBlatt->UpdateWindow();
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-wall-sheet.png"));
    CModalCloser teilen = Bestaetige<CDlgEdits>();
    teilen.Arm();
    pBlatt->SendMessage(WM_COMMAND, ID_PE_SEITE_TEILEN);
    EXPECT_EQ(teilen.m_nClosed, 1);
    teilen.DestroyWindow();
    EXPECT_EQ(pHausGrund->GetAnzahlHausseiten(), 5);
    EXPECT_EQ(pWerkzeug->GetModus(), kLeerlauf);
}
} // namespace wall_sheet_test
