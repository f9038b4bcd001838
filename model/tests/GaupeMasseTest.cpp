// The dormer's dimension rules on a main roof rising at 45° from its eaves: the ridge dormer's
// pitch and height worked out from each other, the inputs that leave everything as it was, the hip
// and arc rules, the kind texts; and the main roof's profile as the rules read it.
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenProfil.h"

#include "geometry/NumberFunctions.h"
#include "model/roof/3DProfil.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace gaupe_masse_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

// The main roof: eaves at the storey height, one plane at 45°.
CGaupenProfil Dach45()
{
    return CGaupenProfil({{0.0, 0.0}}, 45 * kGrad);
}

template <class Wert> void Gib(Wert& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
}

// A ridge dormer 2 wide whose front stands 1 into the roof, its eaves at the front's roof height.
struct FGaupe : CGaupe
{
    explicit FGaupe(int nArt = kGiebel)
    {
        m_Art = Int(nArt);
        Gib(m_Breite, 2.0);
        Gib(m_Versatz, 1.0);
        Gib(m_Hoehenversatz, 0.0);
    }
};

struct Fall
{
    const char* name;
    double dNeigungGrad; // entered when not negative
    double dHoehe;       // entered when not negative
    double dErwarteteNeigungGrad;
    double dErwarteteHoehe;
};

class GiebelgaupeTest : public ::testing::TestWithParam<Fall>
{
};

TEST_P(GiebelgaupeTest, PitchAndHeightGiveEachOther)
{
    const Fall& fall = GetParam();
    FGaupe gaupe;
    if (fall.dNeigungGrad >= 0)
        Gib(gaupe.m_Neigung, fall.dNeigungGrad * kGrad);
    if (fall.dHoehe >= 0)
        Gib(gaupe.m_Hoehe, fall.dHoehe);
    gaupe.BerechneMasse(Dach45(), {});

    EXPECT_NEAR(gaupe.m_Neigung.m_Value, fall.dErwarteteNeigungGrad * kGrad, 1e-9);
    EXPECT_NEAR(gaupe.m_Hoehe.m_Value, fall.dErwarteteHoehe, 1e-9);
    // The entered height wins; what was worked out counts as computed.
    EXPECT_EQ(gaupe.m_Hoehe.m_Status, fall.dHoehe >= 0 ? CBasisWert::kEntered : CBasisWert::kSet);
    EXPECT_EQ(gaupe.m_Neigung.m_Status,
              fall.dHoehe >= 0 || fall.dNeigungGrad < 0 ? CBasisWert::kSet : CBasisWert::kEntered);
    // The top meets the 45° roof as far in as it is high; the top width is the width.
    EXPECT_NEAR(gaupe.m_dPlanTiefe, fall.dErwarteteHoehe - 1.0, 1e-9);
    EXPECT_NEAR(gaupe.m_dBasishoehe, fall.dErwarteteHoehe, 1e-9);
    EXPECT_NEAR(gaupe.m_dFussHoehe, 1.0, 1e-9);
    EXPECT_NEAR(gaupe.m_Breite2.m_Value, 2.0, 1e-12);
    EXPECT_EQ(gaupe.m_nFrontAbschnitt, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, GiebelgaupeTest,
                         ::testing::Values(Fall{"NeigungGibtHoehe", 45, -1, 45, 1.0},
                                           Fall{"HoeheGibtNeigung", -1, 1.5, std::atan(1.5) / kGrad, 1.5},
                                           Fall{"HoeheGewinnt", 45, 1.5, std::atan(1.5) / kGrad, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GaupeMasse, TheRoofsThicknessLowersThePitch)
{
    FGaupe gaupe;
    Gib(gaupe.m_Hoehe, 1.0);
    Gib(gaupe.m_Dachstaerke, 0.1);
    gaupe.BerechneMasse(Dach45(), {});
    EXPECT_NEAR(gaupe.m_Neigung.m_Value, kPi / 4 - std::asin(0.1 / std::sqrt(2.0)), 1e-9);

    // The height from the pitch takes the roof's thickness square to the pitch.
    FGaupe andere;
    Gib(andere.m_Neigung, 30 * kGrad);
    Gib(andere.m_Dachstaerke, 0.1);
    andere.BerechneMasse(Dach45(), {});
    EXPECT_NEAR(andere.m_Hoehe.m_Value, std::tan(30 * kGrad) + 0.1 / std::cos(30 * kGrad), 1e-9);
}

// Inputs that cannot give a dormer leave every value as it was, never a number that is none.
TEST(GaupeMasse, UnusableInputsLeaveEverythingAsItWas)
{
    struct Eingabe
    {
        const char* name;
        int nArt;
        double dBreite;
        double dHoehe;
        double dDachstaerke;
        double dVersatz;
        bool bHoehenversatz = true; // 40172 entered
    };
    for (const Eingabe& e :
         {Eingabe{"ridge dormer, width 0", CGaupe::kGiebel, 0.0, 1.5, 0.0, 1.0},
          Eingabe{"ridge dormer, roof thicker than the cheek is long", CGaupe::kGiebel, 2.0, 0.1, 2.0, 1.0},
          Eingabe{"ridge dormer, front before the eaves", CGaupe::kGiebel, 2.0, 1.5, 0.0, -1.0},
          Eingabe{"shed dormer, height offset not entered", CGaupe::kSchlepp, 2.0, 3.0, 0.0, 1.0, false},
          Eingabe{"shed dormer, roof thicker than its underside is long", CGaupe::kSchlepp, 2.0, 0.1, 2.0,
                  1.0},
          Eingabe{"shed dormer, front before the eaves", CGaupe::kSchlepp, 2.0, 3.0, 0.0, -1.0},
          Eingabe{"trapezoid dormer, front before the eaves", CGaupe::kTrapez, 2.0, 3.0, 0.0, -1.0}})
    {
        FGaupe gaupe(e.nArt);
        Gib(gaupe.m_Breite, e.dBreite);
        Gib(gaupe.m_Hoehe, e.dHoehe);
        Gib(gaupe.m_Dachstaerke, e.dDachstaerke);
        Gib(gaupe.m_Versatz, e.dVersatz);
        if (!e.bHoehenversatz)
            gaupe.m_Hoehenversatz = Double();
        gaupe.m_dPlanTiefe = 7.0;
        gaupe.BerechneMasse(Dach45(), {});
        EXPECT_EQ(gaupe.m_Neigung.m_Status, CBasisWert::kUnset) << e.name;
        EXPECT_EQ(gaupe.m_Neigung.m_Value, 0.0) << e.name;
        EXPECT_EQ(gaupe.m_Hoehe.m_Value, e.dHoehe) << e.name;
        EXPECT_EQ(gaupe.m_dPlanTiefe, 7.0) << e.name;
        EXPECT_EQ(gaupe.m_Breite2.m_Status, CBasisWert::kUnset) << e.name;
        EXPECT_EQ(gaupe.m_nFrontAbschnitt, -1) << e.name;
    }
}

// A shed dormer whose eaves stand 1.5 high at the front, 1 into the 45° roof: its roof runs at the
// pitch from there into the main roof, and the pitch wins when both are entered.
TEST(GaupeMasse, AShedDormersPitchAndHeightGiveEachOther)
{
    const double t15 = std::tan(15 * kGrad);
    const double xPitch = (1.5 - t15) / (1 - t15); // where 1.5 + t15 (x - 1) meets the roof
    struct Schlepp
    {
        const char* name;
        double dNeigungGrad; // entered when not negative
        double dHoehe;       // entered when not negative
        double dDachstaerke;
        double dNeigung;
        double dHoehe2;
    };
    for (const Schlepp& f : {Schlepp{"pitch gives height", 15, -1, 0.0, 15 * kGrad, xPitch},
                             Schlepp{"pitch wins", 15, 3.0, 0.0, 15 * kGrad, xPitch},
                             Schlepp{"height gives pitch", -1, 3.0, 0.0, std::atan(1.5 / 2.0), 3.0},
                             Schlepp{"the roof's thickness lowers the pitch", -1, 3.0, 0.1,
                                     std::atan(1.5 / 2.0) - std::asin(0.1 / 2.5), 3.0}})
    {
        FGaupe gaupe(CGaupe::kSchlepp);
        Gib(gaupe.m_Hoehenversatz, 1.5);
        Gib(gaupe.m_Dachstaerke, f.dDachstaerke);
        if (f.dNeigungGrad >= 0)
            Gib(gaupe.m_Neigung, f.dNeigungGrad * kGrad);
        if (f.dHoehe >= 0)
            Gib(gaupe.m_Hoehe, f.dHoehe);
        gaupe.BerechneMasse(Dach45(), {});
        EXPECT_NEAR(gaupe.m_Neigung.m_Value, f.dNeigung, 1e-9) << f.name;
        EXPECT_NEAR(gaupe.m_Hoehe.m_Value, f.dHoehe2, 1e-9) << f.name;
        EXPECT_EQ(gaupe.m_Neigung.m_Status, f.dNeigungGrad >= 0 ? CBasisWert::kEntered : CBasisWert::kSet)
            << f.name;
        // The top meets the 45° roof as far in as it is high; the front top is the roof's line
        // back at the front.
        EXPECT_NEAR(gaupe.m_dPlanTiefe, f.dHoehe2 - 1.0, 1e-9) << f.name;
        EXPECT_NEAR(gaupe.m_dBasishoehe, f.dHoehe2 - std::tan(f.dNeigung) * (f.dHoehe2 - 1.0), 1e-9)
            << f.name;
        EXPECT_NEAR(gaupe.m_dFussAbstand, 1.0, 1e-12) << f.name;
        EXPECT_NEAR(gaupe.m_dFussHoehe, 1.0, 1e-9) << f.name;
        EXPECT_NEAR(gaupe.m_Breite2.m_Value, 2.0, 1e-12) << f.name;
        EXPECT_EQ(gaupe.m_nFrontAbschnitt, 0) << f.name;
    }

    // A bat dormer's foot lies its first side measure before the front; an entered top width
    // stays.
    FGaupe trapez(CGaupe::kFledermaus);
    Gib(trapez.m_Hoehenversatz, 1.5);
    Gib(trapez.m_Hoehe, 3.0);
    Gib(trapez.m_SeitenMass[0], 0.25);
    Gib(trapez.m_Breite2, 1.5);
    trapez.BerechneMasse(Dach45(), {});
    EXPECT_NEAR(trapez.m_dFussAbstand, 0.75, 1e-12);
    EXPECT_NEAR(trapez.m_dFussHoehe, 0.75, 1e-9);
    EXPECT_NEAR(trapez.m_dBasishoehe, 3.0 - 0.75 * 2.25, 1e-9);
    EXPECT_NEAR(trapez.m_Breite2.m_Value, 1.5, 1e-12);
}

TEST(GaupeMasse, HipAngleAndHipLength)
{
    FGaupe walm(CGaupe::kWalm);
    Gib(walm.m_Hoehe, 1.5);
    Gib(walm.m_WalmFussHoehe, 0.5);
    Gib(walm.m_Walmwinkel, 45 * kGrad);
    walm.BerechneWalmwinkel();
    EXPECT_NEAR(walm.m_WalmLaenge.m_Value, 1.0, 1e-9);
    EXPECT_EQ(walm.m_WalmLaenge.m_Status, CBasisWert::kSet);

    FGaupe laenge(CGaupe::kWalm);
    Gib(laenge.m_Hoehe, 1.5);
    Gib(laenge.m_WalmFussHoehe, 0.5);
    Gib(laenge.m_WalmLaenge, 2.0);
    laenge.BerechneWalmwinkel();
    EXPECT_NEAR(laenge.m_Walmwinkel.m_Value, std::atan(0.5), 1e-9);

    // Other kinds have no hip.
    FGaupe giebel;
    Gib(giebel.m_WalmLaenge, 2.0);
    Gib(giebel.m_Walmwinkel, 0.3);
    giebel.BerechneWalmwinkel();
    EXPECT_TRUE(giebel.m_WalmLaenge.IsUnset() && giebel.m_WalmLaenge.m_Value == 0.0);
    EXPECT_TRUE(giebel.m_Walmwinkel.IsUnset() && giebel.m_Walmwinkel.m_Value == 0.0);
}

TEST(GaupeMasse, ArcRadius)
{
    struct Bogen
    {
        const char* name;
        int nArt;
        double dHoehe;  // kind 6: the rise is the height over the height offset 0
        double dStich;  // kind 7
        double dZusatz; // 40484 and 40485 each
        double dRadius;
    };
    for (const Bogen& b : {Bogen{"round, half circle", CGaupe::kRund, 1.0, 0, 0, 1.0},
                           Bogen{"round, flat arc", CGaupe::kRund, 0.5, 0, 0, 1.25},
                           Bogen{"round, widened", CGaupe::kRund, 1.5, 0, 0.5, 1.5},
                           Bogen{"round, rise above half the width", CGaupe::kRund, 1.5, 0, 0, 0.0},
                           Bogen{"round, no rise", CGaupe::kRund, 0.0, 0, 0, 0.0},
                           Bogen{"ox-eye", CGaupe::kOchsenauge, 0.0, 0.5, 0, 1.25},
                           Bogen{"ox-eye, no rise", CGaupe::kOchsenauge, 0.0, 0.0, 0, 0.0}})
    {
        FGaupe gaupe(b.nArt);
        Gib(gaupe.m_Hoehe, b.dHoehe);
        Gib(gaupe.m_Stich, b.dStich);
        Gib(gaupe.m_SeitenMass[1], b.dZusatz);
        Gib(gaupe.m_SeitenMass[2], b.dZusatz);
        gaupe.BerechneBogenradius();
        EXPECT_NEAR(gaupe.m_dBogenRadius, b.dRadius, 1e-9) << b.name;
    }

    FGaupe fledermaus(CGaupe::kFledermaus);
    Gib(fledermaus.m_TrapezLaenge, 2.0);
    Gib(fledermaus.m_Trapezwinkel, 30 * kGrad);
    fledermaus.BerechneBogenradius();
    EXPECT_NEAR(fledermaus.m_dBogenRadius, 0.5 / std::cos(30 * kGrad) / std::sin(30 * kGrad), 1e-9);
}

TEST(GaupeMasse, FrontOffsetAndFrontDistanceAgree)
{
    // The front offset square to the 45° roof gives the front distance ...
    FGaupe gaupe;
    gaupe.m_Versatz = Double();
    Gib(gaupe.m_FrontHoehe, 2.0);
    Gib(gaupe.m_FrontVersatz, std::sqrt(0.5));
    EXPECT_EQ(gaupe.BerechneFrontProfil(Dach45()), 0);
    EXPECT_NEAR(gaupe.m_Versatz.m_Value, 1.0, 1e-9);
    // ... and the front distance the offset.
    FGaupe andere;
    Gib(andere.m_FrontHoehe, 2.0);
    EXPECT_EQ(andere.BerechneFrontProfil(Dach45()), 0);
    EXPECT_NEAR(andere.m_FrontVersatz.m_Value, std::sqrt(0.5), 1e-9);
    EXPECT_EQ(andere.m_FrontVersatz.m_Status, CBasisWert::kSet);
}

TEST(GaupeMasse, KindTexts)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    ASSERT_TRUE(englisch.IsLoaded());
    EXPECT_EQ(LoadLanguageString(CGaupe::GetArtTextId(CGaupe::kSchlepp)), CString("Dormer Window"));
    EXPECT_EQ(LoadLanguageString(CGaupe::GetArtTextId(CGaupe::kOchsenauge)),
              CString("Ox-Eye (dormer window)"));
    FGaupe rund(CGaupe::kRund);
    FGaupe trapez(CGaupe::kTrapez);
    EXPECT_TRUE(rund.IsBogenGaupe());
    EXPECT_FALSE(trapez.IsBogenGaupe());
}

TEST(GaupenProfil, ConversionsAcrossTheSections)
{
    // A kink at (2, 2): 45° below, 30° above.
    const CGaupenProfil profil({{0.0, 0.0}, {2.0, 2.0}}, 30 * kGrad);
    double d = 0.0, h = 0.0, a = 0.0;
    int n = -1;
    ASSERT_TRUE(profil.HoeheZuAbstand(1.0, d, &n, &a));
    EXPECT_NEAR(d, 1.0, 1e-12);
    EXPECT_EQ(n, 0);
    ASSERT_TRUE(profil.HoeheZuAbstand(3.0, d, &n, &a));
    EXPECT_NEAR(d, 2.0 + 1.0 / std::tan(30 * kGrad), 1e-12);
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(a, 30 * kGrad, 1e-12);
    ASSERT_TRUE(profil.AbstandZuHoehe(4.0, h, &n));
    EXPECT_NEAR(h, 2.0 + 2.0 * std::tan(30 * kGrad), 1e-12);
    EXPECT_FALSE(profil.HoeheZuAbstand(-1.0, d));
    EXPECT_FALSE(profil.AbstandZuHoehe(-1.0, h));

    // A level line from the front at height 1 meets the roof at (1, 1).
    CGaupenProfil::SEcke treffer{};
    ASSERT_TRUE(profil.LinieTrifft(0.5, 1.0, 0.0, treffer));
    EXPECT_NEAR(treffer.dAbstand, 1.0, 1e-12);
    EXPECT_NEAR(treffer.dHoehe, 1.0, 1e-12);
}

TEST(GaupenProfil, FromTheRoofPlanesProfile)
{
    // The eaves point 3 above the origin, the storey at 0.5.
    const CPunkt basis(0, 0, 3);
    C3DProfil profil(nullptr, &basis);
    profil.GetKurve()->AddPunkt(2.0, 2.0, nullptr);
    profil.GetKurve()->AddRelativ(2.0, 1.0, nullptr);
    const CGaupenProfil gaupenProfil = CGaupenProfil::Aus(profil, 0.5);
    ASSERT_EQ(gaupenProfil.GetAnzahlAbschnitte(), 2);
    EXPECT_NEAR(gaupenProfil.GetStartHoehe(), 2.5, 1e-12);
    EXPECT_NEAR(gaupenProfil.GetWinkel(0), kPi / 4, 1e-12);
    EXPECT_NEAR(gaupenProfil.GetWinkel(1), std::atan(0.5), 1e-12);
}
} // namespace
} // namespace gaupe_masse_test

namespace gaupe_masse_test
{
namespace
{
// The main roof at 45° from the storey height; the front 1 in, the top 3 high.
const CGaupe::SDachUnterGaupe kDach{0.0, 45 * kGrad, 0.0};

TEST(GaupeMasse, TrapezoidLengthAndAngleGiveEachOther)
{
    // The front rises 2 above the roof there: the top at 3 over the roof's 1.
    FGaupe laenge(CGaupe::kTrapez);
    laenge.m_dBasishoehe = 3.0;
    Gib(laenge.m_TrapezLaenge, 2.0);
    laenge.BerechneTrapezwinkel(kDach);
    EXPECT_NEAR(laenge.m_Trapezwinkel.m_Value, kPi / 4, 1e-12);

    FGaupe winkel(CGaupe::kTrapez);
    winkel.m_dBasishoehe = 3.0;
    Gib(winkel.m_Trapezwinkel, std::atan(0.5));
    winkel.BerechneTrapezwinkel(kDach);
    EXPECT_NEAR(winkel.m_TrapezLaenge.m_Value, 4.0, 1e-12);
    EXPECT_EQ(winkel.m_TrapezLaenge.m_Status, CBasisWert::kSet);

    // A length entered as 0 resets both.
    FGaupe null(CGaupe::kFledermaus);
    Gib(null.m_TrapezLaenge, 0.0);
    Gib(null.m_Trapezwinkel, 0.3);
    null.BerechneTrapezwinkel(kDach);
    EXPECT_EQ(null.m_Trapezwinkel.m_Value, 0.0);
    EXPECT_EQ(null.m_TrapezLaenge.m_Status, CBasisWert::kSet);
}

TEST(GaupeMasse, ArcCoefficients)
{
    double a = 0.0, b = 0.0;
    FGaupe rund(CGaupe::kRund);
    ASSERT_TRUE(rund.BerechneBogenKoeffizienten(kDach, a, b));
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 0.0);

    FGaupe ochsenauge(CGaupe::kOchsenauge);
    ochsenauge.m_Neigung = Winkel(30 * kGrad);
    ochsenauge.m_dBasishoehe = 3.0;
    ochsenauge.m_dPlanTiefe = 2.0;
    ASSERT_TRUE(ochsenauge.BerechneBogenKoeffizienten(kDach, a, b));
    const double q = std::sin(30 * kGrad) * (2.0 / std::cos(30 * kGrad)) / 2.0;
    EXPECT_NEAR(a, q + 1.0, 1e-12);
    EXPECT_NEAR(b, -q * 1.0, 1e-12);

    // A top level with the roof under the front gives none, as do the plane-walled kinds.
    ochsenauge.m_dBasishoehe = 1.0;
    EXPECT_FALSE(ochsenauge.BerechneBogenKoeffizienten(kDach, a, b));
    EXPECT_FALSE(FGaupe(CGaupe::kTrapez).BerechneBogenKoeffizienten(kDach, a, b));
}
} // namespace
} // namespace gaupe_masse_test

namespace gaupe_masse_test
{
namespace
{
TEST(GaupeMasse, AnOxEyeStandsWhereTheRoofHasItsHeight)
{
    FGaupe gaupe(CGaupe::kOchsenauge);
    Gib(gaupe.m_DreieckAbstand, 1.0);
    Gib(gaupe.m_Stich, 0.5);
    Gib(gaupe.m_Neigung, 0.0);
    Gib(gaupe.m_Dachstaerke, 0.1);
    ASSERT_EQ(gaupe.BerechneMasseC(Dach45()), 1);
    // The front at the roof's height 1; the level top at 1.5 meets the 45° roof 0.5 further in.
    EXPECT_NEAR(gaupe.m_DreieckVersatz.m_Value, 1.0, 1e-12);
    EXPECT_EQ(gaupe.m_Versatz.m_Status, CBasisWert::kEntered);
    EXPECT_NEAR(gaupe.m_Hoehe.m_Value, 1.5, 1e-12);
    EXPECT_NEAR(gaupe.m_dPlanTiefe, 0.5, 1e-12);
    EXPECT_NEAR(gaupe.m_dBasishoehe, 1.5, 1e-12);
    EXPECT_NEAR(gaupe.m_Dachstaerke.m_Value, 0.1, 1e-12) << "the roof thickness comes back";
    EXPECT_NEAR(gaupe.m_Hoehenversatz.m_Value, 1.0 - 0.1 / std::cos(kPi / 4), 1e-12);
    EXPECT_NEAR(gaupe.m_dBogenRadius, (1.0 + 0.25) / 1.0, 1e-12);

    // Without depth (the top rising as steeply as the roof) the dormer keeps its values.
    FGaupe flach(CGaupe::kOchsenauge);
    Gib(flach.m_DreieckAbstand, 1.0);
    Gib(flach.m_Stich, 0.5);
    Gib(flach.m_Neigung, kPi / 4);
    flach.m_Hoehe = Double(7.0);
    EXPECT_EQ(flach.BerechneMasseC(Dach45()), 0);
    EXPECT_EQ(flach.m_Hoehe.m_Value, 7.0);
    EXPECT_EQ(flach.m_DreieckVersatz.m_Status, CBasisWert::kUnset);
    EXPECT_EQ(flach.m_Versatz.m_Value, 1.0);
}
} // namespace
} // namespace gaupe_masse_test

namespace gaupe_masse_test
{
namespace
{
// The trapezoid dormer's side plane: from the front's top corner (3, 1, top) down to its foot
// 1 further out on the 45° roof (4, 1, 1), reaching the height 3 at the depth 2 behind the front.
struct FTrapez : FGaupe
{
    explicit FTrapez(double dOberHoehe) : FGaupe(kTrapez)
    {
        Gib(m_Abstand, 1.0);
        Gib(m_TrapezLaenge, 1.0);
        Gib(m_Hoehe, 3.0);
        Gib(m_Breite2, 2.0);
        m_nFrontAbschnitt = 0;
        m_dBasishoehe = dOberHoehe;
        m_dPlanTiefe = 2.0;
    }
    // The pitch of the plane through the front corner, the foot and the top at the width.
    double Neigung(double dBreite2) const
    {
        const CPunkt a(3, 1, m_dBasishoehe), b(4, 1, 1), c(3 + (dBreite2 - 2) / 2, 3, 3);
        const CPunkt n = (b - a).Kreuzprodukt(c - a);
        return std::atan2(std::hypot(n.x, n.y), std::fabs(n.z));
    }
};

TEST(GaupeMasse, TheTrapezoidsSideAngleGivesItsTopWidth)
{
    // The narrowest top width whose side plane falls at the entered angle, found by scanning.
    FTrapez gaupe(2.0);
    const double dWinkel = 60 * kGrad;
    Gib(gaupe.m_Seitenwinkel, dWinkel);
    double dSchmalste = 0.0;
    for (double w = -20.0, f0 = gaupe.Neigung(w) - dWinkel; w < 20.0; w += 1e-3)
    {
        const double f1 = gaupe.Neigung(w + 1e-3) - dWinkel;
        if (f0 * f1 <= 0)
        {
            dSchmalste = w;
            break;
        }
        f0 = f1;
    }
    gaupe.BerechneSeitenwinkel(Dach45());
    EXPECT_NEAR(gaupe.m_Breite2.m_Value, dSchmalste, 2e-3);
    EXPECT_EQ(gaupe.m_Breite2.m_Status, CBasisWert::kSet);
    // The angle follows from the width again: the same, now computed.
    EXPECT_NEAR(gaupe.m_Seitenwinkel.m_Value, dWinkel, 1e-9);
    EXPECT_EQ(gaupe.m_Seitenwinkel.m_Status, CBasisWert::kSet);
}

TEST(GaupeMasse, WithoutAUsableSideAngleTheTopWidthIsTheWidth)
{
    // With the top as high as the front top the side plane falls straight across: 2 over 1.
    struct Fall
    {
        const char* name;
        double dWinkelGrad; // entered when not negative
        double dBreite2;    // on entry
        double dErwartet;   // the side angle afterwards
    };
    for (const Fall& f : {Fall{"no angle", -1, 2.0, std::atan(2.0)},
                          Fall{"an angle too flat for the front's fall", 5, 1.0, std::atan(2.0)},
                          Fall{"no top width on entry keeps the angle", 5, 0.0, 5 * kGrad}})
    {
        FTrapez gaupe(3.0);
        gaupe.m_Breite2.m_Value = f.dBreite2;
        if (f.dWinkelGrad >= 0)
            Gib(gaupe.m_Seitenwinkel, f.dWinkelGrad * kGrad);
        gaupe.BerechneSeitenwinkel(Dach45());
        EXPECT_EQ(gaupe.m_Breite2.m_Value, 2.0) << f.name;
        EXPECT_EQ(gaupe.m_Breite2.m_Status, CBasisWert::kEntered) << f.name;
        EXPECT_NEAR(gaupe.m_Seitenwinkel.m_Value, f.dErwartet, 1e-9) << f.name;
    }

    // Only the trapezoid kind has side planes.
    FTrapez schlepp(3.0);
    schlepp.m_Art = Int(CGaupe::kSchlepp);
    Gib(schlepp.m_Seitenwinkel, 60 * kGrad);
    schlepp.m_Breite2 = Double(1.0);
    schlepp.BerechneSeitenwinkel(Dach45());
    EXPECT_EQ(schlepp.m_Breite2.m_Value, 1.0);
    EXPECT_EQ(schlepp.m_Seitenwinkel.m_Value, 60 * kGrad);
}

TEST(GaupeMasse, RidgeOffsetAndRidgeHeightGiveEachOther)
{
    // The ridge base 1 into the 45° roof.
    struct Fall
    {
        const char* name;
        std::optional<double> versatz; // entered when given
        std::optional<double> hoehe;
        double dVersatz;
        LONG nVersatzStatus;
        double dHoehe;
        LONG nHoeheStatus;
    };
    for (const Fall& f :
         {Fall{"the height gives the offset", {}, 2.5, 1.5, CBasisWert::kSet, 2.5, CBasisWert::kEntered},
          Fall{"an entered offset wins", 0.5, 2.5, 0.5, CBasisWert::kEntered, 1.5, CBasisWert::kSet},
          Fall{"neither entered", {}, {}, 0.0, CBasisWert::kUnset, 0.0, CBasisWert::kUnset},
          Fall{"a height the roof never reaches",
               {},
               -1.0,
               0.0,
               CBasisWert::kUnset,
               -1.0,
               CBasisWert::kEntered}})
    {
        FGaupe gaupe;
        Gib(gaupe.m_FirstAbstand, 1.0);
        if (f.versatz)
            Gib(gaupe.m_FirstVersatz, *f.versatz);
        if (f.hoehe)
            Gib(gaupe.m_FirstHoehe, *f.hoehe);
        gaupe.BerechneFirstMasse(Dach45());
        EXPECT_NEAR(gaupe.m_FirstVersatz.m_Value, f.dVersatz, 1e-12) << f.name;
        EXPECT_EQ(gaupe.m_FirstVersatz.m_Status, f.nVersatzStatus) << f.name;
        EXPECT_NEAR(gaupe.m_FirstHoehe.m_Value, f.dHoehe, 1e-12) << f.name;
        EXPECT_EQ(gaupe.m_FirstHoehe.m_Status, f.nHoeheStatus) << f.name;
    }
}
} // namespace
} // namespace gaupe_masse_test
