// The profile input of a house side: its plane's stored form with and without lathing, the solver
// of the four roof types (the pitch from the ridge, the iteration over the transom, entered values
// never overwritten, unusable figures leaving values as they were), the values handed to the
// profile and back, OK and Cancel returning to the ground-plan input, and the side's information
// lines.
#include "model/roof/Lattung.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerKoerperTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace profilflaeche_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;
using Profil = CProfilflaechenDialogTyp;

// Angles are held in radians, so tests multiply degrees by this factor: 30.0 * kGrad is pi / 6,
// about 0.5236.
constexpr double kGrad = kPi / 180.0;

// Puts a number into a value the way an input does: the value is written and marked kEntered, the
// status Loese must respect. An angle goes through SetRadians as well, because a Winkel also
// carries m_Degrees, which some tests read back.
template <class Wert> void Gib(Wert& wert, double d)
{
    wert.m_Value = d;
    if constexpr (std::is_same_v<Wert, Winkel>)
        wert.SetRadians(d);
    // Set after SetRadians, so the value counts as entered whatever status that call leaves
    // behind.
    wert.m_Status = CBasisWert::kEntered;
}

// ----- Stored form

class ProfilArchiv : public ProjektSpeicherTest
{
protected:
    // No test uses this by name. As a fixture member it exists before the test body starts and is
    // destroyed after TearDown, so it spans the storing and the loading.
    CAktuelleProjektVersion m_Version;
};

// A profile of roof type 1 at 30° with its lathing: T1 0.05 entered, laths 0.03 by 0.05, spacing
// 0.32 in 12 rows.
CRefPointer<Profil> ProfilMitLattung()
{
    // TRUE makes the profile with a lathing. A profile made without the argument has none, and the
    // dereference of GetLattung() below would then fail.
    CRefPointer<Profil> pProfil(new Profil(TRUE));
    Gib(pProfil->m_Dachart, Profil::kPfettenDachTraufeNull);
    Gib(pProfil->m_Neigung, 30.0 * kGrad);
    CLattung& lattung = *pProfil->GetLattung();
    Gib(lattung.m_AbstandFirst, 0.05);
    Gib(lattung.m_LattenStaerke, 0.03);
    Gib(lattung.m_LattenBreite, 0.05);
    // Spacing and row count are plain numbers without a status, so they are assigned directly
    // instead of through Gib.
    lattung.m_dLattenAbstand = 0.32;
    lattung.m_nLattenAnzahl = 12;
    return pProfil;
}

TEST_F(ProfilArchiv, WithLathingVersion1ReloadsItsLathing)
{
    // The checks below read the profile that comes back, not the one built above, so a field lost
    // on the way shows up here.
    const CRefPointer<Profil> pGelesen =
        WieGolden<Profil>(*ProfilMitLattung(), "ProfilflaechenDialogTyp-v1.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetArt(), CDachflaechenDialogTyp::kProfilflaeche);
    EXPECT_EQ(pGelesen->GetDachart(), Profil::kPfettenDachTraufeNull);
    // Near 0.52 neighbouring doubles lie about 1.1e-16 apart, so 1e-15 leaves room for a few
    // rounding steps and nothing more.
    EXPECT_NEAR(pGelesen->GetNeigung(), 30.0 * kGrad, 1e-15);
    const CLattung* pLattung = pGelesen->GetLattung();
    ASSERT_NE(pLattung, nullptr);
    // Compares the exact runtime class, so an object of a derived class would not pass.
    EXPECT_EQ(pLattung->GetRuntimeClass(), RUNTIME_CLASS(CLattung));
    // The conversion is called by name so that two raw pointers are compared: the owner must be
    // this very profile, not a second copy of it.
    EXPECT_EQ(pLattung->GetEigner(), pGelesen.operator Profil*())
        << "the owner comes back as a back reference";
    EXPECT_DOUBLE_EQ(pLattung->m_AbstandFirst, 0.05);
    EXPECT_EQ(pLattung->m_AbstandFirst.m_Status, CBasisWert::kEntered);
    EXPECT_DOUBLE_EQ(pLattung->m_LattenBreite, 0.05);
    EXPECT_DOUBLE_EQ(pLattung->m_dLattenAbstand, 0.32);
    EXPECT_EQ(pLattung->m_nLattenAnzahl, 12);
}

TEST_F(ProfilArchiv, WithoutLathingAndTheVersionsRead)
{
    const CRefPointer<Profil> pOhne(new Profil);
    EXPECT_EQ(pOhne->GetArt(), CDachflaechenDialogTyp::kProfilflaeche);
    const Bytes record = Store(pOhne);
    // The version word 1 and the null reference close the record.
    ASSERT_EQ(record.substr(record.size() - 4), Le16(1) + Le16(0));
    const CRefPointer<Profil> pGelesen = Load<Profil>(record);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetLattung(), nullptr);

    // A version word and the archive exception it must lead to; none means the record reads
    // through.
    struct Fall
    {
        WORD wVersion;
        int nUrsache;
    };
    // Versions 1 and 2 are the accepted range, and 0 and 3 are its neighbours on either side, so a
    // limit moved by one in either direction fails.
    for (const Fall& fall : {Fall{1, CArchiveException::none}, Fall{2, CArchiveException::none},
                             Fall{0, CArchiveException::badSchema}, Fall{3, CArchiveException::badSchema}})
    {
        Bytes fassung = record;
        // Overwrites just the two bytes of the version word, which start four bytes before the
        // end. The null reference after it and the record's length stay as they were, so the
        // version alone decides the result.
        fassung.replace(fassung.size() - 4, 2, Le16(fall.wVersion));
        EXPECT_EQ(Ursache<Profil>(fassung), fall.nUrsache) << fall.wVersion;
    }
}

TEST_F(ProfilArchiv, TheSideKeepsItsProfileAndTheLathingItsVersions)
{
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pSeite(new CKonstruktionsDachflaechenDialogTyp);
    // The side brings its profile with it from construction. The 4.5 is written into that inner
    // object and must return when the side alone is stored and loaded.
    pSeite->GetProfilflaeche()->m_Grundmass = Double(4.5);
    const CRefPointer<CKonstruktionsDachflaechenDialogTyp> pGelesen =
        Load<CKonstruktionsDachflaechenDialogTyp>(Store(pSeite));
    ASSERT_NE(pGelesen, nullptr);
    Profil* pProfil = pGelesen->GetProfilflaeche();
    EXPECT_DOUBLE_EQ(pProfil->m_Grundmass, 4.5);
    EXPECT_NE(pProfil->GetLattung(), nullptr) << "made with its lathing";

    // A lathing of version 2 reads as version 1; version 3 is refused, and so is an owner that is
    // no profile plane.
    const auto lattung = [](WORD wVersion, CObject* pEigner)
    {
        // Writes a lathing record by hand, in the order CLattung reads it: five Double, two Int,
        // two Double, the bare spacing, the bare row count and last the owner. A change to the
        // stored order must be followed here.
        return AlteFassung<CLattung, CDialogTarget>(wVersion,
                                                    [pEigner](CArchive& ar)
                                                    {
                                                        for (int i = 0; i < 5; ++i)
                                                            ar << Double();
                                                        // The spacing and the count go in as a bare double
                                                        // and a DWORD, without the Double and Int wrappers.
                                                        // Their types fix how many bytes are written, so the
                                                        // casts must stay.
                                                        ar << Int() << Int() << Double() << Double() << 0.25
                                                           << DWORD(7);
                                                        // A null owner is written as a null reference, which
                                                        // the reader accepts. Passing a side instead stores
                                                        // a whole object of the wrong class at this place.
                                                        ar.WriteObject(pEigner);
                                                    });
    };
    const CRefPointer<CLattung> pVersion2 = Load<CLattung>(lattung(2, nullptr));
    ASSERT_NE(pVersion2, nullptr);
    EXPECT_DOUBLE_EQ(pVersion2->m_dLattenAbstand, 0.25);
    EXPECT_EQ(pVersion2->m_nLattenAnzahl, 7);
    EXPECT_EQ(Ursache<CLattung>(lattung(3, nullptr)), CArchiveException::badSchema);
    // The same version reads with a null owner, so the class of the owner is what causes this
    // refusal.
    EXPECT_EQ(Ursache<CLattung>(lattung(1, pSeite)), CArchiveException::badClass);
    JederAbschnittScheitert<CLattung>(lattung(1, nullptr));
}

// ----- The solver

// A profile plane that edits for side 1 of a square ground plan.
class ProfilLoeser : public TraegerKoerperTest
{
protected:
    // Members are initialised in the order they are declared: seite refers into quadrat and profil
    // into seite, so these three lines must keep their order.
    Quadrat quadrat;
    CKonstruktionsDachflaechenDialogTyp& seite = quadrat[1];
    Profil& profil = *seite.GetProfilflaeche();
    // Records what the code under test sends out: repaints in m_Grundeingabe, commands in
    // m_Befehle and view notices in m_Vermerke. The lists grow during a test, so a test with
    // several steps clears them in between.
    CAufzeichnendeUmgebung umgebung;

    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        // Links the profile to its side. The solver follows this link for values kept on the side,
        // such as m_Wert40066 in the rafter roof test.
        profil.SetHauptflaeche(&seite);
    }
    void TearDown() override
    {
        // The ground plan is emptied while the base fixture is still set up. The members
        // themselves are destroyed later, after TearDown has returned.
        quadrat.Leeren();
        TraegerKoerperTest::TearDown();
    }
    // The roof type is marked as entered too; the small whole numbers pass through Gib's double
    // unchanged.
    void Art(int nDachart) { Gib(profil.m_Dachart, nDachart); }
};

// IteriereNeigung(x, a, b, d) looks for the angle N with tan N = (x - d / cos N) / (a + b * sin
// N). N stands on both sides, hence the iteration.
TEST(ProfilIteration, ConvergesOnItsEquationAndGivesZeroWhenItCannot)
{
    // With b and d at zero the equation shrinks to tan N = x / a, so the arctangent gives the
    // expected value: 3.0 over 4.0 is about 36.9°.
    for (const auto& [x, a] : {std::pair{3.0, 4.0}, std::pair{1.0, 1.0}, std::pair{0.2, 5.0}})
        EXPECT_NEAR(Profil::IteriereNeigung(x, a, 0.0, 0.0), std::atan(x / a), 1e-5) << x << " " << a;
    // There is no simple closed form here, so the result is put back into its own equation. For d
    // = 0 it settles near 34.6°, where 2.6 / (3.7 + 0.12 * 0.568) is 0.690, the tangent of that
    // angle.
    for (const auto& [x, a, b, d] : {std::tuple{2.6, 3.7, 0.12, 0.0}, std::tuple{2.6, 3.7, 0.12, 0.05}})
    {
        const double dNeigung = Profil::IteriereNeigung(x, a, b, d);
        EXPECT_NEAR(std::tan(dNeigung), (x - d / std::cos(dNeigung)) / (a + b * std::sin(dNeigung)), 1e-4);
    }
    // With these numbers the equation becomes sin N - cos N = -5, but the left side never falls
    // below about -1.41. No angle solves it, and zero is the answer for that.
    EXPECT_EQ(Profil::IteriereNeigung(1.0, 1.0, 0.0, 5.0), 0.0) << "no fixed point within 100 steps";
}

TEST_F(ProfilLoeser, PurlinRoofWithEavesZeroTakesItsPitchFromTheRidge)
{
    // The pitch follows from ridge height over base, 4.0 / 4.0, which is 45°. With a tangent of 1
    // the wall plate's distance is 0.05 + 0.2 = 0.25, and the vertical 0.05 becomes 0.0354 at
    // right angles to the rafter.
    Art(Profil::kPfettenDachTraufeNull);
    Gib(profil.m_Grundmass, 4.0);
    Gib(profil.m_Hoehe, 4.0);
    Gib(profil.m_PfetteHoehe, 0.2);
    Gib(profil.m_Wert40114, 0.05);
    profil.Loese(0);
    EXPECT_NEAR(profil.m_Neigung.m_Value, kPi / 4, 1e-12);
    EXPECT_NEAR(profil.m_Neigung.m_Degrees, 45.0, 1e-12);
    // kSet marks a value the solver worked out, as opposed to kEntered. A later run may replace
    // it.
    EXPECT_EQ(profil.m_Neigung.m_Status, CBasisWert::kSet);
    EXPECT_NEAR(profil.m_PfetteAbstand.m_Value, 0.25, 1e-12) << "G1 = (ATH + H1) / 1";
    EXPECT_NEAR(profil.m_Obholz.m_Value, 0.05 * std::cos(kPi / 4), 1e-12);
    // The whole list is compared, so a run must report exactly one repaint.
    EXPECT_EQ(umgebung.m_Grundeingabe, std::vector<std::string>{"repainted"});
}

TEST_F(ProfilLoeser, PurlinRoofWithOverhangFromRidgeWallPlateAndObholz)
{
    Art(Profil::kPfettenDachMitUeberstand);
    Gib(profil.m_Grundmass, 5.0);
    Gib(profil.m_Hoehe, 4.0);
    Gib(profil.m_PfetteAbstand, 0.3);
    Gib(profil.m_PfetteHoehe, 2.5);
    Gib(profil.m_Wert40114, 0.06);
    Gib(profil.m_Ueberstand, 0.6);
    profil.Loese(0);
    // The rafter rises 1.44 over a run of 4.7, so its tangent is 0.306 and the pitch about 17.0°.
    const double a = std::atan((4.0 - 2.5 - 0.06) / (5.0 - 0.3));
    EXPECT_NEAR(profil.m_Neigung.m_Value, a, 1e-12);
    EXPECT_NEAR(profil.m_Obholz.m_Value, 0.06 * std::cos(a), 1e-12);
    // From the rafter's height above the plate, 2.56, the line falls by 0.3 * 0.306 to 2.468 at
    // the wall, and by another 0.6 * 0.306 to 2.284 at the eaves.
    const double dMauer = 2.5 + 0.06 - 0.3 * std::tan(a);
    EXPECT_NEAR(profil.m_MauerhoeheSparren.m_Value, dMauer, 1e-12);
    EXPECT_NEAR(profil.m_Traufhoehe.m_Value, dMauer - 0.6 * std::tan(a), 1e-12)
        << "from the entered overhang";

    // With DTH in place of ATH the rafter's top touches the ridge and runs DTH above the plate.
    profil.m_Wert40114.m_Status = CBasisWert::kUnset;
    // The first run left a pitch here. Resetting its status makes the solver derive it again from
    // the new input; the old number may stay, since the status decides.
    profil.m_Neigung.m_Status = CBasisWert::kUnset;
    Gib(profil.m_Obholz, 0.05);
    profil.Loese(0);
    const double b = profil.m_Neigung.m_Value;
    // Signed distance of the plate's point (0.3, 2.5) from the line through the ridge (5.0, 4.0)
    // at pitch b. It is positive when the point lies below the line, so the sign is checked along
    // with the amount.
    const double dAbstand = (0.3 - 5.0) * std::sin(b) - (2.5 - 4.0) * std::cos(b);
    EXPECT_NEAR(dAbstand, 0.05, 1e-12) << "the wall plate's point lies DTH below the rafter's top line";
    EXPECT_NEAR(profil.m_Wert40114.m_Value, 0.05 / std::cos(b), 1e-12);
}

TEST_F(ProfilLoeser, PurlinRoofWithOverhangFromRidgeAndEaves)
{
    Art(Profil::kPfettenDachMitUeberstand);
    Gib(profil.m_Grundmass, 5.0);
    Gib(profil.m_Hoehe, 5.5);
    Gib(profil.m_Ueberstand, 0.5);
    Gib(profil.m_Traufhoehe, 2.0);
    profil.Loese(0);
    // The rafter line runs from the eaves, 0.5 outside the wall, to the ridge: it rises 5.5 - 2.0
    // = 3.5 over 5.0 + 0.5 = 5.5, about 32.5°. At the wall it has climbed 0.5 * 0.636 to 2.318.
    const double a = std::atan(3.5 / 5.5);
    EXPECT_NEAR(profil.m_Neigung.m_Value, a, 1e-12);
    EXPECT_NEAR(profil.m_MauerhoeheSparren.m_Value, 2.0 + 0.5 * std::tan(a), 1e-12);
}

TEST_F(ProfilLoeser, APitchTypedOutsideOneToEightyNineDegreesIsDiscarded)
{
    Art(Profil::kSparrenDachOhneUeberstand);
    Gib(profil.m_Grundmass, 4.0);
    Gib(profil.m_Hoehe, 6.0);
    Gib(profil.m_SchwelleAussen, 2.0);
    // One pitch just below the range and one just above it. Once it is discarded, the other inputs
    // give (6.0 - 2.0) / 4.0 = 1, which is 45°.
    for (const double dGrad : {0.5, 89.5})
    {
        // Entered afresh in each pass, because the run before replaced both the value and its
        // status.
        Gib(profil.m_Neigung, dGrad * kGrad);
        profil.Loese(40030);
        EXPECT_NEAR(profil.m_Neigung.m_Value, kPi / 4, 1e-12) << dGrad << ": ridge and transom decide again";
        EXPECT_EQ(profil.m_Neigung.m_Status, CBasisWert::kSet) << dGrad;
    }
    // At exactly 1° the typed pitch stays.
    Gib(profil.m_Neigung, 1.0 * kGrad);
    profil.Loese(40030);
    // Ridge and transom still call for 45°, so the kEntered status shows that the typed pitch won
    // over them.
    EXPECT_EQ(profil.m_Neigung.m_Status, CBasisWert::kEntered);
}

TEST_F(ProfilLoeser, RafterRoofWithOverhangIteratesOverTheTransomSupport)
{
    Art(Profil::kSparrenDachMitUeberstand);
    // This value goes on the side, not on the profile; the solver has to fetch it through the link
    // made in SetUp.
    seite.m_Wert40066 = Double(0.04);
    Gib(profil.m_Grundmass, 4.0);
    Gib(profil.m_Hoehe, 5.0);
    Gib(profil.m_SchwelleOben, 2.3);
    Gib(profil.m_Wandstaerke, 0.3);
    Gib(profil.m_Wert40065, 0.12);
    Gib(profil.m_Wert40114, 0.04);
    profil.Loese(0);
    const double a = profil.m_Neigung.m_Value;
    // The rise is 2.66 and the fixed part of the run 3.66. The support adds 0.12 * sin(a) to the
    // run, which gives a pitch of about 35.5° and a transom measure of 0.3 - 0.070 = 0.230.
    const double x = 5.0 - 2.3 - 0.04, b = 4.0 - 0.04 - 0.3;
    EXPECT_NEAR(std::tan(a), x / (b + 0.12 * std::sin(a)), 1e-4) << "X read from the side";
    EXPECT_NEAR(profil.m_MassSchwelle.m_Value, 0.3 - std::sin(a) * 0.12, 1e-6)
        << "to the iteration's tolerance";
    EXPECT_EQ(profil.m_MassSchwelle.m_Status, CBasisWert::kSet);
}

// Every value of the profile, entered and inconsistent: a run changes none of them.
TEST_F(ProfilLoeser, AnEnteredValueIsNeverChanged)
{
    for (int nDachart = 0; nDachart <= 3; ++nDachart)
    {
        Art(nDachart);
        // Pointers let the same list fill the values and check them afterwards. A new value of the
        // profile that must survive a run belongs in this list.
        std::vector<Double*> werte = {&profil.m_Grundmass,         &profil.m_Hoehe,
                                      &profil.m_Ueberstand,        &profil.m_Traufhoehe,
                                      &profil.m_MauerhoeheSparren, &profil.m_PfetteHoehe,
                                      &profil.m_PfetteAbstand,     &profil.m_Obholz,
                                      &profil.m_Wert40114,         &profil.m_Pfettenstaerke,
                                      &profil.m_Wert40055,         &profil.m_Wert40115,
                                      &profil.m_Wandstaerke,       &profil.m_SchwelleOben,
                                      &profil.m_MassSchwelle,      &profil.m_SchwelleAussen,
                                      &profil.m_Wert40065,         &profil.m_Wert40119};
        // Every value gets its own number, 0.1, 0.47, 0.84 and so on up to 6.39, so one value
        // copied over another is noticed.
        for (std::size_t i = 0; i < werte.size(); ++i)
            Gib(*werte[i], 0.1 + 0.37 * static_cast<double>(i));
        // 33° lies inside the accepted range. A pitch outside it would be discarded despite being
        // entered, and the check below would fail.
        Gib(profil.m_Neigung, 33.0 * kGrad);
        profil.Loese(40030);
        for (std::size_t i = 0; i < werte.size(); ++i)
        {
            // An exact comparison is right here: the expected number comes from the same
            // expression as the input, so even a rewrite that differs by rounding is caught.
            EXPECT_EQ(werte[i]->m_Value, 0.1 + 0.37 * static_cast<double>(i)) << nDachart << " value " << i;
            EXPECT_EQ(werte[i]->m_Status, CBasisWert::kEntered) << nDachart << " value " << i;
        }
        EXPECT_EQ(profil.m_Neigung.m_Value, 33.0 * kGrad) << nDachart;
    }
}

// Figures that are not finite leave their targets as they were; nothing becomes NaN or infinite.
TEST_F(ProfilLoeser, UnusableInputsLeaveTheValuesAsTheyWere)
{
    // Pointers to members let a case name its fields before any profile exists; they are applied
    // to a new profile in the loop below. The fields in eingaben are entered, and those in
    // unberuehrt must keep their number.
    struct Fall
    {
        const char* pszName;
        int nDachart;
        std::vector<std::pair<Double Profil::*, double>> eingaben;
        std::vector<Double Profil::*> unberuehrt;
    };
    // The figures sit on the edge on purpose. In the first case the plate is 0.1 across and 0.1
    // below the ridge, a distance of 0.141, so an obholz of 0.5 would need the arcsine of more
    // than 3. The second and fourth rise by 0 over 4.0, and the third rises 3.0 over a run of 0.
    const std::vector<Fall> faelle = {
        // The obholz is longer than the distance from the wall plate to the ridge: no asin.
        {"DTH > d",
         Profil::kPfettenDachMitUeberstand,
         {{&Profil::m_Grundmass, 1.0},
          {&Profil::m_Hoehe, 3.0},
          {&Profil::m_PfetteAbstand, 0.9},
          {&Profil::m_PfetteHoehe, 2.9},
          {&Profil::m_Obholz, 0.5}},
         {&Profil::m_Wert40114, &Profil::m_MauerhoeheSparren}},
        // The ridge at the wall height under the rafters gives a level pitch: no division by t.
        {"t = 0",
         Profil::kPfettenDachMitUeberstand,
         {{&Profil::m_Grundmass, 4.0},
          {&Profil::m_Hoehe, 3.0},
          {&Profil::m_MauerhoeheSparren, 3.0},
          {&Profil::m_Traufhoehe, 2.5}},
         {&Profil::m_Ueberstand}},
        // A ridge over the wall plane gives a vertical pitch: no division by c.
        {"c = 0",
         Profil::kPfettenDachTraufeNull,
         {{&Profil::m_Grundmass, 0.0}, {&Profil::m_Hoehe, 3.0}, {&Profil::m_Obholz, 0.05}},
         {&Profil::m_Wert40114, &Profil::m_PfetteAbstand}},
        // A level rafter roof: no support width from a division by s.
        {"s = 0",
         Profil::kSparrenDachOhneUeberstand,
         {{&Profil::m_Grundmass, 4.0},
          {&Profil::m_Hoehe, 2.0},
          {&Profil::m_SchwelleAussen, 2.0},
          {&Profil::m_MassSchwelle, 0.1},
          {&Profil::m_Wandstaerke, 0.3}},
         {&Profil::m_Wert40065}},
    };
    for (const Fall& fall : faelle)
    {
        // A new side and profile for each case, so no value or status carries over. The side is
        // declared first and therefore outlives the profile that points to it.
        CKonstruktionsDachflaechenDialogTyp andereSeite;
        Profil frisch(TRUE);
        frisch.SetHauptflaeche(&andereSeite);
        Gib(frisch.m_Dachart, fall.nDachart);
        for (const auto& [pWert, d] : fall.eingaben)
            Gib(frisch.*pWert, d);
        // No case has 7.0 among its inputs, so finding exactly 7.0 after the run means the solver
        // left the field alone.
        for (Double Profil::*pWert : fall.unberuehrt)
            frisch.*pWert = Double(7.0);
        frisch.Loese(0);
        for (Double Profil::*pWert : fall.unberuehrt)
            EXPECT_EQ((frisch.*pWert).m_Value, 7.0) << fall.pszName;
        // Beyond the fields named in the case, these must be finite as well, including those the
        // solver did fill in.
        for (const CBasisWert* pWert : std::initializer_list<const CBasisWert*>{
                 &frisch.m_Ueberstand, &frisch.m_Traufhoehe, &frisch.m_PfetteAbstand, &frisch.m_PfetteHoehe,
                 &frisch.m_Obholz, &frisch.m_Wert40114, &frisch.m_MauerhoeheSparren, &frisch.m_Wert40115,
                 &frisch.m_Grundmass, &frisch.m_Hoehe, &frisch.m_SchwelleOben, &frisch.m_MassSchwelle,
                 &frisch.m_Wert40065, &frisch.m_Wert40119, &frisch.m_Wandstaerke})
            EXPECT_TRUE(std::isfinite(static_cast<const Double*>(pWert)->m_Value)) << fall.pszName;
        // The pitch is a Winkel and not a Double, so it cannot go through the cast in the loop
        // above.
        EXPECT_TRUE(std::isfinite(frisch.m_Neigung.m_Value)) << fall.pszName;
    }
}

TEST_F(ProfilLoeser, ARoofTypeOutsideTheFourDoesNothing)
{
    Art(Profil::kGiebel);
    Gib(profil.m_Grundmass, 4.0);
    Gib(profil.m_Hoehe, 4.0);
    profil.Loese(0);
    EXPECT_EQ(profil.m_Neigung.m_Status, CBasisWert::kUnset);
    // The run ends without reporting a repaint, unlike a run for one of the four types.
    EXPECT_TRUE(umgebung.m_Grundeingabe.empty());
}

// ----- Hand-off, OK and Cancel

TEST_F(ProfilLoeser, ARafterRoofGoesToTheProfileAndBackUnchanged)
{
    Gib(seite.m_Dachart, Profil::kSparrenDachMitUeberstand);
    Gib(seite.m_Neigung, 40.0 * kGrad);
    Gib(seite.m_PfetteHoehe, 2.4);
    Gib(seite.m_PfetteAbstand, 0.2);
    Gib(seite.m_MassSchwelle, 0.2);
    // A number that differs from the wall plate's 2.4, so the checks can tell that both the
    // profile's and the side's transom top were replaced.
    seite.m_SchwelleOben = Double(1.0);
    seite.ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilHin);
    EXPECT_EQ(profil.GetHauptflaeche(), &seite);
    EXPECT_DOUBLE_EQ(profil.m_SchwelleOben, 2.4) << "the transom top starts at the wall plate's height";
    EXPECT_EQ(profil.m_SchwelleOben.m_Status, CBasisWert::kEntered);
    EXPECT_NEAR(profil.m_Neigung.m_Degrees, 40.0, 1e-12);
    // The way back uses the same call with the other direction. Nothing was edited in between, so
    // the side must show the values it started with.
    seite.ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilZurueck);
    EXPECT_DOUBLE_EQ(seite.m_PfetteHoehe, 2.4);
    EXPECT_DOUBLE_EQ(seite.m_PfetteAbstand, 0.2);
    EXPECT_DOUBLE_EQ(seite.m_SchwelleOben, 2.4);
    EXPECT_NEAR(seite.m_Neigung.m_Degrees, 40.0, 1e-12);
}

TEST_F(ProfilLoeser, APurlinRoofTakesItsWallPlateBackAndTheTransomTopFromIt)
{
    Gib(seite.m_Dachart, Profil::kPfettenDachMitUeberstand);
    Gib(seite.m_PfetteHoehe, 2.6);
    seite.m_SchwelleOben = Double(1.0);
    seite.ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilHin);
    // Edited between the two hand-offs, so the way back has two heights to keep apart: the plate
    // returns as 2.7, while the transom top gets 2.6, the plate's height before the edit.
    Gib(profil.m_PfetteHoehe, 2.7);
    seite.ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilZurueck);
    EXPECT_DOUBLE_EQ(seite.m_PfetteHoehe, 2.7);
    EXPECT_DOUBLE_EQ(seite.m_SchwelleOben, 2.6);
}

TEST_F(ProfilLoeser, OkAndCancelReturnToTheSideUnlessTheGroundPlanHasOneSide)
{
    umgebung.m_bGrundeingabeOffen = TRUE;
    umgebung.m_Vermerke.clear();
    // A command other than kBefehlProfileingabe still gets TRUE as its answer, but it sends no
    // command and no notice.
    EXPECT_TRUE(profil.DOnRollBack(22112, nullptr));
    EXPECT_TRUE(umgebung.m_Befehle.empty() && umgebung.m_Vermerke.empty())
        << "only the profile input's callback returns";

    EXPECT_TRUE(profil.DOnRollBack(Profil::kBefehlProfileingabe, nullptr));
    // Cancel sends the command that edits the side again.
    EXPECT_EQ(umgebung.m_Befehle, std::vector<UINT>{ID_GRUND_SEITE_BEARBEITEN});
    ASSERT_EQ(umgebung.m_Vermerke.size(), 1u) << "the views show the side's ground plan again";
    EXPECT_EQ(umgebung.m_Vermerke[0].pHausGrund, static_cast<const CHausGrund*>(quadrat.pHausGrund));

    Gib(profil.m_Grundmass, 3.5);
    umgebung.m_Befehle.clear();
    // OK sends the same command as Cancel but first copies the profile into the side, which the
    // 3.5 entered above makes visible. The command list was cleared before, so one entry means one
    // command from this call.
    EXPECT_EQ(profil.EndData(Profil::kBefehlProfileingabe, nullptr), 0);
    EXPECT_DOUBLE_EQ(seite.m_Grundmass, 3.5) << "OK takes the values back";
    EXPECT_EQ(umgebung.m_Befehle, std::vector<UINT>{ID_GRUND_SEITE_BEARBEITEN});

    CRefPointer<CHausGrund> pEinSeitig(new CHausGrund(quadrat.pGeschoss));
    CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEinzige(new CKonstruktionsDachflaechenDialogTyp);
    pEinzige->SetLaenge(5.0);
    pEinSeitig->AnhaengenHausseite(pEinzige, FALSE);
    // The hand-off also links this side's profile to the side; SetUp did that just for side 1 of
    // the square.
    pEinzige->ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilHin);
    umgebung.m_Befehle.clear();
    // FALSE here, where the square's profile answered TRUE: with a single side there is no
    // ground-plan input to go back to.
    EXPECT_FALSE(pEinzige->GetProfilflaeche()->DOnRollBack(Profil::kBefehlProfileingabe, nullptr));
    pEinzige->GetProfilflaeche()->EndData(Profil::kBefehlProfileingabe, nullptr);
    EXPECT_EQ(umgebung.m_Befehle, std::vector<UINT>{}) << "one side: nothing to edit next";
}

TEST_F(ProfilLoeser, TheProfilePlaneBelongsToNoGroundPlan)
{
    seite.ProfilUebernehmen(CKonstruktionsDachflaechenDialogTyp::kProfilHin);
    // After the hand-off the profile has a main side but is not a member of that side's ground
    // plan, so it reports no plan and the number 0.
    EXPECT_EQ(profil.GetHausGrund(), nullptr);
    EXPECT_EQ(profil.GetNummer(), 0);
}

// ----- Information lines

TEST_F(ProfilLoeser, InformationLinesPerRoofTypeAndLink)
{
    // The expected texts below are English, so this language library must stay loaded until the
    // test ends.
    ScopedLanguageLibrary english("SpracheE.DLL");
    struct Fall
    {
        int nDachart;
        int nVerbund;
        std::size_t nZeilen;
        UINT nTitel;
    };
    // A link of 3 shortens the list: types 0 and 2 drop from 14 lines to 6, types 1 and 3 from 11
    // to 5. Types 4 and 5 are tested without a link.
    for (const Fall& fall :
         {Fall{0, 0, 14, 1099}, Fall{0, 3, 6, 1099}, Fall{1, 0, 11, 1100}, Fall{1, 3, 5, 1100},
          Fall{2, 0, 14, 1101}, Fall{2, 3, 6, 1101}, Fall{3, 0, 11, 1102}, Fall{3, 3, 5, 1102},
          Fall{4, 0, 6, 1103}, Fall{5, 0, 5, 40017}})
    {
        CKonstruktionsDachflaechenDialogTyp& zweite = quadrat[2];
        Gib(zweite.m_Dachart, fall.nDachart);
        zweite.m_VMT = Int(fall.nVerbund);
        const std::vector<CString> zeilen = zweite.GetInfoZeilen();
        // An ASSERT, because the lines are indexed next; the shortest list has 5 entries, so index
        // 3 exists once the count is right.
        ASSERT_EQ(zeilen.size(), fall.nZeilen) << fall.nDachart << " link " << fall.nVerbund;
        EXPECT_EQ(zeilen[0], LoadLanguageString(fall.nTitel));
        // Tabs divide a line into name, symbol, value and unit. The cases use links 0 and 3 alone,
        // so the choice between two texts is enough; another link needs its own text here.
        EXPECT_EQ(zeilen[3], CString("Connect to...\tVMT\t") + (fall.nVerbund ? "3" : "0") + "\tPointer");
        // Sixteen characters cover the name, the symbol and both tabs, which leaves the value out
        // of the comparison. The next check then rules out an empty value before the degree sign.
        EXPECT_EQ(zeilen[2].Left(16), CString("Ground angle\tGW\t")) << "with a value on side 2";
        EXPECT_NE(zeilen[2], CString("Ground angle\tGW\t\t\xB0"));
    }
    Gib(seite.m_Dachart, Profil::kPfettenDachMitUeberstand);
    const std::vector<CString> zeilen = seite.GetInfoZeilen();
    ASSERT_EQ(zeilen.size(), 14u);
    EXPECT_EQ(zeilen[2], CString("Ground angle\tGW\t\t\xB0")) << "side 1 has no ground angle of its own";
    // Just the start of the line is compared, up to the tab before the value: 24 characters of
    // name, a tab, two of symbol and a tab make 28. A changed text needs a new length.
    EXPECT_EQ(zeilen[5].Left(28), CString("Horizontal roof overhang\tUE\t"));
    EXPECT_EQ(zeilen[11].Left(14), CString("Roof pitch\tN1\t"));
    EXPECT_EQ(zeilen[13].Left(19), CString("Purlin strenth\tPFS\t"));
}
} // namespace
} // namespace profilflaeche_test
