// The tile layer of the 10 x 8 hipped roof at 45 degrees (eaves at 3) with a shed dormer on its
// south plane: 1.6 wide from x = 3, its front 1 m up the roof, its eaves at 4.5 and its roof at
// 15°, which meets the main roof z = 3 + y where 4.5 + tan 15° (y - 1) = 3 + y. The course of the
// south plane leaves the dormer out: laths and tile rows between its front and that line stop at
// its cheeks, those below it run through.
#include "model/openings/Gaupe.h"
#include "model/rooflayers/LagenIterator.h"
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

class PfannenLageMitGaupe : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        CHausGrund* pHaus = Rechteckhaus();
        CKonstruktionsDachflaechenDialogTyp& dach = *pHaus->GetDachflaechenTyp(1);
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        const auto eingeben = [](auto& wert, double d)
        {
            wert.m_Value = d;
            wert.m_Status = CBasisWert::kEntered;
            wert.m_Changed = true;
        };
        gaupe.m_Art = Int(CGaupe::kSchlepp);
        eingeben(gaupe.m_Abstand, kLinks);
        eingeben(gaupe.m_Versatz, kFront);
        eingeben(gaupe.m_Breite, kRechts - kLinks);
        eingeben(gaupe.m_Breite2, kRechts - kLinks);
        eingeben(gaupe.m_Hoehenversatz, 4.5);
        eingeben(gaupe.m_Neigung, 15 * kGrad);
        ASSERT_TRUE(gaupe.Neuaufbau(FALSE));
        GetDachObjekt()->Aktualisieren(FALSE);
        Traeger();
        pfannen_test::Lattungsschicht(0.3);
        for (int i = 1; i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = m_pTraeger->GetFlaeche(i); pFlaeche->GetNormale()->y < -0.5)
                m_pLage = GetAktuellePfannenLage(pFlaeche);
        ASSERT_NE(m_pLage, nullptr);
        ASSERT_TRUE(m_pLage->HatPfannenZeilen());
    }
    void TearDown() override
    {
        EntferneSchichtDaecher();
        RechteckhausTest::TearDown();
    }
    // Where the dormer's roof meets the main roof.
    static double Hinten()
    {
        const double t = std::tan(15 * kGrad);
        return (4.5 - 3.0 - t) / (1.0 - t);
    }
    // Whether a run from a to b along a row crosses the dormer's middle, and where the row lies:
    // in the dormer's band (clear of its front and back by the layer's shift), or below it.
    static bool UeberDerMitte(double a, double b) { return std::min(a, b) < 3.8 && std::max(a, b) > 3.8; }
    static bool ImBand(double y) { return y > kFront + 0.1 && y < Hinten() - 0.1; }

    CPfannenLage* m_pLage = nullptr;
};

TEST_F(PfannenLageMitGaupe, LathsAndTileRowsStopAtTheDormersCheeksAndRunOnBelowIt)
{
    int nImBand = 0, nDarunter = 0;
    CLattenIterator latten(m_pLage);
    ASSERT_TRUE(latten.Start());
    for (const CLagenObjekt* p = latten.GetAktuell(); p; p = latten.Naechstes())
    {
        CPunkt a, b;
        ASSERT_TRUE(latten.GetEndpunkte(a, b));
        SCOPED_TRACE(a.y);
        if (ImBand(a.y))
        {
            ++nImBand;
            EXPECT_FALSE(UeberDerMitte(a.x, b.x)) << "a lath over the dormer";
            const double dInnen = a.x + b.x < kLinks + kRechts ? std::max(a.x, b.x) : std::min(a.x, b.x);
            EXPECT_NEAR(dInnen, dInnen < 3.8 ? kLinks : kRechts, 1e-6) << "it stops at the cheek";
        }
        else if (a.y < kFront - 0.2)
        {
            ++nDarunter;
            EXPECT_TRUE(UeberDerMitte(a.x, b.x)) << "a lath below the dormer runs through";
        }
    }
    EXPECT_GT(nImBand, 0);
    EXPECT_GT(nDarunter, 0);

    CPfannenIterator pfannen(m_pLage);
    ASSERT_TRUE(pfannen.Start());
    int nZeilenImBand = 0;
    for (const CLagenObjekt* p = pfannen.GetAktuell(); p; p = pfannen.Naechstes())
    {
        CPunkt p1, p2, p3, p4;
        ASSERT_TRUE(pfannen.GetEckpunkte(p1, p2, p3, p4));
        if (!ImBand(p1.y) || !ImBand(p3.y))
            continue;
        ++nZeilenImBand;
        EXPECT_FALSE(UeberDerMitte(p1.x, p2.x)) << "tiles over the dormer at " << p1.y;
    }
    EXPECT_GT(nZeilenImBand, 0);
}
} // namespace
} // namespace pfannen_lage_gaupe_test
