/*
 * Draws the preview figures of nogs, stud braces and bay braces into a recording area and compares
 * the recorded corners with expected ones. Figur reads the last four lines as corners, and
 * FigurIst checks them in drawing order against points that Global turns from wall into model
 * coordinates. Nogs and bay braces appear as one axis given twice, end, end, start, start, while
 * stud braces give two points to each side of the stud. The wall stands away from the origin and
 * runs along +y, so a figure left in wall coordinates fails the comparison.
 */
#include "model/walls/GefachVorschau.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Vorschau.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/tests/GefachTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "model/walls/Band.h"
#include "model/walls/Strebe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
using gefach_test::Gefach;
using gefach_test::Stiel;

// A wall plane whose frame starts at (10, 0) and runs along +y.
CRefPointer<CTraegerFlaeche> Wandebene()
{
    return gefach_test::Wandebene(CPunkt(10, 0, 0), CPunkt(0, 1, 0));
}

// A point of the plane's frame in the model.
CPunkt Global(double x, double z)
{
    // The wall's x becomes the model's y, and the model's x stays 10 throughout: Global(3, 1) is
    // (10, 3, 1). This has to match the origin and direction given in Wandebene.
    return CPunkt(10.0, x, z);
}

// The four corners of the figure drawn last (in black), from the recorded lines.
std::array<CPunkt, 4> Figur(const CTestBereich& bereich)
{
    std::array<CPunkt, 4> ecken;
    EXPECT_GE(bereich.m_linien.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Counting from the end skips the white erasing lines recorded earlier. With eight lines
        // recorded, indices 4 to 7 are read.
        const GezeichneteLinie& l = bereich.m_linien[bereich.m_linien.size() - 4 + i];
        EXPECT_EQ(l.nFarbe, kVorschauSchwarz);
        // The start point of each line stands for one corner, so a figure that has collapsed to an
        // axis or a point still yields four corners.
        ecken[i] = l.a;
    }
    return ecken;
}

::testing::AssertionResult FigurIst(const CTestBereich& bereich, const std::array<CPunkt, 4>& soll)
{
    // The order counts: the same figure begun at another corner is a mismatch. The message numbers
    // corners from 1.
    const std::array<CPunkt, 4> ist = Figur(bereich);
    for (int i = 0; i < 4; ++i)
        if (!PunktNahe(ist[i], soll[i]))
            return PunktNahe(ist[i], soll[i]) << " corner " << i + 1;
    return ::testing::AssertionSuccess();
}

// A stud 0.12 wide from 1.0 to 1.12 along the wall and 2.5 high, its face in the wall plane, with
// two bays before it and one after it.
CRefPointer<Stiel> StielMitGefachen(CTraegerFlaeche* pTraeger)
{
    CRefPointer<Stiel> stiel(new Stiel);
    stiel->SetTraegerFlaeche(pTraeger);
    stiel->SetKoerper(
        HolzKisten({{Global(1.0, 0.0), Global(1.12, 0.0) + CPunkt(0.12, 0, 2.5, FALSE, FALSE)}}));
    // The order matters, because the stud hands its bays on as they were added, lowest first.
    // Before the stud, the bay from 1 to 2.5 is therefore the uppermost, and the one from 0 to 1
    // the lowest.
    stiel->m_links.Add(Gefach(pTraeger, 0, 0, 1, 1));
    stiel->m_links.Add(Gefach(pTraeger, 0, 1, 1, 2.5));
    stiel->m_rechts.Add(Gefach(pTraeger, 1.12, 0, 2, 2.5));
    return stiel;
}

// A brace 0.12 wide at 45 degrees, 0.5 from the stud's end.
CRefPointer<CBand> Band(int nArt, int nPosition)
{
    CRefPointer<CBand> band(new CBand);
    band->SetQuerschnitt(0.12, 0.12);
    // As the tests below use them, kind 0 is a head brace and 1 a foot brace. Position 0 means
    // both sides, 1 the side before the stud, 2 the side after it, and 3 or 7 neither.
    band->m_BandArt.m_Value = nArt;
    band->m_BandPosition.m_Value = nPosition;
    band->m_BandAbstand.m_Value = 0.5;
    band->m_BandNeigung.SetRadians(kPi / 4);
    return band;
}

// Half the height of the contact of that brace with the stud.
const double h = 0.12 / std::cos(kPi / 4) / 2.0;
} // namespace

TEST(GefachVorschau, LevelNogAtHalfTheBaysHeight)
{
    const auto traeger = Wandebene();
    VergissVorschau();
    CTestBereich bereich;
    // The bay is 0 to 2 high, so the nog's axis lies at (0 + 2) / 2 = 1 and runs over the full
    // width from 1 to 3.
    RiegelVorschau(bereich, *Gefach(traeger, 1, 0, 3, 2), kRiegelWaagerecht);
    ASSERT_EQ(bereich.m_linien.size(), 8u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bereich.m_linien[i].nFarbe, kVorschauWeiss) << "the old figure is erased first";
    EXPECT_TRUE(FigurIst(bereich, {Global(3, 1), Global(3, 1), Global(1, 1), Global(1, 1)}));
}

TEST(GefachVorschau, NogKindsAndEmptyRanges)
{
    const auto traeger = Wandebene();
    struct Fall
    {
        const char* name;
        int nArt;
        CPunkt P, Q;
    };
    const Fall faelle[] = {
        {"rising", kRiegelSteigend, Global(1, 0), Global(3, 2)},
        {"falling", kRiegelFallend, Global(1, 2), Global(3, 0)},
        {"an unknown kind rises", 3, Global(1, 0), Global(3, 2)},
    };
    for (const Fall& f : faelle)
    {
        CTestBereich bereich;
        RiegelVorschau(bereich, *Gefach(traeger, 1, 0, 3, 2), f.nArt);
        EXPECT_TRUE(FigurIst(bereich, {f.Q, f.Q, f.P, f.P})) << f.name;
    }

    // Without a height range the face's highest corner, without a width its least x.
    const auto gefach = Gefach(traeger, 3, 0, 3, 0);
    // With 3 to 3 and 0 to 0 as its ranges, Gefach gives the bay no face, so the test sets one.
    // The expected axis then takes its left end, 0.5, and its upper end, 2.5, from this face.
    gefach->Flaeche = FlaecheAus({{0.5, 0, 0}, {3, 0, 0}, {3, 0, 2.5}, {0.5, 0, 2.5}});
    CTestBereich bereich;
    RiegelVorschau(bereich, *gefach, kRiegelSteigend);
    EXPECT_TRUE(FigurIst(bereich, {Global(3, 2.5), Global(3, 2.5), Global(0.5, 0), Global(0.5, 0)}));

    // Without a plane there is no frame to draw in, and not even the white erasing lines are
    // recorded.
    CTestBereich ohne;
    RiegelVorschau(ohne, *Gefach(nullptr, 1, 0, 3, 2), kRiegelSteigend);
    EXPECT_TRUE(ohne.m_linien.empty()) << "a bay without carrier plane";
}

TEST(GefachVorschau, BracesBesideAStudRunFromItsFaceAlongTheirInclination)
{
    const auto traeger = Wandebene();
    const auto stiel = StielMitGefachen(traeger);
    // Half the contact height is about 0.085, which puts the point on the stud at 2.5 - 0.5 +
    // 0.085 = 2.085.
    const double z = 2.5 - 0.5 + h;
    // At 45 degrees the run along the wall equals the remaining rise, about 0.415. The braces end
    // at 0.585 and 1.535, inside the bays on either side.
    const double dx = 2.5 - z;

    CTestBereich bereich;
    BandVorschau(*Band(0, 0), *stiel, bereich);
    // Head braces on both sides, each in the uppermost bay there, up to the head of the bay.
    EXPECT_TRUE(
        FigurIst(bereich, {Global(1.0, z), Global(1.0 - dx, 2.5), Global(1.12, z), Global(1.12 + dx, 2.5)}));

    CTestBereich unten;
    BandVorschau(*Band(1, 1), *stiel, unten);
    // The mirror image of the head brace: 0.5 - 0.085 = 0.415 above the sill. The side that is
    // switched off repeats the last point, so three corners coincide on the stud.
    const double zu = 0.5 - h;
    EXPECT_TRUE(FigurIst(unten, {Global(1.0 - zu, 0.0), Global(1.0, zu), Global(1.0, zu), Global(1.0, zu)}))
        << "a foot brace on side 1 only: from the sill of the lowest bay up to the stud";

    // With no side laid there is no earlier point to repeat, yet four black lines are still
    // recorded, all at the reference point that Wandebene sets to the plane's origin.
    for (int nPosition : {3, 7})
    {
        CTestBereich keine;
        BandVorschau(*Band(0, nPosition), *stiel, keine);
        EXPECT_TRUE(FigurIst(keine, {Global(0, 0), Global(0, 0), Global(0, 0), Global(0, 0)}))
            << nPosition << ": no side switched on, the figure collapses onto the plane's reference point";
    }

    // The stud keeps its carrier plane, so a collapsed figure is still drawn. The plain member
    // further down has no plane either and records nothing.
    stiel->SetKoerper(nullptr);
    CTestBereich ohneKoerper;
    BandVorschau(*Band(0, 0), *stiel, ohneKoerper);
    EXPECT_TRUE(FigurIst(ohneKoerper, {Global(0, 0), Global(0, 0), Global(0, 0), Global(0, 0)}))
        << "a stud without a body lays no brace";

    CTestBereich ohneTraeger;
    BandVorschau(*Band(0, 0), *CRefPointer<CHolz>(new CHolz), ohneTraeger);
    EXPECT_TRUE(ohneTraeger.m_linien.empty());
}

TEST(GefachVorschau, FiguresFromPositionsAndRows)
{
    const auto traeger = Wandebene();
    CGefachPosition riegel;
    riegel.SetGefach(Gefach(traeger, 1, 0, 3, 2));
    riegel.SetMuster(new CRiegel(2.0, 0.5));
    CTestBereich bereich;
    RiegelVorschauPosition(riegel, bereich);
    EXPECT_TRUE(FigurIst(bereich, {Global(3, 0), Global(3, 0), Global(1, 2), Global(1, 2)})) << "falling";

    // The bay stays in the position and only the pattern changes. The axis runs from corner to
    // corner of the bay, so the brace's distance of 0.5 does not shift it as it does beside a
    // stud.
    riegel.SetMuster(Band(0, 0));
    CTestBereich band;
    RiegelVorschauPosition(riegel, band);
    EXPECT_TRUE(FigurIst(band, {Global(3, 0), Global(3, 0), Global(1, 2), Global(1, 2)}))
        << "a head brace on side 1 falls along the wall";

    const auto stiel = StielMitGefachen(traeger);
    CBandLage lage;
    // Position 2 lays the brace after the stud alone: its two points come first, and the outer end
    // near 1.535 fills the remaining corners.
    lage.Setze(Band(0, 2), stiel);
    CTestBereich ausLage;
    BandVorschauLage(lage, ausLage);
    const double z = 2.5 - 0.5 + h;
    const CPunkt P = Global(1.12, z), Q = Global(1.12 + 2.5 - z, 2.5);
    EXPECT_TRUE(FigurIst(ausLage, {P, Q, Q, Q}));

    CGefachPosition ohneHolz;
    ohneHolz.SetMuster(Band(0, 0));
    CTestBereich nichts;
    BandVorschauPosition(ohneHolz, nichts);
    // Here the stud is present but the pattern is a nog instead of a brace. Both calls share one
    // recording area, so the single check below covers both.
    lage.Setze(new CRiegel(0, 0), stiel);
    BandVorschauLage(lage, nichts);
    EXPECT_TRUE(nichts.m_linien.empty());
}

TEST(GefachVorschau, ABayBraceShowsItsAxisThroughItsBays)
{
    const auto traeger = Wandebene();
    CRefPointer<CStrebe> strebe(new CStrebe);
    strebe->SetQuerschnitt(0.1, 0.1);
    CGefachPosition position(strebe, traeger, Gefach(traeger, 1, 0, 2, 2), 1);
    ASSERT_TRUE(strebe->BerechneLage(position));
    CTestBereich bereich;
    StrebeVorschauPosition(position, bereich);
    EXPECT_TRUE(FigurIst(bereich, {Global(2, 2), Global(2, 2), Global(1, 0), Global(1, 0)}))
        << "a diagonal brace from the lower corner before to the upper corner after";

    strebe->m_StrebenRichtung.m_Value = 1;
    // The direction was changed on the brace that the position already holds, so its placement is
    // computed again before the second drawing.
    ASSERT_TRUE(strebe->BerechneLage(position));
    CTestBereich fallend;
    StrebeVorschauPosition(position, fallend);
    EXPECT_TRUE(FigurIst(fallend, {Global(1, 2), Global(1, 2), Global(2, 0), Global(2, 0)}))
        << "falling from the upper corner before to the lower corner after";

    CGefachPosition ohneStrebe;
    // A stud brace is not a bay brace, and this position has neither bay nor computed placement;
    // the call must leave the area empty.
    ohneStrebe.SetMuster(Band(0, 0));
    CTestBereich nichts;
    StrebeVorschauPosition(ohneStrebe, nichts);
    EXPECT_TRUE(nichts.m_linien.empty());
}
