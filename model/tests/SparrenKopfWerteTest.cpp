// The rafter pattern's end-cut values against its head patterns on a plane of 30 degrees: read from
// cuts (none, one, two, three), written back and read again, and their dependent values while the
// rafter division's dialog is open, checked against the side view worked out by hand (the bottom
// line lies t / cos a below the top line, plumb), the two guarded divisions among them.
#include "model/computation/Teilung.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/KopfMuster.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KopfWerte.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/RoofIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sparren_kopf_werte_test
{
namespace
{
constexpr double kNeigung = kPi / 6;
constexpr double kStaerke = 0.2;

// The tests address an end by number, 1 for the start and 2 for the far end, while the rafter's
// value arrays hold two entries for each end: 0 and 1 belong to the start, 2 and 3 to the far end.
class SparrenKopfWerteTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        // Rising along y at 30 degrees.
        const double h = 4.0 * std::tan(kNeigung);
        // The upper corners lie at 4 tan 30° = 2.309, and the plane stands alone, with no
        // neighbour along its edges.
        m_pFlaeche = TraegerVieleck({CPunkt(0, 0, 0), CPunkt(5, 0, 0), CPunkt(5, 4, h), CPunkt(0, 4, h)});
        m_pSparren = new CSparren;
        m_pSparren->SetQuerschnitt(0.08, kStaerke);
        m_pTeilung = new CTeilung(m_pSparren, m_pFlaeche, 0.8, 0, FALSE);
        // The open sheet has to know the division before a test runs, since the values are
        // computed as they are while the dialog is open.
        m_Blatt.m_pTeilung = m_pTeilung;
    }
    void TearDown() override
    {
        // The fixture gives up its reference before the base class takes down what it set up.
        m_pTeilung = nullptr;
        ProjektSpeicherTest::TearDown();
    }
    // The head pattern of the end made of the cuts: (code, angle) each, the length 0.
    void Kopf(int nEnde, const std::vector<std::pair<int, double>>& schnitte)
    {
        CKopfMuster& kopf =
            *(nEnde == 1 ? m_pSparren->GetKopfMusterAnfang() : m_pSparren->GetKopfMusterEnde());
        // A new rafter already has a cut at its far end, so the pattern is emptied first;
        // otherwise the cases without cuts would not be such.
        while (kopf.GetAnzahl() > 0)
            kopf.RemoveAbschnitt(0);
        // The type of the first argument picks the overload: a double is a free angle, an int a
        // cut code. The angle given with any other code is ignored.
        for (const auto& [nCode, dWinkel] : schnitte)
            if (nCode == CAbschnittMuster::kFreierWinkel)
                kopf.AddAbschnitt(dWinkel, 0.0);
            else
                kopf.AddAbschnitt(nCode, 0.0);
    }
    // Marks a value as the user's own, which decides what the calculation keeps and what it
    // derives from it. Tests that write a value call this afterwards.
    static void Eingeben(CBasisWert& wert)
    {
        wert.m_Status = CBasisWert::kEntered;
        wert.m_Flag = true;
    }

    FOffenesHolzBlatt m_Blatt;
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CSparren> m_pSparren;
    CRefPointer<CTeilung> m_pTeilung;
};

// The expected numbers of the other tests are worked out from the constant, so a plane of another
// pitch is reported here by itself.
TEST_F(SparrenKopfWerteTest, ThePlaneHasThePitchOfTheFixture)
{
    ASSERT_NEAR(m_pFlaeche->GetNeigung(), kNeigung, 1e-9);
}

// With no cut, and likewise with three, the kind falls back on a default that depends on the end:
// 2 at the start, 0 at the far end.
TEST_F(SparrenKopfWerteTest, KindsReadFromTheHeadPatterns)
{
    const struct
    {
        const char* was;
        int nEnde;
        std::vector<std::pair<int, double>> schnitte;
        int nArt;
    } faelle[] = {
        {"no cuts at the start", 1, {}, 2},
        {"no cuts at the far end", 2, {}, 0},
        {"plumb, then free", 2, {{0, 0.0}, {3, -1.0}}, 8},
        {"level, then square", 1, {{1, 0.0}, {2, 0.0}}, 10},
        {"three cuts at the start", 1, {{0, 0.0}, {1, 0.0}, {0, 0.0}}, 2},
        {"three cuts at the far end", 2, {{1, 0.0}, {0, 0.0}, {1, 0.0}}, 0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.was);
        Kopf(fall.nEnde, fall.schnitte);
        m_pTeilung->WerteAusKopfMuster(fall.nEnde);
        // End 1 gives index 0 and end 2 gives index 2, the first of the end's two entries.
        const Int& art = m_pSparren->m_KopfArt[2 * fall.nEnde - 2];
        EXPECT_EQ(art.m_Value, fall.nArt);
        EXPECT_EQ(art.m_Status, CBasisWert::kSet);
    }
}

// A plumb cut goes straight down from the top line: length 0.2309, height -0.2309, horizontal
// extent 0. The angle comes back as entered and the extent as merely set, so a later calculation
// derives the extent from the angle.
TEST_F(SparrenKopfWerteTest, APlumbSingleCutReachesTheBottomLine)
{
    Kopf(2, {{0, 0.0}});
    m_pTeilung->WerteAusKopfMuster(2);
    const double dTiefe = kStaerke / std::cos(kNeigung);
    EXPECT_NEAR(m_pSparren->m_KopfWinkel[2].m_Value, -kPi / 2, 1e-9);
    EXPECT_EQ(m_pSparren->m_KopfWinkel[2].m_Status, CBasisWert::kEntered);
    EXPECT_NEAR(m_pSparren->m_KopfMass1[2].m_Value, dTiefe, 1e-9);
    EXPECT_NEAR(m_pSparren->m_KopfMass2[2].m_Value, -dTiefe, 1e-9);
    EXPECT_NEAR(m_pSparren->m_KopfMass3[2].m_Value, 0.0, 1e-9);
    EXPECT_EQ(m_pSparren->m_KopfMass3[2].m_Status, CBasisWert::kSet);
}

TEST_F(SparrenKopfWerteTest, WrittenKindsReadBackUnchanged)
{
    // Each kind with free angles of no special direction; kinds 15 to 17 write a free first cut.
    for (const int nArt : {0, 1, 2, 3, 6, 7, 8, 9, 11, 13, 15, 16, 17, 18})
    {
        SCOPED_TRACE(nArt);
        // Each kind starts from a single square cut, so a write that did nothing would fail the
        // count of two cuts for the two-part kinds.
        Kopf(1, {{2, 0.0}});
        m_pSparren->m_KopfArt[0] = Int(nArt);
        // The free angles keep clear of the special directions at this pitch, which are level 0,
        // square -1.047 and plumb -1.571; on one of those a free cut could be read back as another
        // kind.
        m_pSparren->m_KopfWinkel[0].SetBogenmass(-1.2);
        m_pSparren->m_KopfWinkel[1].SetBogenmass(-0.4);
        m_pSparren->m_KopfMass1[0] = Double(0.05);
        m_pSparren->m_KopfMass1[1] = Double(0.03);
        m_pTeilung->KopfMusterAusWerten(1);
        EXPECT_EQ(m_pSparren->GetKopfMusterAnfang()->GetAnzahl(), nArt >= kErsteZweiteilige ? 2 : 1);
        m_pTeilung->WerteAusKopfMuster(1);
        EXPECT_EQ(m_pSparren->m_KopfArt[0].m_Value, nArt);
    }
}

// This kind appends a plumb cut and leaves the existing one alone. The values set here, -0.3 and
// 0.5, differ from the pattern's -1.1 and 0, so writing either of them would show.
TEST_F(SparrenKopfWerteTest, KindNineteenAddsASecondCutAndWritesNoValues)
{
    Kopf(1, {{3, -1.1}});
    m_pSparren->m_KopfArt[0] = Int(kKopfArtOhneWerte);
    m_pSparren->m_KopfWinkel[0].SetBogenmass(-0.3);
    m_pSparren->m_KopfMass1[0] = Double(0.5);
    m_pTeilung->KopfMusterAusWerten(1);
    const CKopfMuster& kopf = *m_pSparren->GetKopfMusterAnfang();
    ASSERT_EQ(kopf.GetAnzahl(), 2);
    EXPECT_EQ(kopf.GetElement(0).GetArt(), CAbschnittMuster::kFreierWinkel);
    EXPECT_DOUBLE_EQ(kopf.GetElement(0).GetWinkel(), -1.1);
    EXPECT_DOUBLE_EQ(kopf.GetElement(0).GetVersatz(), 0.0);
    EXPECT_EQ(kopf.GetElement(1).GetArt(), CAbschnittMuster::kLotrecht);
}

// Square to the rafter is a - 90° = -60° here. Kinds 4 and 5 come out plumb like kind 0 on this
// lone plane, and kinds of one cut have 0 as their second angle.
TEST_F(SparrenKopfWerteTest, TheKindsFixTheirAnglesTheNeighbourlessPlaneCountsAsPlumb)
{
    const double a = kNeigung;
    const struct
    {
        int nArt;
        double w1;
        double w2;
    } faelle[] = {{0, -kPi / 2, 0.0},    {1, 0.0, 0.0},
                  {2, a - kPi / 2, 0.0}, {4, -kPi / 2, 0.0},
                  {5, -kPi / 2, 0.0},    {7, -kPi / 2, a - kPi / 2},
                  {9, 0.0, -kPi / 2},    {12, a - kPi / 2, -kPi / 2}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nArt);
        m_pSparren->m_KopfArt[2] = Int(fall.nArt);
        m_pSparren->BerechneKopfWerte(2);
        EXPECT_NEAR(m_pSparren->m_KopfWinkel[2].m_Value, fall.w1, 1e-12);
        EXPECT_NEAR(m_pSparren->m_KopfWinkel[3].m_Value, fall.w2, 1e-12);
    }
}

TEST_F(SparrenKopfWerteTest, AFreeCutTakesWhatTheUserEntered)
{
    const double a = kNeigung;
    const double t = kStaerke;
    // The angle entered: a plumb cut has no extent.
    m_pSparren->m_KopfArt[0] = Int(3);
    // A stale extent of 0.4 that the entered plumb angle must replace with 0.
    m_pSparren->m_KopfMass3[0] = Double(0.4);
    m_pSparren->m_KopfWinkel[0].SetBogenmass(-kPi / 2);
    Eingeben(m_pSparren->m_KopfWinkel[0]);
    m_pSparren->BerechneKopfWerte(1);
    EXPECT_NEAR(m_pSparren->m_KopfMass3[0].m_Value, 0.0, 1e-12);
    // The extent entered: the plumb line there meets the bottom line at (x, x tan a - t / cos a).
    m_pSparren->m_KopfWinkel[0].m_Status = CBasisWert::kSet;
    // The angle has just gone back to merely set, so the extent is now the one entered value and
    // the angle follows from it.
    m_pSparren->m_KopfMass3[0] = Double(0.1);
    Eingeben(m_pSparren->m_KopfMass3[0]);
    m_pSparren->BerechneKopfWerte(1);
    // y = 0.0577 - 0.2309 = -0.1732, which gives an angle of -60° and a length of 0.2. An extent
    // of t sin a = 0.1 thus yields the square cut.
    const double y = 0.1 * std::tan(a) - t / std::cos(a);
    EXPECT_NEAR(m_pSparren->m_KopfWinkel[0].m_Value, std::atan2(y, 0.1), 1e-12);
    EXPECT_NEAR(m_pSparren->m_KopfMass1[0].m_Value, std::hypot(0.1, y), 1e-12);
}

TEST_F(SparrenKopfWerteTest, TheGuardedDivisionsLeaveTheirValues)
{
    // The free single cut along the bottom line never meets it: its extent stays.
    m_pSparren->m_KopfArt[0] = Int(3);
    m_pSparren->m_KopfWinkel[0].SetBogenmass(kPi / 2 - kNeigung);
    Eingeben(m_pSparren->m_KopfWinkel[0]);
    m_pSparren->m_KopfMass3[0] = Double(0.3);
    m_pSparren->BerechneKopfWerte(1);
    EXPECT_DOUBLE_EQ(m_pSparren->m_KopfMass3[0].m_Value, 0.3);

    // A free first segment of no length, or an extent beyond it, has no angle: the angle stays.
    for (const double dLaenge : {0.0, 0.05})
    {
        SCOPED_TRACE(dLaenge);
        m_pSparren->m_KopfArt[2] = Int(16);
        m_pSparren->m_KopfWinkel[2].SetBogenmass(-0.7);
        m_pSparren->m_KopfMass1[2] = Double(dLaenge);
        m_pSparren->m_KopfMass3[2] = Double(0.1);
        Eingeben(m_pSparren->m_KopfMass3[2]);
        m_pSparren->BerechneKopfWerte(2);
        EXPECT_DOUBLE_EQ(m_pSparren->m_KopfWinkel[2].m_Value, -0.7);
        // The degrees are held beside the radians, so they are checked for themselves: a NaN there
        // would not show in the value above.
        EXPECT_FALSE(std::isnan(m_pSparren->m_KopfWinkel[2].m_Degrees));
    }
}

TEST_F(SparrenKopfWerteTest, TheThicknessRecomputesTheEndsOnlyUnderTheDivisionCommands)
{
    for (const UINT nBefehl : {0u, static_cast<UINT>(ID_SPARREN_ALLE_PROFILE)})
    {
        SCOPED_TRACE(nBefehl);
        m_pSparren->SetDialogBefehl(nBefehl);
        m_pSparren->m_KopfArt[0] = Int(3);
        m_pSparren->m_KopfWinkel[0].SetBogenmass(-1.0);
        Eingeben(m_pSparren->m_KopfWinkel[0]);
        // 9.0 is a marker that no recalculation gives: a cut at -1.0 meets the bottom line at
        // 0.2309 / (tan 1.0 + tan 30°), about 0.108.
        m_pSparren->m_KopfMass3[0] = Double(9.0);
        Eingeben(const_cast<Double&>(m_pSparren->GetStaerkenWert()));
        int nErgebnis = -1;
        // The change counts as handled with either command; what differs is whether the end values
        // are worked out again.
        EXPECT_TRUE(m_pSparren->OnUpdateDataItemEx(IDS_WERT_RAFTER_STRENGTH, 0, 0, nErgebnis));
        EXPECT_EQ(nErgebnis, 0);
        if (nBefehl == 0)
            EXPECT_DOUBLE_EQ(m_pSparren->m_KopfMass3[0].m_Value, 9.0);
        else
            EXPECT_NE(m_pSparren->m_KopfMass3[0].m_Value, 9.0);
    }
}
} // namespace
} // namespace sparren_kopf_werte_test
