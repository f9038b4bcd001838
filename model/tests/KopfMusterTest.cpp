// Head patterns and their cuts: the kinds a cut takes against roof and other carrier planes, the
// normals of the cut planes, copies and comparisons, and the stored forms with the older ones and
// damaged records.
#include "model/carriers/KopfMuster.h"

#include "geometry/NumberFunctions.h"
#include "geometry/areas/KopfMusterHersteller.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kopf_muster_test
{
namespace
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;
using archiv_test::Load;
using golden_satz::WieGolden;

// The type of the first argument picks the constructor of CAbschnittMuster: an int such as these
// names a kind, a double gives a free angle. So 0.0 and 0 are different cuts, and a literal angle
// must keep its decimal point.
constexpr int kLotrecht = CAbschnittMuster::kLotrecht;
constexpr int kWaagerecht = CAbschnittMuster::kWaagerecht;
constexpr int kRechtwinklig = CAbschnittMuster::kRechtwinklig;
constexpr int kFrei = CAbschnittMuster::kFreierWinkel;

// The carrier plane 4 × 1 at z = 0 of the kind; its edge (4, 0)–(4, 1) runs along +y.
CRefPointer<CTraegerFlaeche> Ebene(int nArt)
{
    CRefPointer<CTraegerFlaeche> pEbene = TraegerRechteck(0.0, 4.0);
    pEbene->SetArt(0, nArt);
    return pEbene;
}

// The reference points into the plane's own edges, so the plane has to stay alive as long as the
// edge is used. The callers hold it in a CRefPointer for that.
const CTraegerKante& KanteLaengsY(const CTraegerFlaeche& ebene)
{
    // The sense of the direction counts: an edge along −y is 2 away from (0, 1, 0) and is passed
    // over.
    for (const CTraegerKante* pKante : ebene.GetTraegerKanten())
        if (pKante->GetRichtung().Abstand(CPunkt(0, 1, 0)) < 1e-9)
            return *pKante;
    // Throwing ends the test with a message instead of handing out a reference to nothing.
    throw std::logic_error("no edge along +y");
}

// What a cut classifies as: kind, angle, offset.
struct Klasse
{
    int nArt;
    // In radians. On the roof below a level cut gives 0 and a plumb one −pi/2.
    double dWinkel;
    double dVersatz;
};

Klasse Klassifiziert(const CAbschnittMuster& schnitt, const CTraegerFlaeche* pEbene)
{
    Klasse klasse{-1, 0.0, 0.0};
    schnitt.Klassifiziere(klasse.nArt, klasse.dWinkel, klasse.dVersatz, pEbene);
    return klasse;
}

TEST(AbschnittMuster, ANewCutKeepsItsKindButAFreeAngleWithoutAngleIsPlumb)
{
    // The kind constructor has no room for an angle, so a free kind given this way falls back to
    // plumb, while the offset is kept.
    const CAbschnittMuster plumb(kFrei, 0.25);
    EXPECT_EQ(plumb.GetArt(), kLotrecht);
    EXPECT_EQ(plumb.GetVersatz(), 0.25);
    EXPECT_EQ(plumb.GetAktiv(), 1);
    EXPECT_EQ(plumb.GetAzimut().m_Status, CBasisWert::kUnset);
    const CAbschnittMuster frei(0.3, 0.1);
    EXPECT_EQ(frei.GetArt(), kFrei);
    EXPECT_EQ(frei.GetWinkel(), 0.3);
    EXPECT_TRUE(CAbschnittMuster(kRechtwinklig, 0.0).IstRechtwinklig());

    // Set again: the same rules, the flag and the override kept.
    CAbschnittMuster schnitt(0.3, 0.1);
    // Flag and override get values other than those of a new cut first, so that the checks at the
    // end would notice if setting the cut again reset them.
    schnitt.SetAktiv(2);
    schnitt.SetAzimut(0.5);
    // The old angle 0.3 must not survive here: the cut turns plumb and its stored angle goes to 0.
    // That stored 0 is not what a plumb cut classifies as on the roof, which is −pi/2.
    schnitt.SetzeSchnitt(kFrei, 0.2);
    EXPECT_EQ(schnitt.GetArt(), kLotrecht);
    EXPECT_EQ(schnitt.GetWinkel(), 0.0);
    EXPECT_EQ(schnitt.GetVersatz(), 0.2);
    schnitt.SetzeWinkelSchnitt(-0.4, 0.3);
    EXPECT_EQ(schnitt.GetArt(), kFrei);
    EXPECT_EQ(schnitt.GetWinkel(), -0.4);
    EXPECT_EQ(schnitt.GetAktiv(), 2);
    EXPECT_EQ(schnitt.GetAzimut().m_Status, CBasisWert::kEntered);
}

TEST(AbschnittMuster, TheKindACutTakesDependsOnTheCarrierPlane)
{
    const CRefPointer<CTraegerFlaeche> pDach = Ebene(CTraegerFlaeche::kArtDach);
    const CRefPointer<CTraegerFlaeche> pWand = Ebene(CTraegerFlaeche::kArtWand);
    // Read from the plane, because the expected angle of the square cut is derived from it: the
    // plane's inclination less pi/2.
    const double dNeigung = pDach->GetNeigung();
    // On a roof the free angles 0 and −pi/2 are recognised as level and plumb; on a wall the same
    // angles stay free. Kind 5 keeps its number without neighbours but takes the plumb angle, and
    // the unknown kind 9 becomes plumb with its offset 0.4 intact.
    const struct
    {
        const char* pszFall;
        CAbschnittMuster schnitt;
        const CTraegerFlaeche* pEbene;
        Klasse erwartet;
    } faelle[] = {
        {"free 0 on a roof", CAbschnittMuster(0.0, 0.1), pDach, {kWaagerecht, 0.0, 0.1}},
        {"free -pi/2 on a roof", CAbschnittMuster(-kPi / 2, 0.1), pDach, {kLotrecht, -kPi / 2, 0.1}},
        {"free 0.3 on a roof", CAbschnittMuster(0.3, 0.0), pDach, {kFrei, 0.3, 0.0}},
        {"free 0 on a wall", CAbschnittMuster(0.0, 0.1), pWand, {kFrei, 0.0, 0.1}},
        {"free -pi/2 on a wall", CAbschnittMuster(-kPi / 2, 0.1), pWand, {kFrei, -kPi / 2, 0.1}},
        {"level", CAbschnittMuster(kWaagerecht, 0.2), pWand, {kWaagerecht, 0.0, 0.2}},
        {"square", CAbschnittMuster(kRechtwinklig, 0.0), pDach, {kRechtwinklig, dNeigung - kPi / 2, 0.0}},
        {"parallel without neighbours", CAbschnittMuster(5, 0.0), pDach, {5, -kPi / 2, 0.0}},
        {"an unknown kind", CAbschnittMuster(9, 0.4), pDach, {kLotrecht, -kPi / 2, 0.4}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const Klasse ist = Klassifiziert(fall.schnitt, fall.pEbene);
        EXPECT_EQ(ist.nArt, fall.erwartet.nArt);
        // The angle may come out of a subtraction and gets a tolerance; the offset is passed
        // through and has to match exactly.
        EXPECT_NEAR(ist.dWinkel, fall.erwartet.dWinkel, 1e-12);
        EXPECT_EQ(ist.dVersatz, fall.erwartet.dVersatz);
    }
}

TEST(AbschnittMuster, TheCutNormalTurnsByTheEnteredAzimuthWhichACopyDoesNotTake)
{
    const CRefPointer<CTraegerFlaeche> pWand = Ebene(CTraegerFlaeche::kArtWand);
    const CTraegerKante& kante = KanteLaengsY(*pWand);
    const double r = std::sqrt(0.5);
    // Rising at 45° along x, cut across the edge along +y.
    CAbschnittMuster schnitt(kPi / 4, 0.0);
    // The cut rises along (r, 0, r), and (−r, 0, r) is perpendicular to it: −r·r + r·r = 0.
    EXPECT_LT(schnitt.GetSchnittNormale(&kante, pWand, nullptr).Abstand(CPunkt(-r, 0, r)), 1e-12);
    // Half a turn makes the cut rise along (−r, 0, r) instead, which is perpendicular to the
    // normal (−r, 0, −r) expected next.
    schnitt.SetAzimut(kPi);
    EXPECT_LT(schnitt.GetSchnittNormale(&kante, pWand, nullptr).Abstand(CPunkt(-r, 0, -r)), 1e-12)
        << "the entered azimuth";
    // Copying keeps the kind and the angle pi/4 but drops the override, so the copy gives the
    // normal from before the azimuth was entered. Code that needs the override on a copy has to
    // set it again.
    const CAbschnittMuster kopie(schnitt);
    EXPECT_EQ(kopie.GetAzimut().m_Status, CBasisWert::kUnset);
    EXPECT_LT(kopie.GetSchnittNormale(&kante, pWand, nullptr).Abstand(CPunkt(-r, 0, r)), 1e-12);

    // Square to the plane: the edge direction across its normal; no plane, no normal.
    const CAbschnittMuster rechtwinklig(kRechtwinklig, 0.0);
    // With the edge along (0, 1, 0) and the plane's normal (0, 0, 1), the cross product in this
    // order is (1, 0, 0); the other order would turn the sign.
    EXPECT_LT(rechtwinklig.GetSchnittNormale(&kante, pWand, nullptr).Abstand(CPunkt(1, 0, 0)), 1e-12);
    // The zero vector is the answer for a missing plane, so a caller has to test for it before
    // using the result as a direction.
    EXPECT_EQ(rechtwinklig.GetSchnittNormale(&kante, nullptr, nullptr), CPunkt(0, 0, 0));
}

TEST(AbschnittMuster, OnlyAnActiveCutOfARafterTurnsWithTheRoofPlane)
{
    const CRefPointer<CHolzMuster> pSparren(new CSparren);
    const CRefPointer<CHolzMuster> pSchlicht(new CHolzMuster);
    CAbschnittMuster schnitt(kLotrecht, 0.0);
    // The answer needs a position, a rafter as its pattern and a flag other than kAktivAusEbene.
    // The checks below take away one of these at a time.
    EXPECT_TRUE(schnitt.IstAbschnittHolz(HolzPosition(0, pSparren)));
    EXPECT_FALSE(schnitt.IstAbschnittHolz(HolzPosition(0, pSchlicht)));
    EXPECT_FALSE(schnitt.IstAbschnittHolz(nullptr));
    schnitt.SetAktiv(CAbschnittMuster::kAktivAusEbene);
    EXPECT_FALSE(schnitt.IstAbschnittHolz(HolzPosition(0, pSparren)));
}

TEST(KopfMuster, ACopyIsEqualToItsSourceUntilACutChangesItsKindOrAngle)
{
    CKopfMuster quelle(kLotrecht, 0.05);
    quelle.AddAbschnitt(kWaagerecht, 0.1);
    quelle.AddAbschnitt(0.3, 0.0);
    // The override goes on the source alone and the copy drops it, yet the two compare as equal:
    // IstGleich does not look at the azimuth.
    quelle.GetElement(2).SetAzimut(1.0);
    CKopfMuster kopie(quelle);
    ASSERT_EQ(kopie.GetAnzahl(), 3);
    EXPECT_TRUE(kopie.IstGleich(quelle));
    EXPECT_EQ(kopie.GetElement(2).GetAzimut().m_Status, CBasisWert::kUnset);
    kopie.GetElement(1).SetzeVersatz(0.4);
    EXPECT_TRUE(kopie.IstGleich(quelle)) << "offsets are not compared";
    // The offset stays 0 as in the source, so the angle, 0.31 against 0.3, is the one difference
    // that can make the patterns unequal.
    kopie.GetElement(2).SetzeWinkelSchnitt(0.31, 0.0);
    EXPECT_FALSE(kopie.IstGleich(quelle));
    kopie.Kopiere(quelle);
    EXPECT_TRUE(kopie.IstGleich(quelle));
    // Two cuts remain, at the indices 0 and 1, which makes 2 the first index past the end for the
    // checks below.
    kopie.RemoveAbschnitt(2);
    EXPECT_FALSE(kopie.IstGleich(quelle)) << "fewer cuts";

    // Setting the flag on the pattern writes it through to the cuts it holds.
    kopie.SetAktiv(2);
    EXPECT_EQ(kopie.GetElement(0).GetAktiv(), 2);
    EXPECT_EQ(kopie.GetElement(1).GetAktiv(), 2);
    const CRefPointer<CTraegerFlaeche> pWand = Ebene(CTraegerFlaeche::kArtWand);
    // An index past either end gives the zero vector instead of reaching outside the cuts.
    EXPECT_EQ(kopie.GetSchnittNormale(2, &KanteLaengsY(*pWand), pWand, nullptr), CPunkt(0, 0, 0));
    EXPECT_EQ(kopie.GetSchnittNormale(-1, &KanteLaengsY(*pWand), pWand, nullptr), CPunkt(0, 0, 0));
}

TEST(KopfMuster, TurningTurnsTheRisingFreeAnglesHalfRound)
{
    const CRefPointer<CTraegerFlaeche> pWand = Ebene(CTraegerFlaeche::kArtWand);
    CKopfMuster kopf(kPi / 3, 0.1);
    kopf.AddAbschnitt(-kPi / 3, 0.2);
    kopf.AddAbschnitt(kRechtwinklig, 0.0);
    kopf.Wende(pWand);
    // A positive free angle loses pi: pi/3 becomes −2·pi/3. The −pi/3 of the second cut is already
    // negative and is left alone, and so is the square cut, which has no free angle.
    EXPECT_NEAR(kopf.GetElement(0).GetWinkel(), kPi / 3 - kPi, 1e-12);
    EXPECT_EQ(kopf.GetElement(0).GetVersatz(), 0.1);
    EXPECT_EQ(kopf.GetElement(1).GetWinkel(), -kPi / 3) << "falling: kept";
    EXPECT_EQ(kopf.GetElement(2).GetArt(), kRechtwinklig);
}

TEST(KopfMuster, TheKernelsFacesMakeOneFreeAngleCutThroughTheModelsMaker)
{
    const CRefPointer<CKopfMuster> pKopf = CKopfMusterHersteller::Get().FreierWinkel(0.3);
    ASSERT_NE(pKopf, nullptr);
    // A default pattern already starts with one square cut, so the count shows that the free cut
    // stands alone and was not appended to that one.
    ASSERT_EQ(pKopf->GetAnzahl(), 1);
    EXPECT_EQ(pKopf->GetElement(0).GetArt(), kFrei);
    EXPECT_EQ(pKopf->GetElement(0).GetWinkel(), 0.3);
}

// The cuts of the older forms: active flag (from version 2 on), kind, angle and offset as plain
// numbers; version 3 first the override.
void SchreibeAlteSchnitte(CArchive& ar, WORD wVersion, WORD wAnzahl)
{
    // The count is written as given, but two cuts follow whatever it says. That lets a caller
    // claim 40000 cuts and run the reader out of bytes.
    ar << wAnzahl;
    for (int i = 0; i < 2; ++i)
    {
        if (wVersion >= 3)
            ar << 0.7;
        if (wVersion >= 2)
            ar << LONG(2);
        // The casts fix how many bytes go into the record, so they are part of the form. The first
        // cut is plumb with angle 0 and offset 0.05, the second free with angle 0.4 and offset
        // 0.1.
        ar << short(i == 0 ? kLotrecht : kFrei) << (i == 0 ? 0.0 : 0.4) << 0.05 * (i + 1);
    }
}

TEST(KopfMusterArchiv, TwoCutsAsTheirGoldenRecordAndTheOlderFormsOfTwoCuts)
{
    CKopfMuster kopf(kLotrecht, 0.05);
    kopf.AddAbschnitt(-0.4, 0.0);
    kopf.GetElement(0).SetAzimut(0.5);
    kopf.GetElement(1).SetAktiv(2);
    const CRefPointer<CKopfMuster> pGelesen = WieGolden(kopf, "KopfMuster-v4.hex");
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_EQ(pGelesen->GetAnzahl(), 2);
    // Equality covers neither offsets nor overrides nor flags, so those are checked one by one
    // below.
    EXPECT_TRUE(pGelesen->IstGleich(kopf));
    // Unlike copying, storing keeps the override together with its entered state.
    EXPECT_EQ(pGelesen->GetElement(0).GetAzimut().m_Status, CBasisWert::kEntered);
    EXPECT_EQ(pGelesen->GetElement(0).GetAzimut().m_Value, 0.5);
    EXPECT_EQ(pGelesen->GetElement(0).GetVersatz(), 0.05);
    EXPECT_EQ(pGelesen->GetElement(1).GetAktiv(), 2);

    for (WORD wVersion : {1, 2, 3})
    {
        SCOPED_TRACE(wVersion);
        const CRefPointer<CKopfMuster> pAlt = Load<CKopfMuster>(AlteFassung<CKopfMuster, CObject>(
            wVersion, [wVersion](CArchive& ar) { SchreibeAlteSchnitte(ar, wVersion, 2); }));
        ASSERT_NE(pAlt, nullptr);
        ASSERT_EQ(pAlt->GetAnzahl(), 2) << "the square cut of a new pattern overwritten, one appended";
        const CAbschnittMuster& zweiter = pAlt->GetElement(1);
        EXPECT_EQ(zweiter.GetArt(), kFrei);
        EXPECT_EQ(zweiter.GetWinkel(), 0.4);
        EXPECT_EQ(zweiter.GetVersatz(), 0.1);
        // Version 1 has no flag in its record, so the cut keeps the 1 of a new one; versions 2 and
        // 3 bring the 2 that was written.
        EXPECT_EQ(zweiter.GetAktiv(), wVersion >= 2 ? 2 : 1);
        EXPECT_EQ(pAlt->GetElement(0).GetArt(), kLotrecht);
        // An override read from the plain form is set, not entered, and so not used.
        EXPECT_EQ(zweiter.GetAzimut().m_Status, wVersion == 3 ? CBasisWert::kSet : CBasisWert::kUnset);
    }
}

TEST(KopfMusterArchiv, DamagedRecordsAreRefused)
{
    // Builds a current record by hand around one entry of the caller's choice, which the pattern's
    // own methods might not let in.
    const auto hatCut = [](const CObject* pEintrag)
    {
        return archiv_test::StoreWith(
            [pEintrag](CArchive& ar)
            {
                const CRefPointer<CKopfMuster> pKopf(new CKopfMuster);
                ar.WriteClass(CRuntimeClassOf<CKopfMuster>::Get());
                // Registers the pattern in the archive's object map, as WriteObject does for an
                // object it writes itself. Without it the indices of the entry that follows would
                // be off by one.
                ar.MapObject(pKopf);
                // Version 4, then the array form of the cuts: its mark, version, count 1 and base
                // 0. The entry itself comes next.
                ar << WORD(4) << WORD(0xFFFF) << DWORD(1) << WORD(1) << LONG(0);
                ar.WriteObject(pEintrag);
            });
    };
    const CRefPointer<CHolz> pHolz(new CHolz);
    EXPECT_NE(Ursache<CKopfMuster>(hatCut(pHolz)), CArchiveException::none) << "a member among the cuts";
    EXPECT_NE(Ursache<CKopfMuster>(hatCut(nullptr)), CArchiveException::none) << "an empty entry";
    const CRefPointer<CAbschnittMuster> pSchnitt(new CAbschnittMuster(kLotrecht, 0.0));
    // The same bytes around a real cut load without error, so the two refusals above come from the
    // entry and not from the hand-made frame.
    EXPECT_EQ(Ursache<CKopfMuster>(hatCut(pSchnitt)), CArchiveException::none);

    // An older count beyond the bytes left, and versions no form has.
    EXPECT_NE(Ursache<CKopfMuster>(AlteFassung<CKopfMuster, CObject>(
                  2, [](CArchive& ar) { SchreibeAlteSchnitte(ar, 2, 40000); })),
              CArchiveException::none);
    // These are the neighbours of the valid range 1 to 4. The body is empty, so badSchema as the
    // cause also shows that the version is judged before any field is read.
    for (WORD wVersion : {0, 5})
        EXPECT_EQ(Ursache<CKopfMuster>(AlteFassung<CKopfMuster, CObject>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
    EXPECT_EQ(Ursache<CAbschnittMuster>(AlteFassung<CAbschnittMuster, CObject>(5, [](CArchive&) {})),
              CArchiveException::badSchema);
}
} // namespace
} // namespace kopf_muster_test
