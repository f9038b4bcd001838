// The tile layer of the 10 x 8 hipped roof at 45 degrees (eaves at 3), main roof z = 3 + y, with a
// dormer on its south plane 1.6 wide from x = 3, its front 1 m up the roof and its eaves or purlin
// top at 4.5: a shed dormer at 15° meets the main roof on the level line where
// 4.5 + tan 15° (y - 1) = 3 + y; a ridge dormer at 40° has its cheeks' eaves meet it at y = 1.5 and
// its ridge (4.5 + 0.8 tan 40°) at y = 1.5 + 0.8 tan 40°. The course of the south plane leaves the
// dormer out: laths between its front and its back stop at its cheeks or valleys, tile rows where
// its cheeks stand on the main roof stop at them, and those below it run through.
#include "model/carriers/TraegerKante.h"
#include "model/openings/Gaupe.h"
#include "model/rooflayers/LagenIterator.h"
#include "model/rooflayers/PfannenKante.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/TeilungFolge.h"
#include "model/tests/PfannenTestHilfen.h"
#include "model/tests/RechteckhausTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pfannen_lage_gaupe_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;
constexpr double kLinks = 3.0, kRechts = 4.6, kFront = 1.0;

struct SGaupe
{
    const char* pszName;
    int nArt;
    double dNeigung;
    // Up to where the dormer's cheeks stand on the main roof, and where its top meets it.
    double yWange, yHinten;
};

class PfannenLageMitGaupe : public RechteckhausTest, public ::testing::WithParamInterface<SGaupe>
{
protected:
    void TearDown() override
    {
        EntferneSchichtDaecher();
        RechteckhausTest::TearDown();
    }
    // The course of the south plane, with the dormer built on it.
    CPfannenLage* KursMitGaupe(const SGaupe& fall)
    {
        CHausGrund* pHaus = Rechteckhaus();
        CKonstruktionsDachflaechenDialogTyp& dach = *pHaus->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        gaupe.m_Art = Int(fall.nArt);
        Eingeben(gaupe.m_Abstand, kLinks);
        Eingeben(gaupe.m_Versatz, kFront);
        Eingeben(gaupe.m_Breite, kRechts - kLinks);
        Eingeben(gaupe.m_Breite2, kRechts - kLinks);
        Eingeben(gaupe.m_Hoehenversatz, 4.5);
        Eingeben(gaupe.m_Neigung, fall.dNeigung);
        EXPECT_TRUE(gaupe.Neuaufbau(FALSE));
        GetDachObjekt()->Aktualisieren(FALSE);
        Traeger();
        pfannen_test::Lattungsschicht(0.3);
        CPfannenLage* pLage = nullptr;
        for (int i = 1; i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = m_pTraeger->GetFlaeche(i); pFlaeche->GetNormale()->y < -0.5)
                pLage = GetAktuellePfannenLage(pFlaeche);
        return pLage && pLage->HatPfannenZeilen() ? pLage : nullptr;
    }
    // Whether a run from a to b along a row crosses the dormer's middle.
    static bool UeberDerMitte(double a, double b) { return std::min(a, b) < 3.8 && std::max(a, b) > 3.8; }
};

TEST_P(PfannenLageMitGaupe, LathsAndTileRowsStopAtTheDormersCheeksAndRunOnBelowIt)
{
    // Clear of the dormer's front and back by more than the layer's shift in plan.
    constexpr double kRand = 0.05;
    const SGaupe& fall = GetParam();
    CPfannenLage* pLage = KursMitGaupe(fall);
    ASSERT_NE(pLage, nullptr);
    int nAnDerWange = 0, nDarunter = 0;
    CLattenIterator latten(pLage);
    ASSERT_TRUE(latten.Start());
    for (const CLagenObjekt* p = latten.GetAktuell(); p; p = latten.Naechstes())
    {
        CPunkt a, b;
        ASSERT_TRUE(latten.GetEndpunkte(a, b));
        SCOPED_TRACE(a.y);
        if (a.y > kFront + kRand && a.y < fall.yHinten - kRand)
        {
            EXPECT_FALSE(UeberDerMitte(a.x, b.x)) << "a lath over the dormer";
        }
        if (a.y > kFront + kRand && a.y < fall.yWange - kRand)
        {
            ++nAnDerWange;
            const double dInnen = a.x + b.x < kLinks + kRechts ? std::max(a.x, b.x) : std::min(a.x, b.x);
            EXPECT_NEAR(dInnen, dInnen < 3.8 ? kLinks : kRechts, 1e-6) << "it stops at the cheek";
        }
        else if (a.y < kFront - 2 * kRand)
        {
            ++nDarunter;
            EXPECT_TRUE(UeberDerMitte(a.x, b.x)) << "a lath below the dormer runs through";
        }
    }
    EXPECT_GT(nAnDerWange, 0);
    EXPECT_GT(nDarunter, 0);

    CPfannenIterator pfannen(pLage);
    ASSERT_TRUE(pfannen.Start());
    int nZeilenImBand = 0;
    for (const CLagenObjekt* p = pfannen.GetAktuell(); p; p = pfannen.Naechstes())
    {
        CPunkt p1, p2, p3, p4;
        ASSERT_TRUE(pfannen.GetEckpunkte(p1, p2, p3, p4));
        if (p1.y < kFront + kRand || p3.y > fall.yWange - kRand)
            continue;
        ++nZeilenImBand;
        EXPECT_FALSE(UeberDerMitte(p1.x, p2.x)) << "tiles over the dormer at " << p1.y;
    }
    EXPECT_GT(nZeilenImBand, 0);
}

// The shed dormer's course ends at the main roof on an edge that both faces share: a bend between
// planes of one plan direction, marked as the dormer's junction, with the main course beyond it.
TEST_F(PfannenLageMitGaupe, TheShedDormersCourseMeetsTheMainCourseAcrossASharedBend)
{
    CPfannenLage* pHaupt = KursMitGaupe(SGaupe{"shed", CGaupe::kSchlepp, 15 * kGrad, 0.0, 0.0});
    ASSERT_NE(pHaupt, nullptr);
    CPfannenLage* pGaupe = nullptr;
    for (int i = 1; i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = m_pTraeger->GetFlaeche(i);
            pFlaeche->GetArt() == CTraegerFlaeche::kArtDachArt3 && pFlaeche->GetNormale()->z > 0.9)
            pGaupe = GetAktuellePfannenLage(pFlaeche);
    ASSERT_NE(pGaupe, nullptr);
    const CPfannenKante* pAnschluss = pGaupe->GetAnschlussKante();
    ASSERT_NE(pAnschluss, nullptr);
    ASSERT_NE(pAnschluss->GetTraegerKante(), nullptr);
    EXPECT_EQ(pAnschluss->GetTraegerKante()->GetArt(), CTraegerKante::kKnick);
    EXPECT_TRUE(pAnschluss->GetFlags() & CPfannenKante::GaupenAnschluss);
    EXPECT_EQ(pGaupe->GetNachbarLage(FALSE), pHaupt);
}

const double kSchleppHinten = (4.5 - 3.0 - std::tan(15 * kGrad)) / (1.0 - std::tan(15 * kGrad));
INSTANTIATE_TEST_SUITE_P(
    Gaupen, PfannenLageMitGaupe,
    ::testing::Values(SGaupe{"shed", CGaupe::kSchlepp, 15 * kGrad, kSchleppHinten, kSchleppHinten},
                      SGaupe{"ridge", CGaupe::kGiebel, 40 * kGrad, 1.5, 1.5 + 0.8 * std::tan(40 * kGrad)}),
    [](const ::testing::TestParamInfo<SGaupe>& info) { return info.param.pszName; });
} // namespace
} // namespace pfannen_lage_gaupe_test
