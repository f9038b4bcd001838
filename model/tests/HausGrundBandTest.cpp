// The walls of a ground plan as a band: neighbours, layer corners, contours and band edges, the
// outline as an area, the inner walls' reference faces and the mirrored copy.
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/Ebene.h"
#include "geometry/GeoSet.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace
{
// As the second number of a side this is the inner angle to the side before it: kRecht turns the
// outline left by a quarter, kPi lets it run straight on, and 3 * kRecht turns it right at a
// reflex corner.
constexpr double kRecht = kPi / 2;

class HausGrundBand : public ProjektSpeicherTest
{
protected:
    // A ground plan of the storey with these sides, each 0.3 thick inside the outline.
    CHausGrund* HausGrund(const std::vector<std::pair<double, double>>& seiten)
    {
        return NeuerHausGrund(*m_pGeschoss, seiten, 0.3);
    }
    // With four quarter turns the chain from the origin meets its own start, so the outline is
    // closed: (0, 0), (4, 0), (4, 4), (0, 4). The two-sided plans in the tests below stay open.
    CHausGrund* Quadrat() { return HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht})); }
    static void ErwartePunkte(const std::vector<CPunkt>& ist, const std::vector<CPunkt>& soll)
    {
        // The size check must stop here, as the loop indexes both lists by the first one's length.
        // It leaves this helper alone; the calling test runs on.
        ASSERT_EQ(ist.size(), soll.size());
        for (size_t i = 0; i < ist.size(); ++i)
            EXPECT_TRUE(PunktNahe(ist[i], soll[i])) << "point " << i;
    }
    static std::vector<CPunkt> Punkte(const CRefObjectArray<CObjPunkt>& punkte)
    {
        std::vector<CPunkt> liste;
        // The array brings its own lower index, so the loop starts at m_nBase and includes the
        // upper bound, whatever the base is.
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
            liste.push_back(*punkte.GetAt(i));
        return liste;
    }
    // Takes the start of each edge, so a closed run of four edges gives four points and the
    // closing point is not repeated.
    static std::vector<CPunkt> Anfaenge(const CRefObjectArray<CObjKante>& kanten)
    {
        std::vector<CPunkt> liste;
        for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
            liste.push_back(*kanten.GetAt(i)->GetAnfangsPunkt());
        return liste;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    // Declared last, the storey is built once the language library and the environment stand, and
    // its reference is released before they go.
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(HausGrundBand, NeighboursEndAtAnOpenOutlineAndAtSidesRunningStraightOn)
{
    // A rectangle 4 by 2 whose first side is split in two collinear halves.
    CHausGrund* pHausGrund = HausGrund({{2.0, kRecht}, {2.0, kPi}, {2.0, kRecht}, {4.0, kRecht}, {2.0, kRecht}});
    CWand *pVorher = nullptr, *pNachher = nullptr;
    BOOL bAnfangOffen = TRUE, bEndeOffen = TRUE;
    // Side 2 runs on from side 1 at the angle kPi, so it has no wall before it although the
    // outline is closed there. The null pointer alone does not tell this from an open end; the
    // flag does, and it starts as TRUE so that the FALSE must come from the call.
    ASSERT_TRUE(pHausGrund->GetAnschlusswaende(pHausGrund->GetHausseite(2), pVorher, pNachher, bAnfangOffen, bEndeOffen));
    EXPECT_EQ(pVorher, nullptr);
    EXPECT_EQ(pNachher, pHausGrund->GetHausseite(3));
    EXPECT_FALSE(bAnfangOffen);
    ASSERT_TRUE(pHausGrund->GetAnschlusswaende(pHausGrund->GetHausseite(1), pVorher, pNachher, bAnfangOffen, bEndeOffen));
    // The search wraps round on a closed outline: before side 1 comes the last side, 5.
    EXPECT_EQ(pVorher, pHausGrund->GetHausseite(5));

    CHausGrund* pOffen = HausGrund({{2.0, kRecht}, {2.0, kRecht}});
    ASSERT_TRUE(pOffen->GetAnschlusswaende(pOffen->GetHausseite(1), pVorher, pNachher, bAnfangOffen, bEndeOffen));
    EXPECT_EQ(pVorher, nullptr);
    EXPECT_TRUE(bAnfangOffen);
    EXPECT_EQ(pNachher, pOffen->GetHausseite(2));
    ASSERT_TRUE(pOffen->GetAnschlusswaende(pOffen->GetHausseite(2), pVorher, pNachher, bAnfangOffen, bEndeOffen));
    EXPECT_EQ(pNachher, nullptr);
    EXPECT_TRUE(bEndeOffen);
    // A wall that is no side of this plan has no neighbours to report, and the call answers FALSE.
    CRefPointer<CWand> pFremd(new CWand);
    EXPECT_FALSE(pOffen->GetAnschlusswaende(pFremd, pVorher, pNachher, bAnfangOffen, bEndeOffen));
}

TEST_F(HausGrundBand, LayerCornersOfSidesAndInnerWalls)
{
    CHausGrund* pHausGrund = Quadrat();
    CWand* pSeite = pHausGrund->GetHausseite(1);
    CPunkt a, b, c, d;
    pHausGrund->GetSchichtEcken(pSeite, 0, a, b, c, d);
    // The corners come as start and end of the inner face, then start and end of the outer face.
    // The neighbours' thickness shortens the inner face at both ends, from 4 to 3.4.
    ErwartePunkte({a, b, c, d}, {CPunkt(0.3, 0.3, 0), CPunkt(3.7, 0.3, 0), CPunkt(0, 0, 0), CPunkt(4, 0, 0)});
    EXPECT_TRUE(PunktNahe(pSeite->GetEckpunkt(1), a));
    EXPECT_TRUE(pSeite->IsABCDOk());

    // An inner wall 0.2 thick 1.5 on from corner A into the square: its geometry is computed on
    // asking.
    CRefPointer<CInnenWand> pWand(new CInnenWand(0.2, 2.0, kRecht, pSeite, 1, 0, 1.5, 0.0, FALSE));
    pSeite->AddInnenWand(pWand);
    // The new wall must still be uncomputed here, or the check after GetSchichtEcken would not
    // show that asking computes it.
    ASSERT_FALSE(pWand->IsABCDOk());
    pHausGrund->GetSchichtEcken(pWand, 0, a, b, c, d);
    EXPECT_TRUE(pWand->IsABCDOk());
    // Corner A of the side lies at x = 0.3, so 1.5 further on is x = 1.8, the face through c and
    // d; the thickness of 0.2 puts the other face at 1.6. The wall starts on the side's inner face
    // at y = 0.3 and ends 2.0 further, at 2.3.
    ErwartePunkte({a, b, c, d},
                  {CPunkt(1.6, 0.3, 0), CPunkt(1.6, 2.3, 0), CPunkt(1.8, 0.3, 0), CPunkt(1.8, 2.3, 0)});
}

TEST_F(HausGrundBand, TheContourOfALayerFaceRunsRoundTheOutline)
{
    CHausGrund* pHausGrund = Quadrat();
    CRefObjectArray<CObjPunkt> punkte;
    pHausGrund->GetEckpunkte(punkte);
    // The array is input and output: it must hold the plan's corners on entry and comes back with
    // them moved onto the layer face. For a closed outline the first point is repeated at the end.
    pHausGrund->GetSchichtKontur(punkte, 0, 0);
    ErwartePunkte(Punkte(punkte), {CPunkt(0.3, 0.3, 0), CPunkt(3.7, 0.3, 0), CPunkt(3.7, 3.7, 0),
                                   CPunkt(0.3, 3.7, 0), CPunkt(0.3, 0.3, 0)});

    // An open outline ends square to its end sides.
    CHausGrund* pOffen = HausGrund({{2.0, kRecht}, {2.0, kRecht}});
    CRefObjectArray<CObjPunkt> offen;
    pOffen->GetEckpunkte(offen);
    pOffen->GetSchichtKontur(offen, 0, 0);
    // The shared corner moves in by 0.3 both ways, from (2, 0) to (1.7, 0.3). The free ends move
    // across their own side alone, so x = 0 and y = 2 stay.
    ErwartePunkte(Punkte(offen), {CPunkt(0, 0.3, 0), CPunkt(1.7, 0.3, 0), CPunkt(1.7, 2, 0)});

    // Points that do not fit the sides stay.
    CRefObjectArray<CObjPunkt> fremd;
    fremd.Add(new CObjPunkt(CPunkt(9, 9, 0)));
    pHausGrund->GetSchichtKontur(fremd, 0, 0);
    ErwartePunkte(Punkte(fremd), {CPunkt(9, 9, 0)});
}

TEST_F(HausGrundBand, TheRingBetweenTwoLayerFaces)
{
    CRefPointer<CFlaeche> pRing(new CFlaeche(new CGeoSet));
    Quadrat()->GetSchichtRing(*pRing, 0, 0, 0);
    // The inner loop counts as a hole: 16 - 11.56 = 4.44.
    EXPECT_NEAR(pRing->GetInhalt(), 16.0 - 3.4 * 3.4, 1e-9);
    EXPECT_EQ(pRing->GetAnzahlKurven(), 2);

    // On an open outline the band between the faces is one loop.
    CRefPointer<CFlaeche> pBand(new CFlaeche(new CGeoSet));
    HausGrund({{2.0, kRecht}, {2.0, kRecht}})->GetSchichtRing(*pBand, 0, 0, 0);
    EXPECT_EQ(pBand->GetAnzahlKurven(), 1);
    // The corner square belongs to both strips but counts once: the first side gives 2.0 * 0.3,
    // the second what is left of its length, 1.7 * 0.3, together 1.11.
    EXPECT_NEAR(pBand->GetInhalt(), 2.0 * 0.3 + 1.7 * 0.3, 1e-9);
}

TEST_F(HausGrundBand, TheBandEdgesFollowTheOutlineAndLayer0)
{
    CHausGrund* pHausGrund = Quadrat();
    // Thickness grows inwards from the outline. Side 2 at 0.5 moves its band edge to x = 3.5 and
    // with it the ends of its neighbours' edges, while the outline stays as it was.
    pHausGrund->GetHausseite(2)->GetSchichten()->SetStaerke(0, 0.5);
    CRefObjectArray<CObjKante> umriss, band;
    pHausGrund->GetWandKanten(umriss, band);
    ErwartePunkte(Anfaenge(umriss), {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 4, 0), CPunkt(0, 4, 0)});
    ErwartePunkte(Anfaenge(band), {CPunkt(0.3, 0.3, 0), CPunkt(3.5, 0.3, 0), CPunkt(3.5, 3.7, 0), CPunkt(0.3, 3.7, 0)});
}

TEST_F(HausGrundBand, OnlyAClosedOutlineBoundsAnArea)
{
    CRefPointer<CFlaeche> pFlaeche(new CFlaeche);
    ASSERT_TRUE(Quadrat()->GetUmriss(*pFlaeche));
    EXPECT_NEAR(pFlaeche->GetInhalt(), 16.0, 1e-9);
    CRefPointer<CFlaeche> pOffen(new CFlaeche);
    // Two sides enclose nothing, so the call answers FALSE and there is no area to measure.
    EXPECT_FALSE(HausGrund({{2.0, kRecht}, {2.0, kRecht}})->GetUmriss(*pOffen));
}

TEST_F(HausGrundBand, InnerWallsChangeTheirReferenceFaceWithoutMoving)
{
    CHausGrund* pHausGrund = Quadrat();
    CWand* pSeite = pHausGrund->GetHausseite(1);
    CRefPointer<CInnenWand> pWand(new CInnenWand(0.2, 2.0, kRecht, pSeite, 1, 1, 1.5, 0.0, FALSE));
    pSeite->AddInnenWand(pWand);
    // This wall stands on the first inner wall, not on a house side, so the switch has to descend
    // from wall to wall to reach it.
    CRefPointer<CInnenWand> pKind(new CInnenWand(0.2, 1.0, kRecht, pWand, 1, 1, 1.0, 0.0, FALSE));
    pWand->AddInnenWand(pKind);
    for (CInnenWand* pInnenWand : {static_cast<CInnenWand*>(pWand), static_cast<CInnenWand*>(pKind)})
        pInnenWand->AusrichtenSchichten(FALSE);
    // Read after the layers are aligned, as the positions to hold. The child hangs on its parent,
    // so its far end would also show a shift of the parent.
    const CPunkt anfang = pWand->GetStartPunkt(), kindEnde = pKind->GetEndPunkt();

    pHausGrund->SetzeInnenwandBezug(TRUE);
    EXPECT_EQ(pWand->m_nBezugsseite, 0);
    EXPECT_EQ(pKind->m_nBezugsseite, 0);
    pHausGrund->SetzeInnenwandBezug(FALSE);
    EXPECT_EQ(pWand->m_nBezugsseite, 1);
    EXPECT_EQ(pKind->m_nBezugsseite, 1);
    // Compared after the reference face has gone to 0 and back to 1 on both walls.
    EXPECT_TRUE(PunktNahe(pWand->GetStartPunkt(), anfang, 1e-9));
    EXPECT_TRUE(PunktNahe(pKind->GetEndPunkt(), kindEnde, 1e-9));
}

TEST_F(HausGrundBand, TheMirroredCopyRunsTheOtherWayRound)
{
    // An L of six sides, mirrored at the plane x = 0.
    CHausGrund* pHausGrund = HausGrund({{4.0, kRecht}, {2.0, kRecht}, {2.0, kRecht}, {2.0, 3 * kRecht},
                                        {2.0, kRecht}, {4.0, kRecht}});
    ASSERT_FALSE(pHausGrund->IsUngueltig());
    const std::vector<CPunkt> umriss = Umriss(*pHausGrund);
    CRefPointer<CHausGrund> pKopie = pHausGrund->Spiegeln(CEbene(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    ASSERT_EQ(pKopie->GetAnzahlHausseiten(), 6);
    EXPECT_NE(pKopie->GetHausseite(1), pHausGrund->GetHausseite(1));
    EXPECT_EQ(pKopie->GetGeschoss(), pHausGrund->GetGeschoss());
    std::vector<CPunkt> soll;
    // Mirroring alone would make the outline turn right; taking the points backwards as well keeps
    // it turning left, as the sides' angles expect.
    for (auto it = umriss.rbegin(); it != umriss.rend(); ++it)
        soll.emplace_back(-it->x, it->y, it->z);
    ErwartePunkte(Umriss(*pKopie), soll);
    EXPECT_FALSE(pKopie->IsUngueltig());
    // The sides keep their own lengths in the reversed order.
    EXPECT_NEAR(pKopie->GetHausseite(1)->GetLaenge(), 4.0, 1e-9);
    // The copy's side 1 is the original's side 6, from (0, 0) to (0, 4), and its side 2 the
    // original's side 5, now from (0, 4) to (-2, 4).
    EXPECT_NEAR(pKopie->GetHausseite(2)->GetLaenge(), 2.0, 1e-9);
}
} // namespace
