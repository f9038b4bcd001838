/*
 * Checks the wall set CGesbeFla_Wand on small hand-made wall planes: how far stretching moves
 * them, whom each Prepare stage asks, and what area is left after a cut. The fixture files planes
 * in a carrier body under a wall, InitKennung loads them into the set, and DehneAufWandlaenge or
 * Prepare then works on what was loaded. FDienste stands in for the neighbouring subsystems and
 * notes most questions in a protocol, which the tests compare as an ordered list. One further test
 * exercises the extent and edge extension of a plain CTraegerArray without a wall or services.
 */
#include "model/tests/TraegerKoerperTest.h"

#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/computation/sets/WandSetDienste.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/PfettenAuflagerTestHilfen.h"
#include "model/walls/WandPlatten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gesbefla_wand_test
{
using Protokoll = std::vector<std::string>;

// A wall along x from 0 to 4, 0.3 thick: its first layer's outline, whatever its layer set says.
template <class Basis> class FWandVon : public Basis
{
public:
    using SchichtWahl = CWand::SchichtWahl;
    // Corners 1 and 2 lie on the long side y = 0, corners 3 and 4 on y = 0.3; 1 and 3 are the
    // start at x = 0, 2 and 4 the end at x = 4. The stretching tests get their limits 0 and 4 from
    // here.
    CPunkt GetEcke(int nEcke, const SchichtWahl&) override
    {
        switch (nEcke)
        {
        case 1:
            return CPunkt(0, 0, 0);
        case 2:
            return CPunkt(4, 0, 0);
        case 3:
            return CPunkt(0, 0.3, 0);
        case 4:
            return CPunkt(4, 0.3, 0);
        // Another number gets the same point as corner 1 instead of failing.
        default:
            return CPunkt(0, 0, 0);
        }
    }
};
using FWand = FWandVon<CWand>;
using FInnenWand = FWandVon<CInnenWand>;

// A window or door on its carrier plane that notes every set asking for its areas and gives
// a square of the wall plane.
class FOeffnung : public CAuswechslung
{
public:
    // The protocol is kept by reference, so it must outlive the opening; the tests pass one that
    // belongs to the fixture.
    FOeffnung(Protokoll& protokoll, const char* pszName, CTraegerFlaeche* pFlaeche, bool bTuer)
        : CAuswechslung(pFlaeche, FALSE), m_Protokoll(protokoll), m_strName(pszName), m_bTuer(bTuer)
    {
    }
    BOOL IsTuer() const override { return m_bTuer; }
    BOOL IsWandFenster() const override { return !m_bTuer; }
    // The division is ignored: the answer is the same 1 by 1 square for windows and doors, and the
    // only difference between them is the name that is noted.
    BOOL GetFehlFlaeche(const CTeilung&, CRefPointer<CTraegerFlaeche>& flaeche) const override
    {
        m_Protokoll.push_back(m_strName);
        flaeche = TraegerVieleck({{1.5, 0, 1}, {2.5, 0, 1}, {2.5, 0, 2}, {1.5, 0, 2}});
        return TRUE;
    }
    Protokoll& m_Protokoll;
    std::string m_strName;
    bool m_bTuer;
};

// The neighbouring subsystems as far as the tests need them: each question is noted.
struct FDienste : CWandSetDienste
{
    // Compared by address, so with m_pGeschaltet left null no support counts as switched.
    BOOL IsAuflagerGeschaltet(const CPfettenAuflager& auflager) const override
    {
        return &auflager == m_pGeschaltet;
    }
    // Notes the question but delivers no area, so the stage tests see who was asked while nothing
    // is cut out for a support.
    BOOL GetAuflagerFehlFlaeche(const CPfettenAuflager& auflager,
                                CRefPointer<CTraegerFlaeche>&) const override
    {
        m_Protokoll.push_back(&auflager == m_pGeschaltet ? "Auflager geschaltet" : "Auflager");
        return FALSE;
    }
    // Only side 1 has panels. A stage run for side 2 therefore gets null here and has no panels
    // whose openings it could ask about.
    CWandPlatten* FindeWandPlatten(CWand&, int nSeite) const override
    {
        m_Protokoll.push_back("Platten " + std::to_string(nSeite));
        return nSeite == 1 ? static_cast<CWandPlatten*>(m_pPlatten) : nullptr;
    }
    BOOL GetPlattenFehlFlaeche(const CAuswechslung&, const CTeilung&, const CWandPlatten&,
                               CRefPointer<CTraegerFlaeche>& flaeche) const override
    {
        m_Protokoll.push_back("Plattenoeffnung");
        // In front of the wall plane; the set projects it onto the plane.
        flaeche = TraegerVieleck({{1.5, -0.1, 1}, {2.5, -0.1, 1}, {2.5, -0.1, 2}, {1.5, -0.1, 2}});
        return TRUE;
    }
    // The note carries the member's number; none of the expected lists below contains such an
    // entry, so an unexpected question about a member makes the comparison fail.
    BOOL HolzLiegtAn(const CHolz& holz, CTraegerFlaeche&, CTraegerArray&) const override
    {
        m_Protokoll.push_back("Holz " + std::to_string(holz.GetBezeichnungsId()));
        return FALSE;
    }
    BOOL GetEinlaufSchnittEbene(const CEckeWandWand& ecke, const CWand&, CEbene& ebene) const override
    {
        if (&ecke != m_pSchraegeEcke)
            return FALSE;
        // Given by a point and its normal, the plane is x + 0.2 * y = -0.5: it meets the side y =
        // 0 at x = -0.5 and the side y = 0.3 at x = -0.56.
        ebene = CEbene(CPunkt(-0.5, 0, 0), CPunkt(1, 0.2, 0, FALSE, FALSE));
        return TRUE;
    }
    void BerechneGefache(CTraegerFlaeche&, CGesbeFla&, BOOL bSammeln, const Feld_Ptr<CHolz>*) const override
    {
        m_Protokoll.push_back(bSammeln ? "Gefache gesammelt" : "Gefache");
    }
    // Mutable because the overridden questions are const and still have to append to it.
    mutable Protokoll m_Protokoll;
    CRefPointer<CWandPlatten> m_pPlatten{new CWandPlatten};
    // This and the corner below are only compared by address, never dereferenced; the test that
    // sets them keeps the objects alive.
    const CPfettenAuflager* m_pGeschaltet = nullptr;
    const CEckeWandWand* m_pSchraegeEcke = nullptr;
};

// Each test starts with a wall without planes, a project for the construction kind, and the
// recording services already installed.
struct GesbeFlaWandTest : TraegerKoerperTest
{
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
        m_Umgebung2.m_pProjekt = m_pProjekt;
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: the project leaves the environment before the base
        // fixture tears down.
        m_Umgebung2.m_pProjekt = nullptr;
        TraegerKoerperTest::TearDown();
    }
    // The wall plane through the corners (in the plane y = 0, x along the wall, z up), kind 5,
    // filed under the wall.
    CTraegerFlaeche* Wandflaeche(const std::vector<CPunkt>& ecken)
    {
        CRefPointer<CTraegerFlaeche> pNeu(new CTraegerFlaeche);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : ecken)
            punkte.Add(new CObjPunkt(ecke));
        pNeu->SetPunkteBereinigt(punkte, TRUE);
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(m_pWandObjekt, *pNeu, FALSE));
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_pWandObjekt);
        // The plane just filed is the last entry of the wall's list. The kind is set on that entry
        // and it is what the caller gets, so openings and divisions refer to the plane as the body
        // holds it.
        CTraegerFlaeche* pFlaeche = pListe->GetAt(pListe->GetUpperBound());
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
        return pFlaeche;
    }
    // Always 2.5 high, so Rechteck(0, 4) has an area of 10 and covers the whole wall.
    CTraegerFlaeche* Rechteck(double x0, double x1)
    {
        return Wandflaeche({{x0, 0, 0}, {x1, 0, 0}, {x1, 0, 2.5}, {x0, 0, 2.5}});
    }
    // The derived division type matters: purlin supports are asked about only when the plane
    // carries one of these, not a plain CTeilung.
    CPfostenTeilung* Pfostenteilung(CTraegerFlaeche* pFlaeche)
    {
        auto* pTeilung = new CPfostenTeilung(new CHolzMuster, pFlaeche, 0.0, 0);
        Speichern(pTeilung);
        return pTeilung;
    }
    // The set's extent along the wall and its area.
    void Ausdehnung(double& dMin, double& dMax) const
    {
        // Preset to a value outside every case, so a call that writes nothing shows up as -99 in
        // the failed comparison.
        dMin = dMax = -99.0;
        m_Set.GetAusdehnungInRichtung(CPunkt(1, 0, 0, FALSE, FALSE), dMin, dMax);
    }
    double Inhalt() const
    {
        double d = 0.0;
        // Runs from m_nBase to the upper bound inclusive, so it does not depend on where the array
        // starts counting.
        for (int i = m_Set.m_nBase; i <= m_Set.GetUpperBound(); ++i)
            d += m_Set.GetAt(i)->GetInhalt();
        return d;
    }

    CRefPointer<CWand> m_pWandObjekt{new FWand};
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CAufzeichnendeUmgebung m_Umgebung2;
    FDienste m_Dienste;
    // Declared after m_Dienste and before m_Set: the services exist before they are installed, and
    // the set is destroyed before they are uninstalled.
    CScopedInstall<CWandSetDienste> m_DiensteInstall{&m_Dienste};
    Protokoll m_Protokoll;
    CGesbeFla_Wand m_Set;
};
TEST_F(GesbeFlaWandTest, StretchingMovesOnlyTheVerticalEdgesAtTheSetsEndsOutToTheWall)
{
    const struct
    {
        const char* pszFall;
        std::vector<CPunkt> ecken;
        // Extent and area after stretching. The gable starts with area 5; its slopes of 1 fall
        // from the ridge (2, 3) to height 1 at x = 0 and x = 4, which gives 4 * 1 + 4 * 2 / 2 = 8.
        // With all edges sloped nothing moves, and (2 + 3) / 2 * 2.5 = 6.25 stays.
        double dMin, dMax, dInhalt;
    } faelle[] = {
        {"covers the wall", {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5}, {0, 0, 2.5}}, 0, 4, 10},
        {"starts late", {{1, 0, 0}, {4, 0, 0}, {4, 0, 2.5}, {1, 0, 2.5}}, 0, 4, 10},
        {"ends early", {{0, 0, 0}, {3, 0, 0}, {3, 0, 2.5}, {0, 0, 2.5}}, 0, 4, 10},
        {"short at both ends", {{1, 0, 0}, {3, 0, 0}, {3, 0, 2.5}, {1, 0, 2.5}}, 0, 4, 10},
        {"facing the other way", {{1, 0, 0}, {1, 0, 2.5}, {3, 0, 2.5}, {3, 0, 0}}, 0, 4, 10},
        // A gable: its vertical edges move, the sloped ones follow along their lines.
        {"gable", {{1, 0, 0}, {3, 0, 0}, {3, 0, 2}, {2, 0, 3}, {1, 0, 2}}, 0, 4, 8},
        {"all edges sloped", {{1, 0, 0}, {3, 0, 0}, {3.5, 0, 2.5}, {0.5, 0, 2.5}}, 0.5, 3.5, 6.25},
    };
    for (const auto& fall : faelle)
    {
        // A new wall for each case, because planes are filed by owner: the planes of earlier cases
        // stay under their own walls and do not reach the set.
        m_pWandObjekt = new FWand;
        CTraegerFlaeche* pAbgelegt = Wandflaeche(fall.ecken);
        // Measured before stretching, since the set has to work on its own planes: the filed gable
        // must still have 5 when the set's has grown to 8.
        const double dVorher = pAbgelegt->GetInhalt();
        ASSERT_EQ(m_Set.InitKennung(m_pWandObjekt, CGesbeFla::kStufeUebernehmen), 1) << fall.pszFall;
        m_Set.DehneAufWandlaenge();
        double dMin, dMax;
        Ausdehnung(dMin, dMax);
        EXPECT_NEAR(dMin, fall.dMin, 1e-9) << fall.pszFall;
        EXPECT_NEAR(dMax, fall.dMax, 1e-9) << fall.pszFall;
        EXPECT_NEAR(Inhalt(), fall.dInhalt, 1e-9) << fall.pszFall;
        EXPECT_NEAR(pAbgelegt->GetInhalt(), dVorher, 1e-9)
            << fall.pszFall << ": the carrier body keeps its plane";
    }
}

// The work of each stage, on a wall with a stud division, a window and a door, and two purlin
// supports of which the second has its switch set.
TEST_F(GesbeFlaWandTest, EachStageAsksForItsOwnAreas)
{
    CTraegerFlaeche* pFlaeche = Rechteck(0, 4);
    Pfostenteilung(pFlaeche);
    // Both openings write to the services' protocol, so their notes and those of the services form
    // one sequence whose order can be checked.
    Speichern(new FOeffnung(m_Dienste.m_Protokoll, "Fenster", pFlaeche, false));
    Speichern(new FOeffnung(m_Dienste.m_Protokoll, "Tuer", pFlaeche, true));
    const CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(m_pWandObjekt);
    const CRefPointer<CPfettenAuflager> pGeschaltet = AuflagerAn(m_pWandObjekt);
    m_Dienste.m_pGeschaltet = pGeschaltet;
    // All supports, from the last the store collects to the first.
    Protokoll alle;
    // Inserting at the front reverses the collected order, so the expectation follows the store
    // and does not assume which support comes first.
    for (const CPfettenAuflager* p : CPfettenAuflager::FindeAuflagerAnWand(*m_pWandObjekt))
        alle.insert(alle.begin(), p == pGeschaltet ? "Auflager geschaltet" : "Auflager");
    ASSERT_EQ(alle.size(), 2u);
    const struct
    {
        DWORD dwStufe;
        int nArt;
        int nSeite;
        // At 700 only the support without its switch is asked, at 1000 both. At 900 the openings
        // are asked through the panels on side 1, hence two entries and no window or door name.
        // 950 on side 2 ends after finding no panels, and 650 asks nothing at all.
        Protokoll erwartet;
    } faelle[] = {
        {600, CBauvorhaben::kEineSchicht, 0, {"Fenster", "Tuer"}},
        {700, CBauvorhaben::kEineSchicht, 0, {"Fenster", "Tuer", "Auflager"}},
        // A project of kind 2 takes no window or door areas out at this stage.
        {700, CBauvorhaben::kMehrereSchichten, 0, {"Auflager"}},
        {800, CBauvorhaben::kEineSchicht, 0, {"Fenster", "Tuer"}},
        {900, CBauvorhaben::kEineSchicht, 1, {"Platten 1", "Plattenoeffnung", "Plattenoeffnung"}},
        {950, CBauvorhaben::kEineSchicht, 2, {"Platten 2"}},
        {1000, CBauvorhaben::kEineSchicht, 0, alle},
        {1100, CBauvorhaben::kEineSchicht, 0, {"Gefache gesammelt"}},
        {650, CBauvorhaben::kEineSchicht, 0, {}},
    };
    for (const auto& fall : faelle)
    {
        m_pProjekt->m_Konstruktionsart = Int(fall.nArt);
        // Loading again replaces what the previous stage left in the set, so every row starts from
        // the one uncut plane.
        ASSERT_EQ(m_Set.InitKennung(m_pWandObjekt, CGesbeFla::kStufeUebernehmen), 1);
        // Cleared after loading, so the comparison covers only what Prepare asks.
        m_Dienste.m_Protokoll.clear();
        m_Set.Prepare(fall.dwStufe, nullptr, fall.nSeite);
        EXPECT_EQ(m_Dienste.m_Protokoll, fall.erwartet) << fall.dwStufe << " " << fall.nArt;
    }
}

TEST_F(GesbeFlaWandTest, ThePanelOpeningsAreProjectedOntoTheWallPlaneAndCutOut)
{
    CTraegerFlaeche* pFlaeche = Rechteck(0, 4);
    Pfostenteilung(pFlaeche);
    Speichern(new FOeffnung(m_Protokoll, "Fenster", pFlaeche, false));
    ASSERT_EQ(m_Set.InitKennung(m_pWandObjekt, CGesbeFla::kStufeUebernehmen), 1);
    // Side 1, because it is the only side for which the services return panels.
    m_Set.Prepare(CGesbeFla_Wand::kStufePlatten, nullptr, 1);
    // The wall plane of 4 * 2.5 = 10 less the 1 by 1 panel opening.
    EXPECT_NEAR(Inhalt(), 9.0, 1e-9);
}

TEST_F(GesbeFlaWandTest, PurlinSupportsAreFoundOnlyThroughAStudDivision)
{
    CTraegerFlaeche* pFlaeche = Rechteck(0, 4);
    // A plain division, unlike the stud division of the other tests; this is the only thing that
    // keeps the support below from being asked.
    Speichern(new CTeilung(new CHolzMuster, pFlaeche, 0.0, 0, TRUE));
    const CRefPointer<CPfettenAuflager> pAuflager = AuflagerAn(m_pWandObjekt);
    ASSERT_EQ(m_Set.InitKennung(m_pWandObjekt, CGesbeFla::kStufeUebernehmen), 1);
    m_Set.Prepare(CGesbeFla::kStufeBerechnen, nullptr, 0);
    EXPECT_TRUE(m_Dienste.m_Protokoll.empty());
}

TEST(TraegerArrayRichtung, AnEdgeIsExtendedOverTheOverlappingEdgesOnItsLine)
{
    CTraegerArray flaechen;
    // The outputs start at 7 so that the checks after the two failing calls can tell that an empty
    // array leaves them untouched.
    double dMin = 7.0, dMax = 7.0;
    CPunkt anfang(7, 7, 7), ende(7, 7, 7);
    const CKante kante(CPunkt(1, 0, 0), CPunkt(2, 0, 0), TRUE);
    EXPECT_FALSE(flaechen.GetAusdehnungInRichtung(CPunkt(1, 0, 0, FALSE, FALSE), dMin, dMax));
    EXPECT_FALSE(flaechen.VerlaengereKante(kante, anfang, ende));
    EXPECT_EQ(dMin, 7.0);
    EXPECT_EQ(anfang.x, 7.0);

    // [0.5, 1.5] overlaps the start, [1.8, 3] the end, [3.5, 5] lies apart and (0, 1) off the line.
    flaechen.Add(TraegerRechteck(0.5, 1.5));
    flaechen.Add(TraegerRechteck(1.8, 3));
    flaechen.Add(TraegerRechteck(3.5, 5));
    flaechen.Add(TraegerRechteck(-4, -1, 1, 2));
    // The extent takes in every plane, whatever its line and whatever gaps lie between: from -4 of
    // the last plane to 5 of the third.
    ASSERT_TRUE(flaechen.GetAusdehnungInRichtung(CPunkt(1, 0, 0, FALSE, FALSE), dMin, dMax));
    EXPECT_NEAR(dMin, -4, 1e-12);
    EXPECT_NEAR(dMax, 5, 1e-12);
    // Here only edges overlapping [1, 2] on its own line count, so the result runs from 0.5 to 3.
    // The gap between 1.5 and 1.8 does no harm because the edge itself bridges it.
    ASSERT_TRUE(flaechen.VerlaengereKante(kante, anfang, ende));
    EXPECT_NEAR(anfang.x, 0.5, 1e-12);
    EXPECT_NEAR(ende.x, 3, 1e-12);
    EXPECT_NEAR(anfang.y, 0, 1e-12);
}

// An inner wall running into an oblique T-corner reaches as far as the corner's cut plane meets its
// long sides; other corners and house sides take only the layer's outline.
TEST_F(GesbeFlaWandTest, AnInnerWallIsStretchedToWhereItsObliqueTCornerCutsIt)
{
    const CRefPointer<CWand> pDurchlaufend(new FWand);
    // The same corner is tried with a plain wall first and an inner wall second, so the kind of
    // wall is the only difference between the two results.
    for (const bool bInnen : {false, true})
    {
        m_pWandObjekt = bInnen ? static_cast<CWand*>(new FInnenWand) : static_cast<CWand*>(new FWand);
        const CRefPointer<CEckeWandWand> pEcke(new CEckeWandWand(m_pWandObjekt, CEckeWandWand::Lage::kAnfang,
                                                                 pDurchlaufend,
                                                                 CEckeWandWand::Lage::kDurchlaufend, TRUE));
        // Makes this corner the only one for which the services give a cut plane.
        m_Dienste.m_pSchraegeEcke = pEcke;
        // Starts at 1, short of both possible ends, so the plane has to move in either run: to 0
        // by the layer's outline, or to -0.56 by the cut.
        Rechteck(1, 4);
        ASSERT_EQ(m_Set.InitKennung(m_pWandObjekt, CGesbeFla::kStufeUebernehmen), 1);
        m_Set.DehneAufWandlaenge();
        double dMin, dMax;
        Ausdehnung(dMin, dMax);
        // The cut plane leans: it meets the far long side (y = 0.3) 0.06 further back.
        EXPECT_NEAR(dMin, bInnen ? -0.56 : 0.0, 1e-9) << bInnen;
        EXPECT_NEAR(dMax, 4.0, 1e-9) << bInnen;
        // Taken out of the store so that the corner of the first run is not still there in the
        // second.
        pEcke->RemoveFromDataBase();
    }
}
} // namespace gesbefla_wand_test
