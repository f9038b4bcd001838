// The edge member patterns and the edge position: the member frames they make of an edge, the
// kinds an edge position answers by its edge, and their stored forms.
#include "model/positions/KantenPosition.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/positions/HolzBlattBearbeitung.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPfette.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// A collar-tie division that can be stored, as the collar-tie divisions will store theirs.
class FGespeicherteZange : public CZangenTeilung
{
    // MFC writes an object's runtime class into the archive and creates the object from it on
    // reading. The DECLARE_SERIAL and IMPLEMENT_SERIAL pair supplies what that needs, so a stored
    // position can bring this division back without the reader naming its type.
    DECLARE_SERIAL(FGespeicherteZange)
};
DECLARE_RUNTIME_CLASS_OF(FGespeicherteZange)
IMPLEMENT_SERIAL(FGespeicherteZange, CZangenTeilung, 1)

namespace kanten_position_test
{
namespace
{
using namespace archiv_fassung;

class KantenPosition : public ProjektSpeicherTest
{
protected:
    // Held as a member so that it stands for the whole test, over storing as well as loading.
    CAktuelleProjektVersion m_Version;
};

::testing::AssertionResult Gleich(const CPunkt& ist, const CPunkt& soll)
{
    // Measures the length of the difference, so the tolerance covers the three coordinates
    // together. The result carries both points, and a failed expectation prints them.
    if ((ist - soll).Betrag() < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << ist.x << ", " << ist.y << ", " << ist.z << ") instead of ("
                                         << soll.x << ", " << soll.y << ", " << soll.z << ")";
}

// The first edge of the plane: from its first corner along its first axis.
CTraegerKante* ErsteKante(const CTraegerFlaeche& flaeche)
{
    // The plane must have at least one edge and must outlive the returned plain pointer; the tests
    // hold the plane in a reference pointer for that. For the rectangle 0 to 4 by 0 to 2 this is
    // the edge from (0, 0, 0) to (4, 0, 0).
    return flaeche.GetTraegerKanten().front();
}

// Callers pass the result straight into a position, which then keeps the pattern alive through its
// own reference. With the default width of 0 the member's outer face lies at the distance itself.
CRefPointer<C1KantenHolz> EinKantenHolz(double dAbstand, double dBreite = 0.0)
{
    CRefPointer<C1KantenHolz> pMuster(new C1KantenHolz);
    pMuster->m_Abstand = Double(dAbstand);
    pMuster->SetBreite(dBreite);
    return pMuster;
}

// Fixes the kind as purlin, so that what the position answers beyond it comes from the edge.
class FPfette : public CKantenPfette
{
public:
    UINT GetNameID() const override { return IDS_KIND_PURLIN; }
};
} // namespace

TEST_F(KantenPosition, OneEdgeFrameRunsAlongTheEdgeAtItsDistanceIntoThePlane)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    CTraegerKante* pKante = ErsteKante(*pFlaeche);
    struct Fall
    {
        double dAbstand;
        CPunkt bezug;
    } const faelle[] = {{0.0, CPunkt(0, 0, 0)}, {0.5, CPunkt(0, 0.5, 0)}};
    // The distance moves the origin alone: 0.5 shifts it to (0, 0.5, 0), while the three axes stay
    // the same in both cases.
    for (const Fall& fall : faelle)
    {
        CRefPointer<CKantenPosition> pPosition(
            new CKantenPosition(EinKantenHolz(fall.dAbstand), pKante, FALSE, pFlaeche));
        ASSERT_TRUE(pPosition->BerechneRahmen());
        const auto& rahmen = pPosition->GetRahmen();
        EXPECT_TRUE(Gleich(rahmen[0], CPunkt(1, 0, 0)));
        EXPECT_TRUE(Gleich(rahmen[1], CPunkt(0, 1, 0)));
        EXPECT_TRUE(Gleich(rahmen[2], CPunkt(0, 0, 1)));
        EXPECT_TRUE(Gleich(rahmen[3], fall.bezug)) << "distance " << fall.dAbstand;
    }

    // The connection point: the member's outer face (distance less width) on the plane.
    CRefPointer<CKantenPosition> pPosition(
        new CKantenPosition(EinKantenHolz(0.5, 0.1), pKante, FALSE, pFlaeche));
    // The connection point belongs to the placed member, so the frame is computed before it is
    // asked for.
    ASSERT_TRUE(pPosition->BerechneRahmen());
    CPunkt anschluss;
    ASSERT_TRUE(
        static_cast<const C1KantenHolz*>(pPosition->GetMuster())->GetAnschlussPunkt(anschluss, *pPosition));
    // The distance 0.5 less the width 0.1 leaves 0.4 along the axis that runs from the edge into
    // the plane.
    EXPECT_TRUE(Gleich(anschluss, CPunkt(0, 0.4, 0)));

    // On a plane that is not the edge's first area the edge is turned round first.
    const CRefPointer<CTraegerFlaeche> pAndere = TraegerRechteck(0, 4, -2, 0);
    CRefPointer<CKantenPosition> pUmgekehrt(new CKantenPosition(EinKantenHolz(0.0), pKante, FALSE, pAndere));
    ASSERT_TRUE(pUmgekehrt->BerechneRahmen());
    // Turned round, the edge starts at (4, 0, 0) and runs towards negative x. The second axis then
    // points to negative y, into the other rectangle, and the cross product of the two is still
    // (0, 0, 1), so the member keeps its upper side up.
    EXPECT_TRUE(Gleich(pUmgekehrt->GetRahmen()[0], CPunkt(-1, 0, 0)));
    EXPECT_TRUE(Gleich(pUmgekehrt->GetRahmen()[1], CPunkt(0, -1, 0)));
    EXPECT_TRUE(Gleich(pUmgekehrt->GetRahmen()[3], CPunkt(4, 0, 0)));
}

TEST_F(KantenPosition, TwoPlaneFrameStandsUprightOverTheEdge)
{
    // The root of one half makes the 45-degree directions unit vectors, as a frame needs them.
    const double s = std::sqrt(0.5);
    struct Fall
    {
        const char* pszName;
        CPunkt u;
        // Square to u and in the upright plane through the edge: for the sloping edge the product
        // of (s, 0, s) and (-s, 0, s) is -0.5 + 0.5 = 0.
        CPunkt z;
    } const faelle[] = {{"level edge", CPunkt(1, 0, 0), CPunkt(0, 0, 1)},
                        {"sloping edge", CPunkt(s, 0, s), CPunkt(-s, 0, s)}};
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 2, 0, 1, CPunkt(0, 0, 0), fall.u);
        CRefPointer<CKantenPosition> pPosition(new CKantenPosition(
            CRefPointer<C2KantenHolz>(new C2KantenHolz), ErsteKante(*pFlaeche), FALSE, pFlaeche));
        ASSERT_TRUE(pPosition->BerechneRahmen());
        const auto& rahmen = pPosition->GetRahmen();
        EXPECT_TRUE(Gleich(rahmen[0], fall.u)) << fall.pszName;
        EXPECT_TRUE(Gleich(rahmen[2], fall.z)) << fall.pszName;
        // The axis across completes a right-handed frame. It is (0, 1, 0) in both cases, so the
        // section stays level across even when the edge slopes.
        EXPECT_TRUE(Gleich(rahmen[1], fall.z.Kreuzprodukt(fall.u))) << fall.pszName;
        EXPECT_TRUE(Gleich(rahmen[3], CPunkt(0, 0, 0))) << fall.pszName;
    }
}

TEST_F(KantenPosition, KindIsRefinedByTheEdge)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    CTraegerKante* pKante = ErsteKante(*pFlaeche);
    struct Fall
    {
        const char* pszName;
        // The table holds plain pointers to new patterns; the position built from each entry in
        // the loop takes the reference that keeps its pattern alive.
        CHolzMuster* pMuster;
        int nKantenArt;
        UINT nArt;
    } const faelle[] = {
        {"purlin on a shared edge", new FPfette, CTraegerKante::kNachbar, 3094},
        {"purlin on a free edge", new FPfette, CTraegerKante::kFrei, 3095},
        {"no pattern", nullptr, CTraegerKante::kUnbestimmt, 1209},
    };
    for (const Fall& fall : faelle)
    {
        // One edge serves every case and is given its kind anew before the position is asked. The
        // two purlin cases differ in this alone, so the two numbers they answer show the influence
        // of the edge; without a pattern there is still an answer.
        pKante->SetArt(fall.nKantenArt);
        CRefPointer<CKantenPosition> pPosition(new CKantenPosition(fall.pMuster, pKante, FALSE, pFlaeche));
        EXPECT_EQ(pPosition->GetHolzArtId(), fall.nArt) << fall.pszName;
    }

    // Without a stored plane the position answers the edge's first area.
    CRefPointer<CKantenPosition> pOhneFlaeche(new CKantenPosition);
    // Putting the position on an edge also stores the edge's two ends, which is why GetPunkte
    // succeeds below on a position built without arguments.
    pOhneFlaeche->SetKante(pKante);
    EXPECT_EQ(pOhneFlaeche->GetTraegerFlaeche(), pFlaeche);
    CPunkt anfang, ende;
    ASSERT_TRUE(pOhneFlaeche->GetPunkte(anfang, ende));
    EXPECT_TRUE(Gleich(anfang, CPunkt(0, 0, 0)));
    EXPECT_TRUE(Gleich(ende, CPunkt(4, 0, 0)));
}

TEST_F(KantenPosition, NeighbourEdgesRunRoundTheBoundary)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    // The list runs in boundary order, so the neighbours of an edge are the entries before and
    // after it, taken round the end: index 0 has the last entry before it and index 1 after it.
    const std::vector<CTraegerKante*> kanten = pFlaeche->GetTraegerKanten();
    CRefPointer<CKantenPosition> pPosition(new CKantenPosition(nullptr, kanten.front(), FALSE, pFlaeche));
    CTraegerKante* pVorher = nullptr;
    CTraegerKante* pNachher = nullptr;
    ASSERT_TRUE(pPosition->GetNachbarKanten(pVorher, pNachher));
    EXPECT_EQ(pVorher, kanten.back()) << "the first edge follows the last";
    EXPECT_EQ(pNachher, kanten[1]);
}

// An edge that two curves share turns whenever one of them reads it. Put on the edge it holds
// again, as opening a project does, a position keeps the order of its ends; an edge that moved, or
// another edge, gives its ends in its running direction.
TEST_F(KantenPosition, PutOnItsOwnEdgeAgainAPositionKeepsItsEndsWhicheverWayTheEdgeRunsNow)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    const std::vector<CTraegerKante*> kanten = pFlaeche->GetTraegerKanten();
    CTraegerKante* pKante = kanten.front();
    CRefPointer<CKantenPosition> pPosition(new CKantenPosition(nullptr, pKante, FALSE, pFlaeche));
    // The ends are copied as values. The edge is turned and moved below, and pointers to its
    // points would follow those changes instead of keeping the first state.
    const CPunkt a = *pKante->GetAnfangsPunkt();
    const CPunkt b = *pKante->GetEndPunkt();
    CPunkt anfang, ende;

    pKante->Umdrehen();
    ASSERT_TRUE(Gleich(*pKante->GetAnfangsPunkt(), b)) << "the edge runs the other way";
    // The edge now runs from b to a, but its two ends are the ones the position already holds, so
    // the position keeps a as its start and b as its end.
    pPosition->SetKante(pKante);
    ASSERT_TRUE(pPosition->GetPunkte(anfang, ende));
    EXPECT_TRUE(Gleich(anfang, a));
    EXPECT_TRUE(Gleich(ende, b));

    // After the turn the start is the corner at x 4, which moves to 5. The ends no longer match
    // the stored ones, so the position takes them from the edge as it runs now: first the moved
    // corner, then a.
    pKante->GetAnfangsPunkt()->x += 1.0;
    pPosition->SetKante(pKante);
    ASSERT_TRUE(pPosition->GetPunkte(anfang, ende));
    EXPECT_TRUE(Gleich(anfang, *pKante->GetAnfangsPunkt())) << "the moved edge's ends, in its direction";
    EXPECT_TRUE(Gleich(ende, a));

    // With a different edge there is no earlier order to keep, so the ends come in the edge's own
    // direction.
    pPosition->SetKante(kanten[1]);
    ASSERT_TRUE(pPosition->GetPunkte(anfang, ende));
    EXPECT_TRUE(Gleich(anfang, *kanten[1]->GetAnfangsPunkt())) << "another edge";
    EXPECT_TRUE(Gleich(ende, *kanten[1]->GetEndPunkt()));
}

TEST_F(KantenPosition, StoredFormReadsItsFiveVersionsAndRefusesOthers)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    CRefPointer<CKantenPosition> pPosition(
        new CKantenPosition(EinKantenHolz(0.25), ErsteKante(*pFlaeche), FALSE, pFlaeche));
    // A division is added so that the record also covers an object whose class has to be found
    // again by the archive.
    pPosition->AddZangenTeilung(CRefPointer<FGespeicherteZange>(new FGespeicherteZange));
    const archiv_test::Bytes record = archiv_test::Store(pPosition);
    const CRefPointer<CKantenPosition> pGelesen = archiv_test::Load<CKantenPosition>(record);
    ASSERT_NE(pGelesen, nullptr);
    // The edge and the plane are objects inside the record, so the read position has them without
    // the project around it.
    EXPECT_NE(pGelesen->GetTraegerKante(), nullptr);
    EXPECT_NE(pGelesen->GetTraegerFlaeche(), nullptr);
    EXPECT_EQ(pGelesen->GetZangenTeilungen().GetSize(), 1);
    CPunkt anfang, ende;
    ASSERT_TRUE(pGelesen->GetPunkte(anfang, ende));
    EXPECT_TRUE(Gleich(ende, CPunkt(4, 0, 0)));
    auto* pMuster = dynamic_cast<C1KantenHolz*>(pGelesen->GetMuster());
    ASSERT_NE(pMuster, nullptr);
    // The pattern comes back as its own class with its distance, which shows that the position
    // stores the whole pattern and not just its kind.
    EXPECT_DOUBLE_EQ(pMuster->GetAbstand(), 0.25);
    JederAbschnittScheitert<CKantenPosition>(record);

    // Version 2: the collar-tie divisions as a plain pointer array; no points, no stored integer.
    const auto zeigerFeld = [](CArchive& ar)
    {
        // A CObArray holds plain pointers and owns nothing, so the division is kept in a reference
        // pointer until Serialize has written it.
        CObArray feld;
        CRefPointer<FGespeicherteZange> pZange(new FGespeicherteZange);
        feld.Add(pZange);
        feld.Serialize(ar);
    };
    // The body follows the order of version 2: first the divisions, then the edge and the plane,
    // both written here as null objects.
    const archiv_test::Bytes v2 = AlteFassung<CKantenPosition, CBasePosition>(2,
                                                                              [&](CArchive& ar)
                                                                              {
                                                                                  zeigerFeld(ar);
                                                                                  ar.WriteObject(nullptr);
                                                                                  ar.WriteObject(nullptr);
                                                                              });
    const CRefPointer<CKantenPosition> pV2 = archiv_test::Load<CKantenPosition>(v2);
    ASSERT_NE(pV2, nullptr);
    EXPECT_EQ(pV2->GetZangenTeilungen().GetSize(), 1);
    // With neither stored points nor an edge to take them from, the position has no ends to give
    // and has to say so.
    EXPECT_FALSE(pV2->GetPunkte(anfang, ende));
    JederAbschnittScheitert<CKantenPosition>(v2);

    // Version 1 knows no divisions either, so its body is just the edge and the plane.
    const archiv_test::Bytes v1 = AlteFassung<CKantenPosition, CBasePosition>(1,
                                                                              [](CArchive& ar)
                                                                              {
                                                                                  ar.WriteObject(nullptr);
                                                                                  ar.WriteObject(nullptr);
                                                                              });
    // A cause of none means that the record was read through without an exception.
    EXPECT_EQ(Ursache<CKantenPosition>(v1), CArchiveException::none);
    // The valid versions are 1 to 5, so 0 and 6 are the nearest numbers outside. The refusal must
    // name the schema, not the content that follows it.
    for (const WORD wVersion : {WORD(0), WORD(6)})
        EXPECT_EQ(Ursache<CKantenPosition>(AlteFassung<CKantenPosition, CBasePosition>(wVersion, zeigerFeld)),
                  CArchiveException::badSchema)
            << wVersion;
}

// Both stored forms of the collar-tie divisions refuse a division of another kind in their place.
TEST_F(KantenPosition, StoredCollarTieDivisionsRefuseAnotherDivision)
{
    // Held outside the writers, which capture it by reference, so the same beam division is alive
    // in both cases. It is a division that can be stored, but not one of the kind expected here.
    const CRefPointer<CBalkenTeilung> pBalken(new CBalkenTeilung);
    // A record of the version whose divisions the writer gives, without edge and plane.
    const auto mitTeilungen = [](WORD wVersion, const std::function<void(CArchive&)>& schreibeTeilungen)
    {
        return AlteFassung<CKantenPosition, CBasePosition>(wVersion,
                                                           [&](CArchive& ar)
                                                           {
                                                               schreibeTeilungen(ar);
                                                               ar.WriteObject(nullptr);
                                                               ar.WriteObject(nullptr);
                                                           });
    };
    const struct
    {
        const char* szForm;
        WORD wVersion;
        // The two writers are lambdas of different types, and std::function lets them share one
        // field of the table.
        std::function<void(CArchive&)> schreibeTeilungen;
    } faelle[] = {
        {"the owning array", 5,
         [&](CArchive& ar)
         {
             // In version 5 the two points and the stored integer come before the divisions; the
             // points are written as null objects and the integer as 0. Without them the reader
             // would take the array's header for other fields and fail for the wrong reason.
             ar.WriteObject(nullptr);
             ar.WriteObject(nullptr);
             ar << LONG(0);
             // The owning array's header: marker, version, count and base.
             ar << WORD(0xFFFF) << DWORD(1) << WORD(1) << LONG(0);
             // One object has to follow, matching the count of 1 in the header. The array itself
             // is well formed, so the class of its element is what gets refused.
             ar.WriteObject(pBalken);
         }},
        {"the plain pointer array", 2,
         [&](CArchive& ar)
         {
             // The same division in the older form, a CObArray without an owner. The cause must
             // again be badClass, so the kind is checked whichever form the array was stored in.
             CObArray feld;
             feld.Add(pBalken);
             feld.Serialize(ar);
         }},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Ursache<CKantenPosition>(mitTeilungen(fall.wVersion, fall.schreibeTeilungen)),
                  CArchiveException::badClass)
            << fall.szForm;
}

TEST_F(KantenPosition, EdgePatternsStoreTheirLimitsDistanceAndTimberAbove)
{
    // The distance belongs to C1KantenHolz itself, while the two length limits come from the base
    // part of the record. Reading back both kinds shows that neither part displaces the other.
    CRefPointer<C1KantenHolz> pEin = EinKantenHolz(0.3);
    pEin->m_LaengeZuPfette1 = Double(1.0);
    pEin->m_Gesamtlaenge = Double(2.0);
    const archiv_test::Bytes record = archiv_test::Store(pEin);
    const CRefPointer<C1KantenHolz> pGelesen = archiv_test::Load<C1KantenHolz>(record);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetAbstand(), 0.3);
    EXPECT_DOUBLE_EQ(pGelesen->m_LaengeZuPfette1, 1.0);
    EXPECT_DOUBLE_EQ(pGelesen->m_Gesamtlaenge, 2.0);
    JederAbschnittScheitert<C1KantenHolz>(record);

    // The pattern between two planes stores its timber above instead of a distance, so it is taken
    // through its own record.
    CRefPointer<C2KantenHolz> pZwei(new C2KantenHolz);
    pZwei->m_Obholz = Double(0.05);
    const archiv_test::Bytes record2 = archiv_test::Store(pZwei);
    const CRefPointer<C2KantenHolz> pGelesen2 = archiv_test::Load<C2KantenHolz>(record2);
    ASSERT_NE(pGelesen2, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen2->m_Obholz, 0.05);
    JederAbschnittScheitert<C2KantenHolz>(record2);

    // Version 2 holds the same fields as version 1; version 3 is refused.
    const auto mitAbstand = [](CArchive& ar) { ar << Double(0.7); };
    const archiv_test::Bytes v2 = AlteFassung<C1KantenHolz, CKantenHolz>(2, mitAbstand);
    const CRefPointer<C1KantenHolz> pV2 = archiv_test::Load<C1KantenHolz>(v2);
    ASSERT_NE(pV2, nullptr);
    EXPECT_DOUBLE_EQ(pV2->GetAbstand(), 0.7);
    // The body is the same as that of the accepted version 2, so the version number alone brings
    // the refusal.
    EXPECT_EQ(Ursache<C1KantenHolz>(AlteFassung<C1KantenHolz, CKantenHolz>(3, mitAbstand)),
              CArchiveException::badSchema);
}

TEST_F(KantenPosition, SillPositionTakesACopyOfTheGivenPatternOrADefaultOne)
{
    const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4, 0, 2);
    CTraegerKante* pKante = ErsteKante(*pFlaeche);
    // The template differs from a default pattern in distance, length limit, end, width and start
    // head, so a field left out of the copy would show as a default value.
    CRefPointer<CKantenSchwelle> pVorlage(new CKantenSchwelle);
    pVorlage->m_Abstand = Double(0.2);
    pVorlage->m_LaengeZuPfette1 = Double(1.0);
    pVorlage->m_Ende = Double(3.0);
    pVorlage->SetBreite(0.12);
    pVorlage->m_pKopfMusterAnfang = new CKopfMuster(0.5, 0.0);

    struct Fall
    {
        const char* pszName;
        const CKantenSchwelle* pVorlage;
        double dAbstand;
        double dEnde;
        double dBreite;
    } const faelle[] = {{"copy", pVorlage, 0.2, 3.0, 0.12}, {"default", nullptr, 0.0, 0.0, 0.0}};
    // A null template stands for the default pattern, whose distance, end and width are 0.
    for (const Fall& fall : faelle)
    {
        CKantenPosition* pPosition = ErzeugeSchwellenPosition(pFlaeche, pKante, fall.pVorlage);
        ASSERT_NE(pPosition, nullptr) << fall.pszName;
        // The test holds no reference of its own to the new position; the position has to be
        // entered in the database when the call returns, and so has its pattern below.
        EXPECT_TRUE(pPosition->IsInDataBase()) << fall.pszName;
        EXPECT_EQ(pPosition->GetTraegerKante(), pKante) << fall.pszName;
        EXPECT_EQ(pPosition->GetTraegerFlaeche(), pFlaeche) << fall.pszName;
        auto* pMuster = dynamic_cast<CKantenSchwelle*>(pPosition->GetMuster());
        ASSERT_NE(pMuster, nullptr) << fall.pszName;
        // The position must not share the template, or a later change to one sill would also
        // change the pattern it was copied from.
        EXPECT_NE(pMuster, fall.pVorlage) << fall.pszName;
        EXPECT_TRUE(pMuster->IsInDataBase()) << fall.pszName;
        EXPECT_DOUBLE_EQ(pMuster->GetAbstand(), fall.dAbstand) << fall.pszName;
        EXPECT_DOUBLE_EQ(pMuster->m_Ende, fall.dEnde) << fall.pszName;
        EXPECT_DOUBLE_EQ(pMuster->GetBreitenWert(), fall.dBreite) << fall.pszName;
    }

    // The copy has a cross-section and head patterns of its own.
    const auto* pKopie = static_cast<const CKantenSchwelle*>(
        ErzeugeSchwellenPosition(pFlaeche, pKante, pVorlage)->GetMuster());
    // The status is copied along with the value, so a measure keeps its standing as fixed or
    // computed in the copy.
    EXPECT_EQ(pKopie->m_LaengeZuPfette1.m_Status, pVorlage->m_LaengeZuPfette1.m_Status);
    // Equal widths were checked above; here the cross-section objects must differ, because a
    // shared one would pass a change of width on to the template.
    EXPECT_NE(pKopie->GetDimension(), pVorlage->GetDimension());
    ASSERT_NE(pKopie->m_pKopfMusterAnfang, nullptr);
    // The same holds for the head pattern: another object, but with the template's angle of 0.5 in
    // its first element.
    EXPECT_NE(pKopie->m_pKopfMusterAnfang, pVorlage->m_pKopfMusterAnfang);
    EXPECT_DOUBLE_EQ(pKopie->m_pKopfMusterAnfang->GetElement(0).GetWinkel(), 0.5);
}

TEST_F(KantenPosition, SillPatternStoresItsEnd)
{
    CRefPointer<CKantenSchwelle> pSchwelle(new CKantenSchwelle);
    pSchwelle->m_Abstand = Double(0.1);
    pSchwelle->m_Ende = Double(2.5);
    // A kind text is chosen explicitly, so that reading it back cannot be confused with the
    // default that version 2 falls back to.
    pSchwelle->SetArtText(IDS_KIND_VERGE_NOG);
    const archiv_test::Bytes record = archiv_test::Store(pSchwelle);
    const CRefPointer<CKantenSchwelle> pGelesen = archiv_test::Load<CKantenSchwelle>(record);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetAbstand(), 0.1);
    EXPECT_DOUBLE_EQ(pGelesen->m_Ende, 2.5);
    EXPECT_EQ(pGelesen->GetBenutzerBezeichnungId(), IDS_KIND_VERGE_NOG);
    JederAbschnittScheitert<CKantenSchwelle>(record);

    // Version 1 had no end, version 2 no kind text; version 4 is refused.
    const CRefPointer<CKantenSchwelle> pV1 =
        archiv_test::Load<CKantenSchwelle>(AlteFassung<CKantenSchwelle, C1KantenHolz>(1, [](CArchive&) {}));
    ASSERT_NE(pV1, nullptr);
    // The missing end is checked by its status, not by its value: an end of 0 could also have been
    // given, whereas unset says that the record had none.
    EXPECT_EQ(pV1->m_Ende.m_Status, CBasisWert::kUnset);
    const CRefPointer<CKantenSchwelle> pV2 = archiv_test::Load<CKantenSchwelle>(
        AlteFassung<CKantenSchwelle, C1KantenHolz>(2, [](CArchive& ar) { ar << Double(1.0); }));
    ASSERT_NE(pV2, nullptr);
    EXPECT_DOUBLE_EQ(pV2->m_Ende, 1.0);
    // Without a stored kind text the pattern answers like a freshly built one, so the expectation
    // is taken from such a pattern.
    EXPECT_EQ(pV2->GetBenutzerBezeichnungId(), CHolzMuster().GetBenutzerBezeichnungId());
    // The body carries both the end and the number for the kind text, so it is not too short, and
    // the refusal rests on version 4 alone.
    EXPECT_EQ(Ursache<CKantenSchwelle>(AlteFassung<CKantenSchwelle, C1KantenHolz>(
                  4, [](CArchive& ar) { ar << Double(1.0) << LONG(0); })),
              CArchiveException::badSchema);
}

TEST_F(KantenPosition, ParallelPlateDialogEndsInTheSillSheetsEdit)
{
    struct FBearbeitung : CSchwellenBearbeitung
    {
        int Bearbeite(CKantenPosition& position, UINT nBefehl) override
        {
            m_aufrufe.emplace_back(&position, nBefehl);
            return 7;
        }
        std::vector<std::pair<CKantenPosition*, UINT>> m_aufrufe;
    } bearbeitung;
    // Declared after the object it installs, so at the end of the test the installation is undone
    // before that object is destroyed.
    const CScopedInstall<CSchwellenBearbeitung> installiert(&bearbeitung);
    struct FHolzBlatt : CHolzBlattBearbeitung
    {
        int SteigendePfetten(CBasePosition& position, UINT nBefehl) override
        {
            m_aufrufe.emplace_back(&position, nBefehl);
            return 5;
        }
        std::vector<std::pair<CBasePosition*, UINT>> m_aufrufe;
    } holzBlatt;
    const CScopedInstall<CHolzBlattBearbeitung> blattInstalliert(&holzBlatt);

    CRefPointer<CKantenPosition> pPosition(new CKantenPosition);
    // EndData passes the dialog's number on unchanged and gives back what the edit returns; the
    // window argument can be null here.
    EXPECT_EQ(pPosition->EndData(CKantenPosition::kParallelSchwelleNeu, nullptr), 7);
    EXPECT_EQ(pPosition->EndData(CKantenPosition::kParallelSchwelleAendern, nullptr), 7);
    EXPECT_EQ(pPosition->EndData(0, nullptr), 0) << "any other dialog's OK is taken";
    // This command answers 1 and leaves no entry with the sill edit, as the list compared below
    // shows.
    EXPECT_EQ(pPosition->SchwellenBefehl(33788), 1);
    // The list fixes the number of calls, their order and the position each one got, so the 0
    // passed to EndData must not appear in it.
    const std::vector<std::pair<CKantenPosition*, UINT>> erwartet = {
        {pPosition, CKantenPosition::kParallelSchwelleNeu},
        {pPosition, CKantenPosition::kParallelSchwelleAendern}};
    EXPECT_EQ(bearbeitung.m_aufrufe, erwartet);

    // The ascending purlins' three commands go on to the roof-timber sheet, also from a purlin's
    // edge position, whose own purlin commands leave them alone.
    pPosition->SetMuster(CRefPointer<CKantenPfette>(new CKantenPfette));
    // The position now carries an edge purlin, whose pattern has commands of its own. The answer 5
    // shows that these three numbers pass it by and reach the roof-timber sheet.
    for (const UINT nBefehl : {34011u, 34012u, 34013u})
        EXPECT_EQ(pPosition->EndData(nBefehl, nullptr), 5) << nBefehl;
    const std::vector<std::pair<CBasePosition*, UINT>> steigend = {
        {pPosition, 34011}, {pPosition, 34012}, {pPosition, 34013}};
    EXPECT_EQ(holzBlatt.m_aufrufe, steigend);
    // The count is still the two from the sill dialogs, so none of the three purlin commands went
    // to the sill edit as well.
    EXPECT_EQ(bearbeitung.m_aufrufe.size(), 2u);
}
} // namespace kanten_position_test
