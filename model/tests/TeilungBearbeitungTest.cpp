// A division's single positions put in, appended and taken out, their priorities, and what the
// division answers about them: positions and free stretches by place, members, the collectors, the
// dormer's positions, the purlin under a member and the touching fixed members moved apart.
#include "model/computation/BalkenTeilung.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/Teilung.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/Pfette.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/TeilungsTest.h"

#include "core/ProgramExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Matrix.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace teilung_bearbeitung_test
{
namespace
{
// Differs from CEckPfosten in nothing but the name id it answers, which is what the tests for
// priorities and collectors use it for.
struct FEckStaender : CEckPfosten
{
    UINT GetNameID() const override { return IDS_KIND_CORNER_STUD; }
};

// An opening beside positions, trimmed at its sides when asked.
class FOeffnung : public CAuswechslung
{
public:
    // Without an argument the opening is untrimmed. It enters the database as it is built, so a
    // test need not do that itself.
    explicit FOeffnung(BOOL bWechsel = FALSE) : m_bWechsel(bWechsel) { AddToDataBase(FALSE); }
    BOOL HatWechsel(BOOL) const override { return m_bWechsel; }
    BOOL m_bWechsel;
};

class TeilungBearbeitungTest : public TeilungsTest
{
protected:
    // The set of a level plane over [0, 4] × [0, 1] that the division lies on.
    CGesbeFla_Decke& Set()
    {
        // Each call lays out a new plane and drops the fixture's hold on the one before, so a test
        // should call this once and keep the reference.
        m_pFlaeche = TraegerRechteck(0, 4);
        return TeilungsTest::Set(m_pFlaeche);
    }

    // Held by the fixture because callers of Set() get just a reference to the set and would
    // otherwise have nothing that keeps the plane itself.
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
};

// All members are 0.1 wide, so those at 1.0 and 2.0 end at 1.05 and begin at 1.95. A candidate of
// the same width touches them at 1.1 and 1.9, and the cases step half a tolerance and two
// tolerances past these places.
TEST_F(TeilungBearbeitungTest, AMemberFitsWhenItOverlapsItsNeighboursByNoMoreThanTheTolerance)
{
    CTeilungsPosition* pLinks = Position(1.0);
    CTeilungsPosition* pRechts = Position(2.0);
    const double eps = GeoEps();
    struct Fall
    {
        double x;
        bool bLinks;
        bool bRechts;
        bool bPasst;
    };
    // The last row shows that just the neighbours handed in are asked: at 1.02 the candidate would
    // cover most of the member at 1.0, yet it fits because both pointers are null.
    const Fall faelle[] = {
        {1.1 - 0.5 * eps, true, false, true},
        {1.1 - 2 * eps, true, false, false},
        {1.9 + 0.5 * eps, false, true, true},
        {1.9 + 2 * eps, false, true, false},
        {1.5, true, true, true},
        {0.0, false, false, true},
        {1.02, false, false, true},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(m_pTeilung->PasstZwischen(fall.bLinks ? pLinks : nullptr, fall.bRechts ? pRechts : nullptr,
                                            fall.x, 0.1) != FALSE,
                  fall.bPasst)
            << fall.x;
}

TEST_F(TeilungBearbeitungTest, AppendedPositionsFollowTheLastWithoutAskingTheNeighbours)
{
    CTeilungsPosition* pErste = m_pTeilung->HaengePositionAn();
    EXPECT_DOUBLE_EQ(pErste->GetPosition(), 0.0) << "in an empty division";
    EXPECT_EQ(pErste->GetTeilung(), m_pTeilung);
    EXPECT_TRUE(pErste->IsInDataBase());
    // Moved off zero so that the next place shows it is reckoned from the last position: 3.2 plus
    // the spacing of 1.0 gives 4.2.
    pErste->SetPositionsWert(3.2);
    // Members 2.0 wide at a spacing of 1.0 must overlap. Appending still succeeds, so a caller who
    // needs room has to check for it separately.
    m_pMuster->SetBreite(2.0);
    CTeilungsPosition* pZweite = m_pTeilung->HaengePositionAn();
    EXPECT_DOUBLE_EQ(pZweite->GetPosition(), 4.2) << "even though the members overlap";

    // A fixed point of kind 1 turns to kind 0; an unfixed one keeps its kind.
    m_pTeilung->SetArt(1);
    // The flag decides two things at once: whether the point comes with a member, and whether the
    // division's kind 1 is replaced by 0.
    CTeilungsPosition* pFest = m_pTeilung->HaengePositionMitPunktAn(TRUE);
    CTeilungsPosition* pLose = m_pTeilung->HaengePositionMitPunktAn(FALSE);
    // Stops the test here if a point is missing, since the lines below dereference both.
    ASSERT_TRUE(pFest->GetTeilungsPunkt() && pLose->GetTeilungsPunkt());
    EXPECT_TRUE(pFest->GetTeilungsPunkt()->IstMitHolz());
    EXPECT_EQ(pFest->GetTeilungsPunkt()->GetTyp(), 0);
    EXPECT_FALSE(pLose->GetTeilungsPunkt()->IstMitHolz());
    EXPECT_EQ(pLose->GetTeilungsPunkt()->GetTyp(), 1);
    const std::vector<double> werte = Werte();
    const std::vector<double> erwartet = {3.2, 4.2, 5.2, 6.2};
    // Must stop the test on a mismatch, because the loop below indexes both lists by the size of
    // the first.
    ASSERT_EQ(werte.size(), erwartet.size());
    // Compared with a small margin because the later places come from repeated addition, which may
    // round.
    for (size_t i = 0; i < werte.size(); ++i)
        EXPECT_NEAR(werte[i], erwartet[i], 1e-12);
}

// The ranks do not add up; the highest one that applies wins. The stud at 4.0 has a point and lies
// beside an opening, yet answers 400, and the position at 3.0 answers 300 although it has a point
// too.
TEST_F(TeilungBearbeitungTest, PrioritiesCornerStudOverOpeningSideOverPointOverPlain)
{
    const CRefPointer<CHolzMuster> pEck(new FEckStaender);
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung);
    struct Fall
    {
        const char* pszWas;
        CTeilungsPosition* pPosition;
        int nPrioritaet;
    };
    CTeilungsPosition* pSeite = Position(3.0, TRUE);
    pOeffnung->SetSeitenPosition(TRUE, pSeite);
    CTeilungsPosition* pEckSeite = Position(4.0, TRUE, pEck);
    pOeffnung->SetSeitenPosition(FALSE, pEckSeite);
    const Fall faelle[] = {
        {"corner stud", Position(1.0, FALSE, pEck), 400},
        {"corner stud beside an opening, with a point", pEckSeite, 400},
        {"beside an opening, with a point", pSeite, 300},
        {"with a point", Position(2.0, TRUE), 200},
        {"plain", Position(5.0), 100},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(fall.pPosition->GetRang(), fall.nPrioritaet) << fall.pszWas;
}

TEST_F(TeilungBearbeitungTest, RemovingUnlinksFromTheRightListAndDeletesNothing)
{
    CTeilungsPosition* pAktuell = Position(1.0);
    // The position is built with the division as its owner but gets into the saved list through
    // the call that follows.
    const CRefPointer<CTeilungsPosition> pGesichert(new CTeilungsPosition(2.0, m_pTeilung, FALSE));
    m_pTeilung->SichernPosition(pGesichert);
    const CRefPointer<CBeisparrenTeilungsPosition> pBeisparren(
        new CBeisparrenTeilungsPosition(1.0, m_pTeilung, TRUE));
    // Names the division as its own but is never put into one of its lists. Removal therefore
    // answers null below: membership of a list counts, not the back pointer.
    const CRefPointer<CTeilungsPosition> pFremd(new CTeilungsPosition(3.0, m_pTeilung, TRUE));

    EXPECT_EQ(m_pTeilung->EntfernePosition(pBeisparren), pBeisparren);
    EXPECT_EQ(m_pTeilung->GetZusatzPositionenAnzahl(), 0);
    EXPECT_EQ(m_pTeilung->EntfernePosition(pBeisparren), nullptr) << "no longer there";
    EXPECT_EQ(m_pTeilung->EntfernePosition(pGesichert), pGesichert);
    EXPECT_EQ(m_pTeilung->GetGesichertePositionen().GetCount(), 0);
    EXPECT_EQ(m_pTeilung->EntfernePosition(pFremd), nullptr);
    // Keeps a reference across the removal, as pAktuell is a raw pointer and is still used after
    // it has left the list.
    const CRefPointer<CTeilungsPosition> pHalter(pAktuell);
    EXPECT_EQ(CTeilung::EntferneAusListe(pAktuell, m_pTeilung->GetPositionen()), pAktuell);
    EXPECT_EQ(CTeilung::EntferneAusListe(pAktuell, m_pTeilung->GetPositionen()), nullptr);
    EXPECT_TRUE(Werte().empty());
    EXPECT_TRUE(pAktuell->IsInDataBase()) << "nothing is deleted";
}

TEST_F(TeilungBearbeitungTest, PositionsAndFreeStretchesByPlace)
{
    // Has to run before Set(): the division has no plane yet, and a point cannot be placed along
    // it without one.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { m_pTeilung->GetPositionAmPunkt(CPunkt(1, 0, 0)); }));
    CGesbeFla_Decke& set = Set();
    CTeilungsPosition* pEins = Position(1.0, TRUE);
    Position(2.0);
    CTeilungsPosition* pFest = Position(2.5);
    // Being fixed makes this position inactive for the search for free stretches; the one at 2.8
    // drops out by its link instead.
    pFest->SetFest(TRUE);
    CTeilungsPosition* pVerknuepft = Position(2.8);
    const CRefPointer<CDialogTarget> pObjekt(new CDialogTarget);
    pVerknuepft->SetVerknuepfung(pObjekt);

    // The member at 1.0 covers 0.95 to 1.05, so 1.04 hits it and 1.06 misses. The height of 3.0
    // has no effect, since the point is projected first.
    EXPECT_EQ(m_pTeilung->GetPositionAmPunkt(CPunkt(1.04, 0.5, 3.0)), pEins) << "dropped onto the plane";
    EXPECT_EQ(m_pTeilung->GetPositionAmPunkt(CPunkt(1.06, 0.5, 0.0)), nullptr);

    // Not entered in the division, just compared with it. At 1.09 its member begins at 1.04 and
    // overlaps the first by 0.01; at 1.1 it begins at 1.05, exactly at the edge.
    const CRefPointer<CTeilungsPosition> pNachbar(new CTeilungsPosition(1.09, m_pTeilung, FALSE));
    EXPECT_EQ(m_pTeilung->FindeUeberlappendePosition(*pNachbar), pEins);
    pNachbar->SetPositionsWert(1.1);
    EXPECT_EQ(m_pTeilung->FindeUeberlappendePosition(*pNachbar), nullptr) << "touching is no overlap";
    // The gap from 1.05 to 1.95 is 0.9 wide. Extra width is shared by both sides, so four
    // tolerances overlap each neighbour by two, which is too much, while one tolerance overlaps
    // each by half, which still passes.
    EXPECT_FALSE(m_pTeilung->IstFrei(1.5, 0.9 + 4 * GeoEps()));
    EXPECT_TRUE(m_pTeilung->IstFrei(1.5, 0.9 + GeoEps()));

    // The inactive and the linked positions are no neighbours; past the last member the plane's
    // extent bounds the stretch, and so it does below the first.
    struct Fall
    {
        double x;
        double dUnten;
        double dOben;
    };
    // From 3.0 the stretch reaches down to 2.05, straight across the members at 2.5 and 2.8;
    // upwards it ends at the plane's edge at 4.0.
    const Fall faelle[] = {{1.5, 1.05, 1.95}, {3.0, 2.05, 4.0}, {0.5, 0.0, 0.95}};
    for (const Fall& fall : faelle)
    {
        // Starts at a value that no case expects, so a bound left unwritten shows up as a failure.
        double dUnten = -1.0;
        double dOben = -1.0;
        m_pTeilung->GetFreiesIntervall(dUnten, dOben, fall.x, set);
        EXPECT_NEAR(dUnten, fall.dUnten, 1e-12) << fall.x;
        EXPECT_NEAR(dOben, fall.dOben, 1e-12) << fall.x;
    }

    // An opening from 1.3 to 1.7 may move to the members beside it; a trimmed one only to the extra
    // rafter at 1.2.
    const CRefPointer<CBeisparrenTeilungsPosition> pBeisparren(
        new CBeisparrenTeilungsPosition(1.2, m_pTeilung, TRUE));
    // The extra rafter is there in both rounds. Its upper edge at 1.25 leaves the trimmed opening
    // 0.05 to move down; the untrimmed one passes it and has 0.25, as far as the member edge at
    // 1.05.
    for (BOOL bWechsel : {FALSE, TRUE})
    {
        const CRefPointer<FOeffnung> pOeffnung(new FOeffnung(bWechsel));
        CPunkt a(1.3, 0.5, 0.0);
        CPunkt b(1.7, 0.5, 0.0);
        // The two points go in as the opening's ends and come back as the shifts allowed downwards
        // and upwards, which is why y returns as 0 and not as 0.5.
        m_pTeilung->GetFreieVerschiebung(*pOeffnung, a, b, set);
        EXPECT_NEAR(a.x, bWechsel ? 1.25 - 1.3 : 1.05 - 1.3, 1e-12) << bWechsel;
        EXPECT_NEAR(b.x, 1.95 - 1.7, 1e-12) << bWechsel;
        EXPECT_NEAR(a.y, 0.0, 1e-12);
    }
}

TEST_F(TeilungBearbeitungTest, TheLayersDivisionsLeaveAnOpeningsSidesAsTheyAre)
{
    // A division of one of the layers' kinds, its members at 1.0 and 2.0.
    struct FSchichtTeilung : CTeilung
    {
        // The number picks which one of the four questions below is answered with TRUE, so each
        // round tests a single kind.
        explicit FSchichtTeilung(int nArt) : m_nArt(nArt) {}
        BOOL IsLattenTeilung() const override { return m_nArt == 0; }
        BOOL IsSchalungsTeilung() const override { return m_nArt == 1; }
        BOOL IsBlockbohlenTeilung() const override { return m_nArt == 2; }
        BOOL IsBodendeckelTeilung() const override { return m_nArt == 3; }
        int m_nArt;
    };
    CGesbeFla_Decke& set = Set();
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung);
    for (int nArt = 0; nArt <= 3; ++nArt)
    {
        const CRefPointer<FSchichtTeilung> pTeilung(new FSchichtTeilung(nArt));
        pTeilung->SetMuster(m_pMuster);
        pTeilung->SetTraegerFlaeche(set.GetBezugsFlaeche());
        // The same neighbours as in the test before, where they allowed shifts of 0.25 either way.
        // Unchanged points here thus come from the division's kind and not from a lack of room.
        for (const double v : {1.0, 2.0})
            pTeilung->FuegePositionEin(v);
        CPunkt a(1.3, 0.5, 0.0);
        CPunkt b(1.7, 0.5, 0.0);
        pTeilung->GetFreieVerschiebung(*pOeffnung, a, b, set);
        // The points keep the opening's places and are not set to zero, so for these kinds a
        // caller must not read them as shifts.
        EXPECT_EQ(a, CPunkt(1.3, 0.5, 0.0)) << nArt;
        EXPECT_EQ(b, CPunkt(1.7, 0.5, 0.0)) << nArt;
    }
}

TEST_F(TeilungBearbeitungTest, MembersOfTheDivisionAndOfItsNthPosition)
{
    CTeilungsPosition* pMitPunkt = Position(1.0, TRUE);
    Position(2.0);
    CTeilungsPosition* pDritte = Position(3.0);
    CTeilungsPosition* pVierte = Position(4.0);
    Position(5.0);
    EXPECT_FALSE(m_pTeilung->HatHoelzer());
    // This position has a point, so its member counts for HatHoelzer but not for
    // HatHoelzerOhnePunkt until a position without a point gets one.
    CHolz* a = MitHolz(*pMitPunkt);
    EXPECT_TRUE(m_pTeilung->HatHoelzer());
    EXPECT_FALSE(m_pTeilung->HatHoelzerOhnePunkt());
    CHolz* b = MitHolz(*pDritte);
    CHolz* c = MitHolz(*pDritte);
    CHolz* d = MitHolz(*pVierte);
    EXPECT_TRUE(m_pTeilung->HatHoelzerOhnePunkt());

    Feld_Ptr<CHolz> hoelzer;
    // Put in beforehand to show that GetHoelzer replaces the content: the result begins with a and
    // has d at the end, in the order of the positions.
    hoelzer.Add(d);
    EXPECT_EQ(m_pTeilung->GetHoelzer(hoelzer), 4);
    EXPECT_EQ(hoelzer.GetAt(0), a);
    EXPECT_EQ(hoelzer.GetAt(3), d);

    Feld_Ptr<CHolz> der;
    der.Add(a);
    EXPECT_EQ(m_pTeilung->GetHoelzerDerPosition(der, 2, FALSE), 3) << "appended to what is there";
    EXPECT_EQ(der.GetAt(1), b);
    EXPECT_EQ(der.GetAt(2), c);
    Feld_Ptr<CHolz> vorn;
    EXPECT_EQ(m_pTeilung->GetHoelzerDerPosition(vorn, 3, TRUE), 1);
    EXPECT_EQ(vorn.GetAt(0), d);
    // The list still holds d when this call begins, yet the answer is 0, so that earlier entry is
    // not counted.
    EXPECT_EQ(m_pTeilung->GetHoelzerDerPosition(vorn, 4, TRUE), 0) << "no fourth with members";
}

TEST_F(TeilungBearbeitungTest, CollectorsAppendWhatTrulyOverlapsTheStretch)
{
    const CRefPointer<CHolzMuster> pEck(new FEckStaender);
    // A pattern passed to Position brings its own width, so it is set to that of the other
    // members, and the stud covers 0.95 to 1.05.
    pEck->SetBreite(0.1);
    CTeilungsPosition* pEck1 = Position(1.0, FALSE, pEck);
    CTeilungsPosition* pPunkt = Position(1.2, TRUE);
    CTeilungsPosition* pPlain = Position(1.4);
    CTeilungsPosition* pInaktiv = Position(1.6);
    pInaktiv->SetFest(TRUE);
    CTeilungsPosition* pSeite = Position(2.0);
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung);
    pOeffnung->SetSeitenPosition(TRUE, pSeite);

    Feld_Ptr<CTeilungsPosition> seiten;
    EXPECT_EQ(m_pTeilung->SammleOeffnungsPositionen(seiten), 1);
    EXPECT_EQ(seiten.GetAt(0), pSeite);

    Feld_Ptr<CTeilungsPosition> quelle;
    // The order put in here is the order in which the static collectors below hand the positions
    // back.
    for (CTeilungsPosition* p : {pEck1, pPunkt, pPlain, pInaktiv, pSeite})
        quelle.Add(p);
    Feld_Ptr<CTeilungsPosition> imBereich;
    // [1.05, 1.65] touches the corner stud's member only at its edge.
    EXPECT_EQ(CTeilung::SammlePositionenImBereich(imBereich, quelle, 1.05, 1.65), 3);
    EXPECT_EQ(imBereich.GetAt(0), pPunkt);
    Feld_Ptr<CTeilungsPosition> ab200;
    // The limit is inclusive: the ranks are 400, 200, 100, 100 and 300, and the position with
    // exactly 200 is taken.
    EXPECT_EQ(CTeilung::SammlePositionenImBereichAb(ab200, quelle, 0.0, 3.0, 200), 3);
    EXPECT_EQ(ab200.GetAt(0), pEck1);
    EXPECT_EQ(ab200.GetAt(1), pPunkt);
    EXPECT_EQ(ab200.GetAt(2), pSeite);
    Feld_Ptr<CTeilungsPosition> aktiv;
    // Goes through the division's own positions and not the list quelle, and skips the fixed one
    // at 1.6 that the static collector counted.
    EXPECT_EQ(m_pTeilung->SammleAktivePositionenImBereich(aktiv, 1.05, 1.65), 2);
    EXPECT_EQ(aktiv.GetAt(1), pPlain) << "the inactive one is left out";
}

TEST_F(TeilungBearbeitungTest, TheDormersFirstTwoPositionsWithAPoint)
{
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    const CRefPointer<CGaupe> pAndere(new CGaupe);
    CTeilungsPosition* pErste = nullptr;
    CTeilungsPosition* pZweite = nullptr;
    EXPECT_EQ(m_pTeilung->FindeGaupenPositionen(pGaupe, pErste, pZweite), 0);
    // Two near misses come first: this position is of the dormer but has no point, the next has a
    // point but belongs to another dormer. Neither may be taken.
    Position(1.0)->SetGaupe(pGaupe);
    Position(2.0, TRUE)->SetGaupe(pAndere);
    CTeilungsPosition* a = Position(3.0, TRUE);
    a->SetGaupe(pGaupe);
    EXPECT_EQ(m_pTeilung->FindeGaupenPositionen(pGaupe, pErste, pZweite), 1);
    EXPECT_EQ(pErste, a);
    EXPECT_EQ(pZweite, nullptr);
    CTeilungsPosition* b = Position(4.0, TRUE);
    b->SetGaupe(pGaupe);
    // A third match leaves the count at 2 and does not displace the first two.
    Position(5.0, TRUE)->SetGaupe(pGaupe);
    EXPECT_EQ(m_pTeilung->FindeGaupenPositionen(pGaupe, pErste, pZweite), 2);
    EXPECT_EQ(pErste, a);
    EXPECT_EQ(pZweite, b);
}

// Members are 0.1 wide, so centres 0.1 apart touch. Position d starts half a tolerance clear of c
// and is still pushed up by two, ending at 0.3 plus 2.5 tolerances; e, with 0.1 of clear space
// below it, stays.
TEST_F(TeilungBearbeitungTest, TouchingFixedMembersMoveApartByTwiceTheTolerance)
{
    const double eps = GeoEps();
    CTeilungsPosition* a = Position(0.0, TRUE);
    Position(0.05);                             // without a point: not looked at
    CTeilungsPosition* b = Position(0.1, TRUE); // touches a
    CTeilungsPosition* c = Position(0.2, TRUE); // touched b before b moved
    CTeilungsPosition* d = Position(0.3 + 0.5 * eps, TRUE);
    CTeilungsPosition* e = Position(0.5, TRUE);
    m_pTeilung->EntzerreTeilungsPunkte();
    EXPECT_DOUBLE_EQ(a->GetPosition(), 0.0);
    EXPECT_DOUBLE_EQ(b->GetPosition(), 0.1 + 2 * eps);
    EXPECT_DOUBLE_EQ(c->GetPosition(), 0.2) << "b's move opened the gap";
    EXPECT_DOUBLE_EQ(d->GetPosition(), 0.3 + 2.5 * eps) << "within the tolerance counts as touching";
    EXPECT_DOUBLE_EQ(e->GetPosition(), 0.5);
}

TEST_F(TeilungBearbeitungTest, OnlyARafterDivisionAsksForItsDormerAndNeedsItsPlane)
{
    // Must come before Set(), while the rafter division has no plane. The beam division below has
    // none either, but answers without needing it.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { m_pTeilung->IsGaupenSonderTeilung(); }));
    const CRefPointer<CBalkenTeilung> pBalken(new CBalkenTeilung);
    EXPECT_FALSE(pBalken->IsGaupenSonderTeilung());
    Set();
    EXPECT_FALSE(m_pTeilung->IsGaupenSonderTeilung()) << "a plane off any dormer";
}

// A purlin pattern whose placement code is 3 when it carries.
class FPfette : public CPfette
{
public:
    // The cross-section matches the 0.12 by 0.16 boxes that the test gives its purlins as bodies.
    explicit FPfette(int nCode) : m_nCode(nCode)
    {
        SetBreite(0.12);
        SetStaerke(0.16);
    }
    int GetTyp() const override { return m_nCode; }
    int m_nCode;
};

TEST_F(TeilungBearbeitungTest, TheCarryingPurlinOnTheSameHouseSideUnderTheMember)
{
    // A rafter from x = 2 crossing the purlin's line at y = 0; the purlins run along x.
    const auto quader = [](double x, double y, double z, const CPunkt& ecke)
    {
        CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
        // Shifts the box so that the given point becomes its lowest corner.
        const CAffineAbbildung abbildung(CMatrix(), &ecke);
        pKoerper->CreateQuader(x, y, z, &abbildung);
        return pKoerper;
    };
    CHolz sparren;
    // The rafter covers y from -2 to 2 and z from 0.1 to 0.3. A purlin placed at y = -0.06 covers
    // -0.06 to 0.06 and rises to 0.16, so it crosses the rafter; one at y = 3.0 lies beyond its
    // end.
    sparren.SetKoerper(quader(0.1, 4.0, 0.2, CPunkt(2.0, -2.0, 0.1)));

    const CRefPointer<CWand> pSeite(new CWand);
    const CRefPointer<CWand> pAndereSeite(new CWand);
    const CRefPointer<CTraegerFlaeche> pDach(new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 1, pSeite));
    const CRefPointer<CTraegerFlaeche> pAnderesDach(
        new FTraegerFlaeche(CTraegerFlaeche::kArtDach, 2, pAndereSeite));
    m_pTeilung->SetTraegerFlaeche(pDach);
    struct Fall
    {
        const char* pszWas;
        UINT nName;
        int nCode;
        CTraegerFlaeche* pFlaeche;
        CPunkt ecke;
    };
    // Each of the first four rows breaks one condition and keeps the others. The carrying purlin
    // has to be last: positions stay in the database from round to round, so it would be found in
    // every round after its own.
    const Fall faelle[] = {
        {"not carrying", IDS_KIND_PURLIN, 0, pDach, CPunkt(0, -0.06, 0)},
        {"another house side", IDS_KIND_PURLIN, 3, pAnderesDach, CPunkt(0, -0.06, 0)},
        {"no purlin position", IDS_KIND_EDGE_RAFTER, 3, pDach, CPunkt(0, -0.06, 0)},
        {"not under the member", IDS_KIND_PURLIN, 3, pDach, CPunkt(0, 3.0, 0)},
        {"the carrying purlin", IDS_KIND_PURLIN, 3, pDach, CPunkt(0, -0.06, 0)},
    };
    // Keeps the positions of earlier rounds alive, so the last search must pick the carrying
    // purlin from among all the rejected ones.
    std::vector<CRefPointer<CBasePosition>> positionen;
    const CRefPointer<CDachflaechenDialogTyp> pDefinition(new CDachflaechenDialogTyp);
    CFlaechenPosition* pGefunden = nullptr;
    // With no purlin position stored yet the search answers FALSE and does not throw.
    EXPECT_FALSE(m_pTeilung->FindeTragendePfette(pGefunden, *pDefinition, sparren));
    for (const Fall& fall : faelle)
    {
        auto* pPosition = new FPosition<CFlaechenPosition>(fall.nName, fall.pFlaeche);
        positionen.emplace_back(pPosition);
        pPosition->AddToDataBase(FALSE);
        pPosition->m_pMuster = new FPfette(fall.nCode);
        MitHolz(*pPosition)->SetKoerper(quader(5.0, 0.12, 0.16, fall.ecke));
        const BOOL bGefunden = m_pTeilung->FindeTragendePfette(pGefunden, *pDefinition, sparren);
        // Recognises the last row by its address, which works only while the loop variable is a
        // reference into the table and not a copy.
        const bool bTraegt = &fall == &faelle[std::size(faelle) - 1];
        EXPECT_EQ(bGefunden != FALSE, bTraegt) << fall.pszWas;
        EXPECT_EQ(pGefunden, bTraegt ? pPosition : nullptr) << fall.pszWas;
    }
}
} // namespace
} // namespace teilung_bearbeitung_test
