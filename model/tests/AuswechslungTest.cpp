// Openings and their obstruction: the hole outline on its plane, the defaults and choices a division
// reads, the stored forms against golden records with the older versions by their table, and the
// validity sweep of the computation.
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/Stoerung.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/OeffnungTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/computation/object/AuswechslungsPruefung.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace auswechslung_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The corners of an outline, each as its offset from the first.
std::vector<CPunkt> VonDerErsten(const std::vector<CPunkt>& ecken)
{
    // Taking the first corner off each one makes the result independent of where the outline lies,
    // so its first entry is always (0, 0, 0). An empty outline gives an empty result, because
    // front() is only reached inside the loop.
    std::vector<CPunkt> versatz;
    for (const CPunkt& p : ecken)
        versatz.push_back(p - ecken.front());
    return versatz;
}

// Corners are compared in order, so the right shape with another starting corner or sense of
// rotation fails. The tolerance of 1e-5 leaves room for expected values written with few digits,
// such as 0.57735 for tan 30°.
void ErwarteEcken(const std::vector<CPunkt>& ist, const std::vector<CPunkt>& soll, const char* pszWas)
{
    // A failed ASSERT leaves only this helper, not the calling test. It is needed before the loop,
    // which indexes soll with the length of ist.
    ASSERT_EQ(ist.size(), soll.size()) << pszWas;
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_TRUE(PunktNahe(ist[i], soll[i], 1e-5))
            << pszWas << ": corner " << i << " (" << ist[i].x << " " << ist[i].y << " " << ist[i].z << ")";
}
} // namespace

// A plane at 30 degrees rising towards -x with its level lines along y; the obstruction's rectangle
// is turned a quarter from the world's x axis, whatever the plane's reference direction.
TEST(Stoerung, TheOutlineIsStretchedOntoItsPlanesSlopeTurnedAboutItsPointAndDroppedOntoTheTarget)
{
    // With t = 0.57735 the plane is z = -x * t: at x = -4 it has risen to 4t, about 2.309.
    const double t = std::tan(kPi / 6.0);
    const CRefPointer<CTraegerFlaeche> pEbene =
        TraegerVieleck({{0, -5, 0}, {0, 5, 0}, {-4, 5, 4 * t}, {-4, -5, 4 * t}});
    // Chosen to lie on the plane: x = -1 gives z = t. The outline's first corner must come back to
    // exactly this point.
    const CPunkt welt(-1, 1, t);
    // Each call builds a fresh obstruction. SetMasse gets its point in the plane's frame, so the
    // world point is converted first. The angle is likewise counted from the plane's reference
    // direction; subtracting that direction leaves a quarter turn in the world, whichever
    // direction the plane picked.
    const auto kontur = [&](int nHoehenModus, const CTraegerFlaeche* pZiel)
    {
        CStoerung stoerung;
        CPunkt lokal = welt;
        TransformiereZwischenObjektenBezug(lokal, nullptr, pEbene);
        stoerung.SetMasse(lokal, 2.0, 1.0, nHoehenModus, pEbene);
        stoerung.m_Winkel.SetRadians(kPi / 2.0 - pEbene->GetBezugsRichtung());
        return stoerung.GetLochKontur(pZiel);
    };
    // Height mode 1: the height is the plan extent, stretched onto the slope.
    const std::vector<CPunkt> ecken = kontur(1, nullptr);
    ASSERT_EQ(ecken.size(), 4u);
    EXPECT_TRUE(PunktNahe(ecken.front(), welt, 1e-9));
    // The width 2 runs level along y. In mode 1 the height 1 is measured in plan, so the far edge
    // moves 1 towards -x and rises 1 * tan 30° = 0.57735. In mode 0 the same 1 lies on the slope
    // and splits into cos 30° = 0.8660254 in plan and sin 30° = 0.5 in height.
    ErwarteEcken(VonDerErsten(ecken), {{0, 0, 0}, {0, 2, 0}, {-1, 2, 0.57735}, {-1, 0, 0.57735}}, "mode 1");
    // Height mode 0: the height runs along the slope.
    ErwarteEcken(VonDerErsten(kontur(0, nullptr)),
                 {{0, 0, 0}, {0, 2, 0}, {-0.8660254, 2, 0.5}, {-0.8660254, 0, 0.5}}, "mode 0");
    // Onto a level plane at height 2 the corners drop plumb; onto a vertical one they are carried
    // into the world and kept.
    const std::vector<CPunkt> waagerecht = kontur(1, TraegerRechteck(-5, 5, -5, 5, CPunkt(0, 0, 2)));
    for (const CPunkt& p : waagerecht)
        EXPECT_NEAR(p.z, 2.0, 1e-9);
    // This wall stands in the plane y = 9, spanned by x and z. A plumb line never crosses it at a
    // single point, so there is no height to drop to; the expected corners are the untouched world
    // corners from the first call, compared absolutely and not as offsets.
    const CRefPointer<CTraegerFlaeche> pWand =
        TraegerRechteck(-5, 5, 0, 3, CPunkt(0, 9, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
    ErwarteEcken(kontur(1, pWand), ecken, "onto a vertical target");

    // Without any plane the corners stay in the obstruction's frame, turned.
    CStoerung frei;
    // The quarter turn carries the width from +x to +y and the height from +y to -x: (1, 2, 3) is
    // followed by (1, 4, 3), then (0, 4, 3). Mode 1 stretches nothing here, since there is no
    // slope.
    frei.SetMasse(CPunkt(1, 2, 3), 2.0, 1.0, 1, nullptr);
    frei.m_Winkel.SetRadians(kPi / 2.0);
    ErwarteEcken(frei.GetLochKontur(), {{1, 2, 3}, {1, 4, 3}, {0, 4, 3}, {0, 2, 3}}, "no plane");
    // The return value tells whether the target changed the height. The point is filled in either
    // way: on FALSE it holds the unprojected (1, 2, 3), on TRUE its z is that of the target, here
    // 2.
    CPunkt bezug;
    EXPECT_FALSE(frei.ProjiziereBezugspunkt(bezug, pWand)) << "a vertical target keeps the height";
    EXPECT_TRUE(PunktNahe(bezug, CPunkt(1, 2, 3), 1e-9));
    EXPECT_TRUE(frei.ProjiziereBezugspunkt(bezug, TraegerRechteck(-5, 5, -5, 5, CPunkt(0, 0, 2))));
    EXPECT_NEAR(bezug.z, 2.0, 1e-9);
}

TEST(Auswechslung, ANewOpeningHasBothFillersTrimmingModeZeroAndPatternsOfNoSize)
{
    // One opening serves the whole test, so the order of the blocks matters: the defaults are read
    // before a choice is assigned, and HatLoch is asked before the hole gets a size.
    const CRefPointer<CTraegerFlaeche> pEbene = TraegerRechteck(0, 4);
    const CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung(pEbene, FALSE));
    EXPECT_EQ(pOeffnung->GetStoerung()->GetTraegerFlaeche(), pEbene) << "the obstruction lies in the plane";
    // The preset choice carries the status kSet and not kEntered, which keeps a program default
    // distinguishable from a user's entry.
    EXPECT_EQ(pOeffnung->m_FuellholzWahl.m_Value, 1);
    EXPECT_EQ(pOeffnung->m_FuellholzWahl.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pOeffnung->m_AuswechslungsModus.m_Value, 0);
    EXPECT_EQ(pOeffnung->GetStoerung()->GetHoehenModus(), 1);
    // Unset is a state of its own and not the value 0: a clearance nobody gave must not pass for a
    // clearance of zero. The pattern sizes below, by contrast, are real zeros.
    for (const Double* pWert : {&pOeffnung->m_WechselAbstandOben, &pOeffnung->m_FuellholzAbstandLinks,
                                &pOeffnung->m_SeitenholzBreiteRechts, &pOeffnung->GetStoerung()->m_Breite})
        EXPECT_TRUE(pWert->IsUnset());
    for (const CHolzMuster* pMuster : {static_cast<const CHolzMuster*>(pOeffnung->GetWechselUnten()),
                                       static_cast<const CHolzMuster*>(pOeffnung->GetWechselOben()),
                                       static_cast<const CHolzMuster*>(pOeffnung->GetFuellholzLinks()),
                                       static_cast<const CHolzMuster*>(pOeffnung->GetFuellholzRechts())})
    {
        ASSERT_NE(pMuster, nullptr);
        EXPECT_EQ(pMuster->GetBreiteMass(), 0.0);
        EXPECT_EQ(pMuster->GetStaerkeMass(), 0.0);
    }
    EXPECT_EQ(pOeffnung->GetWechselUnten()->GetArt(), 1);
    EXPECT_EQ(pOeffnung->GetFuellholzLinks()->GetArt(), 2);
    EXPECT_EQ(pOeffnung->GetObjektTyp(), 5);
    EXPECT_EQ(pOeffnung->GetBildIndex(1), 6);
    EXPECT_EQ(pOeffnung->GetListenTyp(), 5);
    // Asked through a pointer to the base class, so the derived openings have to override the
    // type: 10 in place of the 5 of a plain opening.
    EXPECT_EQ(CRefPointer<CAuswechslung>(new CZangenWechsel)->GetObjektTyp(), 10);
    EXPECT_EQ(CRefPointer<CAuswechslung>(new CBalkenWechsel)->GetObjektTyp(), 10);
    EXPECT_FALSE(pOeffnung->HatLoch());

    // The filler and the side-stud choices: 1 both, 2 the left, 3 the right, anything else none.
    struct Fall
    {
        int nWahl;
        BOOL bLinks;
        BOOL bRechts;
    };
    for (const Fall& fall : {Fall{1, TRUE, TRUE}, Fall{2, TRUE, FALSE}, Fall{3, FALSE, TRUE},
                             Fall{0, FALSE, FALSE}, Fall{4, FALSE, FALSE}})
    {
        // The filler choice is assigned to its field, the side-stud choice goes through its
        // setter, yet both must read the same numbers alike. 0 and 4 probe either side of the
        // valid range 1 to 3.
        pOeffnung->m_FuellholzWahl = Int(fall.nWahl);
        pOeffnung->SetSeitenholzWahl(fall.nWahl);
        EXPECT_EQ(pOeffnung->MitFuellholzLinks(nullptr), fall.bLinks) << fall.nWahl;
        EXPECT_EQ(pOeffnung->MitFuellholzRechts(nullptr), fall.bRechts) << fall.nWahl;
        EXPECT_EQ(pOeffnung->MitSeitenholzLinks(), fall.bLinks) << fall.nWahl;
        EXPECT_EQ(pOeffnung->MitSeitenholzRechts(), fall.bRechts) << fall.nWahl;
    }

    // A side stud's size replaces the division's only where it was entered.
    pOeffnung->m_SeitenholzBreiteLinks = Double(0.2);
    // The helper comes first and the status is then raised to kEntered by hand. The sizes passed
    // in are both input and output: the width 0.2 is not an entry, so 0.1 stays, while the entered
    // thickness 0.3 replaces 0.12.
    SetzeGesetzt(pOeffnung->m_SeitenholzStaerkeLinks, 0.3);
    pOeffnung->m_SeitenholzStaerkeLinks.m_Status = CBasisWert::kEntered;
    double dBreite = 0.1;
    double dStaerke = 0.12;
    pOeffnung->GetSeitenholzMasseLinks(dBreite, dStaerke);
    EXPECT_EQ(dBreite, 0.1) << "set by the program, not entered";
    EXPECT_EQ(dStaerke, 0.3);

    // The own-plane flag: only its own plane, whatever the geometry.
    SetzeLoch(*pOeffnung, CPunkt(1, 0.2, 0), 1.0, 0.5);
    // Same extent as the opening's own plane but another object. With the flag off the geometry
    // decides, so this plane counts and the one from 6 to 8 does not; with the flag on identity
    // decides, and the equal extent no longer helps.
    const CRefPointer<CTraegerFlaeche> pDaneben = TraegerRechteck(0, 4);
    EXPECT_TRUE(pOeffnung->LiegtInFlaeche(pDaneben)) << "the outline meets the other plane's area";
    EXPECT_FALSE(pOeffnung->LiegtInFlaeche(TraegerRechteck(6, 8)));
    pOeffnung->SetEigeneFlaeche(TRUE);
    EXPECT_FALSE(pOeffnung->LiegtInFlaeche(pDaneben));
    EXPECT_TRUE(pOeffnung->LiegtInFlaeche(pEbene));
    EXPECT_FALSE(pOeffnung->LiegtInFlaeche(nullptr));
}

namespace
{
// An opening as the golden record holds it: no plane, body or macro, every value set.
CRefPointer<CAuswechslung> GoldeneAuswechslung()
{
    // The sizes differ from one another, so two fields swapped in writing or reading would show up
    // in the record or in the values read back.
    CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung(nullptr, FALSE));
    pOeffnung->SetBezeichnung("Dachfenster Sued");
    pOeffnung->GetStoerung()->SetMasse(CPunkt(1.0, 0.5, 0.3), 0.94, 1.18, 0, nullptr);
    pOeffnung->GetStoerung()->m_Winkel.SetRadians(0.25);
    pOeffnung->SetzeHolzmasse(0.08, 0.16, 0.1, 0.18, 0.06, 0.14, 0.07, 0.15);
    SetzeGesetzt(pOeffnung->m_AuswechslungsModus, 2);
    pOeffnung->m_FuellholzWahl = Int(2);
    SetzeGesetzt(pOeffnung->m_SeitenholzWahl, 3);
    SetzeGesetzt(pOeffnung->m_SeitenholzParameter, 1);
    SetzeGesetzt(pOeffnung->m_HolzZuordnung, 4);
    double d = 0.01;
    // d is raised before it is assigned, so the list runs from 0.02 to 0.11 in this order. The
    // last entry, the right side stud's thickness, is the 0.11 the golden test expects; reordering
    // the list changes the record.
    for (Double* pWert : {&pOeffnung->m_WechselAbstandOben, &pOeffnung->m_WechselAbstandUnten,
                          &pOeffnung->m_FuellholzAbstandLinks, &pOeffnung->m_FuellholzAbstandRechts,
                          &pOeffnung->m_SeitenAbstandLinks, &pOeffnung->m_SeitenAbstandRechts,
                          &pOeffnung->m_SeitenholzBreiteLinks, &pOeffnung->m_SeitenholzBreiteRechts,
                          &pOeffnung->m_SeitenholzStaerkeLinks, &pOeffnung->m_SeitenholzStaerkeRechts})
        *pWert = Double(d += 0.01);
    pOeffnung->SetEigeneFlaeche(TRUE);
    return pOeffnung;
}

// An older version's fields after the dialog target's part and the version word, as the table of
// versions gives them: no frame parts before 11, no label before 10, the obstruction inline in 1,
// no member assignment before 9, no oblique trimmers before 7, no macro before 6, no trimming mode
// before 5, no side-stud parameter and side positions before 4, no owner before 3. The body is the
// caller's; the lower trimmer and both fillers are patterns, the upper trimmer is none.
void SchreibeFassung(CArchive& ar, WORD wVersion, const std::function<void(CArchive&)>& koerper)
{
    // Stands for a position array without entries. The array still writes its own data, so it must
    // not be replaced by a null object.
    const auto leer = [&ar] { CRefObjectMemberArray<CFlaechenPosition>().Serialize(ar); };
    if (wVersion >= 11)
        for (int i = 0; i < 4; ++i)
            ar.WriteObject(nullptr);
    if (wVersion >= 10)
        ar << CString("Alt");
    // From version 2 the obstruction writes itself through its own Serialize; version 1 uses the
    // embedded form. The size 0.8 by 1.2 is the same in both, so one expectation for the width
    // covers all versions.
    CStoerung stoerung;
    stoerung.SetMasse(CPunkt(0.5, 0.25, 0.0), 0.8, 1.2, 0, nullptr);
    if (wVersion >= 2)
        stoerung.Serialize(ar);
    else
        stoerung.SerializeEingebettet(ar);
    // These four arrays belong to every version. The fifth, for the oblique trimmers, came later
    // and therefore stands apart, behind the member assignment.
    for (int i = 0; i < 4; ++i)
        leer();
    if (wVersion >= 9)
        ar << Int(3);
    if (wVersion >= 7)
        leer();
    if (wVersion >= 6)
        ar.WriteObject(nullptr);
    if (wVersion >= 5)
        ar << Int(1);
    if (wVersion >= 4)
    {
        ar << Int(1);
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
    }
    if (wVersion >= 3)
        ar.WriteObject(nullptr);
    // Written by every version. The second number is the side-stud choice, which the test reads
    // back as 3 whatever the version.
    ar << Int(2) << Int(3);
    // Ten different values from 0.01 to 0.1. The tenth is the right side stud's thickness, hence
    // the expected 0.1 here against 0.11 in the golden opening.
    for (int i = 1; i <= 10; ++i)
        ar << Double(0.01 * i);
    // The body sits in the middle of the record, so it is left to a callback: callers can put in
    // no body, a plain one or an object of the wrong class without repeating the layout around it.
    koerper(ar);
    ar.WriteObject(nullptr);
    ar << LONG{0};
    // The same filler is written twice. CArchive stores an object once and afterwards only a
    // reference to it, so left and right come back as one shared object, which the test checks by
    // comparing the pointers.
    const CRefPointer<CWechsel> pWechsel(new CWechsel(CBreite(2, 0.08), CStaerke(2, 0.16), 1, FALSE));
    const CRefPointer<CFuellHolz> pFuellholz(new CFuellHolz(CBreite(2, 0.06), CStaerke(2, 0.14), 2, FALSE));
    ar.WriteObject(pWechsel);
    ar.WriteObject(nullptr);
    ar.WriteObject(pFuellholz);
    ar.WriteObject(pFuellholz);
}

void OhneKoerper(CArchive& ar)
{
    ar.WriteObject(nullptr);
}

// Typed values in the form of current project files, whatever an earlier test read.
class AuswechslungsArchiv : public ::testing::Test
{
protected:
    // Held as a member, so it exists before the test body starts and covers the writing as well as
    // the reading of a record.
    const CAktuelleProjektVersion m_Version;
};
} // namespace

TEST_F(AuswechslungsArchiv, AnOpeningIsStoredAsItsGoldenRecordAndOlderVersionsByTheirTable)
{
    const CRefPointer<CAuswechslung> pGelesen = WieGolden(*GoldeneAuswechslung(), "Auswechslung-v11.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetBezeichnung(), CString("Dachfenster Sued"));
    EXPECT_DOUBLE_EQ(pGelesen->GetStoerung()->GetHoehe(), 1.18);
    EXPECT_DOUBLE_EQ(pGelesen->GetWechselOben()->GetStaerkeMass(), 0.18);
    EXPECT_DOUBLE_EQ(pGelesen->m_SeitenholzStaerkeRechts.m_Value, 0.11);
    EXPECT_EQ(pGelesen->m_HolzZuordnung.m_Value, 4);
    EXPECT_TRUE(pGelesen->IstEigeneFlaeche());

    // The versions lie on different sides of the points where fields appear: 10 has label,
    // assignment and mode, 7 only the mode, 4 none of them, and 1 also has the embedded
    // obstruction. A missing label must read as empty, a missing mode or assignment as unset.
    struct Fall
    {
        WORD wVersion;
        const char* pszBezeichnung;
        bool bModus;
        bool bZuordnung;
    };
    for (const Fall& fall : {Fall{10, "Alt", true, true}, Fall{7, "", true, false}, Fall{4, "", false, false},
                             Fall{1, "", false, false}})
    {
        const Bytes alt = AlteFassung<CAuswechslung, CDialogTarget>(
            fall.wVersion, [&](CArchive& ar) { SchreibeFassung(ar, fall.wVersion, OhneKoerper); });
        const CRefPointer<CAuswechslung> pAlt = Load<CAuswechslung>(alt);
        ASSERT_NE(pAlt, nullptr) << fall.wVersion;
        EXPECT_EQ(pAlt->GetBezeichnung(), CString(fall.pszBezeichnung)) << fall.wVersion;
        EXPECT_DOUBLE_EQ(pAlt->GetStoerung()->GetBreite(), 0.8) << fall.wVersion;
        EXPECT_EQ(pAlt->GetStoerung()->GetHoehenModus(), 0) << fall.wVersion;
        EXPECT_EQ(pAlt->m_AuswechslungsModus.IsUnset(), !fall.bModus) << fall.wVersion;
        EXPECT_EQ(pAlt->m_HolzZuordnung.IsUnset(), !fall.bZuordnung) << fall.wVersion;
        EXPECT_EQ(pAlt->m_SeitenholzWahl.m_Value, 3) << fall.wVersion;
        EXPECT_DOUBLE_EQ(pAlt->m_SeitenholzStaerkeRechts.m_Value, 0.1) << fall.wVersion;
        EXPECT_DOUBLE_EQ(pAlt->GetWechselUnten()->GetBreiteMass(), 0.08) << fall.wVersion;
        EXPECT_EQ(pAlt->GetFuellholzLinks(), pAlt->GetFuellholzRechts()) << fall.wVersion;
        JederAbschnittScheitert<CAuswechslung>(alt);
    }

    // Up to version 7 the body was a plain multi-plane: its faces go into a body of the opening's
    // own that points back to it.
    const auto schlichterKoerper = [](CArchive& ar)
    {
        // One triangle goes in as a single face, so the converted body must count exactly one.
        const CRefPointer<CSimplePlaneMultiPlane> pKoerper(new CSimplePlaneMultiPlane);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(1, 1, 0)})
            punkte.Add(new CObjPunkt(p));
        pKoerper->AddFlaeche(punkte, TRUE);
        ar.WriteObject(pKoerper);
    };
    const CRefPointer<CAuswechslung> pSieben = Load<CAuswechslung>(AlteFassung<CAuswechslung, CDialogTarget>(
        7, [&](CArchive& ar) { SchreibeFassung(ar, 7, schlichterKoerper); }));
    ASSERT_NE(pSieben, nullptr);
    ASSERT_NE(pSieben->GetKoerper(), nullptr);
    EXPECT_EQ(pSieben->GetKoerper()->GetAuswechslung(), pSieben);
    EXPECT_EQ(pSieben->GetKoerper()->GetAnzahlFlaechen(), 1);

    // 0 lies below the first version, 12 and 13 above the newest, 11. The fields are written in
    // the layout of version 11 each time, so the version word alone must cause the refusal.
    for (WORD wVersion : {0, 12, 13})
        EXPECT_EQ(Ursache<CAuswechslung>(AlteFassung<CAuswechslung, CDialogTarget>(
                      wVersion, [&](CArchive& ar) { SchreibeFassung(ar, 11, OhneKoerper); })),
                  CArchiveException::badSchema)
            << wVersion;
    // A body slot holding an obstruction.
    const Bytes fremd = AlteFassung<CAuswechslung, CDialogTarget>(
        11,
        [&](CArchive& ar) {
            SchreibeFassung(ar, 11,
                            [](CArchive& a) { a.WriteObject(CRefPointer<CStoerung>(new CStoerung)); });
        });
    // Only some archive error is demanded, not a particular cause: what matters is that an object
    // of a foreign class never ends up as the body.
    EXPECT_NE(Ursache<CAuswechslung>(fremd), CArchiveException::none);
}

TEST_F(AuswechslungsArchiv, AnObstructionIsStoredAsItsGoldenRecordAndVersionOneWithoutTheAngle)
{
    CStoerung stoerung;
    stoerung.SetMasse(CPunkt(1.5, 0.25, 2.75), 0.94, 1.18, 0, nullptr);
    stoerung.m_Winkel.SetRadians(kPi / 6.0);
    const CRefPointer<CStoerung> pGelesen = WieGolden(stoerung, "Stoerung-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->m_Winkel.m_Value, kPi / 6.0);
    EXPECT_DOUBLE_EQ(pGelesen->GetBezugspunkt().z, 2.75);
    EXPECT_EQ(pGelesen->GetHoehenModus(), 0);

    // The part common to all versions, without the angle. The fourth number is the width, read
    // back as 0.5.
    const auto werte = [](CArchive& ar)
    {
        ar << Double(1.0) << Double(2.0) << Double(3.0) << Double(0.5) << Double(0.6);
        ar.WriteObject(nullptr);
        ar << LONG{1};
    };
    for (const WORD wVersion : {1, 3})
    {
        const Bytes alt = AlteFassung<CStoerung, CDialogTarget>(wVersion,
                                                                [&](CArchive& ar)
                                                                {
                                                                    // The angle precedes the other values from version 2
                                                                    // on. Version 1 lacks it and must read as 0; writing
                                                                    // it there would shift every later field.
                                                                    if (wVersion > 1)
                                                                        ar << Winkel(0.5);
                                                                    werte(ar);
                                                                });
        const CRefPointer<CStoerung> pAlt = Load<CStoerung>(alt);
        ASSERT_NE(pAlt, nullptr) << wVersion;
        EXPECT_DOUBLE_EQ(pAlt->m_Winkel.m_Value, wVersion > 1 ? 0.5 : 0.0) << wVersion;
        EXPECT_DOUBLE_EQ(pAlt->GetBreite(), 0.5) << wVersion;
        JederAbschnittScheitert<CStoerung>(alt);
    }
    // Here no angle is written although the version is above 1. That does not matter, since
    // version 4 has to be refused by its number before the fields count.
    EXPECT_EQ(Ursache<CStoerung>(AlteFassung<CStoerung, CDialogTarget>(4, werte)),
              CArchiveException::badSchema);
}

namespace
{
// The notes the computation keeps for the user, as lines under their texts.
class FHinweise : public CGesamtBerechnungsDienste
{
public:
    // The service method is const, so the list it appends to has to be mutable. The text is copied
    // into a std::string and does not depend on the caller's CString.
    void VermerkeLaufHinweis(UINT nTextId, const CString& zeile) const override
    {
        m_Hinweise.push_back({nTextId, std::string(zeile.GetString())});
    }
    mutable std::vector<std::pair<UINT, std::string>> m_Hinweise;
};

class AuswechslungsPruefungTest : public ProjektSpeicherTest
{
protected:
    // The local reference ends with the return, so the raw pointer stays valid only because TRUE
    // enters the opening in the data base; the other tests here pass FALSE and hold a CRefPointer
    // themselves.
    CAuswechslung* Oeffnung(CTraegerFlaeche* pFlaeche, double dHoehe)
    {
        CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung(pFlaeche, TRUE));
        pOeffnung->GetStoerung()->SetMasse(CPunkt(), 0.5, dHoehe, 1, pFlaeche);
        return pOeffnung;
    }

    // Must be declared before the installation below. Members are built in this order and
    // destroyed in reverse, so the service outlives the time it is installed.
    FHinweise m_Hinweise;
    CScopedInstall<CGesamtBerechnungsDienste> m_Installiert{&m_Hinweise};
};
} // namespace

TEST_F(AuswechslungsPruefungTest, OpeningsWithoutAHoleGoAndThoseWithAPlaneAreNamedByIt)
{
    const CRefPointer<CTraegerFlaeche> pEbene = TraegerRechteck(0, 4);
    // CPtr becomes null when its object is deleted, which is how the test sees what the sweep
    // removed. The two heights, 0.00002 and 0.0002, lie either side of the limit below which an
    // opening counts as having no hole; the width is 0.5 for both.
    const CPtr<CAuswechslung> pZuNiedrig(Oeffnung(pEbene, 0.00002));
    const CPtr<CAuswechslung> pBleibt(Oeffnung(pEbene, 0.0002));
    const CPtr<CAuswechslung> pOhneEbene(Oeffnung(nullptr, 0.0));
    // The result is the number of openings removed: the one too low and the one with no plane and
    // height 0.
    EXPECT_EQ(PruefeAuswechslungen(), 2);
    EXPECT_EQ(pZuNiedrig, nullptr);
    EXPECT_EQ(pOhneEbene, nullptr);
    ASSERT_NE(pBleibt, nullptr);
    EXPECT_TRUE(pBleibt->IsInDataBase());
    ASSERT_EQ(m_Hinweise.m_Hinweise.size(), 1u) << "the one without a plane goes silently";
    EXPECT_EQ(m_Hinweise.m_Hinweise[0].first, static_cast<UINT>(IDS_AUSWECHSLUNG_UNGUELTIG));
    EXPECT_EQ(m_Hinweise.m_Hinweise[0].second,
              std::string((pEbene->GetKurzText() + " - " + pEbene->GetBeschreibung()).GetString()));
    // The sweep leaves this opening stored, so the test takes it out again itself.
    pBleibt->RemoveFromDataBase();
}

TEST_F(AuswechslungsArchiv, TakingTheFirstSizesForTheSecondNeedsEveryPattern)
{
    // The sizes are given as width and thickness for the lower and upper trimmer, then the left
    // and right filler. Lower and left are the first ones: the upper width goes from 0.1 to 0.08,
    // the right filler's thickness from 0.15 to 0.14, and the clearances follow the same way.
    const CRefPointer<CAuswechslung> pOeffnung(new CAuswechslung(nullptr, FALSE));
    pOeffnung->SetzeHolzmasse(0.08, 0.16, 0.1, 0.18, 0.06, 0.14, 0.07, 0.15);
    pOeffnung->m_WechselAbstandUnten = Double(0.03);
    pOeffnung->m_FuellholzAbstandLinks = Double(0.05);
    pOeffnung->UebernehmeErsteFuerZweite();
    EXPECT_DOUBLE_EQ(pOeffnung->GetWechselOben()->GetBreiteMass(), 0.08);
    EXPECT_DOUBLE_EQ(pOeffnung->GetFuellholzRechts()->GetStaerkeMass(), 0.14);
    EXPECT_DOUBLE_EQ(pOeffnung->m_WechselAbstandOben.m_Value, 0.03);
    EXPECT_DOUBLE_EQ(pOeffnung->m_FuellholzAbstandRechts.m_Value, 0.05);

    // An opening read without its upper trimmer's pattern.
    const Bytes ohne = AlteFassung<CAuswechslung, CDialogTarget>(11, [](CArchive& ar)
                                                                 { SchreibeFassung(ar, 11, OhneKoerper); });
    // Shows first that a record with an empty trimmer slot loads without an error, so the
    // exception expected below can only come from taking over the sizes.
    ASSERT_EQ(Ursache<CAuswechslung>(ohne), CArchiveException::none);
    const CRefPointer<CAuswechslung> pOhne = Load<CAuswechslung>(ohne);
    ASSERT_NE(pOhne, nullptr);
    ASSERT_EQ(pOhne->GetWechselOben(), nullptr);
    // The record holds ten different clearances and sizes, so a clearance copied before the
    // exception would change this value. The patterns therefore have to be checked before anything
    // is written to the upper side.
    const double dVorher = pOhne->m_WechselAbstandOben.m_Value;
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhne->UebernehmeErsteFuerZweite(); }));
    EXPECT_EQ(pOhne->m_WechselAbstandOben.m_Value, dVorher) << "nothing changes on the upper side";
}
} // namespace auswechslung_test
