// What the roof macro and the roof edit do to roof-plane definitions: new values reset what the
// chain derived from the old ones, and a plane moved along its slope keeps its chain in order. The
// chain is a 45° side with a sprocket plane and two following planes; every refused change leaves
// all values, states and the ground plan's mark as they were.
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/DachWerteQuelle.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/ProfilDaten.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace dachflaechen_hooks_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;
using Wert = std::tuple<double, LONG, bool>;

constexpr LONG kGegeben = CBasisWert::kEntered;
constexpr LONG kBerechnet = CBasisWert::kSet;

Wert Von(const Double& wert)
{
    return {wert.m_Value, wert.m_Status, wert.m_Changed};
}

Double Gegeben(double d)
{
    Double wert(d);
    wert.m_Status = CBasisWert::kEntered;
    return wert;
}

// Roof values for the edit sheet's source: the pitch alone.
CProfilDaten Neigung(double dNeigung)
{
    CProfilDaten daten;
    daten.Setze(dNeigung, nullptr, nullptr);
    return daten;
}

// A 45° side of a square house with a sprocket plane and two following planes, its values as
// the program computed them, so that no solver step takes them as given.
struct Kette
{
    Quadrat haus;
    Seite& seite = haus[1];
    CAufschiebling* pAufschiebling = nullptr;
    CDachflaechenDialogTyp* pFolge1 = nullptr;
    CDachflaechenDialogTyp* pFolge2 = nullptr;

    Kette()
    {
        seite.NeuerAufschiebling();
        seite.NeueFolgeflaeche();
        seite.NeueFolgeflaeche();
        pAufschiebling = seite.GetAufschiebling(1);
        pFolge1 = seite.GetFolgeflaeche(1);
        pFolge2 = seite.GetFolgeflaeche(2);
        Setze(seite, kPi / 4, 2.5, 0.5, 0.0);
        Setze(*pAufschiebling, 20.0 * kPi / 180.0, 2.2, 0.8, 3.0);
        Setze(*pFolge1, kPi / 3, 0.0, 0.3, 5.0);
        Setze(*pFolge2, 70.0 * kPi / 180.0, 0.0, 0.2, 7.0);
        for (CDachflaechenDialogTyp* pEbene : Ebenen())
        {
            pEbene->m_KnickMass = Double(1.0);
            pEbene->m_PfetteHoehe = Double(2.0);
            pEbene->m_PfetteAbstand = Double(0.4);
            pEbene->m_EingabeArt = Int(0);
        }
        seite.m_Dachart = Int(Seite::kPfettenDachMitUeberstand);
        haus.pHausGrund->m_bDachBerechnen = FALSE;
    }
    ~Kette() { haus.Leeren(); }
    Kette(const Kette&) = delete;
    Kette& operator=(const Kette&) = delete;

    static void Setze(CDachflaechenDialogTyp& ebene, double dNeigung, double dTraufe, double dUeberstand,
                      double dKnick)
    {
        ebene.m_Neigung = Winkel(dNeigung);
        ebene.m_Traufhoehe = Double(dTraufe);
        ebene.m_Ueberstand = Double(dUeberstand);
        ebene.m_KnickHoehe = Double(dKnick);
    }
    std::vector<CDachflaechenDialogTyp*> Ebenen() { return {&seite, pAufschiebling, pFolge1, pFolge2}; }
    // Without the sprocket plane.
    void OhneAufschiebling()
    {
        seite.LoescheAufschiebling(1);
        pAufschiebling = nullptr;
    }

    // Every value the hooks read or write, with state and changed flag, and the ground plan's mark.
    std::vector<Wert> Zustand()
    {
        std::vector<Wert> zustand;
        for (CDachflaechenDialogTyp* pEbene : Ebenen())
        {
            for (const Double* pWert :
                 {&pEbene->m_Traufhoehe, &pEbene->m_Ueberstand, &pEbene->m_KnickHoehe, &pEbene->m_KnickMass,
                  &pEbene->m_PfetteHoehe, &pEbene->m_PfetteAbstand})
                zustand.push_back(Von(*pWert));
            zustand.emplace_back(pEbene->m_Neigung.m_Value, pEbene->m_Neigung.m_Status,
                                 pEbene->m_Neigung.m_Changed);
            zustand.emplace_back(pEbene->m_EingabeArt.m_Value, pEbene->m_EingabeArt.m_Status, false);
        }
        zustand.push_back(Von(seite.m_MauerhoeheSparren));
        zustand.push_back(Von(seite.m_SchwelleAussen));
        zustand.emplace_back(seite.m_Dachart.m_Value, seite.m_Dachart.m_Status, false);
        zustand.emplace_back(haus.pHausGrund->m_bDachBerechnen, 0, false);
        return zustand;
    }
};

// The plane's arris was reset by new values: its measure unset, its height given anew.
void PruefeZurueckgesetzt(const CDachflaechenDialogTyp& ebene, const char* pName)
{
    EXPECT_TRUE(ebene.m_KnickMass.IsUnset()) << pName;
    EXPECT_EQ(ebene.m_KnickHoehe.m_Status, kGegeben) << pName;
}

using DachflaechenHooks = ProjektSpeicherTest;

TEST_F(DachflaechenHooks, ValuesThatChangeNothingAnswerZeroAndLeaveTheChain)
{
    Kette k;
    const std::vector<Wert> vorher = k.Zustand();
    const CProfilDaten wie45 = Neigung(kPi / 4);
    const CProfilDaten wie60 = Neigung(kPi / 3);
    EXPECT_EQ(k.seite.DachMakroAnwenden(CProfilDatenQuelle(wie45)), 0);
    EXPECT_EQ(k.pFolge1->DachMakroAnwenden(CProfilDatenQuelle(wie60)), 0);
    EXPECT_EQ(k.pAufschiebling->DachMakroAnwenden(CProfilDatenQuelle(wie60)), 0)
        << "a sprocket takes no roof values";
    EXPECT_EQ(k.Zustand(), vorher);
}

TEST_F(DachflaechenHooks, NewValuesOnTheMainPlaneResetItsSprocketAndFollowingPlanes)
{
    Kette k;
    k.pFolge2->m_EingabeArt = Int(1);
    const CProfilDaten daten = Neigung(50.0 * kPi / 180.0);
    EXPECT_EQ(k.seite.DachMakroAnwenden(CProfilDatenQuelle(daten)), 1);
    EXPECT_DOUBLE_EQ(k.seite.GetNeigung(), 50.0 * kPi / 180.0);
    EXPECT_TRUE(k.seite.IsDachflaechenGeaendert());
    EXPECT_TRUE(k.haus.pHausGrund->m_bDachBerechnen);

    EXPECT_TRUE(k.pAufschiebling->m_Neigung.IsUnset()) << "the sprocket's pitch follows the new plane";
    PruefeZurueckgesetzt(*k.pAufschiebling, "sprocket");
    EXPECT_DOUBLE_EQ(k.pAufschiebling->m_KnickHoehe.m_Value, 3.0);
    PruefeZurueckgesetzt(*k.pFolge1, "following 1");
    PruefeZurueckgesetzt(*k.pFolge2, "following 2");
    EXPECT_TRUE(k.pFolge2->m_KnickHoehe.m_Changed);
    EXPECT_EQ(k.pFolge2->m_EingabeArt.m_Value, 0) << "input by arris again";
    EXPECT_DOUBLE_EQ(k.pFolge1->GetNeigung(), kPi / 3) << "the following planes keep their pitch";
}

TEST_F(DachflaechenHooks, TheSourcesGableSwitchSetsOrClearsTheGableKind)
{
    struct Fall
    {
        double dNeigung;
        int nArtVorher;
        int nArtNachher;
    };
    const Fall faelle[] = {
        {kPi / 2, Seite::kPfettenDachMitUeberstand, Seite::kGiebel},
        {kPi / 3, Seite::kGiebel, Seite::kPfettenDachMitUeberstand},
        {kPi / 3, Seite::kSparrenDachMitUeberstand, Seite::kSparrenDachMitUeberstand},
    };
    for (const Fall& fall : faelle)
    {
        Kette k;
        k.seite.m_Dachart = Int(fall.nArtVorher);
        const CProfilDaten daten = Neigung(fall.dNeigung);
        EXPECT_EQ(k.seite.DachMakroAnwenden(CProfilDatenQuelle(daten)), 1) << fall.nArtVorher;
        EXPECT_EQ(k.seite.m_Dachart.m_Value, fall.nArtNachher) << fall.nArtVorher;
    }
}

TEST_F(DachflaechenHooks, NewValuesOnAFollowingPlaneResetItAndThePlanesAboveOnly)
{
    Kette k;
    const CProfilDaten daten = Neigung(65.0 * kPi / 180.0);
    EXPECT_EQ(k.pFolge2->DachMakroAnwenden(CProfilDatenQuelle(daten)), 1);
    PruefeZurueckgesetzt(*k.pFolge2, "following 2");
    EXPECT_EQ(k.pFolge1->m_KnickMass.m_Status, kBerechnet) << "the plane below keeps its arris";
    EXPECT_EQ(k.pAufschiebling->m_Neigung.m_Status, kBerechnet);
    EXPECT_TRUE(k.haus.pHausGrund->m_bDachBerechnen);

    EXPECT_EQ(k.pFolge1->DachMakroAnwenden(CProfilDatenQuelle(daten)), 1);
    PruefeZurueckgesetzt(*k.pFolge1, "following 1");
}

TEST_F(DachflaechenHooks, AFollowingPlaneDoesNotMoveWhereItsArrisWouldLeaveTheChain)
{
    constexpr int kKeine = -1;
    struct Fall
    {
        const char* pName;
        int nEbene;
        double dz;
        // The plane given another pitch first: 0 the main plane, 1 the first following plane.
        int nGeneigt;
        double dNeigung;
    };
    // Following plane 1 at 60° has its arris at 5.0 between the sprocket's 3.0 (main eaves 2.5)
    // and plane 2's 7.0; plane 2 at 70°.
    const Fall faelle[] = {
        {"above the next plane's arris", 1, -1.2, kKeine, 0.0},
        {"below the sprocket's arris", 1, 1.2, kKeine, 0.0},
        {"below the plane below's arris", 2, 0.8, kKeine, 0.0},
        {"no finite move", 1, std::nan(""), kKeine, 0.0},
        {"a vertical following plane", 1, 0.1, 1, kPi / 2},
        {"over a level main plane", 1, 0.1, 0, 0.0},
    };
    for (const Fall& fall : faelle)
    {
        Kette k;
        if (fall.nGeneigt != kKeine)
            (fall.nGeneigt == 0 ? static_cast<CDachflaechenDialogTyp&>(k.seite) : *k.pFolge1).m_Neigung =
                Winkel(fall.dNeigung);
        const std::vector<Wert> vorher = k.Zustand();
        EXPECT_EQ(k.seite.GetFolgeflaeche(fall.nEbene)->HoeheVerschieben(fall.dz), 0) << fall.pName;
        EXPECT_EQ(k.Zustand(), vorher) << fall.pName;
    }

    Kette k;
    k.OhneAufschiebling();
    EXPECT_TRUE(k.pFolge1->IsHoeheZulaessig(2.6)) << "without a sprocket the main plane's eaves bound it";
    EXPECT_FALSE(k.pFolge1->IsHoeheZulaessig(2.5));
}

TEST_F(DachflaechenHooks, AMovedFollowingPlaneShiftsItsArrisAndOverhang)
{
    // dz 0.5 at 60°: K' = 5 − tan 60° · 0.5; over the 45° main plane w = K' − K.
    const double dKnick = 5.0 - std::tan(kPi / 3) * 0.5;
    const double w = dKnick - 5.0;
    struct Fall
    {
        const char* pName;
        int nEingabeArt;
        bool bMassGegeben;
        double dKnick;
        double dMass;
    };
    const Fall faelle[] = {
        {"the arris height moves", 0, false, dKnick, 1.0},
        {"a given arris measure moves along the plane below", 0, true, 5.0, 1.0 + w},
        {"input by purlin: the arris stays", 1, false, 5.0, 1.0},
    };
    for (const Fall& fall : faelle)
    {
        Kette k;
        k.pFolge1->m_EingabeArt = Int(fall.nEingabeArt);
        if (fall.bMassGegeben)
            k.pFolge1->m_KnickMass = Gegeben(1.0);
        ASSERT_EQ(k.pFolge1->HoeheVerschieben(0.5), 1) << fall.pName;
        EXPECT_NEAR(k.pFolge1->m_KnickHoehe.m_Value, fall.dKnick, 1e-12) << fall.pName;
        EXPECT_NEAR(k.pFolge1->m_KnickMass.m_Value, fall.dMass, 1e-12) << fall.pName;
        EXPECT_NEAR(k.pFolge1->m_Ueberstand.m_Value, 0.3 + w + 0.5, 1e-12) << fall.pName;
        EXPECT_EQ(k.pFolge1->m_Ueberstand.m_Status, kGegeben) << fall.pName;
        EXPECT_TRUE(k.pFolge1->m_Ueberstand.m_Changed) << fall.pName;
        EXPECT_TRUE(k.haus.pHausGrund->m_bDachBerechnen) << fall.pName;
    }
}

TEST_F(DachflaechenHooks, AMovedMainPlaneTakesItsEavesHeightAlongByKind)
{
    constexpr LONG kLeer = CBasisWert::kUnset;
    // dz 0.2 at 45°: the eaves from 2.5 to 2.3, below the sprocket's arris; the purlin roof's own
    // value is 40063, the rafter roof's 40064.
    struct Fall
    {
        const char* pName;
        int nArt;
        int nVerbund;
        double dTraufe;
        LONG nPfettenDach;
        LONG nSparrenDach;
        LONG nPfettenHoehe;
    };
    const Fall faelle[] = {
        {"purlin roof", Seite::kPfettenDachMitUeberstand, 0, 2.3, kBerechnet, kLeer, kGegeben},
        {"rafter roof", Seite::kSparrenDachMitUeberstand, 0, 2.3, kLeer, kBerechnet, kGegeben},
        {"gable: only the overhang", Seite::kGiebel, 0, 2.5, kLeer, kLeer, kBerechnet},
        {"linked side: only the overhang", Seite::kPfettenDachMitUeberstand, 3, 2.5, kLeer, kLeer,
         kBerechnet},
    };
    for (const Fall& fall : faelle)
    {
        Kette k;
        k.seite.m_Dachart = Int(fall.nArt);
        k.seite.m_VMT = Int(fall.nVerbund);
        ASSERT_EQ(k.seite.HoeheVerschieben(0.2), 1) << fall.pName;
        EXPECT_NEAR(k.seite.m_Traufhoehe.m_Value, fall.dTraufe, 1e-12) << fall.pName;
        EXPECT_EQ(k.seite.m_Traufhoehe.m_Status, kBerechnet) << fall.pName;
        EXPECT_EQ(k.seite.m_MauerhoeheSparren.m_Status, fall.nPfettenDach) << fall.pName;
        EXPECT_EQ(k.seite.m_SchwelleAussen.m_Status, fall.nSparrenDach) << fall.pName;
        EXPECT_EQ(k.seite.m_PfetteHoehe.m_Status, fall.nPfettenHoehe) << fall.pName;
        EXPECT_NEAR(k.seite.m_Ueberstand.m_Value, 0.7, 1e-12) << fall.pName;
        EXPECT_EQ(k.seite.m_Ueberstand.m_Status, kGegeben) << fall.pName;
        EXPECT_TRUE(k.haus.pHausGrund->m_bDachBerechnen) << fall.pName;
    }
}

TEST_F(DachflaechenHooks, AMainPlaneOrSprocketThatMayNotMoveKeepsEverything)
{
    struct Fall
    {
        const char* pName;
        bool bAufschiebling;
        int nArt;
        double dNeigung;
        double dz;
    };
    // The main plane's eaves 2.5 below the sprocket's arris 3.0; the sprocket's eaves 2.2 at 20°.
    const double a20 = 20.0 * kPi / 180.0;
    const Fall faelle[] = {
        {"main plane past the sprocket's arris", false, Seite::kPfettenDachMitUeberstand, kPi / 4, -0.6},
        {"vertical main plane", false, Seite::kPfettenDachMitUeberstand, kPi / 2, 0.2},
        {"purlin roof with eaves at zero", false, Seite::kPfettenDachTraufeNull, kPi / 4, 0.2},
        {"rafter roof without overhang", false, Seite::kSparrenDachOhneUeberstand, kPi / 4, 0.2},
        {"no finite move", false, Seite::kPfettenDachMitUeberstand, kPi / 4, std::nan("")},
        {"sprocket past its arris", true, 0, a20, -2.5},
        {"vertical sprocket", true, 0, kPi / 2, 0.2},
    };
    for (const Fall& fall : faelle)
    {
        Kette k;
        k.seite.m_Dachart = Int(fall.nArt);
        CDachflaechenDialogTyp& ebene =
            fall.bAufschiebling ? static_cast<CDachflaechenDialogTyp&>(*k.pAufschiebling) : k.seite;
        ebene.m_Neigung = Winkel(fall.dNeigung);
        const std::vector<Wert> vorher = k.Zustand();
        EXPECT_EQ(ebene.HoeheVerschieben(fall.dz), 0) << fall.pName;
        EXPECT_EQ(k.Zustand(), vorher) << fall.pName;
    }

    Kette k;
    k.OhneAufschiebling();
    EXPECT_TRUE(k.seite.IsHoeheZulaessig(4.9)) << "without a sprocket the first following plane bounds it";
    EXPECT_FALSE(k.seite.IsHoeheZulaessig(5.0));
}

TEST_F(DachflaechenHooks, AMovedSprocketTakesItsEavesAlongAndGivesItsWallPlateAnew)
{
    Kette k;
    ASSERT_EQ(k.pAufschiebling->HoeheVerschieben(0.5), 1);
    EXPECT_NEAR(k.pAufschiebling->m_Traufhoehe.m_Value, 2.2 - std::tan(20.0 * kPi / 180.0) * 0.5, 1e-12);
    EXPECT_EQ(k.pAufschiebling->m_Traufhoehe.m_Status, kBerechnet);
    EXPECT_NEAR(k.pAufschiebling->m_Ueberstand.m_Value, 1.3, 1e-12);
    EXPECT_EQ(k.pAufschiebling->m_Ueberstand.m_Status, kGegeben);
    EXPECT_EQ(k.pAufschiebling->m_PfetteAbstand.m_Status, kGegeben);
    EXPECT_EQ(k.pAufschiebling->m_PfetteHoehe.m_Status, kGegeben);
    EXPECT_TRUE(k.haus.pHausGrund->m_bDachBerechnen);
}

TEST_F(DachflaechenHooks, ADormersSideMovesTheDormersHeightForThatSide)
{
    Kette k;
    Quadrat gaupe{new CGaupe};
    CGaupe& dachgaupe = static_cast<CGaupe&>(*gaupe.pHausGrund);
    dachgaupe.SetDachflaechenPtr(&k.seite);
    struct Fall
    {
        int nArt;
        int nSeite;
        bool bBewegt;
    };
    const Fall faelle[] = {
        {0, 1, true},  {3, 1, true},  {6, 1, true},  {0, 4, true},  {6, 4, true},  {2, 2, true},
        {3, 4, false}, {5, 2, false}, {7, 1, false}, {0, 3, false}, {7, 4, false},
    };
    for (const Fall& fall : faelle)
    {
        dachgaupe.m_Art = Int(fall.nArt);
        for (int n : {1, 2, 4})
            *dachgaupe.GetSeitenHoehe(n) = Double(1.0);
        EXPECT_EQ(gaupe[fall.nSeite].HoeheVerschieben(0.25), fall.bBewegt ? 1 : 0)
            << "kind " << fall.nArt << ", side " << fall.nSeite;
        for (int n : {1, 2, 4})
        {
            const bool bDiese = fall.bBewegt && n == fall.nSeite;
            const Double& hoehe = *dachgaupe.GetSeitenHoehe(n);
            EXPECT_DOUBLE_EQ(hoehe.m_Value, bDiese ? 1.25 : 1.0) << "kind " << fall.nArt << ", side " << n;
            EXPECT_EQ(hoehe.m_Status, bDiese ? kGegeben : kBerechnet)
                << "kind " << fall.nArt << ", side " << n;
        }
        EXPECT_TRUE(gaupe[fall.nSeite].m_Ueberstand.IsUnset()) << "a dormer's side keeps its own values";
    }
    EXPECT_EQ(dachgaupe.GetSeitenHoehe(3), nullptr);
    gaupe.Leeren();
}

// The codes the edits of a definition and of a dormer end with.
template <class Base> class FEnde : public Base
{
public:
    int EndData(UINT nCBID, void* uData) override
    {
        m_Codes.push_back(nCBID);
        return Base::EndData(nCBID, uData);
    }
    std::vector<UINT> m_Codes;
};

TEST_F(DachflaechenHooks, TheMainPlanesEditEndsWith22112AndTheDormersWith33710)
{
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    const CRefPointer<FEnde<CGaupe>> pGaupe(new FEnde<CGaupe>);
    const CRefPointer<CHausGrund> pHaus(new CHausGrund(pGeschoss));
    const CRefPointer<FEnde<Seite>> pSeite(new FEnde<Seite>);
    const CRefPointer<FEnde<Seite>> pGaupenSeite(new FEnde<Seite>);
    pHaus->AnhaengenHausseite(pSeite, FALSE);
    pGaupe->AnhaengenHausseite(pGaupenSeite, FALSE);
    pSeite->m_Dachart = Int(Seite::kPfettenDachMitUeberstand);
    Kette::Setze(*pSeite, kPi / 4, 2.5, 0.5, 0.0);

    const CProfilDaten daten = Neigung(kPi / 3);
    ASSERT_EQ(pSeite->DachMakroAnwenden(CProfilDatenQuelle(daten)), 1);
    ASSERT_EQ(pSeite->HoeheVerschieben(0.2), 1);
    EXPECT_EQ(pSeite->m_Codes, (std::vector<UINT>{22112, 22112}));

    pGaupe->m_Art = Int(0);
    ASSERT_EQ(pGaupenSeite->HoeheVerschieben(0.2), 1);
    EXPECT_EQ(pGaupe->m_Codes, std::vector<UINT>{33710});
    EXPECT_TRUE(pGaupenSeite->m_Codes.empty()) << "the dormer ends the edit, not its side";
    pHaus->RemoveHausseite(pSeite);
    pGaupe->RemoveHausseite(pGaupenSeite);
}
} // namespace
} // namespace dachflaechen_hooks_test
