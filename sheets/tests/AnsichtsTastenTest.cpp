// The view keys: the rotation step, the standard views of the letter keys and the user view, the
// arrow keys' turn and tilt, and a view that cannot be shown.
#include "sheets/tests/TestBlatt.h"

#include "core/ProgramExceptions.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/Messages.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/ConstructionIds.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

namespace
{
// Radians in one degree: multiplying by it turns degrees into the radians that the sheet works
// with.
constexpr double kGrad = std::numbers::pi / 180.0;

// The way back from radians to degrees, for comparing results with readable numbers.
double Grad(double dRad)
{
    return dRad / kGrad;
}

// The degrees that the step takes from a start, n times.
std::vector<double> Schritte(double dStartGrad, int n, double (*pSchritt)(double))
{
    std::vector<double> grad;
    double d = dStartGrad * kGrad;
    for (int i = 0; i < n; ++i)
    {
        // Each result is the start of the next step, so the list shows a whole walk and not n
        // steps from one place.
        d = pSchritt(d);
        // Rounded to hundredths of a degree, because the detour over radians leaves tiny errors
        // and the lists are compared for equality.
        grad.push_back(std::round(Grad(d) * 100.0) / 100.0);
    }
    return grad;
}

// Gives each test one active area that has the flags of the angles 1 and 3, with the rotation step
// at 15 degrees. The area has no drawing.
class SheetViewKeys : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        if (IsSkipped())
            return;
        auto pBereich = std::make_unique<CArbeitsBereich>(0, &Blatt(), 0.0, 0.0, 0.2, 0.2, 0.0, 0.0, 0,
                                                          CArbeitsBereich::BEREICH_WINKEL1 |
                                                              CArbeitsBereich::BEREICH_WINKEL3);
        pBereich->SetAktiv(TRUE);
        m_pBereich = pBereich.get();
        Blatt().AddBereich(std::move(pBereich));
        CArbeitsBlatt::SetDrehSchritt(15 * kGrad);
    }
    void TearDown() override
    {
        // The step is static and outlives the sheet, so it is put back for the tests that follow.
        CArbeitsBlatt::SetDrehSchritt(15 * kGrad);
        SheetTest::TearDown();
    }
    // Takes degrees and sets the middle angle to 0, so each case starts from a view without it.
    void Winkel(double d1Grad, double d3Grad)
    {
        m_pBereich->SetAnsichtWinkel(d1Grad * kGrad, 0.0, d3Grad * kGrad, TRUE);
    }
    // SendMessage returns after the key was handled, so the result can be checked on the next
    // line.
    void Taste(UINT nKey) { Blatt().SendMessage(WM_KEYDOWN, nKey, 0); }

    CArbeitsBereich* m_pBereich = nullptr;
};
} // namespace

TEST(AnsichtsSchritt, PlusAndMinusWalkTheStepsOfTheirRange)
{
    // Upwards the step grows by 5 degrees; 90 is reached at the fifteenth value and the last two
    // calls stay there.
    EXPECT_EQ(Schritte(15, 17, &CArbeitsBlatt::VergroessereSchritt),
              (std::vector<double>{20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 90, 90}));
    // Downwards the amount depends on the range: by 5 down to 5, by 1 down to 1, then by 0.1.
    EXPECT_EQ(Schritte(15, 9, &CArbeitsBlatt::VerkleinereSchritt),
              (std::vector<double>{10, 5, 4, 3, 2, 1, 0.9, 0.8, 0.7}));
    // On a border the direction decides: from 1 down the finer amount applies and gives 0.9,
    // whereas from 0.1 up, two checks below, the coarser one gives 0.2.
    EXPECT_EQ(Schritte(1, 1, &CArbeitsBlatt::VerkleinereSchritt), std::vector<double>{0.9});
    // 0.01 is the smallest step; further calls leave it there.
    EXPECT_EQ(Schritte(0.02, 3, &CArbeitsBlatt::VerkleinereSchritt), (std::vector<double>{0.01, 0.01, 0.01}));
    EXPECT_EQ(Schritte(0.05, 6, &CArbeitsBlatt::VergroessereSchritt),
              (std::vector<double>{0.06, 0.07, 0.08, 0.09, 0.1, 0.2}));
    EXPECT_EQ(Schritte(0.9, 2, &CArbeitsBlatt::VergroessereSchritt), (std::vector<double>{1, 2}));
}

TEST_F(SheetViewKeys, TheArrowsTurnAroundTheCircleAndTiltWithinAQuarter)
{
    struct Fall
    {
        const char* was;
        double d1, d3;
        UINT nKey;
        double d1Danach, d3Danach;
    };
    // The keys 37 to 40 are left, up, right and down. With the step of 15 degrees, 80 + 15 is cut
    // to 90 and 10 - 15 to 0, while the turn wraps: 350 + 15 gives 5 and 5 - 15 gives 350.
    const Fall faelle[] = {
        {"down at 80 stops at 90", 0, 80, 40, 0, 90},
        {"up at 10 stops at 0", 0, 10, 38, 0, 0},
        {"left at 350 comes round to 5", 350, 30, 37, 5, 30},
        {"right at 5 goes back to 350", 5, 30, 39, 350, 30},
    };
    for (const Fall& f : faelle)
    {
        Winkel(f.d1, f.d3);
        Taste(f.nKey);
        EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(1)), f.d1Danach, 1e-9) << f.was;
        EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(3)), f.d3Danach, 1e-9) << f.was;
    }
    // One rebuild hint for each key; setting the angles directly adds none.
    EXPECT_EQ(Blatt().hinweise, (std::vector<LPARAM>{7, 7, 7, 7}));
}

TEST_F(SheetViewKeys, TheNumericPadChangesTheStep)
{
    // 107 and 109 are plus and minus of the numeric pad. The step goes from 15 to 20, then back
    // over 15 to 10.
    Taste(107);
    EXPECT_NEAR(Grad(CArbeitsBlatt::GetDrehSchritt()), 20, 1e-9);
    Taste(109);
    Taste(109);
    EXPECT_NEAR(Grad(CArbeitsBlatt::GetDrehSchritt()), 10, 1e-9);
}

TEST_F(SheetViewKeys, LettersJumpToStandardViewsAndTheUserViewIsStoredWithoutADrawing)
{
    struct Fall
    {
        UINT nKey;
        double d1, d3;
    };
    // Each case starts at 40 and 30, so a key that leaves an angle alone shows: D keeps the turn
    // of 40 and only sets the tilt to 0.
    const Fall faelle[] = {{'G', 0, 0}, {'S', 90, 90}, {'V', 0, 90}, {'D', 40, 0}, {'Z', 0, 0}};
    for (const Fall& f : faelle)
    {
        Winkel(40, 30);
        Blatt().hinweise.clear();
        Taste(f.nKey);
        EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(1)), f.d1, 1e-9) << char(f.nKey);
        EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(3)), f.d3, 1e-9) << char(f.nKey);
        EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{7}) << char(f.nKey);
    }
    // None of the letter views above has these angles, so finding them again after B proves that U
    // stored them.
    Winkel(120, 45);
    Blatt().hinweise.clear();
    EXPECT_EQ(Blatt().AnsichtsTaste('U', 0), 0);
    EXPECT_TRUE(Blatt().hinweise.empty()) << "storing draws nothing";
    // Moves the view away first; without this B would be checked against angles that are already
    // set.
    Winkel(0, 0);
    EXPECT_EQ(Blatt().AnsichtsTaste('B', 0), 1);
    EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(1)), 120, 1e-9);
    EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(3)), 45, 1e-9);
    EXPECT_EQ(Blatt().AnsichtsTaste('K', 0), 0) << "only sheet kinds take K";
}

TEST_F(SheetViewKeys, RTurnsTheViewHalfAroundItsDepthAndBackAgain)
{
    Winkel(0, 0);
    Taste('R');
    // With a tilt of 0 the first and the second angle turn around the same axis, so only their sum
    // is fixed. Adding 360 before fmod makes -180 and 180 the same result.
    const double d1 = Grad(m_pBereich->GetAnsichtWinkel(1)) + Grad(m_pBereich->GetAnsichtWinkel(2));
    EXPECT_NEAR(std::fmod(d1 + 360.0, 360.0), 180, 1e-6) << "the plan seen from above turned upside down";
    EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(3)), 0, 1e-6);
    Winkel(40, 30);
    Blatt().hinweise.clear();
    CPunkt x;
    CPunkt y;
    CPunkt tiefe;
    m_pBereich->GetAchsen(&x, &y, &tiefe);
    // Copies, because the second GetAchsen writes into the same variables.
    const CPunkt xVorher = x;
    const CPunkt tiefeVorher = tiefe;
    Taste('R');
    m_pBereich->GetAchsen(&x, &y, &tiefe);
    // Half a turn around the depth axis leaves that axis alone and reverses the horizontal one, so
    // the old and the new x add up to zero.
    EXPECT_NEAR((tiefe - tiefeVorher).Betrag(), 0.0, 1e-6) << "the same view direction";
    EXPECT_NEAR((x + xVorher).Betrag(), 0.0, 1e-6) << "left and right swapped";
    EXPECT_GT(std::fabs(Grad(m_pBereich->GetAnsichtWinkel(1)) - 40) +
                  std::fabs(Grad(m_pBereich->GetAnsichtWinkel(2))),
              1)
        << "a turned view";
    // The second R has to bring back all three angles, including the middle one, which Winkel had
    // set to 0.
    Taste('R');
    EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(1)), 40, 1e-6);
    EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(2)), 0, 1e-6);
    EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(3)), 30, 1e-6);
    EXPECT_EQ(Blatt().hinweise, (std::vector<LPARAM>{7, 7}));
}

TEST_F(SheetViewKeys, AViewThatCannotBeShownIsToldAndTheAreaKeepsItsFormerView)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    struct Fall
    {
        const char* was;
        std::function<void()> scheitere;
        std::string strText;
    };
    const Fall faelle[] = {
        {"a failure with a language text", [] { ThrowLanguageText(IDS_BERECHNUNG_UNVOLLSTAENDIG); },
         "The building computation did not finish every step; the model may be incomplete."},
        {"a construction that failed", [] { ThrowConstructionFailed(IDS_KONSTRUKTION_HOLZKOERPER); },
         "The body of a member could not be built from the end polygons of its cross-section."},
    };
    for (const Fall& f : faelle)
    {
        Winkel(40, 30);
        Blatt().hinweise.clear();
        bool bGescheitert = false;
        // Throws at the first hint only: exchange gives the old value, false once and true
        // afterwards. The second hint, which shows the former view again, must get through.
        Blatt().beimHinweis = [&](LPARAM)
        {
            if (!std::exchange(bGescheitert, true))
                f.scheitere();
        };
        // Catches the message boxes, so the test reads their text instead of waiting for a user.
        RecordedMessageBoxes meldungen;
        EXPECT_EQ(Blatt().AnsichtsTaste('S', 0), 0) << f.was;
        EXPECT_EQ(meldungen.Texts(), std::vector<std::string>{f.strText}) << f.was;
        EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(1)), 40, 1e-9) << f.was;
        EXPECT_NEAR(Grad(m_pBereich->GetAnsichtWinkel(3)), 30, 1e-9) << f.was;
        EXPECT_EQ(Blatt().hinweise, (std::vector<LPARAM>{7, 7}))
            << "the former view is shown again, " << f.was;
    }
    // The callback refers to locals of the loop that are gone by now, so it is removed before the
    // sheet can send another hint.
    Blatt().beimHinweis = nullptr;
}
