// The dormer kinds on the dormer's sides, applied once per change of kind, and the dormer's origin
// on its roof plane.
#include "model/openings/Gaupe.h"
#include "model/tests/HausMitGaupe.h"

#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

namespace gaupen_art_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;
constexpr double kGrad = kPi / 180.0;

// The dormer's sides at corner angles of 60 degrees, so that the right corners show.
class GaupenArt : public HausMitGaupe
{
protected:
    void SetUp() override
    {
        HausMitGaupe::SetUp();
        Zuruecksetzen();
    }
    // No kind applied yet, the sides and values as entered.
    void Zuruecksetzen()
    {
        Dachgaupe().m_nLetzteGaupenArt = CGaupe::kOhneAnschluss;
        Dachgaupe().m_Dachstaerke = Double();
        for (int n = 1; n <= 4; ++n)
        {
            gaupe[n].m_Winkel = Winkel(60 * kGrad);
            gaupe[n].m_Neigung = Winkel();
        }
        Dachgaupe().m_Neigung = Winkel(40 * kGrad);
        Dachgaupe().m_Walmwinkel = Winkel(55 * kGrad);
        Dachgaupe().m_Trapezwinkel = Winkel(70 * kGrad);
        Dachgaupe().m_Breite = 1.6;
        Dachgaupe().m_Breite2 = 1.0;
    }
};

TEST_F(GaupenArt, EachKindSetsItsPitchedAndGableSidesOnceUntilTheKindChanges)
{
    struct Fall
    {
        int nArt;
        // The pitches of sides 4, 1 and 2 in degrees; 90 a gable.
        double dLinks, dFront, dRechts;
        bool bGiebelFamilie;
    } const faelle[] = {
        {0, 90, 40, 90, false}, {1, 40, 90, 40, true},  {2, 40, 55, 40, true}, {3, 40, 90, 40, true},
        {4, 70, 40, 70, false}, {5, 70, 40, 70, false}, {6, 40, 90, 40, true}, {7, 40, 90, 40, true},
    };
    for (const Fall& fall : faelle)
    {
        Zuruecksetzen();
        CGaupe& dachgaupe = Dachgaupe();
        dachgaupe.m_Art = Int(fall.nArt);
        EXPECT_EQ(dachgaupe.WendeGaupenArtAn(), 1) << fall.nArt;
        const std::pair<int, double> seiten[] = {{4, fall.dLinks}, {1, fall.dFront}, {2, fall.dRechts}};
        for (const auto& [n, dGrad] : seiten)
        {
            EXPECT_NEAR(gaupe[n].GetNeigung(), dGrad * kGrad, 1e-12) << fall.nArt << " side " << n;
            EXPECT_EQ(gaupe[n].GetDachart(), dGrad == 90 ? Seite::kGiebel : Seite::kPfettenDachMitUeberstand)
                << fall.nArt << " side " << n;
            EXPECT_EQ(gaupe[n].m_Neigung.m_Status, CBasisWert::kSet);
        }
        // The gable family stands on a rectangle along the roof plane.
        EXPECT_DOUBLE_EQ(dachgaupe.m_Breite2.m_Value, fall.bGiebelFamilie ? 1.6 : 1.0) << fall.nArt;
        for (const int n : {4, 2, 3})
            EXPECT_NEAR(gaupe[n].m_Winkel.m_Value, (fall.bGiebelFamilie ? 90 : 60) * kGrad, 1e-12)
                << fall.nArt;
        if (fall.bGiebelFamilie)
        {
            EXPECT_NEAR(dachgaupe.m_Winkel.m_Value, haus[1].GetAbsolutenWinkel(), 1e-12);
        }
        EXPECT_EQ(dachgaupe.m_Dachstaerke.m_Status, fall.nArt == 6 ? CBasisWert::kSet : CBasisWert::kUnset);

        gaupe[1].SetNeigung(10 * kGrad);
        EXPECT_EQ(dachgaupe.WendeGaupenArtAn(), 0) << "applied once, kind " << fall.nArt;
        EXPECT_NEAR(gaupe[1].GetNeigung(), 10 * kGrad, 1e-12);
    }
}

TEST_F(GaupenArt, AKindOutsideTheKindsIsRecordedAndChangesNoSide)
{
    Dachgaupe().m_Art = Int(9);
    EXPECT_EQ(Dachgaupe().WendeGaupenArtAn(), 1);
    EXPECT_EQ(Dachgaupe().m_nLetzteGaupenArt, 9);
    for (int n = 1; n <= 4; ++n)
    {
        EXPECT_TRUE(gaupe[n].m_Neigung.IsUnset()) << n;
        EXPECT_NEAR(gaupe[n].m_Winkel.m_Value, 60 * kGrad, 1e-12) << n;
    }
    EXPECT_EQ(Dachgaupe().WendeGaupenArtAn(), 0);
}

TEST_F(GaupenArt, TheOriginStandsAlongTheEavesAndUpTheProfileFromCornerC)
{
    CGaupe& dachgaupe = Dachgaupe();
    const CPunkt o = haus[1].GetC();
    const double a = haus[1].GetAbsolutenWinkel();
    const CPunkt e(std::cos(a), std::sin(a), 0.0), h(-e.y, e.x, 0.0);
    dachgaupe.m_Abstand = 3.0;
    dachgaupe.m_Versatz = 1.5;
    dachgaupe.m_Breite = 2.0;
    for (const auto& [nArt, x] : {std::pair{1, 3.0}, std::pair{3, 2.0}})
    {
        dachgaupe.m_Art = Int(nArt);
        CPunkt erwartet = o + x * e + 1.5 * h;
        erwartet.z = 0.0;
        EXPECT_TRUE(PunktNahe(dachgaupe.GetUrsprung(), erwartet)) << nArt;
    }
}
TEST_F(GaupenArt, ADormersPlanesCountInTheRoofPlaneThatCarriesIt)
{
    // The storey's second dormer, on house side 3, after the fixture's on side 1.
    Quadrat zweite{new CGaupe};
    auto& zweiteGaupe = static_cast<CGaupe&>(*zweite.pHausGrund);
    zweiteGaupe.SetDachflaechenPtr(&haus[3]);
    haus[1].AddGaupe(&Dachgaupe());
    haus[3].AddGaupe(&zweiteGaupe);
    gaupe[1].SetArt(CDachflaechenDialogTyp::kGaupenFlaeche);
    zweite[4].SetArt(CDachflaechenDialogTyp::kGaupenFlaeche2);
    EXPECT_EQ(gaupe[1].GetNummer(), 10101);
    EXPECT_EQ(zweite[4].GetNummer(), 30204);

    // A dormer's plane kind on a house side, and a dormer on no roof plane, count nothing.
    haus[2].SetArt(CDachflaechenDialogTyp::kGaupenFlaeche);
    EXPECT_EQ(haus[2].GetNummer(), 0);
    zweiteGaupe.SetDachflaechenPtr(nullptr);
    EXPECT_EQ(zweite[4].GetNummer(), 0);

    haus[1].LoescheGaupen();
    haus[3].LoescheGaupen();
    zweite.Leeren();
}
TEST_F(GaupenArt, OnEavesFromTwoOneAlongYTheOriginIsWhereTheCarpenterMeasuresIt)
{
    // The house moved so that its second side's eaves start at (2, 1, 0) and run along +y.
    haus.pHausGrund->SetUrsprung(CPunkt(-3.0, 1.0, 0.0));
    CGaupe& dachgaupe = Dachgaupe();
    dachgaupe.SetDachflaechenPtr(&haus[2]);
    dachgaupe.m_Abstand = 3.0;
    dachgaupe.m_Versatz = 1.5;
    dachgaupe.m_Breite = 2.0;
    for (const auto& [nArt, erwartet] :
         {std::pair{1, CPunkt(0.5, 4.0, 0.0)}, std::pair{3, CPunkt(0.5, 3.0, 0.0)}})
    {
        dachgaupe.m_Art = Int(nArt);
        EXPECT_TRUE(PunktNahe(dachgaupe.GetUrsprung(), erwartet)) << nArt;
    }
}
} // namespace
} // namespace gaupen_art_test
