// The ridge purlin of a shed dormer on a computed house: the 10 m x 8 m hipped house at 45 degrees
// (main roof z = y on the south side) with a 15-degree shed dormer on its south plane, 1.6 m wide
// from x = 3, its front 1 m up the roof and its purlin top at 2.0, so that its roof runs into the
// main roof at y = (2 - tan 15°) / (1 - tan 15°), short of the hips. The dormer's opening leaves the main
// roof's carrier plane, so the level line where the dormer's roof runs into the main roof is one carrier edge
// of both: the line the purlin's tool offers, and on which the purlin gets its member, through every later
// computation. Its faces are checked against the planes: the main roof z = y, the dormer's roof
// z = 2 + (y - 1)·tan 15°.
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roofmembers/FirstpfetteSchleppgaupe.h"
#include "model/tests/BerechnetesWalmhausTest.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/SchleppgaupenEingabe.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"

#include "core/ScopedInstall.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"

#include "geometry/Ebene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace firstpfette_schleppgaupe_haus_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;
constexpr double kBreite = 0.12;
constexpr double kHoehe = 0.16;
const double kTan15 = std::tan(15 * kGrad);

// Where the top face lies, from the planes alone: its upper corner line (the frame's origin) on the
// main roof z = y, the purlin's height below the dormer's roof (measured square to it); the other
// corner line one width down the main roof. The main roof (number 1) carries the lower line, the
// dormer's roof the upper one; without limits the run reaches the main roof's hips, x = y and
// x = 10 - y, along the lower line.
struct SDeckflaeche
{
    double yOben, yUnten, xVon, xBis;
};
SDeckflaeche ErwarteteDeckflaeche(double dHoehenversatz = 0.0)
{
    const double yOben = (2.0 - kTan15 - (kHoehe + dHoehenversatz) / std::cos(15 * kGrad)) / (1.0 - kTan15);
    const double yUnten = yOben - kBreite / std::sqrt(2.0);
    return {yOben, yUnten, yUnten, 10.0 - yUnten};
}

class FirstpfetteSchleppgaupeHaus : public BerechnetesWalmhausTest
{
protected:
    void SetUp() override
    {
        BerechnetesWalmhausTest::SetUp();
        ASSERT_NE(BaueSchleppgaupe(*m_pHausGrund->GetDachflaechenTyp(1), {3.0, 1.0, 1.6, 2.0, 15 * kGrad}),
                  nullptr);
        ASSERT_TRUE(KompletteNeuberechnung());
    }
    void TearDown() override
    {
        m_pPosition = nullptr;
        m_pMuster = nullptr;
        BerechnetesWalmhausTest::TearDown();
    }
    // Each edge of the building's carrier planes that the tool offers, once.
    static std::vector<CTraegerKante*> Firstlinien()
    {
        std::vector<CTraegerKante*> linien;
        std::set<const CTraegerKante*> gesehen;
        const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
        for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
            for (CTraegerKante* pKante : pKoerper->GetFlaeche(i)->GetTraegerKanten())
                if (CFirstpfetteSchleppgaupePosition::IstFirstlinie(*pKante, *pKoerper->GetFlaeche(i)) &&
                    gesehen.insert(pKante).second)
                    linien.push_back(pKante);
        return linien;
    }

    // A purlin of the section on the one line, its frame computed.
    CFirstpfetteSchleppgaupe& Firstpfette()
    {
        const std::vector<CTraegerKante*> linien = Firstlinien();
        EXPECT_EQ(linien.size(), 1u);
        // A purlin made before leaves the store.
        if (m_pPosition)
            m_pPosition->RemoveFromDataBase();
        if (m_pMuster)
            m_pMuster->RemoveFromDataBase();
        m_pMuster = new CFirstpfetteSchleppgaupe(TRUE);
        m_pMuster->SetQuerschnitt(kBreite, kHoehe);
        m_pPosition = new CFirstpfetteSchleppgaupePosition(m_pMuster, linien.front(), TRUE);
        return *m_pMuster;
    }
    // The top faces between the line's two planes, each side its plane, as the computation asks;
    // with bOhneKoerper while the carrier body is out of the store (the computation keeps it).
    std::vector<std::vector<CPunkt>> Deckflaechen(bool bOhneKoerper = false)
    {
        EXPECT_TRUE(m_pPosition->BerechneRahmen());
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        m_pPosition->GetTraegerFlaechen(pErste, pZweite);
        CTraegerArray seiteA, seiteB, kontur;
        seiteA.SetBezugsFlaeche(pErste);
        seiteA.Add(pErste);
        seiteB.SetBezugsFlaeche(pZweite);
        seiteB.Add(pZweite);
        const CRefPointer<CTraegerMultiPlane> pKoerper(GetTraegerMultiPlane());
        if (bOhneKoerper)
            pKoerper->RemoveFromDataBase();
        EXPECT_EQ(m_pMuster->ErzeugeKonturFlaechen(kontur, *m_pPosition, seiteA, seiteB), 1);
        if (bOhneKoerper)
            pKoerper->AddToDataBase(FALSE);
        std::vector<std::vector<CPunkt>> flaechen;
        for (int i = kontur.m_nBase; i <= kontur.GetUpperBound(); ++i)
        {
            flaechen.emplace_back();
            for (const CTraegerKante* pKante : kontur.GetAt(i)->GetTraegerKanten())
                flaechen.back().push_back(*pKante->GetAnfangsPunkt());
        }
        return flaechen;
    }
    // The extent of the face along x.
    static std::pair<double, double> XBereich(const std::vector<CPunkt>& ecken)
    {
        double lo = 1e9, hi = -1e9;
        for (const CPunkt& p : ecken)
        {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        return {lo, hi};
    }
    // The settings as the application profile gives them.
    void Profil(const std::vector<std::pair<const char*, const char*>>& werte)
    {
        for (const auto& [pszSchluessel, pszWert] : werte)
            m_Einstellungen.Put("FSWAND", pszSchluessel, pszWert);
        m_Einstellungen.m_Settings.ReadProfile();
    }

    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
    CRefPointer<CFirstpfetteSchleppgaupe> m_pMuster;
    CRefPointer<CFirstpfetteSchleppgaupePosition> m_pPosition;
};

// The line lies in the main roof and in the dormer's roof: a level edge from the dormer's one side
// to the other, with the steeper main plane and the flatter dormer plane on its two sides.
TEST_F(FirstpfetteSchleppgaupeHaus, TheJunctionOfTheDormersRoofWithTheMainRoofIsTheOneLineOffered)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u) << "not the main roof's ridge, eaves or hips, nor the dormer's edges";
    const CTraegerKante& linie = *linien.front();
    const CPunkt &a = *linie.GetAnfangsPunkt(), &b = *linie.GetEndPunkt();
    EXPECT_NEAR(a.z, b.z, 1e-9) << "level";
    EXPECT_NEAR(std::fabs(a.x - b.x), 1.6, 1e-6) << "across the dormer's width";
    EXPECT_NEAR(std::min(a.x, b.x), 3.0, 1e-6);
    const auto* pP = dynamic_cast<const CTraegerFlaeche*>(linie.GetFlaecheVorwaerts(FALSE));
    const auto* pQ = dynamic_cast<const CTraegerFlaeche*>(linie.GetFlaecheRueckwaerts(FALSE));
    ASSERT_TRUE(pP && pQ);
    const CTraegerFlaeche& steiler = pP->GetNeigung() > pQ->GetNeigung() ? *pP : *pQ;
    const CTraegerFlaeche& flacher = &steiler == pP ? *pQ : *pP;
    EXPECT_NEAR(steiler.GetNeigung(), 45 * kGrad, 1e-9) << "the main roof";
    EXPECT_NEAR(flacher.GetNeigung(), 15 * kGrad, 1e-9) << "the dormer's roof";
    for (const CTraegerFlaeche* pFlaeche : {&steiler, &flacher})
    {
        CEbene ebene;
        pFlaeche->GetEbene(ebene);
        EXPECT_NEAR(ebene.Abstand(a), 0.0, 1e-6);
        EXPECT_NEAR(ebene.Abstand(b), 0.0, 1e-6);
    }
}

// A purlin picked on the line gets its member, of its own kind, under the line; the complete
// recalculation rebuilds the carrier planes, and the purlin follows its line into the new ones.
TEST_F(FirstpfetteSchleppgaupeHaus, APurlinOnTheLineGetsItsMemberAndKeepsItThroughARecalculation)
{
    const std::vector<CTraegerKante*> linien = Firstlinien();
    ASSERT_EQ(linien.size(), 1u);
    const CRefPointer<CFirstpfetteSchleppgaupe> pMuster(new CFirstpfetteSchleppgaupe(TRUE));
    pMuster->SetQuerschnitt(0.12, 0.16);
    m_pPosition = new CFirstpfetteSchleppgaupePosition(pMuster, linien.front(), TRUE);
    Feld_Ptr<CBasePosition> positionen;
    positionen.Add(m_pPosition);
    GetGesamtBerechnung()->BerechneFirstPfetten(&positionen);
    const CTraegerKante& linie = *linien.front();
    const double zLinie = linie.GetAnfangsPunkt()->z;
    CPunkt richtung = linie.GetRichtung();
    ASSERT_TRUE(richtung.Normiere());
    const auto pruefe = [&](const char* pszWann)
    {
        ASSERT_GE(m_pPosition->GetHolzAnzahl(), 1) << pszWann;
        const CHolz& holz = *m_pPosition->GetHolzNr(1);
        EXPECT_EQ(holz.GetMuster(), static_cast<CHolzMuster*>(pMuster)) << pszWann;
        std::array<CPunkt, 4> unten, oben;
        ASSERT_TRUE(holz.GetHuellQuaderKanten(unten, oben)) << pszWann << ": a body";
        double zMax = -1e9;
        for (const std::array<CPunkt, 4>* pRing : {&unten, &oben})
            for (const CPunkt& p : *pRing)
                zMax = std::max(zMax, p.z);
        EXPECT_LT(zMax, zLinie) << pszWann << ": under the line";
        CKante achse;
        ASSERT_TRUE(holz.GetAchse(achse)) << pszWann;
        CPunkt entlang = achse.GetRichtung();
        ASSERT_TRUE(entlang.Normiere()) << pszWann;
        EXPECT_NEAR(std::fabs(entlang.Skalarprodukt(richtung)), 1.0, 1e-9) << pszWann << ": along the line";
    };
    pruefe("picked");
    ASSERT_TRUE(KompletteNeuberechnung());
    const std::vector<CTraegerKante*> neu = Firstlinien();
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_EQ(m_pPosition->GetTraegerKante(), neu.front()) << "on the line of the rebuilt planes";
    pruefe("recalculated");
}

// Without limits one top face comes out: in the main roof, between the purlin's two upper corner
// lines, from hip to hip, where the main roof beside the dormer and the dormer's roof carry the
// purlin in turn. The starts and the length that are not fixed show where it lies (state 2).
TEST_F(FirstpfetteSchleppgaupeHaus, OneTopFaceRunsUnderTheJunctionOverBothSidesMergedExtent)
{
    CFirstpfetteSchleppgaupe& muster = Firstpfette();
    const std::vector<std::vector<CPunkt>> flaechen = Deckflaechen();
    ASSERT_EQ(flaechen.size(), 1u);
    const SDeckflaeche soll = ErwarteteDeckflaeche();
    ASSERT_EQ(flaechen.front().size(), 4u);
    for (const CPunkt& erwartet :
         {CPunkt(soll.xVon, soll.yOben, soll.yOben), CPunkt(soll.xBis, soll.yOben, soll.yOben),
          CPunkt(soll.xBis, soll.yUnten, soll.yUnten), CPunkt(soll.xVon, soll.yUnten, soll.yUnten)})
        EXPECT_TRUE(std::any_of(flaechen.front().begin(), flaechen.front().end(),
                                [&](const CPunkt& p) { return p.Abstand(erwartet) < 1e-6; }))
            << "no corner at " << erwartet.x << " " << erwartet.y << " " << erwartet.z;
    // The main roof's frame starts at its eaves corner (0, 0, 0), the dormer roof's at (3, 1, 2), both
    // along x.
    for (const Double* pWert : {&muster.m_LaengeZuPfette1, &muster.m_LaengeZuPfette2, &muster.m_Gesamtlaenge})
        EXPECT_EQ(pWert->m_Status, CBasisWert::kSet);
    EXPECT_NEAR(muster.m_LaengeZuPfette1.m_Value, soll.xVon, 1e-6);
    EXPECT_NEAR(muster.m_LaengeZuPfette2.m_Value, soll.xVon - 3.0, 1e-6);
    EXPECT_NEAR(muster.m_Gesamtlaenge.m_Value, soll.xBis - soll.xVon, 1e-6);
}

// A fixed start is laid off along x from the reference point of one plane: start X from the main
// roof's eaves corner (0, 0, 0) (number 1, the lower), start Y from the dormer roof's (3, 1, 2) (the
// higher); a fixed length ends the run there. The outer pieces reach the bounds where the roof ends
// sooner, and nothing lies beyond them. Fixed values stay as entered, the others show the faces.
TEST_F(FirstpfetteSchleppgaupeHaus, AFixedStartAndLengthBoundTheRunAndStayAsEntered)
{
    const double xHuefte = ErwarteteDeckflaeche().xBis;
    struct SFall
    {
        const char* pszName;
        bool bStartX;
        double dStart;
        bool bLaenge;
        double dLaenge;
        double xVon, xBis;
    };
    const SFall faelle[] = {
        {"start Y inside the dormer, length", false, 0.5, true, 1.0, 3.5, 4.5},
        {"start Y before the hip stretches the run", false, -1.5, false, 0.0, 1.5, xHuefte},
        {"start Y alone", false, 0.2, false, 0.0, 3.2, xHuefte},
        {"start X and length, before the hip", true, 0.5, true, 2.0, 0.5, 2.5},
        {"start X and a length beyond the far hip", true, 4.0, true, 5.0, 4.0, 9.0},
    };
    for (const SFall& fall : faelle)
    {
        CFirstpfetteSchleppgaupe& muster = Firstpfette();
        Double& start = fall.bStartX ? muster.m_LaengeZuPfette1 : muster.m_LaengeZuPfette2;
        start = Double(fall.dStart);
        start.m_Status = CBasisWert::kEntered;
        if (fall.bLaenge)
        {
            muster.m_Gesamtlaenge = Double(fall.dLaenge);
            muster.m_Gesamtlaenge.m_Status = CBasisWert::kEntered;
        }
        // Twice: the result does not depend on an earlier computation.
        for (int nMal = 0; nMal < 2; ++nMal)
        {
            const std::vector<std::vector<CPunkt>> flaechen = Deckflaechen();
            ASSERT_EQ(flaechen.size(), 1u) << fall.pszName;
            const auto [lo, hi] = XBereich(flaechen.front());
            EXPECT_NEAR(lo, fall.xVon, 1e-6) << fall.pszName;
            EXPECT_NEAR(hi, fall.xBis, 1e-6) << fall.pszName;
        }
        const double lo = fall.xVon;
        const double hi = fall.xBis;
        EXPECT_EQ(start.m_Status, CBasisWert::kEntered) << fall.pszName;
        EXPECT_DOUBLE_EQ(start.m_Value, fall.dStart) << fall.pszName;
        const Double& gezeigt = fall.bStartX ? muster.m_LaengeZuPfette2 : muster.m_LaengeZuPfette1;
        EXPECT_EQ(gezeigt.m_Status, CBasisWert::kSet) << fall.pszName;
        EXPECT_NEAR(gezeigt.m_Value, fall.bStartX ? lo - 3.0 : lo, 1e-6) << fall.pszName;
        EXPECT_EQ(muster.m_Gesamtlaenge.m_Status, fall.bLaenge ? CBasisWert::kEntered : CBasisWert::kSet)
            << fall.pszName;
        EXPECT_NEAR(muster.m_Gesamtlaenge.m_Value, fall.bLaenge ? fall.dLaenge : hi - lo, 1e-6)
            << fall.pszName;
    }
}

// The "FSWAND" settings lengthen the ends of a purlin on a line shared by two planes: here the
// junction taken as such a line, whose run ends on the main roof's hips. An end on a hip moves out
// by "PfettenAnGraten" while hips are on; with the hips filed as gables, by "PfettenAnGiebeln" under
// gable switch 0, not at all under switch 3 (gables off) or 1 (no gable wall under a hip). On the
// junction as the roof gives it, a kink, no setting moves an end.
TEST_F(FirstpfetteSchleppgaupeHaus, HipAndGableSettingsLengthenTheEndsOnlyOnASharedLine)
{
    struct SFall
    {
        const char* pszName;
        bool bGeteilt;
        bool bHueftenAlsGiebel;
        std::vector<std::pair<const char*, const char*>> profil;
        double dZugabe;
    };
    const SFall faelle[] = {
        {"nothing on", true, false, {}, 0.0},
        {"hips", true, false, {{"PfettenAnGrateVerlängern", "1"}, {"PfettenAnGraten", "0.25"}}, 0.25},
        {"valleys at a hip",
         true,
         false,
         {{"PfettenAnKehlenVerlängern", "1"}, {"PfettenAnKehlen", "0.25"}},
         0.0},
        {"hips on a kink",
         false,
         false,
         {{"PfettenAnGrateVerlängern", "1"}, {"PfettenAnGraten", "0.25"}},
         0.0},
        {"gable switch 0", true, true, {{"PfettenAnGiebelSchalter", "0"}, {"PfettenAnGiebeln", "0.3"}}, 0.3},
        {"gables off", true, true, {{"PfettenAnGiebelSchalter", "3"}, {"PfettenAnGiebeln", "0.3"}}, 0.0},
        {"gable wall", true, true, {{"PfettenAnGiebelSchalter", "1"}, {"PfettenAnGiebeln", "0.3"}}, 0.0},
    };
    const SDeckflaeche soll = ErwarteteDeckflaeche();
    for (const SFall& fall : faelle)
    {
        // Every setting back to its default, then the case's.
        Profil({{"PfettenAnGrateVerlängern", "0"},
                {"PfettenAnKehlenVerlängern", "0"},
                {"PfettenAnGiebelSchalter", "3"}});
        Profil(fall.profil);
        Firstpfette();
        CTraegerKante& linie = *m_pPosition->GetTraegerKante();
        const int nArt = linie.GetArt();
        std::vector<std::pair<CTraegerKante*, int>> hueften;
        if (fall.bGeteilt)
            linie.SetArt(CTraegerKante::kNachbar);
        const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            for (CTraegerKante* pKante : pKoerper->GetFlaeche(i)->GetTraegerKanten())
                if (fall.bHueftenAlsGiebel && pKante->IsArt1())
                {
                    hueften.emplace_back(pKante, pKante->GetArt());
                    pKante->SetArt(CTraegerKante::kOrtgang);
                }
        const std::vector<std::vector<CPunkt>> flaechen = Deckflaechen();
        linie.SetArt(nArt);
        for (auto [pKante, nHuefte] : hueften)
            pKante->SetArt(nHuefte);
        ASSERT_EQ(flaechen.size(), 1u) << fall.pszName;
        const auto [lo, hi] = XBereich(flaechen.front());
        EXPECT_NEAR(lo, soll.xVon - fall.dZugabe, 1e-6) << fall.pszName;
        EXPECT_NEAR(hi, soll.xBis + fall.dZugabe, 1e-6) << fall.pszName;
    }
}

// Without a valid section, or without the building's carrier body, the computation answers 1 and
// makes no face.
TEST_F(FirstpfetteSchleppgaupeHaus, WithoutSectionOrCarrierBodyThereIsNoFace)
{
    Firstpfette().SetQuerschnitt(0.0, 0.0);
    EXPECT_TRUE(Deckflaechen().empty()) << "no section";

    Firstpfette();
    EXPECT_TRUE(Deckflaechen(true).empty()) << "no carrier body";
    EXPECT_EQ(Deckflaechen().size(), 1u) << "the body back, the face too";
}

// A value changed in the purlin's dialog rebuilds it: a larger height offset lowers the member.
TEST_F(FirstpfetteSchleppgaupeHaus, AChangedDialogValueRebuildsTheMember)
{
    CFirstpfetteSchleppgaupe& muster = Firstpfette();
    const auto oberkante = [&]
    {
        std::array<CPunkt, 4> unten, oben;
        double zMax = -1e9;
        if (m_pPosition->GetHolzAnzahl() >= 1 && m_pPosition->GetHolzNr(1)->GetHuellQuaderKanten(unten, oben))
            for (const std::array<CPunkt, 4>* pRing : {&unten, &oben})
                for (const CPunkt& p : *pRing)
                    zMax = std::max(zMax, p.z);
        return zMax;
    };
    int nErgebnis = 0;
    EXPECT_TRUE(muster.OnUpdateDataItemEx(IDS_FIRSTPFETTE_SCHLEPPGAUPE_HOEHENVERSATZ, 0, 0, nErgebnis));
    EXPECT_NEAR(oberkante(), ErwarteteDeckflaeche().yOben, 1e-6) << "built at the height offset 0";
    muster.m_Hoehenversatz = Double(0.1);
    muster.m_Hoehenversatz.m_Status = CBasisWert::kEntered;
    EXPECT_TRUE(muster.OnUpdateDataItemEx(IDS_FIRSTPFETTE_SCHLEPPGAUPE_HOEHENVERSATZ, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 1);
    EXPECT_NEAR(oberkante(), ErwarteteDeckflaeche(0.1).yOben, 1e-6)
        << "rebuilt 0.1 lower under the dormer's roof";
}
} // namespace
} // namespace firstpfette_schleppgaupe_haus_test
