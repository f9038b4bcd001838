// The geometry of house sides and inner walls: absolute angles, the corners of the layer faces, the
// placement of inner walls from their parent and its re-expression, and the marking of changes.
#include "geometry/ObjKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/InnenWand.h"
#include "model/layers/Schichten.h"
#include "model/members/Hoelzer.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/KollisionsTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/base/PtrArray.h"

#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace
{
constexpr double kRecht = kPi / 2;

class WandGeometrie : public ProjektSpeicherTest
{
protected:
    // A ground plan of the storey with these sides, each 0.3 thick.
    CHausGrund* HausGrund(const std::vector<std::pair<double, double>>& seiten)
    {
        return NeuerHausGrund(*m_pGeschoss, seiten, 0.3);
    }
    // A side without ground plan from (0,0,0) to (4,0,0), of that thickness.
    static CRefPointer<CWand> Parent(double dStaerke)
    {
        CRefPointer<CWand> pParent(new CWand);
        if (dStaerke > 0.0)
            pParent->SetWandstaerke(dStaerke);
        pParent->SetLinie(CPunkt(0, 0, 0), CPunkt(4, 0, 0), 0.0);
        return pParent;
    }
    // An inner wall of length 3 at a right angle to the parent, hung on it.
    static CInnenWand* InnenWand(CWand& parent, int nBezugsecke, double dAbstand, double dVersatz,
                                 double dTragschicht = 0.0, int nBezugsseite = 0)
    {
        CRefPointer<CInnenWand> pWand(
            new CInnenWand(dTragschicht, 3.0, kRecht, &parent, nBezugsecke, nBezugsseite, dAbstand, dVersatz, FALSE));
        parent.AddInnenWand(pWand);
        return pWand;
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(WandGeometrie, AbsoluteAnglesFollowTheCornerAnglesFromTheStartAngle)
{
    CHausGrund* pQuadrat = HausGrund(std::vector<std::pair<double, double>>(4, {2.0, kRecht}));
    const double soll[] = {0.0, kRecht, kPi, 3 * kRecht};
    for (int i = 1; i <= 4; ++i)
    {
        CWand* pSeite = pQuadrat->GetHausseite(i);
        ASSERT_FALSE(pSeite->IsABCDOk());
        EXPECT_NEAR(pSeite->GetAbsolutenWinkel(), soll[i - 1], 1e-12) << "side " << i;
    }
}

TEST_F(WandGeometrie, ASidesLineRunsBetweenItsTwoOutlinePoints)
{
    CHausGrund* pHausGrund =
        HausGrund({{4.0, kRecht}, {2.5, 2.1}, {1.7, 1.3}, {3.2, kRecht}, {2.9, 2.6}, {1.1, 1.9}});
    CRefObjectArray<CObjPunkt> punkte;
    pHausGrund->GetEckpunkte(punkte);
    for (int i = 1; i <= pHausGrund->GetAnzahlHausseiten(); ++i)
    {
        CWand* pSeite = pHausGrund->GetHausseite(i);
        pSeite->m_LinieOk = Int(0);
        // The same points to the bit: the saved line is the outline's.
        const CPunkt anfang = pSeite->GetStartPunkt();
        const CPunkt ende = pSeite->GetEndPunkt();
        EXPECT_EQ(
            std::vector<double>({anfang.x, anfang.y, anfang.z, ende.x, ende.y, ende.z}),
            std::vector<double>({punkte.GetAt(i)->x, punkte.GetAt(i)->y, punkte.GetAt(i)->z,
                                 punkte.GetAt(i + 1)->x, punkte.GetAt(i + 1)->y, punkte.GetAt(i + 1)->z}))
            << "side " << i;
    }
}

TEST_F(WandGeometrie, AHeldOutlineAnswersEverySidesEndsAndDirectionAsTheWalk)
{
    CHausGrund* pHausGrund =
        HausGrund({{4.0, kRecht}, {2.5, 2.1}, {1.7, 1.3}, {3.2, kRecht}, {2.9, 2.6}, {1.1, 1.9}});
    const int nAnzahl = pHausGrund->GetAnzahlHausseiten();
    // Each side's ends and direction; the numbers beyond the sides answer what they set.
    const auto antworten = [&]
    {
        std::vector<double> werte;
        for (int i = 0; i <= nAnzahl + 1; ++i)
        {
            CPunkt anfang(-1, -1, -1), ende(-1, -1, -1);
            pHausGrund->GetSeitenEnden(i, anfang, ende);
            werte.insert(werte.end(), {anfang.x, anfang.y, ende.x, ende.y});
            if (CWand* pSeite = pHausGrund->GetHausseite(i))
            {
                EXPECT_FALSE(pSeite->IsABCDOk());
                werte.push_back(pSeite->GetAbsolutenWinkel());
            }
        }
        return werte;
    };
    const std::vector<double> gelaufen = antworten();
    const CHausGrund::CFesterUmriss umriss(*pHausGrund);
    ASSERT_EQ(pHausGrund->GetFesterUmriss(), &umriss);
    {
        // A second holder leaves the first in place.
        const CHausGrund::CFesterUmriss innen(*pHausGrund);
        EXPECT_EQ(pHausGrund->GetFesterUmriss(), &umriss);
    }
    EXPECT_EQ(pHausGrund->GetFesterUmriss(), &umriss);
    // The same numbers to the bit.
    EXPECT_EQ(antworten(), gelaufen);
}

TEST_F(WandGeometrie, CornersOfTheFacesWithTheNeighbouringSides)
{
    // A rectangle 4 by 2 whose first side is split in two collinear halves.
    CHausGrund* pHausGrund = HausGrund({{2.0, kRecht}, {2.0, kPi}, {2.0, kRecht}, {4.0, kRecht}, {2.0, kRecht}});
    ASSERT_FALSE(pHausGrund->IsUngueltig());
    CWand* pErste = pHausGrund->GetHausseite(1);
    CWand* pZweite = pHausGrund->GetHausseite(2);
    // Face 0 lies 0.3 inside, face 1 on the outline.
    EXPECT_TRUE(PunktNahe(pErste->GetA(), CPunkt(0.3, 0.3, 0)));
    EXPECT_TRUE(PunktNahe(pErste->GetC(), CPunkt(0, 0, 0)));
    // Collinear sides meet at the plain ends of their own face lines.
    EXPECT_TRUE(PunktNahe(pErste->GetB(), CPunkt(2, 0.3, 0)));
    EXPECT_TRUE(PunktNahe(pErste->GetD(), CPunkt(2, 0, 0)));
    EXPECT_TRUE(PunktNahe(pZweite->GetA(), CPunkt(2, 0.3, 0)));
    EXPECT_TRUE(PunktNahe(pZweite->GetC(), CPunkt(2, 0, 0)));
    EXPECT_TRUE(PunktNahe(pZweite->GetB(), CPunkt(3.7, 0.3, 0)));
    EXPECT_TRUE(PunktNahe(pErste->GetBezugsA(), pErste->GetA()));
    EXPECT_TRUE(PunktNahe(pErste->GetEcke(5, {}), CPunkt(0, 0, 0)));
}

TEST_F(WandGeometrie, SidesTurningStraightBackMeetAtTheEndsOfTheirFaces)
{
    // The second side runs back along the first: their face lines are parallel and never cross.
    CHausGrund* pHausGrund = HausGrund({{2.0, kRecht}, {1.0, 0.0}});
    CWand* pErste = pHausGrund->GetHausseite(1);
    CWand* pZweite = pHausGrund->GetHausseite(2);
    EXPECT_NEAR(pZweite->GetAbsolutenWinkel() - pErste->GetAbsolutenWinkel(), kPi, 1e-12);
    EXPECT_TRUE(PunktNahe(pErste->GetB(), CPunkt(2, 0.3, 0)));
    EXPECT_TRUE(PunktNahe(pZweite->GetA(), CPunkt(2, -0.3, 0)));
    EXPECT_TRUE(PunktNahe(pErste->GetD(), CPunkt(2, 0, 0)));
}

TEST_F(WandGeometrie, SplittingASideAndMovingItsEnd)
{
    // A square 4 by 4, walls 0.3 thick inside the outline.
    CHausGrund* pHausGrund = HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht}));
    CWand* pSeite = pHausGrund->GetHausseite(1);
    // From corner A at distance 0 the split falls square from A onto the outer face C to D.
    pSeite->Teilen(0.0, 1);
    ASSERT_EQ(pHausGrund->GetAnzahlHausseiten(), 5);
    CWand* pNeu = pHausGrund->GetHausseite(1);
    EXPECT_EQ(pHausGrund->GetHausseite(2), pSeite);
    EXPECT_TRUE(PunktNahe(pNeu->GetEndPunkt(), CPunkt(0.3, 0, 0)));
    EXPECT_TRUE(PunktNahe(pSeite->GetStartPunkt(), CPunkt(0.3, 0, 0)));
    EXPECT_TRUE(PunktNahe(pSeite->GetEndPunkt(), CPunkt(4, 0, 0)));
    EXPECT_NEAR(pSeite->GetLaenge(), 3.7, 1e-9);
    EXPECT_EQ(pNeu->m_TeilFlag.m_Value, 1);
    EXPECT_NEAR(pNeu->GetWandstaerke(), 0.3, 1e-12);
    EXPECT_FALSE(pHausGrund->IsUngueltig());

    // Moving the end of the last side of a closed outline moves its first point.
    CWand* pLetzte = pHausGrund->GetHausseite(5);
    pLetzte->SetEndpunkt(CPunkt(0, 1, 0));
    const std::vector<CPunkt> umriss = Umriss(*pHausGrund);
    EXPECT_TRUE(PunktNahe(umriss.front(), CPunkt(0, 1, 0)));
    EXPECT_TRUE(PunktNahe(pHausGrund->GetHausseite(1)->GetStartPunkt(), CPunkt(0, 1, 0)));

    // A side without ground plan and one whose layer 0 has no length stay as they are.
    CRefPointer<CWand> pFrei = Parent(0.3);
    pFrei->Teilen(1.0, 1);
    EXPECT_TRUE(PunktNahe(pFrei->GetEndPunkt(), CPunkt(4, 0, 0)));
}

TEST_F(WandGeometrie, TheLineAndEdgesOfASide)
{
    CHausGrund* pHausGrund = HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht}));
    CWand* pSeite = pHausGrund->GetHausseite(2);
    EXPECT_TRUE(PunktNahe(pSeite->GetNormale(), CPunkt(-1, 0, 0)));
    EXPECT_NEAR(pSeite->GetRichtungsWinkel(), kRecht, 1e-12);
    const CRefPointer<CObjKante> pKante = pSeite->GetKante();
    ASSERT_NE(pKante, nullptr);
    EXPECT_TRUE(PunktNahe(*pKante->GetAnfangsPunkt(), CPunkt(4, 0, 0)));
    EXPECT_EQ(Parent(0.3)->GetKante(), nullptr);

    CPtrArray aussen, innen;
    pSeite->GetKanten(aussen, innen);
    ASSERT_EQ(aussen.GetSize(), 1);
    ASSERT_EQ(innen.GetSize(), 1);
    std::unique_ptr<CKante> pAussen(static_cast<CKante*>(aussen[0]));
    std::unique_ptr<CKante> pInnen(static_cast<CKante*>(innen[0]));
    EXPECT_TRUE(PunktNahe(*pAussen->GetAnfangsPunkt(), CPunkt(4, 0, 0)));
    EXPECT_TRUE(PunktNahe(*pInnen->GetAnfangsPunkt(), CPunkt(3.7, 0.3, 0)));
}

TEST_F(WandGeometrie, ThePurlinsInASidesPlane)
{
    // A member that reports itself a purlin, or another kind.
    class CTestHolz : public CHolz
    {
    public:
        explicit CTestHolz(UINT nArt) : m_nArt(nArt) {}
        UINT GetBenutzerBezeichnung() const override { return m_nArt; }
        UINT m_nArt;
    };
    CWand* pSeite = HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht}))->GetHausseite(1);
    struct Fall
    {
        const char* name;
        Box box;
        UINT nArt = 40006;
        CPunkt laengs{1, 0, 0};
        bool bGefunden = false;
    };
    const Fall faelle[] = {
        {"in the plane", {0, -0.1, 1, 4, 0.1, 1.2}, 40006, CPunkt(1, 0, 0), true},
        {"reaching 0.2 off it", {0, -0.2, 1, 4, 0.1, 1.2}},
        {"beside the plane", {0, 0.5, 1, 4, 0.7, 1.2}},
        {"not above the lower height", {0, -0.1, -1, 4, 0.1, 0.0}},
        {"across the plane", {0, -0.1, 1, 4, 0.1, 1.2}, 40006, CPunkt(0, 1, 0)},
        {"another kind", {0, -0.1, 1, 4, 0.1, 1.2}, 1209},
    };
    std::vector<CRefPointer<CHolz>> hoelzer;
    for (const Fall& fall : faelle)
    {
        CRefPointer<CHolz> pHolz = Balken(fall.name, fall.box, 0, new CTestHolz(fall.nArt));
        pHolz->SetRichtungen(fall.laengs, CPunkt(0, 0, 1), fall.laengs.Kreuzprodukt(CPunkt(0, 0, 1)));
        pHolz->AddToDataBase(TRUE);
        hoelzer.push_back(pHolz);
    }
    const CRefObjectArray<CHolz> gefunden = PfettenAnHausseite(*pSeite);
    for (size_t i = 0; i < hoelzer.size(); ++i)
    {
        bool bDabei = false;
        for (int k = gefunden.m_nBase; k <= gefunden.GetUpperBound(); ++k)
            bDabei = bDabei || gefunden.GetAt(k) == hoelzer[i];
        EXPECT_EQ(bDabei, faelle[i].bGefunden) << faelle[i].name;
    }
}

TEST_F(WandGeometrie, TheWallsASidesOutlineTouches)
{
    CHausGrund* pHausGrund = HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht}));
    // A second ground plan 10 away.
    CHausGrund* pFern = HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht}));
    pFern->SetUrsprung(20.0, 0.0, 0.0);
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    pProjekt->UebernehmeGeschoss(m_pGeschoss);
    m_Umgebung.m_pProjekt = pProjekt;
    CWand* pSeite = pHausGrund->GetHausseite(1);
    const CRefObjectArray<CWand> anliegend = pSeite->GetAnliegendeWaende();
    m_Umgebung.m_pProjekt = nullptr;
    std::vector<CWand*> waende;
    for (int i = anliegend.m_nBase; i <= anliegend.GetUpperBound(); ++i)
        waende.push_back(anliegend.GetAt(i));
    const auto dabei = [&](CWand* pWand) { return std::find(waende.begin(), waende.end(), pWand) != waende.end(); };
    EXPECT_TRUE(dabei(pHausGrund->GetHausseite(2)));
    EXPECT_TRUE(dabei(pHausGrund->GetHausseite(4)));
    EXPECT_FALSE(dabei(pSeite));
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(dabei(pFern->GetHausseite(i))) << i;
}

TEST_F(WandGeometrie, ACopiedSideTakesTheBuildUpItsNewGroundPlanAsksFor)
{
    CHausGrund* pHausGrund = HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht}));
    CWand* pQuelle = pHausGrund->GetHausseite(1);
    pQuelle->GetSchichten()->SetStaerke(1, 0.1);
    InnenWand(*pQuelle, 1, 1.0, 0.0);

    // Into another storey's ground plan: the same layers, length, number and inner walls.
    CRefPointer<CGeschoss> pAnderes(new CGeschoss("OG", 3.0, 0.2, 2.5, 2.4));
    CRefPointer<CHausGrund> pZiel(new CHausGrund(pAnderes));
    CRefPointer<CWand> pKopie(new CWand(*pQuelle, pZiel));
    EXPECT_NEAR(pKopie->GetWandstaerke(), 0.4, 1e-12);
    EXPECT_NEAR(pKopie->GetLaenge(), 4.0, 1e-12);
    EXPECT_EQ(pKopie->m_nNummer, pQuelle->m_nNummer);
    ASSERT_EQ(pKopie->GetInnenWaende().GetSize(), 1);
    EXPECT_EQ(pKopie->GetInnenWaende().GetAt(1)->GetParent(), pKopie);
    EXPECT_EQ(CRefPointer<CWand>(new CWand(*pQuelle, pZiel, FALSE))->GetInnenWaende().GetSize(), 0);

    // Into a floor: one layer without thickness.
    CRefPointer<CBoden> pBoden(new CBoden);
    CRefPointer<CWand> pBodenKopie(new CWand(*pQuelle, pBoden));
    EXPECT_NEAR(pBodenKopie->GetWandstaerke(), 0.0, 1e-12);
    EXPECT_EQ(pBodenKopie->GetErsteSchichtNr(), pBodenKopie->GetLetzteSchichtNr());

    // Into the roof ground of a multi-layer project: the whole build-up as one layer, as long as
    // the source's outer face.
    CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    pProjekt->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);
    m_Umgebung.m_pProjekt = pProjekt;
    CRefPointer<CGeschoss> pDachgrund(new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4));
    CRefPointer<CHausGrund> pDachHausGrund(new CHausGrund(pDachgrund));
    CRefPointer<CWand> pDachKopie(new CWand(*pQuelle, pDachHausGrund));
    m_Umgebung.m_pProjekt = nullptr;
    EXPECT_NEAR(pDachKopie->GetWandstaerke(), 0.4, 1e-12);
    EXPECT_EQ(pDachKopie->GetErsteSchichtNr(), pDachKopie->GetLetzteSchichtNr());
    const double dAussen = (pQuelle->GetEcke(4, {CWand::SchichtWahl::kNummer, 1})
                            - pQuelle->GetEcke(3, {CWand::SchichtWahl::kNummer, 1})).Betrag();
    EXPECT_NEAR(pDachKopie->GetLaenge(), dAussen, 1e-12);
    EXPECT_GT(dAussen, 4.0);
    EXPECT_EQ(pDachKopie->m_Laenge.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pDachKopie->m_Winkel.m_Status, CBasisWert::kEntered);
}

TEST_F(WandGeometrie, AnInnerWallStartsFromItsParentsReferenceCorner)
{
    CRefPointer<CWand> pParent = Parent(0.0);
    CInnenWand* pWand = InnenWand(*pParent, 1, 1.5, 0.2);
    EXPECT_TRUE(PunktNahe(pWand->GetStartPunkt(), CPunkt(1.5, 0.2, 0)));
    EXPECT_TRUE(PunktNahe(pWand->GetEndPunkt(), CPunkt(1.5, 3.2, 0)));
    EXPECT_NEAR(pWand->GetAbsolutenWinkel(), kRecht, 1e-12);

    // Face 0 of a parent 0.3 thick lies on its left, face 1 on its reference line. From the end
    // corners the distance runs back; the offset is always to the parent's left.
    struct Fall
    {
        int nEcke;
        CPunkt start;
    };
    const Fall faelle[] = {{1, CPunkt(0.5, 0.5, 0)}, {2, CPunkt(3.5, 0.5, 0)}, {3, CPunkt(0.5, 0.2, 0)},
                           {4, CPunkt(3.5, 0.2, 0)}};
    CRefPointer<CWand> pDick = Parent(0.3);
    for (const Fall& fall : faelle)
    {
        CInnenWand* pAmDicken = InnenWand(*pDick, fall.nEcke, 0.5, 0.2);
        EXPECT_TRUE(PunktNahe(pAmDicken->GetStartPunkt(), fall.start)) << "corner " << fall.nEcke;
    }

    // A continuation starts at its parent's end, wherever its corner points.
    CInnenWand* pFortsetzung = InnenWand(*pWand, 1, 1.0, 1.0);
    pFortsetzung->m_nFortsetzung = 1;
    EXPECT_TRUE(PunktNahe(pFortsetzung->GetStartPunkt(), CPunkt(1.5, 3.2, 0)));
    EXPECT_TRUE(PunktNahe(pFortsetzung->GetEndPunkt(), CPunkt(-1.5, 3.2, 0)));
    EXPECT_EQ(pWand->GetKettenNummer(), 1);
    EXPECT_EQ(pFortsetzung->GetKettenNummer(), 2);
    EXPECT_EQ(pWand->GetFortsetzung(), pFortsetzung);
    EXPECT_EQ(pFortsetzung->GetFortgesetzteWand(), pWand);
    EXPECT_EQ(pFortsetzung->GetNachfolger(TRUE), nullptr);
    // The second piece of a split starts there too but is no continuation.
    pFortsetzung->m_nFortsetzung = 2;
    EXPECT_EQ(pWand->GetFortsetzung(), nullptr);

    // Moving the parent carries the wall along.
    pParent->SetLinie(CPunkt(1, 0, 0), CPunkt(5, 0, 0), 0.0);
    pWand->MakeDirty();
    EXPECT_TRUE(PunktNahe(pWand->GetStartPunkt(), CPunkt(2.5, 0.2, 0)));
}

TEST_F(WandGeometrie, ChangingTheReferenceFaceKeepsTheWallWhereItStands)
{
    CRefPointer<CWand> pParent = Parent(0.0);
    CInnenWand* pWand = InnenWand(*pParent, 2, 1.0, 0.0, 0.2, 1);
    pWand->AusrichtenSchichten(FALSE);
    const CPunkt start = pWand->GetStartPunkt();
    const CPunkt ende = pWand->GetEndPunkt();

    pWand->BezugAufSeite0();
    EXPECT_EQ(pWand->m_nBezugsseite, 0);
    // Now the wall is built from the other face of its load-bearing layer, 0.2 to its right.
    EXPECT_TRUE(PunktNahe(pWand->GetStartPunkt(), start + CPunkt(0.2, 0, 0)));
    EXPECT_NEAR(pWand->GetLaenge(), 3.0, 1e-12);

    pWand->BezugZurueck();
    EXPECT_EQ(pWand->m_nBezugsseite, 1);
    EXPECT_TRUE(PunktNahe(pWand->GetStartPunkt(), start));
    EXPECT_TRUE(PunktNahe(pWand->GetEndPunkt(), ende));
    EXPECT_NEAR(pWand->GetLaenge(), 3.0, 1e-12);
}

TEST_F(WandGeometrie, PlacementFromPoints)
{
    CRefPointer<CWand> pParent = Parent(0.0);
    CInnenWand* pWand = InnenWand(*pParent, 2, 0.0, 0.0);
    const CPunkt r1(0, 0, 0), r2(4, 0, 0);
    // Two points of the wall give its distance back from R2, its offset and its length.
    ASSERT_TRUE(pWand->SetzeLage(CPunkt(3, 1, 0), CPunkt(3, 3, 0), CPunkt(3, 1, 0), CPunkt(3, 3, 0), r1, r2, r1, r2));
    EXPECT_NEAR(pWand->m_dAbstand, 1.0, 1e-12);
    EXPECT_NEAR(pWand->m_dVersatz, 1.0, 1e-12);
    EXPECT_NEAR(pWand->GetLaenge(), 2.0, 1e-12);

    // A parent whose corners coincide has no direction to measure along: nothing is taken.
    EXPECT_FALSE(pWand->SetzeLage(CPunkt(9, 9, 0), CPunkt(9, 8, 0), CPunkt(9, 9, 0), CPunkt(9, 8, 0), r1, r1, r1, r1));
    EXPECT_NEAR(pWand->m_dAbstand, 1.0, 1e-12);
    EXPECT_NEAR(pWand->m_dVersatz, 1.0, 1e-12);
    EXPECT_NEAR(pWand->GetLaenge(), 2.0, 1e-12);
    EXPECT_FALSE(std::isnan(pWand->GetStartPunkt().x));
}

TEST_F(WandGeometrie, AWallDrawnBetweenTwoPointsIsMeasuredFromItsParent)
{
    CRefPointer<CWand> pParent = Parent(0.3);
    CSchichten aufbau;
    aufbau.SetStaerke(0, 0.2);
    CRefPointer<CInnenWand> pWand(
        new CInnenWand(pParent, CPunkt(1.5, 0.5, 0), CPunkt(1.5, 3.5, 0), FALSE, 1, 0, aufbau, "", FALSE, 0));
    ASSERT_EQ(pParent->GetInnenWaende().GetSize(), 1);
    EXPECT_EQ(pParent->GetInnenWaende().GetAt(1), pWand);
    EXPECT_NEAR(pWand->m_dAbstand, 1.5, 1e-12);
    EXPECT_NEAR(pWand->m_dVersatz, 0.2, 1e-12);
    EXPECT_NEAR(pWand->GetLaenge(), 3.0, 1e-12);
    EXPECT_NEAR(pWand->GetWinkel(), kRecht, 1e-12);
    EXPECT_NEAR(pWand->GetTragschichtDicke(), 0.2, 1e-12);
    EXPECT_TRUE(PunktNahe(pWand->GetStartPunkt(), CPunkt(1.5, 0.5, 0)));
    EXPECT_TRUE(PunktNahe(pWand->GetEndPunkt(), CPunkt(1.5, 3.5, 0)));

    // Drawn on as a continuation, it is measured from where it crosses the parent's face 1.
    CRefPointer<CInnenWand> pWeiter(new CInnenWand(pWand, CPunkt(1.5, 3.5, 0), CPunkt(-0.5, 3.5, 0), FALSE, 1, 0,
                                                   aufbau, "", FALSE, 1));
    EXPECT_EQ(pWand->GetFortsetzung(), pWeiter);
    EXPECT_TRUE(PunktNahe(pWeiter->GetStartPunkt(), CPunkt(1.5, 3.5, 0)));
    EXPECT_NEAR(pWeiter->GetLaenge(), 2.0, 1e-12);
}

TEST_F(WandGeometrie, AWallDrawnOnAtAChainsEndKeepsTheLinesBeforeItAndStandsAsTheChainPlacedAfresh)
{
    CRefPointer<CWand> pParent = Parent(0.3);
    CSchichten aufbau;
    aufbau.SetStaerke(0, 0.2);
    // A zig-zag drawn wall by wall, each on the end of the one before.
    const CPunkt punkte[] = {CPunkt(1.5, 0.5, 0), CPunkt(1.5, 3.5, 0), CPunkt(3.5, 4.5, 0),
                             CPunkt(4.5, 2.5, 0), CPunkt(6.5, 3.0, 0), CPunkt(7.0, 5.5, 0)};
    std::vector<CInnenWand*> kette;
    CWand* pAn = pParent;
    for (std::size_t i = 0; i + 1 < std::size(punkte); ++i)
    {
        kette.push_back(
            new CInnenWand(pAn, punkte[i], punkte[i + 1], FALSE, 1, 0, aufbau, "", FALSE, i == 0 ? 0 : 1));
        pAn = kette.back();
        // Placing the new wall placed the chain; only the wall it continues is dropped again.
        for (std::size_t j = 0; j + 1 < i; ++j)
            EXPECT_NE(kette[j]->m_LinieOk.m_Value, 0) << "wall " << j + 1 << " after wall " << i + 1;
    }
    const auto ecken = [&]
    {
        std::vector<CPunkt> alle;
        for (CInnenWand* pWand : kette)
            for (const CPunkt& ecke : {pWand->GetStartPunkt(), pWand->GetEndPunkt(), pWand->GetA(),
                                       pWand->GetB(), pWand->GetC(), pWand->GetD()})
                alle.push_back(ecke);
        return alle;
    };
    const std::vector<CPunkt> gewachsen = ecken();
    kette.front()->MakeDirty();
    for (const CInnenWand* pWand : kette)
        ASSERT_EQ(pWand->m_LinieOk.m_Value, 0);
    const std::vector<CPunkt> frisch = ecken();
    ASSERT_EQ(gewachsen.size(), frisch.size());
    for (std::size_t i = 0; i < frisch.size(); ++i)
        EXPECT_TRUE(gewachsen[i].x == frisch[i].x && gewachsen[i].y == frisch[i].y &&
                    gewachsen[i].z == frisch[i].z)
            << "wall " << i / 6 + 1 << ", point " << i % 6;
}

TEST_F(WandGeometrie, ALongChainPlacedWithoutCornersAnswersItsAnglesSummedFromItsSide)
{
    // A chain of continuations deep enough that a walk up to the side per wall would be felt; every
    // line placed, no corner computed.
    constexpr int kWaende = 5000;
    CRefPointer<CWand> pParent = Parent(0.3);
    std::vector<CInnenWand*> kette;
    CWand* pAn = pParent;
    for (int i = 0; i < kWaende; ++i)
    {
        CRefPointer<CInnenWand> pWand(
            new CInnenWand(0.0, 0.5, i % 2 ? -0.3 : 0.3 + 1e-3 * i, pAn, 1, 0, 0.2, 0.0, FALSE));
        pWand->m_nFortsetzung = i == 0 ? 0 : 1;
        pAn->AddInnenWand(pWand);
        kette.push_back(pWand);
        pAn = pWand;
    }
    // The sums in the chain's order, to the bit.
    const auto summen = [&]
    {
        std::vector<double> soll;
        double dWinkel = pParent->GetAbsolutenWinkel();
        for (CInnenWand* pWand : kette)
            soll.push_back(dWinkel += pWand->GetWinkel());
        return soll;
    };
    const auto winkel = [&]
    {
        kette.back()->GetEndPunkt();
        std::vector<double> ist;
        for (CInnenWand* pWand : kette)
        {
            EXPECT_FALSE(pWand->IsABCDOk());
            ist.push_back(pWand->GetAbsolutenWinkel());
        }
        return ist;
    };
    EXPECT_EQ(winkel(), summen());
    // A turned wall drops its line and those after it: they answer the new sums.
    kette[kWaende / 2]->SetWinkel(0.7);
    EXPECT_EQ(kette[kWaende / 2]->m_LinieOk.m_Value, 0);
    EXPECT_EQ(winkel(), summen());
    // Held by their parents alone, the walls go from the chain's end: each dies without the rest.
    for (int i = kWaende - 1; i > 0; --i)
        kette[i - 1]->RemoveInnenWand(kette[i]);
    pParent->RemoveInnenWand(kette.front());
}

TEST_F(WandGeometrie, AWallLetsGoOfTheLayerFacesOfEveryWallHungOnItHoweverTheyCame)
{
    CRefPointer<CWand> pParent = Parent(0.3);
    CInnenWand* pA = InnenWand(*pParent, 1, 0.5, 0.0);
    CInnenWand* pB = InnenWand(*pA, 1, 0.5, 0.0);
    CRefPointer<CInnenWand> pC(new CInnenWand(0.0, 3.0, kRecht, pB, 1, 0, 0.5, 0.0, FALSE));
    // A face as a read gives one.
    const auto gibFlaeche = [](CWand& wand)
    {
        wand.GetSchichten()->SetStaerke(0, 0.2);
        wand.GetSchichten()->GetSchicht(0)->m_pInnenFlaeche = new CTraegerMultiPlane;
        CSchicht::FlaechenKoennenKommen();
    };
    const auto hatFlaeche = [](CWand& wand)
    { return wand.GetSchichten()->GetSchicht(0)->m_pInnenFlaeche != nullptr; };

    gibFlaeche(*pB);
    gibFlaeche(*pC);
    pParent->EntferneSchichtFlaechen();
    EXPECT_FALSE(hatFlaeche(*pB));
    // Read again after the chain let go of its faces.
    gibFlaeche(*pB);
    pParent->EntferneSchichtFlaechen();
    EXPECT_FALSE(hatFlaeche(*pB));
    // Hung on the chain with the face it held.
    pB->AddInnenWand(pC);
    pParent->EntferneSchichtFlaechen();
    EXPECT_FALSE(hatFlaeche(*pC));
}

TEST_F(WandGeometrie, ReplacingFromTheWallsOwnCornersKeepsItsPlacement)
{
    CRefPointer<CWand> pParent = Parent(0.3);
    CInnenWand* pWand = InnenWand(*pParent, 2, 0.5, 0.2);
    pWand->NeuPlatzieren(TRUE);
    EXPECT_NEAR(pWand->m_dAbstand, 0.5, 1e-12);
    EXPECT_NEAR(pWand->m_dVersatz, 0.2, 1e-12);
    EXPECT_NEAR(pWand->GetLaenge(), 3.0, 1e-12);
    pWand->NeuPlatzieren(FALSE);
    EXPECT_NEAR(pWand->m_dAbstand, 0.5, 1e-12);
    EXPECT_NEAR(pWand->m_dVersatz, 0.2, 1e-12);
}

TEST_F(WandGeometrie, SplittingAnInnerWallHangsTheSecondPieceOnTheFirst)
{
    CHausGrund* pHausGrund = HausGrund(std::vector<std::pair<double, double>>(4, {4.0, kRecht}));
    CWand* pSeite = pHausGrund->GetHausseite(1);
    CInnenWand* pWand = InnenWand(*pSeite, 1, 1.2, 0.0);
    pWand->m_bBisZurWand = TRUE;
    const CPunkt ende = pWand->GetEndPunkt();
    pWand->Teilen(1.0, 3);
    EXPECT_NEAR(pWand->GetLaenge(), 1.0, 1e-12);
    EXPECT_FALSE(pWand->m_bBisZurWand);
    ASSERT_EQ(pWand->GetInnenWaende().GetSize(), 1);
    CInnenWand* pZweites = pWand->GetInnenWaende().GetAt(1);
    EXPECT_EQ(pZweites->m_nFortsetzung, 2);
    EXPECT_TRUE(pZweites->m_bBisZurWand);
    EXPECT_EQ(pWand->GetFortsetzung(), nullptr);
    EXPECT_TRUE(PunktNahe(pZweites->GetStartPunkt(), pWand->GetEndPunkt()));
    EXPECT_TRUE(PunktNahe(pZweites->GetEndPunkt(), ende));

    // Without a ground plan nothing is split.
    CRefPointer<CWand> pFrei = Parent(0.3);
    CInnenWand* pFreieWand = InnenWand(*pFrei, 1, 1.0, 0.0);
    pFreieWand->Teilen(1.0, 3);
    EXPECT_NEAR(pFreieWand->GetLaenge(), 3.0, 1e-12);
    EXPECT_EQ(pFreieWand->GetInnenWaende().GetSize(), 0);
}

TEST_F(WandGeometrie, SwappingTheReferenceSideMovesTheCornerToTheOtherFace)
{
    CRefPointer<CWand> pParent = Parent(0.0);
    CInnenWand* pWand = InnenWand(*pParent, 2, 0.0, 0.0);
    pWand->TauscheBezugsseite(1, 1);
    EXPECT_EQ(pWand->m_nBezugsecke, 2);
    const int soll[] = {3, 4, 1, 2};
    for (int nEcke = 1; nEcke <= 4; ++nEcke)
    {
        pWand->m_nBezugsecke = nEcke;
        pWand->TauscheBezugsseite(0, 1);
        EXPECT_EQ(pWand->m_nBezugsecke, soll[nEcke - 1]) << nEcke;
    }
}

TEST_F(WandGeometrie, APlacementFromTheLoadBearingLayerIsTakenOverToTheFinishedFace)
{
    // Layer 0 of 0.2 and an inner finish of 0.05: K1 lies 0.2, R1 0.25 left of the line.
    CRefPointer<CWand> pParent = Parent(0.2);
    pParent->GetSchichten()->SetStaerke(-1, 0.05);
    ASSERT_TRUE(PunktNahe(pParent->GetA(), CPunkt(0, 0.25, 0)));
    ASSERT_TRUE(PunktNahe(pParent->GetBezugsA(), CPunkt(0, 0.2, 0)));
    CInnenWand* pWand = InnenWand(*pParent, 1, 1.0, 0.3);
    CInnenWand* pKind = InnenWand(*pWand, 2, 0.5, 0.0);

    pParent->UebertrageBezug();
    EXPECT_DOUBLE_EQ(pWand->m_dAbstand, 1.0);
    EXPECT_NEAR(pWand->m_dVersatz, 0.25, 1e-12);
    pWand->MakeDirty();
    EXPECT_TRUE(PunktNahe(pWand->GetStartPunkt(), CPunkt(1, 0.5, 0))) << "where K1 placed it";
    // The child of a wall without layers keeps its placement.
    EXPECT_DOUBLE_EQ(pKind->m_dAbstand, 0.5);
}

// A child whose marking fails half way, once armed.
class CScheiterndeInnenWand : public CInnenWand
{
public:
    void MakeDirty() override
    {
        if (m_bScheitert)
            AfxThrowArchiveException(CArchiveException::genericException);
        CInnenWand::MakeDirty();
    }
    bool m_bScheitert = false;
};

// Marks the wall; whether the marking's failure passed on to the caller.
bool MarkierenScheitert(CWand& wand)
{
    try
    {
        wand.MakeDirty();
    }
    catch (CException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}

TEST_F(WandGeometrie, AFailedMarkingReachesTheCallerAndLeavesTheWallMarkableAgain)
{
    CRefPointer<CWand> pParent = Parent(0.0);
    CInnenWand* pWand = InnenWand(*pParent, 1, 1.0, 0.0);
    auto* pScheiternd = new CScheiterndeInnenWand;
    pWand->AddInnenWand(CRefPointer<CInnenWand>(pScheiternd));
    pScheiternd->m_bScheitert = true;
    pWand->GetStartPunkt();
    EXPECT_TRUE(MarkierenScheitert(*pWand));
    EXPECT_EQ(pWand->m_LinieOk.m_Value, 0);
    pWand->GetStartPunkt();
    ASSERT_EQ(pWand->m_LinieOk.m_Value, 1);
    // The failure of the first marking did not leave the wall believing it is still marking.
    EXPECT_TRUE(MarkierenScheitert(*pWand));
    EXPECT_EQ(pWand->m_LinieOk.m_Value, 0);
    pScheiternd->m_bScheitert = false;

    // A continuation and its parent mark each other once and end.
    CInnenWand* pFortsetzung = InnenWand(*pWand, 4, 0.0, 0.0);
    pFortsetzung->m_nFortsetzung = 1;
    pWand->GetStartPunkt();
    pFortsetzung->GetStartPunkt();
    pFortsetzung->MakeDirty();
    EXPECT_EQ(pWand->m_LinieOk.m_Value, 0);
    EXPECT_EQ(pFortsetzung->m_LinieOk.m_Value, 0);
}
} // namespace
