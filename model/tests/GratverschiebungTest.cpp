// The width split of a hip rafter between its two roof sides, on two faces that meet at a hip line.

#include "model/roofmembers/Gratverschiebung.h"

#include "core/ScopedInstall.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjKante.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/Int.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// Builds small roofs of two faces meeting at a hip and checks how BerechneGratverschiebung and
// BerechneHalbeBreiten divide a rafter width between them. The first tests call the split directly
// on a Walm. The later ones install a message recorder, so they can also watch the switch that a
// failed split turns off and the message it causes. The last test runs the hips through
// CGesamtBerechnung with an installed phase and expects the failures gathered into a single
// message.
constexpr double kGrad = std::numbers::pi / 180.0;

// Two faces falling away from the hip line along x from the origin, side +y at pitch alphaPlus,
// side −y at pitch alphaMinus, turned about z by the plan angle.
struct Walm
{
    Walm(double alphaPlus, double alphaMinus, double dPlanwinkel)
    {
        const CAffineAbbildung drehung(CPunkt(0, 0, 1), dPlanwinkel, nullptr);
        // The height falls with the distance from the hip: at y = 2 and 30° the corner lies at z =
        // -1.1547. Turning about z leaves that height alone, so the plan angle does not change the
        // pitches.
        const auto ecke = [&](double x, double y, double dNeigung)
        { return drehung.GetBild(CPunkt(x, y, -std::fabs(y) * std::tan(dNeigung))); };
        const CPunkt a = drehung.GetBild(CPunkt(0, 0, 0));
        const CPunkt b = drehung.GetBild(CPunkt(4, 0, 0));
        // Both loops run counter-clockwise seen from above, so they pass the shared edge in
        // opposite directions, a to b and b to a. That gives the hip one forward and one backward
        // face.
        koerper = AusFlaechen({{a, b, ecke(4, 2, alphaPlus), ecke(0, 2, alphaPlus)},
                               {b, a, ecke(0, -2, alphaMinus), ecke(4, -2, alphaMinus)}});
        // The lower edge of the face runs parallel to the hip too, so the search has to stop at
        // its first hit. If nothing matches, pGrat stays null, which the first test asserts
        // against.
        for (int i = 1; i <= 4 && !pGrat; ++i)
            if (CObjKante* pKante = koerper->GetFlaeche(1)->GetKante(i, FALSE);
                pKante->GetRichtung().IsParallel(b - a))
                pGrat = pKante;
    }
    // The pitch of the plane the split counts as side A: the edge's forward face.
    double PitchA(double alphaPlus, double alphaMinus) const
    {
        return pGrat->GetFlaecheVorwaerts(TRUE) == koerper->GetFlaeche(1) ? alphaPlus : alphaMinus;
    }
    Koerper koerper;
    // Borrowed from koerper, so it must not be used after the Walm is gone.
    CObjKante* pGrat = nullptr;
};
} // namespace

TEST(Gratverschiebung, TheWidthSplitsByTheTwoPitchesInAnyPlanDirection)
{
    for (const double dPlanwinkel : {0.0, 50.0 * kGrad})
    {
        SCOPED_TRACE(dPlanwinkel);
        const Walm walm(30.0 * kGrad, 45.0 * kGrad, dPlanwinkel);
        ASSERT_NE(walm.pGrat, nullptr);
        double wA = 0.0, wB = 0.0;
        ASSERT_TRUE(BerechneGratverschiebung(wA, wB, 0.16, walm.pGrat));
        // The exact comparison of doubles holds because PitchA hands back one of its arguments
        // unchanged.
        const bool bDreissigIstA = walm.PitchA(30.0 * kGrad, 45.0 * kGrad) == 30.0 * kGrad;
        // The flatter side gets the larger part: 0.16 · tan 45° / (tan 30° + tan 45°) = 0.101436,
        // leaving 0.058564. Both rafter edges then lie equally far below the hip, as 0.101436 ·
        // tan 30° = 0.058564 · tan 45°.
        EXPECT_NEAR(wA, bDreissigIstA ? 0.101436 : 0.058564, 1e-6);
        EXPECT_NEAR(wA + wB, 0.16, 1e-12);
    }
}

TEST(Gratverschiebung, ASymmetricHipHalvesAndALevelSideOrNoWidthGivesNoSplit)
{
    const Walm symmetrisch(45.0 * kGrad, 45.0 * kGrad, 0.3);
    double wA = -1.0, wB = -1.0;
    ASSERT_TRUE(BerechneGratverschiebung(wA, wB, 0.16, symmetrisch.pGrat));
    EXPECT_NEAR(wA, 0.08, 1e-12);
    EXPECT_NEAR(wB, 0.08, 1e-12);

    const Walm eben(30.0 * kGrad, 0.0, 0.0);
    // The marks -1 must survive the four refused calls below: a failed split leaves its outputs
    // untouched.
    wA = wB = -1.0;
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.16, eben.pGrat)) << "a level side";
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.0, symmetrisch.pGrat)) << "no width";
    const CRefPointer<CObjKante> pLose(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.16, pLose)) << "no faces";
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.16, nullptr));
    EXPECT_EQ(wA, -1.0);
    EXPECT_EQ(wB, -1.0);
}

namespace
{
struct CMeldungen : CFortschrittsAnzeige
{
    // The text is copied into a std::string, so the record does not depend on the caller's
    // CString.
    void Melde(const CString& text) override { meldungen.emplace_back(text.GetString()); }
    std::vector<std::string> meldungen;
};

// A member phase that halves the widths of the hips it is given, the way the hip pass does.
struct CGratPhase : CBerechnungsPhasen
{
    void BerechneWandHoelzer() override
    {
        for (const CObjKante* pGrat : grate)
        {
            double wA = 0.0, wB = 0.0;
            // A fresh switch for each hip: a failed split sets it to 0, and a shared one would
            // keep the following hips from trying theirs.
            Int gratverschiebung(1);
            EXPECT_TRUE(BerechneHalbeBreiten(wA, wB, 0.16, gratverschiebung, pGrat));
        }
    }
    std::vector<const CObjKante*> grate;
};

struct GratverschiebungsMeldung : ProjektSpeicherTest
{
    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CMeldungen m_Meldungen;
    // Declared after m_Meldungen, so it is destroyed first and the recorder outlives its
    // installation.
    CScopedInstall<CFortschrittsAnzeige> m_AnzeigeInstall{&m_Meldungen};
};
} // namespace

TEST_F(GratverschiebungsMeldung, AFailedSplitSwitchesTheShiftOffAndHalvesAndASplitThatWorksKeepsIt)
{
    const Walm eben(30.0 * kGrad, 0.0, 0.0);
    const Walm walm(30.0 * kGrad, 45.0 * kGrad, 0.0);
    struct Fall
    {
        const char* pszName;
        const Walm& walm;
        int nSchalter;
        double wA;
        int nSchalterDanach;
        std::size_t nMeldungen;
    };
    const double wGeteilt = walm.PitchA(30.0 * kGrad, 45.0 * kGrad) == 30.0 * kGrad ? 0.101436 : 0.058564;
    for (const Fall& fall :
         {Fall{"split", walm, 1, wGeteilt, 1, 0}, Fall{"switched off", walm, 0, 0.08, 0, 0},
          Fall{"a level side", eben, 1, 0.08, 0, 1}})
    {
        SCOPED_TRACE(fall.pszName);
        m_Meldungen.meldungen.clear();
        Int gratverschiebung(fall.nSchalter);
        double wA = 0.0, wB = 0.0;
        // Halving counts as success: the call returns true in all three cases, and a failed split
        // shows only in the switch and the message.
        ASSERT_TRUE(BerechneHalbeBreiten(wA, wB, 0.16, gratverschiebung, fall.walm.pGrat));
        EXPECT_NEAR(wA, fall.wA, 1e-6);
        EXPECT_NEAR(wA + wB, 0.16, 1e-12);
        EXPECT_EQ(gratverschiebung, fall.nSchalterDanach);
        EXPECT_EQ(m_Meldungen.meldungen.size(), fall.nMeldungen) << "outside a run the message comes at once";
    }
    double wA = -1.0, wB = -1.0;
    Int gratverschiebung(1);
    // Without a width there is nothing to halve either, so here the call itself fails, although
    // this hip can be split.
    EXPECT_FALSE(BerechneHalbeBreiten(wA, wB, 0.0, gratverschiebung, walm.pGrat)) << "no width";
}

TEST_F(GratverschiebungsMeldung, ARunTellsItsHipsWithoutASplitOnceAtItsEnd)
{
    const Walm ersterEbener(30.0 * kGrad, 0.0, 0.0);
    const Walm zweiterEbener(45.0 * kGrad, 0.0, 1.0);
    const Walm geteilt(30.0 * kGrad, 45.0 * kGrad, 0.0);
    // Declared ahead of its installation below, so the phase is still alive when that ends.
    CGratPhase phase;
    // The first hip twice: a hip the run computes again is listed once.
    phase.grate = {ersterEbener.pGrat, geteilt.pGrat, zweiterEbener.pGrat, ersterEbener.pGrat};
    const CScopedInstall<CBerechnungsPhasen> phasenInstall(&phase);
    CGesamtBerechnung berechnung;
    berechnung.Einschalten();
    berechnung.BerechneHoelzer();
    ASSERT_EQ(m_Meldungen.meldungen.size(), 1u) << "one message for the run";
    const std::string& meldung = m_Meldungen.meldungen.front();
    EXPECT_EQ(meldung.substr(0, meldung.find('\n')), "Hip ground shift not possible.");
    // Two line breaks fit the title and two hips. Four hips are computed, but one splits and one
    // is a repeat; listing the repeat again would give three.
    EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\n'), 2) << meldung;
    EXPECT_NE(meldung.find("(0.000, 0.000, 0.000) - (4.000, 0.000, 0.000)"), std::string::npos) << meldung;

    m_Meldungen.meldungen.clear();
    // Only the test's own record was cleared, so a second message shows that the first run's
    // report does not silence the next one.
    berechnung.BerechneHoelzer();
    EXPECT_EQ(m_Meldungen.meldungen.size(), 1u) << "the next run tells its own hips";
}
