// The first house in the running program: File > New, a storey, a 10 x 8 ground plan entered side by
// side through the exterior-wall dialog on the wall sheet, all sides a roof of 40 degrees through
// "Change roof design...", the building computed as the wall sheet is left, the hipped roof in the
// 3D view's roof planes (View > Roof planes) turned by the view keys, then one side a gable and the
// roof following in the model. Pictures in the working folder:
// erstes-haus-grundriss.png, erstes-haus-3d.bmp and erstes-haus-giebel.bmp.
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"

#include "app/views/Blaetter.h"
#include "app/views/WandBlatt.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/ui/WindowPicture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace erstes_haus_test
{
using namespace erstes_haus;

class UiErstesHaus : public ErstesHausTest
{
protected:
    static int Geschosse(CBauvorhaben& projekt)
    {
        CRefObjectArray<CGeschoss> geschosse;
        return projekt.GetGeschosse(geschosse, FALSE);
    }
    // The roof planes' picture, left in the working folder: each edge of every roof face drawn in
    // the roof's line colour, the background a metre beyond the eaves of sides 1, 3 and 4 and at the
    // points where no line may be.
    static void PruefeDachBild(CBlatt3DAnsicht& ansicht, const CDachKoerper& dach, const char* pszBild,
                               const std::vector<CPunkt>& ohneLinie = {})
    {
        ansicht.Invalidate();
        ansicht.UpdateWindow();
        AfxPumpMessages();
        EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsichtDachflaechen);
        const Bildschirmbild bild = SpeichereBildschirm(ansicht, pszBild);
        ASSERT_GT(bild.nBreite, 0) << pszBild;
        const CArbeitsBereich& bereich = *ansicht.GetAktiverBereich();
        // The colours within a pixel of the model point's place: a drawn line may round either way.
        auto Farben = [&](const CPunkt& p)
        {
            const POINT q = bereich.ModellZuGeraet(p);
            std::set<COLORREF> farben;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (const std::optional<COLORREF> farbe = bild.Farbe(POINT{q.x + dx, q.y + dy}))
                        farben.insert(*farbe);
            EXPECT_FALSE(farben.empty()) << pszBild << ": " << p.x << ", " << p.y << " not in the picture";
            return farben;
        };
        const std::set<COLORREF> hintergrund = Farben(CPunkt(5, -1, 0));
        ASSERT_EQ(hintergrund.size(), 1u) << pszBild << ": one background colour before side 1";
        EXPECT_EQ(Farben(CPunkt(5, 9, 0)), hintergrund) << pszBild << ": beyond side 3";
        EXPECT_EQ(Farben(CPunkt(-1, 4, 0)), hintergrund) << pszBild << ": beyond side 4";
        for (const CPunkt& p : ohneLinie)
            EXPECT_EQ(Farben(p), hintergrund) << pszBild << ": a line at " << p.x << ", " << p.y;
        for (int i = 1; i <= dach.GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche& flaeche = *dach.GetFlaeche(i);
            for (int k = 1; k <= flaeche.GetAnzahlKanten(); ++k)
            {
                const CObjKante& kante = *flaeche.GetKante(k, FALSE);
                const CPunkt mitte = 0.5 * (*kante.GetAnfangsPunkt() + *kante.GetEndPunkt());
                std::set<COLORREF> farben = Farben(mitte);
                farben.erase(*hintergrund.begin());
                EXPECT_FALSE(farben.empty())
                    << pszBild << ": edge " << k << " of face " << i << " is not drawn";
            }
        }
    }
    static int DachTraeger()
    {
        int n = 0;
        CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
        for (int i = 1; pTraeger && i <= pTraeger->GetAnzahlFlaechen(); ++i)
            n += pTraeger->GetFlaeche(i)->IsDachflaeche();
        return n;
    }
};

TEST_F(UiErstesHaus, ARectangleGetsItsHippedRoofAndAGableOnOneSide)
{
    CBauvorhaben* pProjekt = NeuesProjekt(*m_pFrame);
    ASSERT_NE(pProjekt, nullptr);
    ASSERT_EQ(Geschosse(*pProjekt), 1) << "a new project has its roof-ground storey";
    ASSERT_NE(NeuesGeschoss(*m_pFrame, "Ground Floor", "0", "2.5"), nullptr);
    EXPECT_EQ(Geschosse(*pProjekt), 2);

    CBlattWand* pWandBlatt = GrundrissBlatt(*m_pFrame);
    ASSERT_NE(pWandBlatt, nullptr);
    CGeschoss* pDachgrund = pWandBlatt->GetGeschoss();
    ASSERT_NE(pDachgrund, nullptr);
    EXPECT_TRUE(pDachgrund->IsDachgrund());
    CHausGrund* pHausGrund = GrundrissEingeben(*pWandBlatt, {{10, 0}, {8, 90}, {10, 180}});
    ASSERT_NE(pHausGrund, nullptr);
    const std::vector<double> laengen = SeitenLaengen(*pHausGrund);
    ASSERT_EQ(laengen.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_NEAR(laengen[n], n % 2 ? 8.0 : 10.0, 1e-9) << "side " << n + 1;
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(pHausGrund->GetDachflaechenTyp(n), nullptr) << "side " << n << " carries a roof plane";
    pWandBlatt->Invalidate();
    pWandBlatt->UpdateWindow();
    EXPECT_TRUE(SaveWindowPicture(m_pFrame, "erstes-haus-grundriss.png"));

    ASSERT_TRUE(DachAendern(*m_pFrame, *pHausGrund, {1, 2, 3, 4}, 40.0, false));
    for (int n = 1; n <= 4; ++n)
        EXPECT_NEAR(pHausGrund->GetDachflaechenTyp(n)->GetNeigung(), 40.0 * kPi / 180, 1e-9) << "side " << n;

    CBlatt3DAnsicht* pAnsicht = Ansicht3D(*m_pFrame);
    ASSERT_NE(pAnsicht, nullptr);
    CDachKoerper* pDach = DachKoerper(*pHausGrund);
    ASSERT_NE(pDach, nullptr) << "leaving the wall sheet computed the building";
    EXPECT_EQ(pDach->GetAnzahlFlaechen(), 4);
    EXPECT_NEAR(FirstLaenge(*pDach), 2.0, 1e-6);
    EXPECT_EQ(DachTraeger(), 4) << "the building's roof carrier planes";
    PruefeDachBild(*pAnsicht, *pDach, "erstes-haus-3d.bmp");

    // The view keys turn the view.
    CArbeitsBereich& bereich = *pAnsicht->GetAktiverBereich();
    const double dVorher = bereich.GetAnsichtWinkel(1);
    pAnsicht->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    AfxPumpMessages();
    EXPECT_NE(bereich.GetAnsichtWinkel(1), dVorher);
    pAnsicht->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    AfxPumpMessages();
    EXPECT_DOUBLE_EQ(bereich.GetAnsichtWinkel(1), dVorher) << "and back";

    // Side 2 a gable: the hip at side 4 stays, the ridge runs from its top to the gable wall.
    ASSERT_TRUE(DachAendern(*m_pFrame, *pHausGrund, {2}, 0.0, true));
    EXPECT_EQ(pHausGrund->GetDachflaechenTyp(2)->GetDachart(), CKonstruktionsDachflaechenDialogTyp::kGiebel);
    pAnsicht = Ansicht3D(*m_pFrame);
    ASSERT_NE(pAnsicht, nullptr);
    pDach = DachKoerper(*pHausGrund);
    ASSERT_NE(pDach, nullptr);
    EXPECT_EQ(pDach->GetAnzahlFlaechen(), 3);
    EXPECT_NEAR(FirstLaenge(*pDach), 6.0, 1e-6);
    EXPECT_EQ(DachTraeger(), 3) << "the building's carrier planes follow the roof edit";
    // The open roof-plane view draws the new carriers: the hip that ran up from the corner at side
    // 2 is gone.
    PruefeDachBild(*pAnsicht, *pDach, "erstes-haus-giebel.bmp", {CPunkt(8, 2, 0)});

    // The complete recalculation, Ctrl+Q on the sheet after its question, computes the same house
    // anew from its ground plan and shows it in the 3D view.
    {
        ScriptedUser benutzer;
        benutzer.m_nAnswer = IDYES;
        KompletteNeuberechnung(*m_pFrame);
        ASSERT_EQ(benutzer.m_Messages.size(), 1u);
        EXPECT_EQ(benutzer.m_Messages[0].strText, CString("Are you sure?"));
    }
    pAnsicht = dynamic_cast<CBlatt3DAnsicht*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pAnsicht, nullptr);
    EXPECT_EQ(pAnsicht->GetAnsicht(), CBlatt3DAnsicht::kAnsicht3D);
    pDach = DachKoerper(*pHausGrund);
    ASSERT_NE(pDach, nullptr) << "the recalculation keeps the roof";
    EXPECT_EQ(pDach->GetAnzahlFlaechen(), 3);
    EXPECT_NEAR(FirstLaenge(*pDach), 6.0, 1e-6);
    EXPECT_EQ(DachTraeger(), 3);
}
} // namespace erstes_haus_test
