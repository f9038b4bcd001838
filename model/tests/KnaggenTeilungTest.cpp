// The cleat division: its stored form and older version, its positions at the rafter positions
// with their index numbers, its planes that a zero height leaves unbuilt, its update without a
// rafter plane and the lookup of a purlin's division.
#include "model/computation/KnaggenTeilung.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TraegerTestHilfen.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/positions/Knagge.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/ComputationIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace knaggen_teilung_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// The fixture gives each test a fresh division on a flat rafter plane of 5 by 4. Tests that need a
// sloping plane derive from it and put another division into m_pTeilung.
class KnaggenTeilungTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        // The division is made only after the base fixture is set up, since the tests expect a new
        // one to be in the data base already.
        ProjektSpeicherTest::SetUp();
        m_pTeilung = new CKnaggenTeilung(m_pSparrenFlaeche);
    }
    // The cast is unchecked and relies on the pattern being a CKnagge, which
    // NewDivisionHasItsCleatPatternAndKind proves with a dynamic_cast. The reference is fetched
    // anew on each call because the pattern can be exchanged, as ZeigeDialog does; a kept
    // reference would then mean the former one.
    CKnagge& Knagge() const { return static_cast<CKnagge&>(*m_pTeilung->GetMuster()); }

    // Declared first, so it is constructed before the rafter plane and the division and destroyed
    // after both.
    CAktuelleProjektVersion m_Version;
    CRefPointer<CTraegerFlaeche> m_pSparrenFlaeche = TraegerRechteck(0.0, 5.0, 0.0, 4.0);
    CRefPointer<CKnaggenTeilung> m_pTeilung;
};

TEST_F(KnaggenTeilungTest, NewDivisionHasItsCleatPatternAndKind)
{
    EXPECT_TRUE(m_pTeilung->IsInDataBase());
    ASSERT_NE(dynamic_cast<CKnagge*>(m_pTeilung->GetMuster()), nullptr);
    EXPECT_EQ(m_pTeilung->GetBezugsTraegerFlaeche(), m_pSparrenFlaeche);
    // The division refers to the rafter plane from the start, but has no plane of its own until
    // BerechneTraeger has built one.
    EXPECT_EQ(m_pTeilung->GetEigeneTraegerFlaeche(), nullptr);
    EXPECT_EQ(m_pTeilung->GetTraegerArt(), CTraegerFlaeche::kArtKnaggen);
    EXPECT_EQ(m_pTeilung->GetNameID(), 40015u);
    EXPECT_TRUE(m_pTeilung->IsKnaggenTeilung());
    EXPECT_FALSE(m_pTeilung->IsSparrenTeilung());
    EXPECT_FALSE(m_pTeilung->MitAuswechslungen());
    // The number is set after the division was made, so reading 7 shows that it is taken from the
    // rafter plane at the time of the call and not kept from construction.
    m_pSparrenFlaeche->SetNummer(7);
    EXPECT_EQ(m_pTeilung->GetReferenzNummer(), 7);
}

TEST_F(KnaggenTeilungTest, StoredWithPurlinAndRafterPlane)
{
    // The purlin is set before storing so that the stored form holds both references; a division
    // without one would not show whether the purlin survives the round trip.
    const CRefPointer<CHolz> pPfette(new CHolz);
    m_pTeilung->SetPfette(pPfette);
    const CRefPointer<CKnaggenTeilung> pGelesen =
        WieGolden<CKnaggenTeilung>(*m_pTeilung, "KnaggenTeilung-v2.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_NE(pGelesen->GetPfette(), nullptr);
    EXPECT_NE(pGelesen->GetBezugsTraegerFlaeche(), nullptr);
    EXPECT_NE(dynamic_cast<CKnagge*>(pGelesen->GetMuster()), nullptr);
}

TEST_F(KnaggenTeilungTest, VersionOneHasNoPurlinAndOthersAreRefused)
{
    // Builds a stream of the given version in which only the rafter plane follows the part
    // AlteFassung writes itself. With no purlin in it, version 1 has to load with a null purlin
    // but with its rafter plane.
    const auto alt = [this](WORD wVersion)
    {
        return AlteFassung<CKnaggenTeilung, CTeilung>(wVersion, [this](CArchive& ar)
                                                      { ar.WriteObject(m_pSparrenFlaeche); });
    };
    const CRefPointer<CKnaggenTeilung> pGelesen = Load<CKnaggenTeilung>(alt(1));
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetPfette(), nullptr);
    EXPECT_NE(pGelesen->GetBezugsTraegerFlaeche(), nullptr);
    JederAbschnittScheitert<CKnaggenTeilung>(alt(1));
    // 0 and 3 are the neighbours of the versions 1 and 2 that load, so both ends of the accepted
    // range are tested. The refusal must be a badSchema exception and not some other read error.
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(Ursache<CKnaggenTeilung>(alt(wVersion)), CArchiveException::badSchema) << wVersion;
}

// A rafter position that the building computation may not recompute.
class FFesteSparrenPosition : public CTeilungsPosition
{
public:
    using CTeilungsPosition::CTeilungsPosition;
    // ErzeugeKnaggenPositionen must pass over a rafter that answers FALSE here: it gets no cleat
    // and uses up no index number.
    BOOL IstBerechenbar() const override { return FALSE; }
};

// Index numbers count the computable rafters, not the cleats inserted. Here 0.0 gets 0, 0.6 is
// passed over, 1.2 uses up 1 although its cleat is refused, and 1.8 gets 2. So the call returns 2
// for the two cleats it added, while the list holds three.
TEST_F(KnaggenTeilungTest, CleatPositionsNumberedByTheRaftersTheyFollow)
{
    const CRefPointer<CTeilung> pSparren(new CTeilung(FALSE));
    // Keeps the rafters in the order of their values, so that sparren[0] is the one at 0.0 and
    // sparren[3] the one at 1.8 when the references are compared below.
    std::vector<CRefPointer<CTeilungsPosition>> sparren;
    for (double v : {0.0, 0.6, 1.2, 1.8})
    {
        // The exact comparison with 0.6 holds because v comes from the same literal and is never
        // computed.
        CTeilungsPosition* pPosition = v == 0.6 ? new FFesteSparrenPosition(v, pSparren, FALSE)
                                                : new CTeilungsPosition(v, pSparren, FALSE);
        sparren.emplace_back(pPosition);
        pSparren->SortiereEin(pPosition);
    }
    // A cleat already at the third rafter refuses the new one there.
    ASSERT_NE(m_pTeilung->FuegePositionEin(1.2), nullptr);

    EXPECT_EQ(m_pTeilung->ErzeugeKnaggenPositionen(*pSparren), 2);

    struct SErwartet
    {
        double dWert;
        int nIndex;
        // Null marks the cleat that was there before the run. It follows no rafter, so its index
        // number and GetLage are left unchecked and its nIndex of 0 means nothing.
        CTeilungsPosition* pSparren;
    };
    // The fixed rafter counts for nothing; the refused cleat keeps its number 1 from the last.
    const SErwartet erwartet[] = {{0.0, 0, sparren[0]}, {1.2, 0, nullptr}, {1.8, 2, sparren[3]}};
    const CTeilungsListe& liste = m_pTeilung->GetPositionen();
    // Must stop the test on a wrong count, since GetNext below may not be called once the position
    // has run past the end of the list.
    ASSERT_EQ(liste.GetCount(), 3);
    POSITION pos = liste.GetHeadPosition();
    // The list is compared from its head, which also checks the order: the cleat at 1.2 was
    // inserted first, yet has to stand between those at 0.0 and 1.8.
    for (const SErwartet& e : erwartet)
    {
        const CTeilungsPosition* pKnagge = liste.GetNext(pos);
        EXPECT_DOUBLE_EQ(pKnagge->GetPosition(), e.dWert);
        EXPECT_EQ(pKnagge->GetBezugsPosition(), e.pSparren) << e.dWert;
        if (e.pSparren)
        {
            EXPECT_EQ(pKnagge->GetIndexNummer(), e.nIndex) << e.dWert;
            EXPECT_EQ(pKnagge->GetLage(), 4) << e.dWert;
        }
    }
}

TEST_F(KnaggenTeilungTest, ZeroHeightOrNoRafterPlaneBuildsNoCleatPlane)
{
    const CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    // The rafter plane is present here, so the zero height alone makes BerechneTraeger return
    // FALSE. Neither the division nor the target body may receive a plane.
    Knagge().m_Hoehe = Double(0.0);
    EXPECT_FALSE(m_pTeilung->BerechneTraeger(*pKoerper));
    EXPECT_EQ(m_pTeilung->GetEigeneTraegerFlaeche(), nullptr);
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 0);

    // A usable height is put back so that the missing rafter plane is the only reason left for the
    // second refusal.
    Knagge().m_Hoehe = Double(0.2);
    m_pTeilung->SetBezugsTraegerFlaeche(nullptr);
    EXPECT_FALSE(m_pTeilung->BerechneTraeger(*pKoerper));
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 0);
}

TEST_F(KnaggenTeilungTest, UpdateWithoutRafterPlaneRemovesTheDivision)
{
    // The counter-check: with its rafter plane in place, the same call leaves the division in the
    // data base and its reference unchanged.
    m_pTeilung->Aktualisieren(0);
    EXPECT_TRUE(m_pTeilung->IsInDataBase()) << "its rafter plane is there";
    EXPECT_EQ(m_pTeilung->GetBezugsTraegerFlaeche(), m_pSparrenFlaeche);

    // Once the reference is gone, the update takes the division out of the data base. m_pTeilung
    // still holds the object, so it can be asked afterwards.
    m_pTeilung->SetBezugsTraegerFlaeche(nullptr);
    m_pTeilung->Aktualisieren(0);
    EXPECT_FALSE(m_pTeilung->IsInDataBase());
}

TEST_F(KnaggenTeilungTest, PickingThePurlinAgainFindsItsDivision)
{
    const CRefPointer<CHolz> pPfette(new CHolz);
    const CRefPointer<CHolz> pAndere(new CHolz);
    m_pTeilung->SetPfette(pPfette);
    // The lookup starts at the rafter plane and compares the purlin object itself: pAndere is made
    // in the same way, but finds nothing.
    EXPECT_EQ(m_pSparrenFlaeche->FindeKnaggenTeilung(pPfette), m_pTeilung);
    EXPECT_EQ(m_pSparrenFlaeche->FindeKnaggenTeilung(pAndere), nullptr);
    // Without an argument the purlin does not restrict the search, so the division is found
    // although it has one.
    EXPECT_EQ(m_pSparrenFlaeche->FindeKnaggenTeilung(), m_pTeilung);
}

TEST_F(KnaggenTeilungTest, PatternCopiedWithItsCleatValues)
{
    Knagge().m_Hoehe = Double(0.25);
    Knagge().m_BohrDurchmesser = Double(0.016);
    const CRefPointer<CKnaggenTeilung> pAndere(new CKnaggenTeilung(m_pSparrenFlaeche));
    // Takes over the values and not the object: the copy must have another address than the source
    // pattern, or a later change to one division would show in the other. The copy must also be in
    // the data base itself.
    pAndere->UebernehmeMuster(*m_pTeilung);
    const auto* pKopie = dynamic_cast<CKnagge*>(pAndere->GetMuster());
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, &Knagge());
    EXPECT_DOUBLE_EQ(pKopie->m_Hoehe, 0.25);
    EXPECT_DOUBLE_EQ(pKopie->m_BohrDurchmesser, 0.016);
    EXPECT_TRUE(pKopie->IsInDataBase());
}
TEST_F(KnaggenTeilungTest, DialogShowsAFreshCopyOfThePatternOnTwoPages)
{
    EXPECT_EQ(m_pTeilung->ZeigeDialog(ID_KNAGGEN_PFETTE), nullptr) << "nothing without the roof-timber sheet";
    EXPECT_EQ(m_pTeilung->GetMapper(), nullptr);
    // ZeigeDialog returns null and creates no mapper until this sheet exists, so the first two
    // checks have to stand above this line.
    const FOffenesHolzBlatt blatt;
    // Set before the dialog is shown, so that finding 0.25 in the new pattern proves that the
    // values came along with the exchange.
    Knagge().m_Hoehe = Double(0.25);
    // Kept only to compare addresses; it is not read through after the dialog has exchanged the
    // pattern.
    const CKnagge* pVorher = &Knagge();
    m_pTeilung->ZeigeDialog(ID_KNAGGEN_PFETTE);
    EXPECT_NE(&Knagge(), pVorher) << "the positions keep the old pattern until the next run";
    EXPECT_DOUBLE_EQ(Knagge().m_Hoehe, 0.25);
    const struct
    {
        UINT nWert;
        int nSeite;
    } eingaben[] = {{IDS_KNAGGE_HOEHE, 0},           {IDS_KNAGGE_BREITE, 0},
                    {IDS_KNAGGE_SCHNITT_ABSTAND, 0}, {IDS_KNAGGE_BOHR_DURCHMESSER, 1},
                    {IDS_KNAGGE_BOHR_POSITION, 1},   {IDS_KNAGGE_BOHR_ZUGABE, 1}};
    for (const auto& e : eingaben)
        EXPECT_NE(m_pTeilung->GetItemKey(e.nWert, m_pTeilung->GetPageKey(e.nSeite)), 0u) << e.nWert;
    // A key of 0 means not found. The drilling diameter is on page 1, so asking for it under page
    // 0 shows that the lookup respects the page and that the checks above really prove where each
    // input lies.
    EXPECT_EQ(m_pTeilung->GetItemKey(IDS_KNAGGE_BOHR_DURCHMESSER, m_pTeilung->GetPageKey(0)), 0u);
    // Detaches the mapper while the sheet is still open; blatt is destroyed only at the end of the
    // test.
    m_pTeilung->DetachMapper(TRUE);
}

// A roof-plane definition whose line is given.
class FSeite : public CKonstruktionsDachflaechenDialogTyp
{
public:
    CPunkt GetStartPunkt() override { return m_Anfang; }
    CPunkt GetEndPunkt() override { return m_Ende; }
    CPunkt m_Anfang{0, 0, 0};
    // The line is 5 long while the rafter plane spans x from -1 to 6, so cleat corners at x 0 and
    // 5 can only come from the line. Tests turn the line by changing this point.
    CPunkt m_Ende{5, 0, 0};
};

// The definitions' roof kind and the purlin's reference point, as the test sets them.
class FKnaggenDach : public CKnaggenDachDienste
{
public:
    int GetKonstruktionsArt(const CKonstruktionsDachflaechenDialogTyp&) const override { return m_nArt; }
    CPunkt GetPfettenBezugspunkt(const CKonstruktionsDachflaechenDialogTyp&) const override { return m_A; }
    // The default is the kind for which a division without a purlin still gets its plane; the
    // refusal test sets 1 instead.
    int m_nArt = CKnaggenTeilung::kKnaggenDachArt;
    CPunkt m_A;
};

// A 30° rafter plane rising along y over x from -1 to 6, filed in a carrier body under its
// definition, whose eaves line runs along x; a cleat pattern 0.2 high whose plane lies 0.01 above
// the rafter plane at its lower edge and 0.03 at its upper edge.
class KnaggenFlaechenTest : public KnaggenTeilungTest
{
protected:
    void SetUp() override
    {
        // The base set-up makes a division on the flat plane. It is replaced below by one on the
        // sloping plane, and only then does Knagge() mean the pattern whose values are set here.
        KnaggenTeilungTest::SetUp();
        ASSERT_TRUE(m_pKoerper->ZuordnenFlaeche(
            m_pSeite, *TraegerRechteck(-1.0, 6.0, -0.5, 4.0, CPunkt(0, 0, 0), CPunkt(1, 0, 0), U()), FALSE));
        // The rafter plane is taken from the body's list for m_pSeite, as the last entry, so the
        // division works on the plane that is filed under its definition.
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(m_pSeite);
        ASSERT_NE(pListe, nullptr);
        m_pSparren = pListe->GetAt(pListe->GetUpperBound());
        // The number 6 and the reference point (2, 0, 0) come back in the test below, as the cleat
        // plane's number and as the origin of the axis.
        m_pSparren->SetNummer(6);
        m_pSparren->SetBezugspunkt(CPunkt(2, 0, 0));
        m_pTeilung = new CKnaggenTeilung(m_pSparren);
        Knagge().m_Hoehe = Double(kHoehe);
        Knagge().m_UnterAbstand = Double(0.01);
        Knagge().m_OberAbstand = Double(0.03);
        // The purlin's point 1 m up the slope and 0.1 above the plane.
        m_Dach.m_A = U() + CPunkt(0, 0, 0.1);
    }
    // Releases the objects before the base fixture is torn down. As plain members they would be
    // held until the fixture's destructor, which runs only after TearDown.
    void TearDown() override
    {
        m_pTeilung = nullptr;
        m_pSparren = nullptr;
        m_pZiel = nullptr;
        m_pKoerper = nullptr;
        m_pSeite = nullptr;
        KnaggenTeilungTest::TearDown();
    }
    // U points up the slope, about (0, 0.866, 0.5), and N is the normal, about (0, -0.5, 0.866).
    // Both have length 1, so factors such as 0.2 and 0.01 are true distances.
    static CPunkt U() { return CPunkt(0, std::cos(kPi / 6), std::sin(kPi / 6)); }
    static CPunkt N() { return CPunkt(0, -std::sin(kPi / 6), std::cos(kPi / 6)); }

    static constexpr double kHoehe = 0.2;
    CRefPointer<FSeite> m_pSeite{new FSeite};
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    // A target apart from m_pKoerper, so its plane count starts at 0 and counts cleat planes only.
    CRefPointer<CTraegerMultiPlane> m_pZiel{new CTraegerMultiPlane};
    CRefPointer<CTraegerFlaeche> m_pSparren;
    // Must stand before m_DachInstall, which takes its address. Members are destroyed in reverse
    // order, so the installation ends while m_Dach still exists.
    FKnaggenDach m_Dach;
    CScopedInstall<CKnaggenDachDienste> m_DachInstall{&m_Dach};
};

// The strip above the purlin's point lies in the rafter plane; its corners, moved back to the
// point's level and along the normal onto the cleat plane, are the plane's corners: the lower edge
// 0.01 and the upper edge 0.03 above the rafter plane, 0.2 up the slope.
TEST_F(KnaggenFlaechenTest, TheCleatPlaneLiesOverTheStripAboveThePurlinsPoint)
{
    ASSERT_TRUE(m_pTeilung->BerechneTraeger(*m_pZiel));
    ASSERT_EQ(m_pZiel->GetAnzahlFlaechen(), 1);
    CTraegerFlaeche* pKnagge = m_pTeilung->GetEigeneTraegerFlaeche();
    ASSERT_NE(pKnagge, nullptr);
    // Planes are numbered from 1, so the only one in the body is found at 1.
    EXPECT_EQ(m_pZiel->FindFlaeche(pKnagge), 1);
    EXPECT_EQ(pKnagge->GetArt(), CTraegerFlaeche::kArtKnaggen);
    EXPECT_EQ(pKnagge->GetNummer(), 6) << "the rafter plane's number";
    EXPECT_EQ(pKnagge->GetKennungsObjekt(), m_pTeilung);

    const CPunkt A = m_Dach.m_A;
    const CPunkt E = A + CPunkt(5, 0, 0);
    // The corners are reckoned from A, about (0, 0.866, 0.6). The lower one lies 0.01 along N,
    // about (0, 0.861, 0.609); the upper one 0.2 along U and 0.03 along N, about (0, 1.024,
    // 0.726). E gives the same two at x = 5.
    const CPunkt erwartet[] = {A + 0.01 * N(), E + 0.01 * N(), E + kHoehe * U() + 0.03 * N(),
                               A + kHoehe * U() + 0.03 * N()};
    CArray<CPunkt*> ecken;
    pKnagge->GetPunkte(ecken);
    // An EXPECT and not an ASSERT, because leaving the test here would skip the deletion of the
    // points below.
    EXPECT_EQ(ecken.GetSize(), 4);
    for (const CPunkt& ecke : erwartet)
    {
        // Corners are matched in any order, as the plane may begin at any of them. Four points in
        // the plane and four distinct expected corners that are all found leave no room for a
        // stray one.
        bool bGefunden = false;
        for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
            bGefunden = bGefunden || (*ecken.GetAt(i) - ecke).Betrag() < 1e-9;
        EXPECT_TRUE(bGefunden) << ecke.x << " " << ecke.y << " " << ecke.z;
    }
    // GetPunkte hands over points that the caller has to delete.
    for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
        delete ecken.GetAt(i);

    // The axis starts at the rafter plane's reference point dropped onto the cleat plane and runs
    // along the rafter plane's level lines.
    EXPECT_TRUE(m_pTeilung->GetUrsprung() == pKnagge->ProjizierePunkt(CPunkt(2, 0, 0)));
    EXPECT_TRUE(m_pTeilung->GetRichtung() == m_pSparren->GetRichtungsvektor());

    // The next run drops the planes of this one from the division and their identity record.
    ASSERT_TRUE(m_pTeilung->BerechneTraeger(*m_pZiel));
    EXPECT_NE(m_pTeilung->GetEigeneTraegerFlaeche(), pKnagge);
    EXPECT_EQ(pKnagge->GetKennung(), nullptr);
}

TEST_F(KnaggenFlaechenTest, NoCleatPlaneWhereTheLineLeavesTheEavesOrTheRoofTakesNoCleats)
{
    struct Fall
    {
        const char* pszName;
        CPunkt ende;
        int nArt;
    };
    // Each case departs from the successful test in one respect: the first two change only the
    // direction of the line, the third only the roof kind. No purlin is ever set in this fixture,
    // which is what makes kind 1 fail.
    const Fall faelle[] = {
        {"a line up the slope", CPunkt(0, 5, 0), CKnaggenTeilung::kKnaggenDachArt},
        {"a line against the eaves direction", CPunkt(-5, 0, 0), CKnaggenTeilung::kKnaggenDachArt},
        {"a purlin roof without a purlin picked", CPunkt(5, 0, 0), 1},
    };
    for (const Fall& fall : faelle)
    {
        m_pSeite->m_Ende = fall.ende;
        m_Dach.m_nArt = fall.nArt;
        EXPECT_FALSE(m_pTeilung->BerechneTraeger(*m_pZiel)) << fall.pszName;
        EXPECT_EQ(m_pTeilung->GetEigeneTraegerFlaeche(), nullptr) << fall.pszName;
        // The target body is shared by the cases, so a count of 0 also shows that no earlier
        // refused run left a plane in it.
        EXPECT_EQ(m_pZiel->GetAnzahlFlaechen(), 0) << fall.pszName;
    }
}
} // namespace
} // namespace knaggen_teilung_test
