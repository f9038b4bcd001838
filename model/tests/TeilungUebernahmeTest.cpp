// What a division keeps of the user's work across a redistribution: the index map, the positions
// saved with their members, links and openings, the members and patterns handed to the new
// positions, a dialog's changes applied only where the old values stand, the switches between
// automatic and manual, and the positions copied from a division on another plane.
#include "model/computation/Teilung.h"
#include "model/members/IndexZuordnung.h"
#include "model/openings/Auswechslung.h"
#include "model/tests/TeilungsTest.h"

#include "core/ProgramExceptions.h"
#include "platform/tests/Throws.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace teilung_uebernahme_test
{
namespace
{
// The rows agree with one rule: with whole-number halves, a new index c up to b/2 keeps old index
// c as long as c does not pass a/2, and a later one counts back from the end, a - (b - c), as long
// as that lies beyond a/2. For 6 to 4, new 3 gets 6 - 1 = 5. For 1 to 3, new 2 would get 1 - 1 =
// 0, which is not beyond 1/2 = 0, so it gets -1 and no old member is handed out twice.
TEST(IndexZuordnung, FrontHalfFromTheStartBackHalfFromTheEnd)
{
    // The length of alt doubles as the number of new indices the loop asks for, so each row must
    // list exactly b entries.
    struct Fall
    {
        int a;
        int b;
        std::vector<int> alt; // the old index of each new one
    };
    const Fall faelle[] = {
        {5, 5, {0, 1, 2, 3, 4}},
        // New 3 lies in the front half (3 <= 6/2) but beyond 5/2 = 2: nothing.
        {5, 6, {0, 1, 2, -1, 3, 4}},
        // Old 3 and 4 are matched by nothing.
        {6, 4, {0, 1, 2, 5}},
        // 3/2 is 1: new 2 of 4 is in the front half and gets nothing.
        {3, 4, {0, 1, -1, 2}},
        // One old member goes to the first new position only.
        {1, 3, {0, -1, -1}},
        {0, 2, {-1, -1}},
        {2, 0, {}},
    };
    for (const Fall& fall : faelle)
        for (int c = 0; c < static_cast<int>(fall.alt.size()); ++c)
            EXPECT_EQ(IndexZuordnung(fall.a, fall.b, c), fall.alt[static_cast<size_t>(c)])
                << fall.a << " to " << fall.b << ", new " << c;
    // The row {2, 0, {}} has an empty list and makes no call in the loop, so the answer for no new
    // positions is asked for here.
    EXPECT_EQ(IndexZuordnung(2, 0, 0), -1);
}

// A corner-stud pattern and a pattern with an opening's or a user's code.
struct FEckStaender : CHolzMuster
{
    // The name ID is the one thing that sets this pattern apart from a plain CHolzMuster, so the
    // division has to recognise a corner stud by it.
    UINT GetNameID() const override { return IDS_KIND_CORNER_STUD; }
};
// UebertrageMuster picks patterns by the code GetTyp returns; the tests use 2 for an opening's
// pattern and 1 for a user's. The default width of 0.1 lets positions less than 0.1 apart overlap.
struct FCodeMuster : CHolzMuster
{
    explicit FCodeMuster(int nCode, double dBreite = 0.1) : m_nCode(nCode) { SetBreite(dBreite); }
    int GetTyp() const override { return m_nCode; }
    int m_nCode;
};

class FOeffnung : public CAuswechslung
{
public:
    // The opening enters the database as it is made, so a test needs no more than a new one held
    // by a reference pointer.
    FOeffnung() { AddToDataBase(FALSE); }
};

// Adds one helper to the inherited fixture: a position that goes straight into the saved list
// without ever standing among the division's current positions.
class TeilungUebernahmeTest : public TeilungsTest
{
protected:
    // A saved position at v with one new member.
    CHolz* Gesichert(double v, CHolzMuster* pMuster = nullptr)
    {
        const CRefPointer<CTeilungsPosition> pAlt(new CTeilungsPosition(v, m_pTeilung, FALSE));
        if (pMuster)
            pAlt->SetMuster(pMuster);
        // The member is attached after the saving and the tests still find it among the saved
        // ones, so SichernPosition keeps this very object. SichernPositionen, by contrast, makes
        // copies of the current positions.
        m_pTeilung->SichernPosition(pAlt);
        return MitHolz(*pAlt);
    }
};

// Members are matched by their place in the order and not by nearness: the saved positions stand
// at 0, 1, 2 and the new ones half a unit further on, so with members about 0.1 wide none of them
// overlap.
TEST_F(TeilungUebernahmeTest, MembersGoByIndexPastCornerStudsAndOpeningSides)
{
    struct Fall
    {
        int nGesichert;
        int nNeu;
        std::vector<int> alt; // the saved position whose member each new one gets, -1 none
    };
    const Fall faelle[] = {
        {5, 5, {0, 1, 2, 3, 4}},
        {5, 6, {0, 1, 2, -1, 3, 4}},
        {0, 3, {-1, -1, -1}},
    };
    for (const Fall& fall : faelle)
    {
        // Each row starts from an empty list; positions left from the row before would shift the
        // indices the members are matched by.
        m_pTeilung->GetPositionen().LoescheAlle();
        std::vector<CHolz*> alte;
        for (int i = 0; i < fall.nGesichert; ++i)
            alte.push_back(Gesichert(i));
        std::vector<CTeilungsPosition*> neue;
        for (int i = 0; i < fall.nNeu; ++i)
            neue.push_back(Position(i + 0.5));
        m_pTeilung->UebertrageHoelzer();
        for (int i = 0; i < fall.nNeu; ++i)
        {
            const int j = fall.alt[static_cast<size_t>(i)];
            CTeilungsPosition& neu = *neue[static_cast<size_t>(i)];
            // Fatal on purpose: the next check reads member number 1, counted from 1, which exists
            // only if the count is right.
            ASSERT_EQ(neu.GetHolzAnzahl(), j < 0 ? 0 : 1)
                << fall.nGesichert << " to " << fall.nNeu << ", " << i;
            if (j >= 0)
            {
                EXPECT_EQ(neu.GetHolzNr(1), alte[static_cast<size_t>(j)]);
                EXPECT_EQ(alte[static_cast<size_t>(j)]->GetPosition(), &neu)
                    << "the member points to its new place";
            }
        }
        // The saved list is emptied by hand so that the next row, and the three-member case after
        // the loop, count nothing but their own saved positions.
        m_pTeilung->LoescheGesichertePositionen();
    }

    // Three saved, three new besides a corner stud and a stud beside an opening: the three plain
    // ones take the three saved members in order.
    m_pTeilung->GetPositionen().LoescheAlle();
    std::vector<CHolz*> alte;
    for (int i = 0; i < 3; ++i)
        alte.push_back(Gesichert(i));
    // The corner stud and the opening's side must be left out before the indices are counted. With
    // them it would be 3 to 5: pZweite would be new 2, beyond 3/2 = 1, and get nothing. Without
    // them it is 3 to 3, and the indices 0, 1, 2 map to themselves.
    const CRefPointer<CHolzMuster> pEck(new FEckStaender);
    CTeilungsPosition* pErste = Position(0.0);
    CTeilungsPosition* pEckStaender = Position(1.0, FALSE, pEck);
    CTeilungsPosition* pZweite = Position(2.0);
    CTeilungsPosition* pSeite = Position(3.0);
    CTeilungsPosition* pDritte = Position(4.0);
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung);
    // This link alone marks pSeite as standing beside an opening; its pattern is the ordinary one.
    pOeffnung->SetSeitenPosition(FALSE, pSeite);
    m_pTeilung->UebertrageHoelzer();
    EXPECT_EQ(pErste->GetHolzNr(1), alte[0]);
    EXPECT_EQ(pZweite->GetHolzNr(1), alte[1]);
    EXPECT_EQ(pDritte->GetHolzNr(1), alte[2]);
    EXPECT_EQ(pEckStaender->GetHolzAnzahl(), 0);
    EXPECT_EQ(pSeite->GetHolzAnzahl(), 0) << "the opening's step hands its members over";
}

// Saving moves the members to the copies and redirects whatever pointed at the originals: the
// member's own position and both sides of the opening. Were one of these left behind, it would
// still name a position the redistribution removes.
TEST_F(TeilungUebernahmeTest, SavedCopiesKeepMembersLinkAndOpeningsAndTheRafterValue)
{
    const CRefPointer<CSparren> pSparren(new CSparren);
    pSparren->SetBreite(0.1);
    pSparren->m_Traufschalung.m_Laenge.m_Value = 0.35;
    // The value has to count as entered for this case; saving passes 0.35 on to the division and
    // lowers the status to kSet, as the checks below show.
    pSparren->m_Traufschalung.m_Laenge.m_Status = CBasisWert::kEntered;
    m_pTeilung->SetMuster(pSparren);
    const CRefPointer<CHolzMuster> pEck(new FEckStaender);
    CTeilungsPosition* pA = Position(1.0, TRUE);
    CTeilungsPosition* pEckStaender = Position(2.0, FALSE, pEck);
    CTeilungsPosition* pB = Position(3.0);
    CHolz* pHolzA = MitHolz(*pA);
    // The corner stud gets a member too, so the test can tell that an unsaved position keeps what
    // it carries.
    MitHolz(*pEckStaender);
    const CRefPointer<CDialogTarget> pVerknuepft(new CDialogTarget);
    pB->SetVerknuepfung(pVerknuepft);
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung);
    pOeffnung->SetSeitenPosition(TRUE, pA);
    pOeffnung->SetSeitenPosition(FALSE, pB);

    m_pTeilung->SichernPositionen();
    // A reference to the division's own list, so it shows the result of the second saving as well
    // without being fetched again.
    const CTeilungsListe& gesichert = m_pTeilung->GetGesichertePositionen();
    ASSERT_EQ(gesichert.GetCount(), 2) << "the corner stud is not saved";
    CTeilungsPosition* pKopieA = gesichert.GetFirst();
    CTeilungsPosition* pKopieB = gesichert.GetLast();
    EXPECT_DOUBLE_EQ(pKopieA->GetPosition(), 1.0);
    EXPECT_EQ(pKopieA->GetHolzNr(1), pHolzA);
    EXPECT_EQ(pHolzA->GetPosition(), pKopieA);
    EXPECT_EQ(pA->GetHolzAnzahl(), 0);
    EXPECT_EQ(pEckStaender->GetHolzAnzahl(), 1);
    EXPECT_EQ(pKopieB->GetVerknuepfung(), pVerknuepft);
    EXPECT_EQ(pOeffnung->GetSeitenPosition(TRUE), pKopieA);
    EXPECT_EQ(pOeffnung->GetSeitenPosition(FALSE), pKopieB);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetSparrenWert(), 0.35);
    EXPECT_EQ(pSparren->m_Traufschalung.m_Laenge.m_Status, CBasisWert::kSet);

    // Saving again replaces the copies.
    m_pTeilung->SichernPositionen();
    EXPECT_EQ(gesichert.GetCount(), 2);
    // The first saving has already taken the member away from pA, so the new copy of pA finds
    // none. The list is asked afresh because pKopieA names a copy that has been replaced.
    EXPECT_EQ(gesichert.GetFirst()->GetHolzAnzahl(), 0);
}

TEST_F(TeilungUebernahmeTest, PatternsGoToTheFirstOverlappingPositionByCode)
{
    const CRefPointer<CHolzMuster> pOeffnungsMuster(new FCodeMuster(2));
    const CRefPointer<CHolzMuster> pBenutzerMuster(new FCodeMuster(1));
    const CRefPointer<CHolzMuster> pSeitenMuster(new FCodeMuster(2));
    Gesichert(1.0, pOeffnungsMuster);
    Gesichert(2.0, pBenutzerMuster);
    Gesichert(3.0, pSeitenMuster);
    const CRefPointer<FOeffnung> pOeffnung(new FOeffnung);
    // The last saved position is the one at 3.0. Code and place would both fit pBeiDrei, so the
    // opening's link is the only reason left for its pattern to stay behind.
    pOeffnung->SetSeitenPosition(TRUE, m_pTeilung->GetGesichertePositionen().GetLast());
    CTeilungsPosition* pBeiEins = Position(1.05);
    CTeilungsPosition* pBeiZwei = Position(2.05);
    CTeilungsPosition* pBeiDrei = Position(3.0);
    CTeilungsPosition* pFern = Position(1.2);

    m_pTeilung->UebertrageMuster(2);
    EXPECT_EQ(pBeiEins->GetMuster(), pOeffnungsMuster);
    EXPECT_EQ(pFern->GetMuster(), m_pMuster) << "only the first overlapping position";
    EXPECT_EQ(pBeiZwei->GetMuster(), m_pMuster) << "another code";
    EXPECT_EQ(pBeiDrei->GetMuster(), m_pMuster) << "a saved position beside an opening keeps its pattern";
    // The second call still finds the saved position at 2.0, so the first one, for code 2, left
    // the other codes in the list.
    m_pTeilung->UebertrageMuster(1);
    EXPECT_EQ(pBeiZwei->GetMuster(), pBenutzerMuster);
}

// The order inside UebernimmAenderungen shows in the fill. A pattern of code 2 is in place before
// the fields are filled, so the filling positions inherit it from the point at 0. One of code 1
// arrives after the fill and reaches that single position.
TEST_F(TeilungUebernahmeTest, AfterTheDistributionOpeningPatternsReachTheFillAndUserPatternsStay)
{
    CRefPointer<CTraegerFlaeche> pFlaeche = TraegerRechteck(0, 4);
    CGesbeFla_Decke& set = Set(pFlaeche);
    for (int nCode : {2, 1})
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        const CRefPointer<CHolzMuster> pMuster(new FCodeMuster(nCode));
        Gesichert(0.0, pMuster);
        Position(0.0, TRUE);
        Position(4.0, TRUE);
        ASSERT_TRUE(m_pTeilung->UebernimmAenderungen(set));
        const std::vector<CTeilungsPosition*> positionen = Positionen();
        ASSERT_EQ(positionen.size(), 5U);
        EXPECT_EQ(positionen[0]->GetMuster(), pMuster) << nCode;
        // The operator-> calls turn both reference pointers into plain ones, so the two branches
        // of the conditional have one type.
        EXPECT_EQ(positionen[1]->GetMuster(), nCode == 2 ? pMuster.operator->() : m_pMuster.operator->())
            << "the fill takes the pattern of the point before it only when it is there already";
        // The update uses up the saved list, which is why the second pass can start without
        // clearing it.
        EXPECT_EQ(m_pTeilung->GetGesichertePositionen().GetCount(), 0);
    }
    // The set passed in does hold a plane; what is missing is the division's own, and that is
    // enough for the exception.
    const CRefPointer<CTeilung> pOhneFlaeche(new CTeilung(FALSE));
    pOhneFlaeche->SetMuster(m_pMuster);
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhneFlaeche->UebernimmAenderungen(set); }))
        << "a rafter division asks its plane whether it lies on a dormer";
}

// MerkeMusterUndAbstand records the old values, the dialog changes the division, and
// WendeMusterAenderungAn then replaces a value on a position with a point where it still equals
// the recorded one. In mode 1, a width of 0.08 equals the old 0.08 and becomes 0.10, while the
// user's 0.12 stays.
TEST_F(TeilungUebernahmeTest, DialogChangesReachOnlyThePositionsThatKeptTheOldValues)
{
    // The division's width changes from 0.08 to 0.10 and its spacing from 0.8 to 0.9.
    m_pMuster->SetBreite(0.08);
    m_pMuster->SetStaerke(0.2);
    m_pMuster->m_pKopfMusterAnfang = new CKopfMuster(0.5, 0.0);
    m_pTeilung->SetAbstand(0.8);
    const auto eigenes = [](double dBreite, double dStaerke)
    {
        CRefPointer<CHolzMuster> pMuster = MusterDerBreite(dBreite);
        pMuster->SetStaerke(dStaerke);
        pMuster->m_pKopfMusterAnfang = new CKopfMuster(0.5, 0.0);
        return pMuster;
    };
    // Equal to the division's pattern in every value but a separate object, so a change reaches it
    // only if it is applied, not through sharing.
    const CRefPointer<CHolzMuster> pNochAlt = eigenes(0.08, 0.2);
    const CRefPointer<CHolzMuster> pVomBenutzer = eigenes(0.12, 0.24);
    pVomBenutzer->m_pKopfMusterAnfang = new CKopfMuster(0.7, 0.0);
    // Alt stands for the position that kept the old values, Benutzer for the one the user changed.
    // Mode 0 applies nothing, mode 1 pattern and spacing, mode 2 the pattern without the spacing.
    // The user's thickness and head angle have no column, as they are the same in each mode.
    struct Fall
    {
        int nModus;
        double dBreiteAlt, dBreiteBenutzer, dStaerkeAlt, dAbstandAlt, dAbstandBenutzer, dKopfAlt;
    };
    const Fall faelle[] = {
        {0, 0.08, 0.12, 0.2, 0.8, 0.7, 0.5},
        {1, 0.10, 0.12, 0.22, 0.9, 0.7, 0.6},
        {2, 0.10, 0.12, 0.22, 0.8, 0.7, 0.6},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        m_pMuster->SetBreite(0.08);
        m_pMuster->SetStaerke(0.2);
        m_pMuster->m_pKopfMusterAnfang = new CKopfMuster(0.5, 0.0);
        m_pTeilung->SetAbstand(0.8);
        // The row before may have written the new values into pNochAlt itself, so it goes back to
        // the old ones. pVomBenutzer needs no such reset, as no mode changes it.
        pNochAlt->SetBreite(0.08);
        pNochAlt->SetStaerke(0.2);
        pNochAlt->m_pKopfMusterAnfang = new CKopfMuster(0.5, 0.0);
        CTeilungsPosition* pAlt = Position(1.0, TRUE, pNochAlt);
        CTeilungsPosition* pBenutzer = Position(2.0, TRUE, pVomBenutzer);
        CTeilungsPosition* pGeteilt = Position(3.0, TRUE);
        CTeilungsPosition* pOhnePunkt = Position(4.0, FALSE, MusterDerBreite(0.08));
        // The point starts with the division's 0.8; 0.7 makes its spacing the user's own, which no
        // mode may overwrite.
        pBenutzer->GetTeilungsPunkt()->SetAbstand(0.7);
        m_pTeilung->SetModus(fall.nModus);

        // Must come before the new values are set, or the new ones would be recorded as the old
        // and 0.08 would match nothing.
        m_pTeilung->MerkeMusterUndAbstand();
        m_pMuster->SetBreite(0.10);
        m_pMuster->SetStaerke(0.22);
        m_pMuster->m_pKopfMusterAnfang = new CKopfMuster(0.6, 0.0);
        m_pTeilung->SetAbstand(0.9);
        m_pTeilung->WendeMusterAenderungAn();

        EXPECT_DOUBLE_EQ(pAlt->GetBreite(), fall.dBreiteAlt) << fall.nModus;
        EXPECT_DOUBLE_EQ(pBenutzer->GetBreite(), fall.dBreiteBenutzer) << fall.nModus;
        EXPECT_DOUBLE_EQ(pGeteilt->GetBreite(), 0.10) << "it shares the division's pattern";
        EXPECT_DOUBLE_EQ(pOhnePunkt->GetBreite(), 0.08) << "only positions with a point";
        EXPECT_DOUBLE_EQ(pAlt->GetStaerke(), fall.dStaerkeAlt) << fall.nModus;
        EXPECT_DOUBLE_EQ(pBenutzer->GetStaerke(), 0.24) << fall.nModus;
        EXPECT_DOUBLE_EQ(pAlt->GetTeilungsPunkt()->GetAbstand(), fall.dAbstandAlt) << fall.nModus;
        EXPECT_DOUBLE_EQ(pBenutzer->GetTeilungsPunkt()->GetAbstand(), fall.dAbstandBenutzer) << fall.nModus;
        EXPECT_DOUBLE_EQ(pAlt->GetMuster()->m_pKopfMusterAnfang->GetElement(0).GetWinkel(), fall.dKopfAlt)
            << fall.nModus;
        // Sharing the object would carry every later change of the division's head pattern over to
        // this position.
        EXPECT_NE(pAlt->GetMuster()->m_pKopfMusterAnfang, m_pMuster->m_pKopfMusterAnfang)
            << "a copy of its own";
        EXPECT_DOUBLE_EQ(pBenutzer->GetMuster()->m_pKopfMusterAnfang->GetElement(0).GetWinkel(), 0.7)
            << fall.nModus;
    }

    // This division never recorded its old pattern, so in a mode that applies changes there is
    // nothing to compare with.
    const CRefPointer<CTeilung> pOhneGesichertes(new CTeilung(FALSE));
    pOhneGesichertes->SetMuster(m_pMuster);
    pOhneGesichertes->SetModus(1);
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhneGesichertes->WendeMusterAenderungAn(); }));
}

// Going manual clears the positions with a point as well as those without, whereas the lock in
// mode 1 spares the ones with a point.
TEST_F(TeilungUebernahmeTest, ManualDivisionAndOpeningsSwitchingTheMode)
{
    Position(1.0, TRUE);
    Position(2.0);
    EXPECT_EQ(m_pTeilung->SetzeManuell(), 2);
    EXPECT_TRUE(Positionen().empty());
    EXPECT_EQ(m_pTeilung->GetModus(), 2);

    // Says whether the opening has a side position in this division, and whether that position
    // carries a division point.
    enum Seite
    {
        kKeine,
        kMitPunkt,
        kOhnePunkt
    };
    struct Fall
    {
        int nModus;
        Seite seite;
        int nAntwort;
        int nModusDanach;
    };
    // In mode 1 a side without a point switches the division to manual, 2; in mode 2 a side with a
    // point brings it back to 1. An opening without a side leaves the mode alone, and mode 0 stays
    // 0 with the answer -2.
    const Fall faelle[] = {
        {0, kOhnePunkt, -2, 0}, {1, kMitPunkt, 1, 1}, {1, kOhnePunkt, 2, 2},
        {1, kKeine, 1, 1},      {2, kKeine, 0, 2},    {2, kMitPunkt, 1, 1},
    };
    for (const Fall& fall : faelle)
    {
        m_pTeilung->GetPositionen().LoescheAlle();
        const CRefPointer<FOeffnung> pOeffnung(new FOeffnung);
        if (fall.seite != kKeine)
            pOeffnung->SetSeitenPosition(FALSE, Position(1.0, fall.seite == kMitPunkt));
        m_pTeilung->SetModus(fall.nModus);
        EXPECT_EQ(m_pTeilung->OeffnungGeaendert(*pOeffnung), fall.nAntwort)
            << fall.nModus << " " << fall.seite;
        EXPECT_EQ(m_pTeilung->GetModus(), fall.nModusDanach) << fall.nModus << " " << fall.seite;
    }
}

TEST_F(TeilungUebernahmeTest, CopyFromAnotherPlaneWithinBothWidenedExtents)
{
    // The source's plane spans x 0 to 2.5, the own plane 1 to 3, both level with the axis along x;
    // widened by the member width 0.1 the source reaches 2.6 and the own plane 0.9 to 3.1.
    CRefPointer<CTraegerFlaeche> pQuellFlaeche = TraegerRechteck(0, 2.5);
    CRefPointer<CTraegerFlaeche> pEigeneFlaeche = TraegerRechteck(1, 3);
    for (CTraegerFlaeche* pFlaeche : {pQuellFlaeche.operator->(), pEigeneFlaeche.operator->()})
        pFlaeche->SetBezugspunkt(CPunkt(0, 0, 0));
    const CRefPointer<CTeilung> pQuelle(new CTeilung(TRUE));
    pQuelle->SetMuster(MusterDerBreite(0.1));
    pQuelle->SetTraegerFlaeche(pQuellFlaeche);
    pQuelle->SetArt(3);
    pQuelle->SetAbstand(0.6);
    const CRefPointer<CSparren> pSparren(new CSparren);
    pSparren->SetBreite(0.1);
    const auto quellPosition =
        [&](double v, BOOL bPunkt, double dAbstand = 0.0, CHolzMuster* pMuster = nullptr)
    {
        // The position is made for pQuelle by hand, since the fixture's Position fills the
        // division under test.
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, pQuelle, TRUE));
        if (pMuster)
            pPosition->SetMuster(pMuster);
        pQuelle->SortiereEin(pPosition);
        if (bPunkt)
            pQuelle->ErzeugeTeilungsPunkt(*pPosition, TRUE)->SetAbstand(dAbstand);
        pPosition->SetLage(7);
    };
    quellPosition(0.5, TRUE, 0.4);  // outside the own plane
    quellPosition(0.88, FALSE);     // below the widened own plane
    quellPosition(0.92, TRUE, 0.5); // within the widening
    quellPosition(2.0, TRUE, 0.7, pSparren);
    quellPosition(2.55, FALSE);
    quellPosition(2.65, FALSE); // beyond the widened source plane
    CGesbeFla_Decke quellSet;
    quellSet.Add(pQuellFlaeche);

    CGesbeFla_Decke& eigenesSet = Set(pEigeneFlaeche);
    // The expected values read as x coordinates, which holds only while the own axis runs along
    // +x.
    ASSERT_DOUBLE_EQ(m_pTeilung->GetRichtung().x, 1.0);
    const CHolz* pAltesHolz = MitHolz(*Position(1.5));
    m_pTeilung->SetModus(1);

    // Three positions lie in both widened extents: 0.92, 2.0 and 2.55. The own plane's ends add 1
    // + 0.05 and 3 - 0.05, half a member inside, and the old position at 1.5 is gone.
    EXPECT_EQ(m_pTeilung->KopiereVon(eigenesSet, *pQuelle, quellSet, TRUE), 2);
    const std::vector<CTeilungsPosition*> positionen = Positionen();
    std::vector<double> werte;
    for (const CTeilungsPosition* p : positionen)
        werte.push_back(p->GetPosition());
    const std::vector<double> erwartet = {0.92, 1.05, 2.0, 2.55, 2.95};
    ASSERT_EQ(werte.size(), erwartet.size());
    for (size_t i = 0; i < werte.size(); ++i)
        EXPECT_NEAR(werte[i], erwartet[i], 1e-9) << i;
    EXPECT_EQ(positionen[0]->GetLage(), 7) << "the point kind of the source";
    // The spacings move on by one point. The first copied point takes the 0.6 of the source
    // division, not its own 0.5 nor the 0.4 of the skipped point at 0.5; the one at 2.0 takes 0.5;
    // the 0.7 left over goes to the end position at 1.05.
    EXPECT_EQ(positionen[0]->GetTeilungsPunkt()->GetAbstand(), 0.6) << "no point before it: its own";
    EXPECT_DOUBLE_EQ(positionen[2]->GetTeilungsPunkt()->GetAbstand(), 0.5) << "the previous point's";
    EXPECT_DOUBLE_EQ(positionen[1]->GetTeilungsPunkt()->GetAbstand(), 0.7) << "the first end takes the last";
    EXPECT_EQ(positionen[3]->GetTeilungsPunkt(), nullptr);
    const auto* pKopie = dynamic_cast<const CSparren*>(positionen[2]->GetMuster());
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, pSparren) << "a copy of the source's own rafter pattern";
    // The same object, not a second copy: the position at 2.55 had no rafter pattern of its own in
    // the source.
    EXPECT_EQ(positionen[3]->GetMuster(), pKopie) << "it passes on to the plain position after it";
    EXPECT_EQ(m_pTeilung->GetMuster(), m_pMuster) << "without the source's pattern";

    EXPECT_EQ(m_pTeilung->GetModus(), 2);
    EXPECT_EQ(m_pTeilung->GetArt(), 3);
    // The test sets neither option on the source, so the copying itself switches both on.
    EXPECT_EQ(m_pTeilung->GetOptionen().m_Nachbarn.m_Value, 1);
    EXPECT_EQ(m_pTeilung->GetOptionen().m_UeberKanten.m_Value, 1);
    EXPECT_EQ(m_pTeilung->GetOptionen().m_UeberKanten.m_Status, CBasisWert::kSet);
    EXPECT_EQ(m_pTeilung->GetGesichertePositionen().GetCount(), 0);
    EXPECT_FALSE(pAltesHolz->IsInDataBase()) << "the old positions went with their members";
}

} // namespace
} // namespace teilung_uebernahme_test
