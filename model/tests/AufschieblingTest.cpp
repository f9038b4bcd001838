// The sprocket plane below a main plane: its points, the solver that completes its values from any
// three of them (and refuses figures that would not be finite), the pitch or kink from its eaves,
// OK and Cancel of its dialog, its information lines, and the question before the chains of a side
// are deleted.
#include "geometry/tests/GeoTestHilfen.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/TraegerKoerperTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace aufschiebling_test
{
namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// Gives the number the state of a typed-in value. A plain Double(d) holds a number without that
// state, so the tests below use it to hand the solver a figure it may overwrite.
Double Eingabe(double d)
{
    Double wert(d);
    wert.m_Status = CBasisWert::kEntered;
    return wert;
}

// Takes degrees because Winkel is built from radians: 30.0 is stored as about 0.5236. The state
// then makes it count as a typed-in pitch.
Winkel EingabeWinkel(double dGrad)
{
    Winkel wert(dGrad * kPi / 180.0);
    wert.m_Status = CBasisWert::kEntered;
    return wert;
}

// A 45° main plane with eaves height 3.0 and overhang 0.5 over side 1 (along +x, inside +y), and
// its sprocket plane.
class AufschieblingTest : public TraegerKoerperTest
{
protected:
    Quadrat quadrat;
    // Binds to an element of quadrat, so it has to be declared after it; members are initialised
    // in the order of their declaration.
    Seite& seite = quadrat[1];
    // Null until SetUp has made the sprocket plane. It points into the chain of the side and must
    // not be used once TearDown has cleared the sides.
    CAufschiebling* pAuf = nullptr;
    CAufzeichnendeUmgebung umgebung;

    // The main plane gets its pitch, eaves height and overhang and is laid out before the sprocket
    // is added, because the sprocket is solved against those figures. GetAufschiebling counts from
    // 1.
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        seite.m_Neigung = Winkel(kPi / 4);
        seite.m_Traufhoehe = Double(3.0);
        seite.m_Ueberstand = Double(0.5);
        seite.AktualisiereKette();
        seite.NeuerAufschiebling();
        pAuf = seite.GetAufschiebling(1);
    }
    // Undoes the set-up in reverse: the sides and the storey pointer are let go before the base
    // class takes down what its own SetUp built.
    void TearDown() override
    {
        quadrat.seiten.clear();
        quadrat.pGeschoss = nullptr;
        TraegerKoerperTest::TearDown();
    }
    // A 30° sprocket with overhang 0.5 on a wall plate 0.2 out and 2.8 high, 0.04 of it above the
    // rafter, solved.
    void LoeseMitWandpfette()
    {
        // Pitch, overhang and both wall plate figures are entered; eaves height and kink stay
        // open, and these are what the solver has to find.
        pAuf->m_Neigung = EingabeWinkel(30.0);
        pAuf->m_Ueberstand = Eingabe(0.5);
        pAuf->m_PfetteAbstand = Eingabe(0.2);
        pAuf->m_PfetteHoehe = Eingabe(2.8);
        pAuf->m_Obholz = Eingabe(0.04);
        pAuf->LoeseAufschiebling();
    }
    // The sprocket's values that the solver may write: number and state.
    std::vector<std::pair<double, LONG>> Werte() const
    {
        std::vector<std::pair<double, LONG>> werte;
        // Angles and lengths keep their number in their own class, so each pointer is cast by its
        // kind before the number is read. Overhang and obholz are left out because they are input
        // only. Tests compare these pairs exactly, so a changed state shows up even when the
        // number is the same.
        for (const CBasisWert* pWert : std::initializer_list<const CBasisWert*>{
                 &pAuf->m_Traufhoehe, &pAuf->m_PfetteAbstand, &pAuf->m_PfetteHoehe, &pAuf->m_KnickMass,
                 &pAuf->m_KnickHoehe, &pAuf->m_Neigung})
            werte.emplace_back(pWert->IsWinkel() ? static_cast<const Winkel*>(pWert)->m_Value
                                                 : static_cast<const Double*>(pWert)->m_Value,
                               pWert->m_Status);
        return werte;
    }
};

TEST(Aufschiebling, TheObholzMeasuresAndNoneOverALevelPlane)
{
    const CAufschiebling::SObholzMasse masse = CAufschiebling::ObholzMasse(0.04, kPi / 6);
    // At 30° the 0.04 measured square to the rafter becomes 0.0462 vertically (divided by the
    // cosine) and 0.08 horizontally (divided by the sine). The other two measures divide and
    // multiply by the tangent: 0.0693 and 0.0231.
    EXPECT_NEAR(masse.dVertikal, 0.04 / std::cos(kPi / 6), 1e-15);
    EXPECT_NEAR(masse.dHorizontal, 0.08, 1e-15);
    EXPECT_NEAR(masse.dDurchTangens, 0.04 * std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(masse.dMalTangens, 0.04 / std::sqrt(3.0), 1e-15);
    // At pitch 0 the divisions by sine and tangent have no finite result. All four measures are
    // then exactly 0, including the vertical one, which taken alone would still be 0.04.
    const CAufschiebling::SObholzMasse eben = CAufschiebling::ObholzMasse(0.04, 0.0);
    for (double d : {eben.dVertikal, eben.dHorizontal, eben.dDurchTangens, eben.dMalTangens})
        EXPECT_EQ(d, 0.0);
}

TEST_F(AufschieblingTest, ThePitchWithTheWallPlateGivesTheEavesHeightAndTheKink)
{
    LoeseMitWandpfette();
    const double t = std::tan(kPi / 6);
    // From the eaves to the plate it is 0.5 + 0.2 = 0.7 horizontally. The rafter's line passes
    // 0.0462 above the plate's 2.8 and falls 0.7 tan 30° = 0.4041 to the eaves, which gives h =
    // 2.4420.
    const double h = 2.8 + 0.04 / std::cos(kPi / 6) - t * 0.7;
    EXPECT_NEAR(pAuf->m_Traufhoehe.m_Value, h, 1e-12);
    EXPECT_EQ(pAuf->m_Traufhoehe.m_Status, CBasisWert::kSet);
    // The kink: h + t (x + 0.5) = 3.0 + (x + 0.5).
    const double x = (3.0 - h) / (t - 1.0) - 0.5;
    // With h = 2.4420 the distance is 0.5580 / -0.4226 - 0.5 = -1.8201, so the two planes meet
    // outside the eaves at height 1.6799. A negative distance is a valid result.
    EXPECT_NEAR(pAuf->m_KnickMass.m_Value, x, 1e-12);
    EXPECT_NEAR(pAuf->m_KnickHoehe.m_Value, 3.0 + x + 0.5, 1e-12);
    EXPECT_EQ(pAuf->m_KnickHoehe.m_Status, CBasisWert::kSet);

    // The eaves point moved out by the overhang and up by the eaves height; the kink in space.
    EXPECT_TRUE(PunktNahe(pAuf->GetPunkt(1), CPunkt(0, -0.5, h)));
    // The first two points coincide on the eaves; the third is the kink.
    EXPECT_TRUE(PunktNahe(pAuf->GetPunkt(2), CPunkt(0, -0.5, h)));
    EXPECT_TRUE(PunktNahe(pAuf->GetPunkt(3), CPunkt(0, x, 3.0 + x + 0.5)));
    EXPECT_NE(pAuf->GetTraegerFlaeche(), nullptr);

    // The other two pairs give back the value they lack.
    const double h1 = 2.8, g1 = 0.2;
    // Overwriting the plate height with a plain 0.0 makes it the open value, while the eaves
    // height is now entered. The same relation is then solved for the plate: 2.4420 + 0.4041 -
    // 0.0462 = 2.8.
    pAuf->m_PfetteHoehe = Double(0.0);
    pAuf->m_Traufhoehe = Eingabe(h);
    pAuf->LoeseAufschiebling();
    EXPECT_NEAR(pAuf->m_PfetteHoehe.m_Value, h1, 1e-12);
    // Now the distance is open: (2.8 + 0.0462 - 2.4420) / tan 30° = 0.7 from the eaves, less the
    // overhang of 0.5, leaves 0.2.
    pAuf->m_PfetteAbstand = Double(0.0);
    pAuf->m_PfetteHoehe = Eingabe(h1);
    pAuf->LoeseAufschiebling();
    EXPECT_NEAR(pAuf->m_PfetteAbstand.m_Value, g1, 1e-12);
}

TEST_F(AufschieblingTest, TheMainPlaneLaidOutAgainSolvesItsSprocketPlaneAgainstIt)
{
    LoeseMitWandpfette();
    const double h = pAuf->m_Traufhoehe.m_Value;

    // The main plane's eaves raised by 0.5: the sprocket keeps its eaves on its wall plate and
    // meets the main plane on the kink h + t (x + 0.5) = 3.5 + (x + 0.5).
    seite.m_Traufhoehe = Double(3.5);
    // No solver call follows here: laying out the main plane has to solve the sprocket as well.
    // The eaves stay at 2.4420, while the kink moves from -1.8201 to -3.0032, at height 0.9968.
    seite.AktualisiereKette();
    const double x = (3.5 - h) / (std::tan(kPi / 6) - 1.0) - 0.5;
    EXPECT_NEAR(pAuf->m_Traufhoehe.m_Value, h, 1e-12);
    EXPECT_NEAR(pAuf->m_KnickMass.m_Value, x, 1e-12);
    EXPECT_NEAR(pAuf->m_KnickHoehe.m_Value, 3.5 + x + 0.5, 1e-12);
    EXPECT_TRUE(PunktNahe(pAuf->GetPunkt(3), CPunkt(0, x, 3.5 + x + 0.5)));
}

TEST_F(AufschieblingTest, WithoutASecondPairOrOverAPlaneOfTheSamePitchNothingIsComputed)
{
    pAuf->m_Neigung = EingabeWinkel(30.0);
    pAuf->m_PfetteAbstand = Eingabe(0.2);
    // Taken after the inputs are set, so a difference can only come from the solver.
    const auto vorher = Werte();
    pAuf->LoeseAufschiebling();
    EXPECT_EQ(Werte(), vorher) << "pitch and wall plate distance alone";

    // With the plate height there is now a full pair, so the eaves height can be computed. The
    // kink cannot, because it divides by tan 45° - 1, the difference of the two slopes. The solver
    // therefore keeps the first result and leaves both kink values unset.
    pAuf->m_Neigung = EingabeWinkel(45.0);
    pAuf->m_PfetteHoehe = Eingabe(2.8);
    pAuf->LoeseAufschiebling();
    EXPECT_EQ(pAuf->m_Traufhoehe.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pAuf->m_KnickMass.m_Status, CBasisWert::kUnset) << "parallel to the main plane";
    EXPECT_EQ(pAuf->m_KnickHoehe.m_Status, CBasisWert::kUnset);
}

TEST_F(AufschieblingTest, AKinkWithTheWallPlateKeepsTheRafterTheObholzAboveThePlate)
{
    // Here the pitch is the open value. The kink at 1.0 lies on the main plane at 3.0 + 1.0 + 0.5
    // = 4.5, and the rafter must run from there past the plate at the given obholz.
    pAuf->m_Ueberstand = Eingabe(0.5);
    pAuf->m_KnickMass = Eingabe(1.0);
    pAuf->m_PfetteAbstand = Eingabe(0.2);
    pAuf->m_PfetteHoehe = Eingabe(2.8);
    pAuf->m_Obholz = Eingabe(0.04);
    pAuf->LoeseAufschiebling();
    const double a = pAuf->GetNeigung(), hk = pAuf->m_KnickHoehe.m_Value, h = pAuf->m_Traufhoehe.m_Value;
    EXPECT_NEAR(hk, 4.5, 1e-12) << "on the main plane";
    EXPECT_EQ(pAuf->m_Neigung.m_Status, CBasisWert::kSet);
    EXPECT_NEAR(pAuf->m_Neigung.m_Degrees, a * 180.0 / kPi, 1e-9);
    // From plate to kink it is 1.0 - 0.2 = 0.8 across and 4.5 - 2.8 = 1.7 up. The expression is
    // the distance of the plate from the rafter's line, measured square to it; the pitch that
    // makes it 0.04 is about 63.6°.
    EXPECT_NEAR(std::abs(0.8 * std::sin(a) - (hk - 2.8) * std::cos(a)), 0.04, 1e-12) << "square above the plate";
    EXPECT_NEAR(h + std::tan(a) * 1.5, hk, 1e-12) << "the sprocket runs through the kink";

    // The kink's height given instead, with the eaves: the pitch through eaves and kink.
    for (const bool bAbstand : {true, false})
    {
        // Each round sets the open values back, or the results of the previous solve would stand
        // in as input. The overhang of 0.5 and the obholz of 0.04 carry over from above.
        pAuf->m_KnickMass = Double(0.0);
        pAuf->m_KnickHoehe = Eingabe(4.5);
        pAuf->m_Neigung = Winkel();
        pAuf->m_Traufhoehe = Eingabe(2.5);
        pAuf->m_PfetteAbstand = bAbstand ? Eingabe(0.2) : Double(0.0);
        pAuf->m_PfetteHoehe = bAbstand ? Double(0.0) : Eingabe(2.9);
        pAuf->LoeseAufschiebling();
        // Height 4.5 is reached at distance 1.0, so the pitch rises 4.5 - 2.5 = 2.0 over 1.0 + 0.5
        // = 1.5, about 53.13° with cosine 0.6, and v is 0.0667. The plate height becomes 3.3667 in
        // the first round; in the second the plate distance becomes 0.35 - 0.5 = -0.15.
        const double alpha = std::atan(2.0 / 1.5), v = 0.04 / std::cos(alpha);
        EXPECT_NEAR(pAuf->m_KnickMass.m_Value, 1.0, 1e-12) << bAbstand;
        EXPECT_NEAR(pAuf->GetNeigung(), alpha, 1e-12) << bAbstand;
        if (bAbstand)
            EXPECT_NEAR(pAuf->m_PfetteHoehe.m_Value, std::tan(alpha) * 0.7 + 2.5 - v, 1e-12);
        else
            EXPECT_NEAR(pAuf->m_PfetteAbstand.m_Value, (2.9 + v - 2.5) / std::tan(alpha) - 0.5, 1e-12);
    }
}

TEST_F(AufschieblingTest, FiguresThatWouldNotBeFiniteLeaveEveryValueAsItWas)
{
    // One set of inputs whose solution would divide by zero or need an angle that does not exist.
    // A default-built member stands for a figure that was not given.
    struct Fall
    {
        const char* pszWas;
        double dHauptNeigung;
        Winkel neigung;
        Double knickMass, knickHoehe, g1, h1, h, obholz;
    };
    // In order: a level plane at 3.0 never reaches 4.0; plate and kink both at 0.2 leave no
    // horizontal way between them; plate and kink are 0.141 apart but the obholz is 0.5; a level
    // rafter has no distance at which it reaches a given height; a kink at -0.5 lies over the
    // eaves, so the pitch would be vertical.
    const Fall faelle[] = {
        {"a level main plane under the kink's height", 0.0, Winkel(), Double(), Eingabe(4.0), Eingabe(0.2),
         Eingabe(2.8), Double(), Double(0.04)},
        {"the wall plate right under the kink", kPi / 4, Winkel(), Eingabe(0.2), Double(), Eingabe(0.2), Eingabe(2.8),
         Double(), Double(0.04)},
        {"an obholz longer than the way to the kink", kPi / 4, Winkel(), Eingabe(1.0), Double(), Eingabe(0.9),
         Eingabe(4.4), Double(), Double(0.5)},
        {"a level sprocket given its wall plate height", kPi / 4, EingabeWinkel(0.0), Double(), Double(), Double(),
         Eingabe(2.8), Eingabe(2.5), Double(0.04)},
        {"a kink straight above the eaves", kPi / 4, Winkel(), Eingabe(-0.5), Double(), Eingabe(0.2), Double(),
         Eingabe(2.5), Double(0.04)},
    };
    for (const Fall& fall : faelle)
    {
        // Set without laying the chain out again, since that would solve the sprocket before its
        // own figures are in place. Every input is assigned in each round so that nothing is left
        // from the case before.
        seite.m_Neigung = Winkel(fall.dHauptNeigung);
        pAuf->m_Ueberstand = Eingabe(0.5);
        pAuf->m_Neigung = fall.neigung;
        pAuf->m_KnickMass = fall.knickMass;
        pAuf->m_KnickHoehe = fall.knickHoehe;
        pAuf->m_PfetteAbstand = fall.g1;
        pAuf->m_PfetteHoehe = fall.h1;
        pAuf->m_Traufhoehe = fall.h;
        pAuf->m_Obholz = fall.obholz;
        const auto vorher = Werte();
        pAuf->LoeseAufschiebling();
        // An infinite or undefined number written by the solver could not equal the stored one, so
        // this comparison also catches a partial result.
        EXPECT_EQ(Werte(), vorher) << fall.pszWas;
    }
}

TEST_F(AufschieblingTest, TheEavesGiveTheKinkHeightOrThePitchOrError8074)
{
    pAuf->m_Ueberstand = Eingabe(1.0);
    pAuf->m_Traufhoehe = Eingabe(2.6);
    pAuf->m_Neigung = EingabeWinkel(20.0);
    pAuf->BerechneNeigungOderKnick();
    // 2.6 + tan 20° (x + 1) = 3.0 + (x + 0.5)
    const double t = std::tan(20.0 * kPi / 180.0);
    const double x = (3.5 - 2.6 - t) / (t - 1.0);
    // The kink lies at x = 0.5360 / -0.6360 = -0.8428, hence at height 2.6572. Both planes are
    // measured from the same wall plane, though their overhangs differ: 1.0 here and 0.5 on the
    // main plane.
    EXPECT_NEAR(pAuf->m_KnickHoehe.m_Value, 3.5 + x, 1e-9);
    EXPECT_EQ(pAuf->m_KnickHoehe.m_Status, CBasisWert::kSet);

    pAuf->m_Neigung = Winkel();
    pAuf->m_KnickHoehe = Eingabe(4.0);
    pAuf->BerechneNeigungOderKnick();
    // Height 4.0 lies on the main plane at 4.0 - 3.5 = 0.5. The pitch then rises 1.4 over 0.5 +
    // 1.0 = 1.5, about 43.0°.
    EXPECT_NEAR(pAuf->GetNeigung(), std::atan((4.0 - 2.6) / (0.5 + 1.0)), 1e-9);
    EXPECT_EQ(pAuf->m_Neigung.m_Status, CBasisWert::kSet);
    EXPECT_TRUE(umgebung.m_Fehler.empty());

    // Parallel to the main plane: emptied, and told.
    pAuf->m_Neigung = EingabeWinkel(45.0);
    pAuf->BerechneNeigungOderKnick();
    EXPECT_EQ(pAuf->m_KnickHoehe.m_Status, CBasisWert::kUnset);
    ASSERT_EQ(umgebung.m_Fehler.size(), 1u);
    EXPECT_EQ(umgebung.m_Fehler[0].first, 8074u);

    // Without the overhang entered nothing happens.
    pAuf->m_Ueberstand = Double(1.0);
    pAuf->m_KnickHoehe = Double(7.0);
    pAuf->BerechneNeigungOderKnick();
    EXPECT_EQ(pAuf->m_KnickHoehe.m_Value, 7.0);
    EXPECT_EQ(umgebung.m_Fehler.size(), 1u);
}

// A sprocket whose refresh would start the solver again.
class FWiederAufschiebling : public CAufschiebling
{
public:
    // Runs from inside the solve. Without the solver's own guard the two methods would call each
    // other without end.
    void Refresh() override
    {
        ++m_nRefresh;
        LoeseAufschiebling();
    }
    int m_nRefresh = 0;
};

TEST_F(AufschieblingTest, ASolveStartedByItsOwnRefreshReturnsAtOnce)
{
    CRefPointer<FWiederAufschiebling> pEbene(new FWiederAufschiebling);
    // This plane is built by hand rather than by its side, so the main plane and the predecessor
    // it is solved against have to be set here.
    pEbene->SetHauptflaeche(&seite);
    pEbene->SetVorgaenger(&seite);
    pEbene->m_Neigung = EingabeWinkel(30.0);
    pEbene->m_PfetteAbstand = Eingabe(0.2);
    pEbene->m_PfetteHoehe = Eingabe(2.8);
    pEbene->LoeseAufschiebling();
    EXPECT_EQ(pEbene->m_nRefresh, 1);
    pEbene->LoeseAufschiebling();
    EXPECT_EQ(pEbene->m_nRefresh, 2) << "the flag is cleared after each solve";
}

TEST_F(AufschieblingTest, OkHandsTheValuesToTheSidesEditedTogetherAndAppliesTheMainPlane)
{
    Seite& andere = quadrat[2];
    // Side 2 has no sprocket of its own yet; the OK below has to create one there before it can
    // pass the pitch on.
    seite.AddMitSeite(&andere);
    pAuf->RegisterWerte();
    pAuf->m_Neigung = EingabeWinkel(30.0);
    // Stands for the user's edit in the dialog, so the pitch is handed over as a changed value.
    pAuf->m_Neigung.m_Changed = true;
    EXPECT_EQ(pAuf->EndData(0, nullptr), 0);
    EXPECT_FALSE(pAuf->IsNewObject());
    EXPECT_TRUE(pAuf->IstBestaetigt());
    EXPECT_TRUE(seite.IsDachflaechenGeaendert());
    EXPECT_TRUE(seite.GetHausGrund()->m_bDachBerechnen);
    ASSERT_EQ(andere.GetAufschieblingAnzahl(), 1);
    EXPECT_NEAR(andere.GetAufschiebling(1)->GetNeigung(), kPi / 6, 1e-12);
    EXPECT_TRUE(andere.GetAufschiebling(1)->IstBestaetigt());
    seite.DialogEnde();
}

TEST_F(AufschieblingTest, CancelDeletesANewPlaneThroughTheGroundPlanInputAndReappliesAConfirmedOne)
{
    pAuf->DOnRollBack(0, nullptr);
    EXPECT_TRUE(umgebung.m_Befehle.empty()) << "no ground-plan input open";
    EXPECT_FALSE(pAuf->IstBestaetigt());

    // A plane still marked as new is removed by a command to the open input, not by the plane
    // itself, and stays unconfirmed.
    umgebung.m_bGrundeingabeOffen = TRUE;
    EXPECT_TRUE(pAuf->DOnRollBack(0, nullptr));
    EXPECT_EQ(umgebung.m_Befehle, std::vector<UINT>{33399});
    EXPECT_FALSE(pAuf->IstBestaetigt());

    // No longer new, so Cancel must keep the plane: the command count stays at 1.
    pAuf->SetNewObject(FALSE);
    EXPECT_TRUE(pAuf->DOnRollBack(0, nullptr));
    EXPECT_EQ(umgebung.m_Befehle.size(), 1u);
    EXPECT_TRUE(pAuf->IstBestaetigt()) << "applied again";
}

class AufschieblingTexte : public AufschieblingTest
{
protected:
    // A member of the fixture, so the texts are loaded before SetUp runs and stay loaded until
    // after TearDown.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
};

TEST_F(AufschieblingTexte, ElevenInformationLinesAfterItsName)
{
    pAuf->m_Ueberstand = Double(0.5);
    pAuf->m_Neigung = Winkel(kPi / 6);
    const std::vector<CString> zeilen = pAuf->GetInfoZeilen();
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[0], pAuf->GetLangname());
    // Each line is name, short sign and value, parted by tabs. Only the pitch fixes the start of
    // its value: 30, so degrees and not the stored radians.
    const char* anfaenge[] = {"Horizontal roof overhang\tUE\t", "Wall plate, distance to wall plane\tG1\t",
                              "Height, top edge wall plate\tH1\t", "Eaves height\tHUE\t", "Roof pitch\tN1\t30",
                              "Ground measure roof arris\tGFF\t", "Height, tilting fillet\tTAF\t",
                              "Perpendicular obholz\tDTH\t", "Purlin width\tPFB\t", "Purlin strenth\tPFS\t"};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(zeilen[i + 1].Left(static_cast<int>(std::strlen(anfaenge[i]))), CString(anfaenge[i])) << i;
    EXPECT_EQ(zeilen[5].Right(1), LoadLanguageString(IDS_NEIGUNG_GRAD));
}

TEST_F(AufschieblingTexte, DeletingTheChainsAsksWithTheSideAndBothCounts)
{
    // A side without chains has nothing to lose, so the answer is yes without a question.
    CRefPointer<Seite> pOhne(new Seite);
    EXPECT_TRUE(pOhne->BestaetigeKettenLoeschen());
    EXPECT_TRUE(umgebung.m_Fragen.empty());

    seite.NeueFolgeflaeche();
    seite.NeueFolgeflaeche();
    // Two questions are expected, so the yes of the first round must not delete anything itself:
    // the chains are still there to be asked about in the second.
    for (const BOOL bOk : {TRUE, FALSE})
    {
        umgebung.m_bAntwortOk = bOk;
        EXPECT_EQ(seite.BestaetigeKettenLoeschen(), bOk);
    }
    ASSERT_EQ(umgebung.m_Fragen.size(), 2u);
    // The sprocket from SetUp is the 1, the two following planes are the 2. The comparison stops
    // after 36 characters, in the middle of a word.
    EXPECT_EQ(umgebung.m_Fragen[0].Left(36), CString("Building side # 1 contains 1 + 2 roo"));
}
} // namespace
} // namespace aufschiebling_test
