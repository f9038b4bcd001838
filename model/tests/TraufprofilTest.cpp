// The eaves relations of a constructed plane: which values each roof type computes from the ones
// entered, that entered values stay, the level and upright planes left alone, the ascending eaves'
// angle and end height, the pitch from a measure and a height, and the shift of the eaves.
#include "model/tests/DachflaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace traufprofil_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// The status matters as much as the number: it tells an entered height, which the calculation must
// keep, from one it may overwrite.
void Eingeben(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
}

// Angles are held in radians, so Grad(45) is about 0.7854 and can be compared with m_Neigung
// directly.
double Grad(double d)
{
    return d * kPi / 180.0;
}

// Side 1 of the square with every eaves value empty, pitch 45°, overhang 0.5 and obholz 0.1.
class TraufprofilTest : public DachflaechenSeiteTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since Leeren writes into the side and the house ground that
        // it provides.
        DachflaechenSeiteTest::SetUp();
        Leeren();
    }
    // Also called between the cases of a loop, to drop the values and statuses the previous case
    // left. The roof type is not touched.
    void Leeren()
    {
        for (Double* pWert :
             {&seite.m_Traufhoehe, &seite.m_PfetteHoehe, &seite.m_PfetteAbstand, &seite.m_MauerhoeheSparren,
              &seite.m_SchwelleAussen, &seite.m_SchwelleOben, &seite.m_MassSchwelle, &seite.m_Wert40065,
              &seite.m_Wert40066, &seite.m_Wert40067})
            *pWert = Double();
        seite.m_Neigung = Winkel(Grad(45));
        seite.m_Ueberstand = Double(0.5);
        seite.m_Obholz = Double(0.1);
        // Has to follow the loop, which empties the distance too. With the plate at distance 0 the
        // wall height is eaves height + 0.5 · tan 45°, and the plate lies 0.1 / cos 45° below
        // that.
        seite.m_PfetteAbstand = Double(0.0);
        // Starts at FALSE so that a TRUE read through Flag() can only come from the calls made
        // after it.
        quadrat.pHausGrund->m_bDachBerechnen = FALSE;
    }
    BOOL Flag() const { return quadrat.pHausGrund->m_bDachBerechnen; }
    void Dachart(int nArt) { seite.m_Dachart = Int(nArt); }
};

// Purlin roof with overhang: any one of eaves height, wall plate height and wall height gives the
// others.
TEST_F(TraufprofilTest, PurlinRoofCompletesFromAnyOneHeight)
{
    // The pointer to member picks the height that is entered, so one loop body serves all three.
    struct Fall
    {
        Double Seite::*pGegeben;
        double dWert;
    };
    // All three cases describe one profile: 2.5 + 0.5 · tan 45° = 3.0 for the wall, and 3.0 - 0.1
    // · √2 = 2.85858 for the plate.
    const Fall faelle[] = {{&Seite::m_Traufhoehe, 2.5},
                           {&Seite::m_PfetteHoehe, 3.0 - 0.1 * std::sqrt(2.0)},
                           {&Seite::m_MauerhoeheSparren, 3.0}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dWert);
        Leeren();
        Dachart(Seite::kPfettenDachMitUeberstand);
        Eingeben(seite.*fall.pGegeben, fall.dWert);
        EXPECT_EQ(seite.BerechneAbhaengige(0), 1);
        EXPECT_NEAR(seite.m_Traufhoehe.m_Value, 2.5, 1e-5);
        EXPECT_NEAR(seite.m_PfetteHoehe.m_Value, 2.85858, 1e-5);
        EXPECT_NEAR(seite.m_MauerhoeheSparren.m_Value, 3.0, 1e-5);
        // Comparing addresses finds the height that was entered. It keeps kEntered, while the two
        // derived ones become kSet and so stay open to the next calculation.
        for (const Double* pWert : {&seite.m_Traufhoehe, &seite.m_PfetteHoehe, &seite.m_MauerhoeheSparren})
            EXPECT_EQ(pWert->m_Status,
                      pWert == &(seite.*fall.pGegeben) ? CBasisWert::kEntered : CBasisWert::kSet);
        EXPECT_TRUE(Flag());
    }
}

// Pitch, overhang and obholz fix only the differences between the heights, so without one height
// there is nothing to start from.
TEST_F(TraufprofilTest, PurlinRoofWithoutAnyHeightComputesNothing)
{
    Dachart(Seite::kPfettenDachMitUeberstand);
    // The result is 1 here as well, so it does not tell whether anything was computed. The flag
    // does.
    EXPECT_EQ(seite.BerechneAbhaengige(0), 1);
    EXPECT_TRUE(seite.m_Traufhoehe.IsUnset());
    EXPECT_TRUE(seite.m_PfetteHoehe.IsUnset());
    EXPECT_TRUE(seite.m_MauerhoeheSparren.IsUnset());
    EXPECT_FALSE(Flag());
}

TEST_F(TraufprofilTest, EavesZeroFillsOnlyEmptyValues)
{
    Dachart(Seite::kPfettenDachTraufeNull);
    // Leeren leaves 0.0 here, which counts as a given value. It must be unset to be filled.
    seite.m_PfetteAbstand = Double();
    Eingeben(seite.m_PfetteHoehe, 3.0);
    seite.BerechneAbhaengige(0);
    // G1 = (DTH / cos 45° + H1) / tan 45°.
    EXPECT_NEAR(seite.m_PfetteAbstand.m_Value, 0.1 * std::sqrt(2.0) + 3.0, 1e-9);
    EXPECT_EQ(seite.m_PfetteAbstand.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(seite.m_PfetteHoehe.m_Value, 3.0);
    EXPECT_TRUE(Flag());

    // Now the other way round: the distance is entered and the plate height is missing.
    Eingeben(seite.m_PfetteAbstand, 1.0);
    seite.m_PfetteHoehe = Double();
    seite.m_Traufhoehe = Double(0.0);
    seite.BerechneAbhaengige(0);
    EXPECT_DOUBLE_EQ(seite.m_PfetteAbstand.m_Value, 1.0);
    // With the eaves at height 0, the run to the plate is 0.5 + 1.0 = 1.5, which at 45° is also
    // the rise. Less 0.14142 for the obholz, that leaves 1.35858.
    EXPECT_NEAR(seite.m_PfetteHoehe.m_Value, 1.5 - 0.1 * std::sqrt(2.0), 1e-9);
}

// Rafter roof with overhang: from the eaves height the other four heights follow; each of them,
// entered alone, gives the same profile back.
TEST_F(TraufprofilTest, RafterRoofCompletesFromAnyOneHeight)
{
    Dachart(Seite::kSparrenDachMitUeberstand);
    seite.m_Wandstaerke = Double(0.3);
    seite.m_MassSchwelle = Double(0.1);
    seite.m_Wert40066 = Double(0.05);
    Eingeben(seite.m_Traufhoehe, 2.5);
    seite.BerechneAbhaengige(0);
    // The profile computed from the eaves height is kept as the reference that each later case has
    // to reproduce.
    const double hue = seite.m_Traufhoehe.m_Value, h1 = seite.m_PfetteHoehe.m_Value;
    const double msp = seite.m_MauerhoeheSparren.m_Value, hs = seite.m_SchwelleAussen.m_Value;
    // Same relation as on the purlin roof: 2.5 + 0.5 · tan 45°.
    EXPECT_NEAR(msp, 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(seite.m_SchwelleOben.m_Value, h1);
    Double Seite::*const gegeben[] = {&Seite::m_PfetteHoehe, &Seite::m_MauerhoeheSparren,
                                      &Seite::m_SchwelleAussen};
    for (Double Seite::*pGegeben : gegeben)
    {
        // Only the statuses change and the numbers stay. Without this step the eaves height
        // entered at the start would still count as entered beside the height under test.
        for (Double* pWert :
             {&seite.m_Traufhoehe, &seite.m_PfetteHoehe, &seite.m_MauerhoeheSparren, &seite.m_SchwelleAussen})
            pWert->m_Status = CBasisWert::kSet;
        (seite.*pGegeben).m_Status = CBasisWert::kEntered;
        seite.BerechneAbhaengige(0);
        EXPECT_NEAR(seite.m_Traufhoehe.m_Value, hue, 1e-9);
        EXPECT_NEAR(seite.m_PfetteHoehe.m_Value, h1, 1e-9);
        EXPECT_NEAR(seite.m_MauerhoeheSparren.m_Value, msp, 1e-9);
        EXPECT_NEAR(seite.m_SchwelleAussen.m_Value, hs, 1e-9);
    }
}

TEST_F(TraufprofilTest, RafterRoofWithoutOverhangClearsObholzAndTransomExtras)
{
    Dachart(Seite::kSparrenDachOhneUeberstand);
    // Obholz is already 0.1 from Leeren. Together with the 0.05 and 0.02 below, each of the three
    // values starts away from zero, so the zeros checked later show that they were cleared.
    seite.m_Wandstaerke = Double(0.3);
    seite.m_Wert40066 = Double(0.05);
    seite.m_Wert40067 = Double(0.02);
    Eingeben(seite.m_SchwelleAussen, 2.4);
    seite.BerechneAbhaengige(0);
    // Cleared means a set value of 0.0, not an unset one.
    for (const Double* pWert : {&seite.m_Obholz, &seite.m_Wert40066, &seite.m_Wert40067})
    {
        EXPECT_DOUBLE_EQ(pWert->m_Value, 0.0);
        EXPECT_EQ(pWert->m_Status, CBasisWert::kSet);
    }
    // Wall and eaves are the transom's outer edge, entered as it was.
    EXPECT_DOUBLE_EQ(seite.m_MauerhoeheSparren.m_Value, 2.4);
    EXPECT_EQ(seite.m_Traufhoehe.m_Status, CBasisWert::kEntered);
    // Without overhang the transom shares its top with the plate height and its measure with the
    // plate distance.
    EXPECT_DOUBLE_EQ(seite.m_SchwelleOben.m_Value, seite.m_PfetteHoehe.m_Value);
    EXPECT_DOUBLE_EQ(seite.m_MassSchwelle.m_Value, seite.m_PfetteAbstand.m_Value);
}

// The relations divide by tan and cos of the pitch. At 0° the tangent is zero and at 90° the
// cosine vanishes, so neither pitch can yield a profile.
TEST_F(TraufprofilTest, LevelAndUprightPlanesKeepTheirValues)
{
    // The side is not emptied between rounds, so a plate height or eaves angle computed for one
    // type would still show up in the following ones.
    for (int nArt : {Seite::kPfettenDachMitUeberstand, Seite::kSparrenDachMitUeberstand,
                     Seite::kSparrenDachOhneUeberstand, Seite::kSteigendeTraufe})
        for (double dGrad : {0.0, 90.0})
        {
            SCOPED_TRACE(testing::Message() << nArt << " " << dGrad);
            Dachart(nArt);
            seite.m_Neigung = Winkel(Grad(dGrad));
            // Both heights are entered so that every type in the list has an input it could
            // compute from. An unset result is then due to the pitch.
            Eingeben(seite.m_Traufhoehe, 2.5);
            Eingeben(seite.m_TraufhoeheEnde, 3.0);
            // Set anew each round because the rafter roof without overhang would zero it at an
            // ordinary pitch. Here it has to stay 0.1.
            seite.m_Obholz = Double(0.1);
            seite.BerechneAbhaengige(0);
            EXPECT_TRUE(seite.m_PfetteHoehe.IsUnset());
            EXPECT_TRUE(seite.m_Traufwinkel.IsUnset());
            EXPECT_DOUBLE_EQ(seite.m_Obholz.m_Value, 0.1);
        }
}

// Ascending eaves: a falling end gives an angle beyond 180°, and that angle alone gives the
// falling end back.
TEST_F(TraufprofilTest, AscendingEavesAngleAndEndHeightFollowEachOther)
{
    Dachart(Seite::kSteigendeTraufe);
    // The eaves fall by 1.0, from 3.0 to 2.0. The angle is counted upwards from 0, so a slight
    // fall comes out just under a full turn instead of negative.
    seite.m_TraufhoeheAnfang = Double(3.0);
    Eingeben(seite.m_TraufhoeheEnde, 2.0);
    seite.BerechneAbhaengige(0);
    const double dWinkel = seite.m_Traufwinkel.m_Value;
    EXPECT_GT(dWinkel, kPi);
    EXPECT_EQ(seite.m_Traufwinkel.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(Flag());

    // Emptying the end height and marking the angle as entered, with its number kept, reverses the
    // direction of the calculation.
    seite.m_TraufhoeheEnde = Double();
    seite.m_Traufwinkel.m_Status = CBasisWert::kEntered;
    seite.BerechneAbhaengige(0);
    EXPECT_NEAR(seite.m_TraufhoeheEnde.m_Value, 2.0, 1e-9);
    EXPECT_NEAR(seite.m_Traufwinkel.m_Value, dWinkel, 1e-12);
}

TEST_F(TraufprofilTest, PitchFromMeasureAndHeight)
{
    Dachart(Seite::kPfettenDachMitUeberstand);
    seite.m_Grundmass = Double(4.5);
    seite.m_Hoehe = Double(7.5);
    Eingeben(seite.m_Traufhoehe, 2.5);
    seite.BerechneNeigungAusMass(0);
    EXPECT_NEAR(seite.m_Neigung.m_Value, Grad(45), 1e-12);
    // With argument 1 the eaves are the starting point: rise 7.5 - 2.5 = 5.0, run 4.5 + 0.5
    // overhang = 5.0.
    seite.BerechneNeigungAusMass(1);
    EXPECT_NEAR(seite.m_Neigung.m_Value, std::atan(5.0 / 5.0), 1e-12);
    // The plate height follows from the new pitch without a separate call of BerechneAbhaengige.
    EXPECT_NEAR(seite.m_PfetteHoehe.m_Value, 2.85858, 1e-5);
    // A measure of -0.5 and the overhang of 0.5 cancel to a run of 0. The pitch then becomes 0.0
    // and not the 90° that a vertical line would suggest.
    seite.m_Grundmass = Double(-0.5);
    seite.BerechneNeigungAusMass(1);
    EXPECT_DOUBLE_EQ(seite.m_Neigung.m_Value, 0.0);
}

// From the wall plate: without obholz the line from the plate to the point; a point straight above
// the plate or level with it gives a finite pitch or none, never a figure that is not a number.
TEST_F(TraufprofilTest, PitchFromWallPlateStaysFinite)
{
    Dachart(Seite::kPfettenDachMitUeberstand);
    seite.m_Obholz = Double(0.0);
    Eingeben(seite.m_PfetteHoehe, 3.0);
    seite.m_PfetteAbstand = Double(0.5);
    struct Fall
    {
        double gm, gh, dNeigung;
    };
    // Seen from the plate at 0.5 and 3.0, the offsets are 2.0/2.0, 0/2.0, 2.0/0 and 0/0. The last
    // one has no direction at all and yields 0.
    const Fall faelle[] = {{2.5, 5.0, Grad(45)}, {0.5, 5.0, Grad(90)}, {2.5, 3.0, 0.0}, {0.5, 3.0, 0.0}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.gm << " " << fall.gh);
        seite.m_Grundmass = Double(fall.gm);
        seite.m_Hoehe = Double(fall.gh);
        seite.BerechneNeigungAusMass(1);
        EXPECT_NEAR(seite.m_Neigung.m_Value, fall.dNeigung, 1e-12);
        // At 90° the tangent grows beyond use, so the eaves height is checked for each case and
        // not just the pitch.
        EXPECT_TRUE(std::isfinite(seite.m_Traufhoehe.m_Value));
    }
    // The point coincides with the plate, yet the line should pass 0.1 beside it, which no line
    // can do. Only a finite pitch is asked for, not a certain one.
    seite.m_Obholz = Double(0.1);
    seite.m_Grundmass = Double(0.5);
    seite.m_Hoehe = Double(3.0);
    seite.BerechneNeigungAusMass(1);
    EXPECT_TRUE(std::isfinite(seite.m_Neigung.m_Value));
}

TEST_F(TraufprofilTest, WallHeightFromTheEavesUnlessEntered)
{
    seite.m_Traufhoehe = Double(2.5);
    for (int nArt :
         {Seite::kPfettenDachMitUeberstand, Seite::kSparrenDachMitUeberstand, Seite::kSteigendeTraufe})
    {
        Dachart(nArt);
        // Emptied for each type, or the 3.0 of the previous round would pass for a new result.
        seite.m_MauerhoeheSparren = Double();
        seite.BerechneMauerhoehe();
        EXPECT_NEAR(seite.m_MauerhoeheSparren.m_Value, 3.0, 1e-12);
    }
    // The eaves would give 3.0, so 2.8 shows that the entered height wins.
    Eingeben(seite.m_MauerhoeheSparren, 2.8);
    seite.BerechneMauerhoehe();
    EXPECT_DOUBLE_EQ(seite.m_MauerhoeheSparren.m_Value, 2.8);
    // For this type no wall height is derived, even with the eaves height of 2.5 still in place.
    Dachart(Seite::kPfettenDachTraufeNull);
    seite.m_MauerhoeheSparren = Double();
    seite.BerechneMauerhoehe();
    EXPECT_TRUE(seite.m_MauerhoeheSparren.IsUnset());
}

TEST_F(TraufprofilTest, ShiftMovesTheEnteredHeight)
{
    Dachart(Seite::kPfettenDachMitUeberstand);
    Eingeben(seite.m_Traufhoehe, 2.5);
    // The shift recomputes the dependants itself: 2.8 + 0.5 - 0.14142 = 3.15858 for the plate.
    seite.VerschiebeTraufhoehe(0.3);
    EXPECT_DOUBLE_EQ(seite.m_Traufhoehe.m_Value, 2.8);
    EXPECT_EQ(seite.m_Traufhoehe.m_Status, CBasisWert::kEntered);
    EXPECT_NEAR(seite.m_PfetteHoehe.m_Value, 3.15858, 1e-5);
    EXPECT_TRUE(Flag());

    // With no height entered, the shift falls on the plate height, which thereby becomes the
    // entered one: 3.15858 - 0.3 = 2.85858. The eaves follow from it to 2.5.
    seite.m_Traufhoehe.m_Status = CBasisWert::kSet;
    seite.m_PfetteHoehe.m_Status = CBasisWert::kSet;
    seite.VerschiebeTraufhoehe(-0.3);
    EXPECT_EQ(seite.m_PfetteHoehe.m_Status, CBasisWert::kEntered);
    EXPECT_NEAR(seite.m_PfetteHoehe.m_Value, 2.85858, 1e-5);
    EXPECT_NEAR(seite.m_Traufhoehe.m_Value, 2.5, 1e-5);
}
} // namespace
} // namespace traufprofil_test
