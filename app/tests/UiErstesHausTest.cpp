// The first house in the running program: File > New, a storey, a 10 x 8 ground plan entered side by
// side through the exterior-wall dialog on the wall sheet, all sides a roof of 40 degrees through
// "Change roof design...", the building computed as the wall sheet is left, the hipped roof in the
// 3D view's roof planes (View > Roof planes) and in its 3D model (View > 3D, its roof carrier planes
// as faces in the roof's colour through OpenGL) turned by the view keys, then one side a gable and
// the roof following in the model and in both views. Pictures in the working folder:
// erstes-haus-grundriss.png, erstes-haus-3d.bmp (and -gedreht, turned), erstes-haus-modell.bmp (and
// -gedreht, -gekippt and -zurueck: turned, tilted and back), erstes-haus-giebel.bmp and
// erstes-haus-modell-giebel.bmp. Last, the complete recalculation (Ctrl+Q) computes the house anew.
#include "app/tests/DocumentTestSupport.h"
#include "app/tests/ErstesHausSchritte.h"

#include "app/views/Blaetter.h"
#include "app/views/WandBlatt.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "platform/ui/WindowPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace erstes_haus_test
{
using namespace erstes_haus;

// A metre beyond the eaves of the four sides of the 10 x 8 plan.
const std::vector<CPunkt> kVorDenTraufen{{5, -1, 0}, {11, 4, 0}, {5, 9, 0}, {-1, 4, 0}};

class UiErstesHaus : public ErstesHausTest
{
protected:
    void SetUp() override
    {
        ErstesHausTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        PruefeDachTextur();
    }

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
        EXPECT_EQ(ansicht.GetAnsicht(), CBlatt3DAnsicht::kAnsichtDachflaechen);
        const Bildschirmbild bild = NeuesBild(ansicht, pszBild);
        ASSERT_GT(bild.nBreite, 0) << pszBild;
        const CArbeitsBereich& bereich = *ansicht.GetAktiverBereich();
        auto Farben = [&](const CPunkt& p) { return FarbenBei(bild, bereich, p, pszBild); };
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
    EXPECT_EQ(DachTraegerFlaechen().size(), 4u) << "the building's roof carrier planes";
    PruefeDachBild(*pAnsicht, *pDach, "erstes-haus-3d.bmp");

    // The view keys turn the view, and its picture with it.
    CArbeitsBereich& bereich = *pAnsicht->GetAktiverBereich();
    const double dVorher = bereich.GetAnsichtWinkel(1);
    const std::vector<COLORREF> dachflaechen = NeuesBild(*pAnsicht, "erstes-haus-3d.bmp").pixel;
    Taste(*pAnsicht, VK_LEFT);
    EXPECT_NE(bereich.GetAnsichtWinkel(1), dVorher);
    EXPECT_NE(NeuesBild(*pAnsicht, "erstes-haus-3d-gedreht.bmp").pixel, dachflaechen) << "the picture turns";
    Taste(*pAnsicht, VK_RIGHT);
    EXPECT_DOUBLE_EQ(bereich.GetAnsichtWinkel(1), dVorher) << "and back";
    EXPECT_EQ(NeuesBild(*pAnsicht, "erstes-haus-3d.bmp").pixel, dachflaechen) << "and its picture";

    // View > 3D: the model of the building, its four roof carrier planes as faces in the roof's
    // colour, the hip that runs up from the corner of sides 1 and 2 drawn as their edge.
    CBlatt3DAnsicht* pModell = Modell3D(*m_pFrame);
    ASSERT_EQ(pModell, pAnsicht) << "the open 3D view shows its model";
    const CPunkt gratMitte(8, 2, 2 * std::tan(40 * kPi / 180));
    const Bildschirmbild modell = PruefeModellBild(*pModell, "erstes-haus-modell.bmp", kVorDenTraufen);
    const CArbeitsBereich& modellBereich = *pModell->GetAktiverBereich();
    const std::set<COLORREF> amGrat = FarbenBei(modell, modellBereich, gratMitte, "erstes-haus-modell.bmp");
    EXPECT_TRUE(std::any_of(amGrat.begin(), amGrat.end(), IstLinie)) << "the hip's edge is drawn";
    // The view keys turn the model: a step about the vertical, then two steps of tilt, and back.
    Taste(*pModell, VK_LEFT);
    const Bildschirmbild gedreht =
        PruefeModellBild(*pModell, "erstes-haus-modell-gedreht.bmp", kVorDenTraufen);
    EXPECT_NE(gedreht.pixel, modell.pixel) << "the model turns";
    Taste(*pModell, VK_DOWN);
    Taste(*pModell, VK_DOWN);
    EXPECT_NE(PruefeModellBild(*pModell, "erstes-haus-modell-gekippt.bmp", kVorDenTraufen).pixel,
              gedreht.pixel)
        << "the model tilts";
    Taste(*pModell, VK_UP);
    Taste(*pModell, VK_UP);
    Taste(*pModell, VK_RIGHT);
    EXPECT_EQ(NeuesBild(*pModell, "erstes-haus-modell-zurueck.bmp").pixel, modell.pixel) << "and back";

    // Side 2 a gable: the hip at side 4 stays, the ridge runs from its top to the gable wall.
    ASSERT_TRUE(DachAendern(*m_pFrame, *pHausGrund, {2}, 0.0, true));
    EXPECT_EQ(pHausGrund->GetDachflaechenTyp(2)->GetDachart(), CKonstruktionsDachflaechenDialogTyp::kGiebel);
    pAnsicht = Ansicht3D(*m_pFrame);
    ASSERT_NE(pAnsicht, nullptr);
    pDach = DachKoerper(*pHausGrund);
    ASSERT_NE(pDach, nullptr);
    EXPECT_EQ(pDach->GetAnzahlFlaechen(), 3);
    EXPECT_NEAR(FirstLaenge(*pDach), 6.0, 1e-6);
    EXPECT_EQ(DachTraegerFlaechen().size(), 3u) << "the building's carrier planes follow the roof edit";
    // The open roof-plane view draws the new carriers: the hip that ran up from the corner at side
    // 2 is gone.
    PruefeDachBild(*pAnsicht, *pDach, "erstes-haus-giebel.bmp", {CPunkt(8, 2, 0)});
    // So does the 3D model: three faces, the roof's colour where the hip's edge was.
    pModell = Modell3D(*m_pFrame);
    ASSERT_EQ(pModell, pAnsicht);
    EXPECT_NE(PruefeModellBild(*pModell, "erstes-haus-modell-giebel.bmp", kVorDenTraufen, {gratMitte}).pixel,
              modell.pixel);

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
    EXPECT_EQ(DachTraegerFlaechen().size(), 3u);
}
} // namespace erstes_haus_test
