// The storeys ticked under "Show" in the storey bar on the sheets that draw them, besides the wall
// sheet: a tick or untick redraws every view with the storeys the bar then selects.
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "app/tests/ErstesHausSchritte.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/Blaetter.h"
#include "app/views/WandBlatt.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/tests/ObjekteDerArt.h"
#include "graphics/objects/GORegion.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace storeys_shown_test
{
// A ground floor with an 8 x 6 ground plan beneath an upper floor with a 4 x 2 one inside it, both
// entered on the wall sheet, their walls 0.3 m wide.
class UiStoreysShown : public TamrolShownSheetTest
{
protected:
    void SetUp() override
    {
        TamrolShownSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CBauvorhaben* pProjekt = GetBauvorhaben();
        ASSERT_NE(pProjekt, nullptr);
        pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kEineSchicht);
        pProjekt->NeuesGeschoss("Ground Floor", 0.0, 0.2, 2.5, 2.5);
        pProjekt->NeuesGeschoss("Upper Floor", 2.7, 0.2, 2.5, 2.5);
        CBlattWand* pWand = OeffneBlatt<CBlattWand>(ID_EDIT_GROUND_GRAPHIC);
        ASSERT_NE(pWand, nullptr);
        for (const auto& [name, ecken] :
             {std::pair<const char*, std::vector<CPunkt2D>>{"Ground Floor", {{0, 0}, {8, 0}, {8, 6}, {0, 6}}},
              {"Upper Floor", {{2, 2}, {6, 2}, {6, 4}, {2, 4}}}})
        {
            ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, name));
            CHausGrund* pHausGrund = erstes_haus::GrundrissZeichnen(*pWand, ecken);
            ASSERT_NE(pHausGrund, nullptr) << name;
            pWand->GetWerkzeug()->OnEscape();
            for (int n = 1; n <= pHausGrund->GetAnzahlHausseiten(); ++n)
                pHausGrund->GetHausseite(n)->SetWandstaerke(0.3);
        }
    }

    // The drawings reach the storey bar and the active sheet's project, as in the running program.
    CTamrolZeichnungsUmgebung m_Umgebung;
    CScopedInstall<const CZeichnungsUmgebung> m_Install{&m_Umgebung};
};

// The architecture sheet's ground plan draws the walls of each storey ticked under "Show" as one
// region: ticked, the ground floor's walls are drawn with the upper floor's; unticked, they are gone
// from the plan and from its picture, and the upper floor's stay.
TEST_F(UiStoreysShown, TheArchitecturePlanDrawsTheWallsOfTheStoreysTickedUnderShow)
{
    auto* pBlatt = OeffneBlatt<CBlattArchitektur>(ID_EDIT_ARCHITECTURE);
    ASSERT_NE(pBlatt, nullptr);
    ASSERT_TRUE(ZeigeGeschoss(*m_pFrame, "Upper Floor", true));
    CArbeitsBereich& bereich = *pBlatt->GetAktiverBereich();
    const CArbeitsZeichnung& zeichnung = *bereich.GetZeichnung();
    // The storeys whose walls the plan draws.
    auto Gezeichnet = [&]
    {
        std::set<CString> namen;
        for (CGORegion* pRegion : Objekte<CGORegion>(zeichnung.GetGOListe()))
            if (const auto* pGeschoss = dynamic_cast<const CGeschoss*>(pRegion->GetModellObjekt());
                pGeschoss && pRegion->GetFlaechen().GetSize() > 0)
                namen.insert(pGeschoss->GetName());
        return namen;
    };

    for (const bool bGezeigt : {true, false})
    {
        SCOPED_TRACE(bGezeigt ? "ticked" : "unticked");
        ASSERT_TRUE(ZeigeGeschoss(*m_pFrame, "Ground Floor", bGezeigt));
        const std::set<CString> erwartet =
            bGezeigt ? std::set<CString>{"Ground Floor", "Upper Floor"} : std::set<CString>{"Upper Floor"};
        EXPECT_EQ(Gezeichnet(), erwartet);

        const char* pszBild =
            bGezeigt ? "ui-architecture-shown-storey.bmp" : "ui-architecture-unticked-storey.bmp";
        const erstes_haus::Bildschirmbild bild = erstes_haus::NeuesBild(*pBlatt, pszBild);
        ASSERT_GT(bild.nBreite, 0);
        // A wall's line, not the grid's, on the reference line of a wall of that storey.
        auto WandLinie = [&](const CPunkt& p)
        {
            const std::set<COLORREF> farben = erstes_haus::FarbenBei(bild, bereich, p, pszBild);
            return std::any_of(farben.begin(), farben.end(), erstes_haus::IstLinie);
        };
        EXPECT_TRUE(WandLinie(CPunkt(4, 2, 0))) << "the upper floor's walls are drawn";
        EXPECT_EQ(WandLinie(CPunkt(4, 0, 0)), bGezeigt) << "the ground floor's walls";
    }
}
} // namespace storeys_shown_test
