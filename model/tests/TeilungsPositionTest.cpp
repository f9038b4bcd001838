// The division position: its place in the division's list, the distances that follow an edit, its
// names and kinds, whether it is computed, the cleat bodies it gets, and its stored form.
#include "model/computation/TeilungsPosition.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsKoerperDienste.h"
#include "model/computation/ZangenTeilung.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"

#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/ValueArchive.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace teilungs_position_test
{
namespace
{
using namespace archiv_fassung;
using namespace golden_satz;

// Answers TRUE to IsFirstZange, which turns the kind of its positions into the ridge cleat without
// a real ridge in the test.
class FFirstZangenTeilung : public CZangenTeilung
{
public:
    BOOL IsFirstZange() const override { return TRUE; }
};

// Lets a test choose the division's own carrier plane. It is null until m_pFlaeche is set, so the
// same division can be tried first without and then with a plane.
class FKnaggenTeilung : public CKnaggenTeilung
{
public:
    CTraegerFlaeche* GetEigeneTraegerFlaeche() const override { return m_pFlaeche; }
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
};

// Gives a cleat body on every plane.
class FKnaggenKoerper : public CTeilungsKoerperDienste
{
public:
    // Hands out a new, empty body on each call and keeps no pointer to it, so owning the body is
    // up to the caller.
    CHolzMultiPlane* ErzeugeKnaggenKoerper(CTeilungsPosition&, CTraegerFlaeche&) override
    {
        return new CHolzMultiPlane;
    }
};

class TeilungsPositionTest : public ProjektSpeicherTest
{
protected:
    CAktuelleProjektVersion m_Version;
    // Uses the division held at the time of the call. A test that needs another kind of division
    // must replace m_pTeilung first, or the position ends up in the old one.
    CTeilungsPosition* Position(double dWert)
    {
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(dWert, m_pTeilung, TRUE));
        m_pTeilung->SortiereEin(pPosition);
        return pPosition;
    }

    // Returns the positions themselves rather than their values, so that two positions of equal
    // value can be told apart when the order is checked.
    std::vector<CTeilungsPosition*> Reihe() const
    {
        std::vector<CTeilungsPosition*> reihe;
        const CTeilungsListe& liste = m_pTeilung->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
            reihe.push_back(liste.GetNext(pos));
        return reihe;
    }

    // Each test starts with a fresh, empty division, since gtest builds a new fixture object for
    // each test. Several tests put a division of another type in its place.
    CRefPointer<CTeilung> m_pTeilung{new CTeilung(FALSE)};
};

// Follows four positions with the values 1, 2, 2 and 3 through several moves. Moving a to 2 puts
// it behind b and c, which already have that value, and in front of d.
TEST_F(TeilungsPositionTest, SetPositionSortsAfterEqualValues)
{
    CTeilungsPosition* a = Position(1.0);
    CTeilungsPosition* b = Position(2.0);
    CTeilungsPosition* c = Position(2.0);
    CTeilungsPosition* d = Position(3.0);
    EXPECT_EQ(Reihe(), (std::vector<CTeilungsPosition*>{a, b, c, d})) << "equal values keep their order";
    a->SetPosition(2.0);
    EXPECT_EQ(Reihe(), (std::vector<CTeilungsPosition*>{b, c, a, d}));
    // SetPositionsWert changes the number and nothing else, so for a moment the list is out of
    // order: d has 0.5 and still stands last.
    d->SetPositionsWert(0.5);
    EXPECT_EQ(Reihe(), (std::vector<CTeilungsPosition*>{b, c, a, d})) << "the value alone leaves the order";
    // The value is already 0.5, yet this call has to move d to the front. A SetPosition that
    // returned early on an unchanged value would leave the list unsorted.
    d->SetPosition(0.5);
    EXPECT_EQ(Reihe(), (std::vector<CTeilungsPosition*>{d, b, c, a}));

    CTeilungsPosition* pVorher = nullptr;
    CTeilungsPosition* pNachher = nullptr;
    b->GetNachbarn(pVorher, pNachher);
    EXPECT_EQ(pVorher, d);
    EXPECT_EQ(pNachher, c);
    // pVorher still holds d from the call before, so reading null here shows that the missing
    // neighbour is written and not just left alone.
    d->GetNachbarn(pVorher, pNachher);
    EXPECT_EQ(pVorher, nullptr);

    m_pTeilung->SetUrsprung(CPunkt(1, 2, 0));
    m_pTeilung->SetRichtung(CPunkt(0, 1, 0, FALSE, FALSE));
    // The reference point is the origin plus the value times the direction: 2 + 0.5 * 1 = 2.5 in
    // y, with x and z unchanged.
    EXPECT_TRUE(d->GetBezugspunkt() == CPunkt(1, 2.5, 0));
}

// Whichever of the three values is edited, the other two follow. A left distance of 0.4 gives the
// position 1 + 0.4 = 1.4 and the right distance 4 - 1.4 = 2.6; a right distance of 0.5 gives 4 -
// 0.5 = 3.5 and 3.5 - 1 = 2.5 on the left.
TEST_F(TeilungsPositionTest, DistancesFollowTheEditedValue)
{
    struct Fall
    {
        UINT nId;
        double dEingabe;
        // Switches the left reference off: the left distance then reads 0, while the position and
        // the right distance come out as they do with it.
        BOOL bLinksAus;
        double dWert, dLinks, dRechts;
    };
    // References at 1 and 4, the position at 2.
    const Fall faelle[] = {
        {IDS_TEILUNGSPOSITION_LAGE, 2.5, FALSE, 2.5, 1.5, 1.5},
        {IDS_TEILUNGSPOSITION_LAGE, 2.5, TRUE, 2.5, 0.0, 1.5},
        {IDS_TEILUNGSPOSITION_ABSTAND_LINKS, 0.4, FALSE, 1.4, 0.4, 2.6},
        {IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, 0.5, FALSE, 3.5, 2.5, 0.5},
        {IDS_TEILUNGSPOSITION_ABSTAND_RECHTS, 0.5, TRUE, 3.5, 0.0, 0.5},
    };
    for (const Fall& fall : faelle)
    {
        CTeilungsPosition* pPosition = Position(2.0);
        Position(3.0);
        // The references are set directly and need not be positions of the list, which holds just
        // 2 and 3 here.
        pPosition->SetBezuege(1.0, 4.0, fall.bLinksAus, FALSE);
        pPosition->CreateValueMap();
        CValueMap& werte = *pPosition->GetValueMap();
        // The edit goes into the value map first, and OnUpdateDataItem takes it from there. FindId
        // wants an int, hence the cast of the id.
        static_cast<Double*>(werte.GetValue(werte.FindId(static_cast<int>(fall.nId))))->m_Value =
            fall.dEingabe;
        EXPECT_EQ(pPosition->OnUpdateDataItem(fall.nId, 0), 0);
        EXPECT_DOUBLE_EQ(pPosition->GetPosition(), fall.dWert) << fall.nId;
        EXPECT_DOUBLE_EQ(pPosition->GetAbstandLinks(), fall.dLinks) << fall.nId;
        EXPECT_DOUBLE_EQ(pPosition->GetAbstandRechts(), fall.dRechts) << fall.nId;
        // The other position is at 3, so the edited one must be last exactly when it has passed 3:
        // true for 3.5, false for 2.5 and 1.4.
        EXPECT_EQ(Reihe().back() == pPosition, fall.dWert > 3.0) << "sorted anew";
        // Positions of a finished case must not stay in the list whose order the next case checks.
        // pPosition is not used after this.
        m_pTeilung = new CTeilung(FALSE);
    }
}

// The kind comes from the division, the name also depends on the members, and whether a position
// is computed depends on its fixed flag.
TEST_F(TeilungsPositionTest, NamesKindsAndComputation)
{
    // Without a division the queries must still answer: unknown for name and kind, null for the
    // plane.
    const CRefPointer<CTeilungsPosition> pOhne(new CTeilungsPosition);
    EXPECT_EQ(pOhne->GetNameID(), IDS_KIND_UNKNOWN);
    EXPECT_EQ(pOhne->GetHolzArtId(), IDS_KIND_UNKNOWN);
    EXPECT_EQ(pOhne->GetTraegerFlaeche(), nullptr);
    EXPECT_TRUE(pOhne->IstLeer());

    m_pTeilung = new FFirstZangenTeilung;
    CTeilungsPosition* pPosition = Position(1.0);
    EXPECT_EQ(pPosition->GetHolzArtId(), IDS_KIND_RIDGE_CLEAT) << "the kind needs no member";
    // As long as there is no member, the name is the one of the position's pattern; once a member
    // is added below, it becomes the kind.
    EXPECT_EQ(pPosition->GetNameID(), pPosition->GetMuster()->GetNameID()) << "the name does";
    const CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
    // Handing the position to the member's constructor is not relied on to enter the member there;
    // the test adds it explicitly.
    pPosition->AddHolz(pHolz);
    EXPECT_EQ(pPosition->GetNameID(), IDS_KIND_RIDGE_CLEAT);
    EXPECT_FALSE(pPosition->IstLeer());

    EXPECT_TRUE(pPosition->IstBerechenbar());
    pPosition->SetFest(TRUE);
    EXPECT_FALSE(pPosition->IstBerechenbar()) << "the fixed flag comes first";
    // The call gets the division and not the position, so it has to reach the fixed flag through
    // the division's positions.
    CTeilungsPosition::LoescheFestWerte(*m_pTeilung);
    EXPECT_TRUE(pPosition->IstBerechenbar());
}

// Walks through the conditions one at a time: no plane, then a plane but no members, then both.
// BerechneHoelzer returns FALSE until the last is met.
TEST_F(TeilungsPositionTest, CleatBodiesOnlyForExistingMembers)
{
    FKnaggenKoerper dienste;
    // Declared after the services it installs, so it is destroyed before them and the installation
    // ends while they still exist.
    const CScopedInstall<CTeilungsKoerperDienste> installiert(&dienste);
    CTraegerArray flaechen;
    for (int i = 0; i < 2; ++i)
        flaechen.Add(CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche));

    const CRefPointer<FKnaggenTeilung> pKnaggen(new FKnaggenTeilung);
    // Both pointers refer to the same division; pKnaggen is kept because m_pFlaeche can be reached
    // through the derived type.
    m_pTeilung = pKnaggen;
    CTeilungsPosition* pPosition = Position(1.0);
    EXPECT_FALSE(pPosition->BerechneHoelzer(flaechen)) << "the division has no carrier plane";
    pKnaggen->m_pFlaeche = new CTraegerFlaeche;
    // No members are made on this path. They must exist beforehand, unlike on the curved dormer
    // further down, where the computation makes them itself.
    EXPECT_FALSE(pPosition->BerechneHoelzer(flaechen)) << "a position without members gets no bodies";

    std::vector<CRefPointer<CHolz>> hoelzer;
    for (int i = 0; i < 2; ++i)
    {
        // The vector holds a reference of its own, so the members can still be read after the
        // computation.
        hoelzer.emplace_back(new CHolz(pPosition, TRUE));
        pPosition->AddHolz(hoelzer.back());
    }
    EXPECT_TRUE(pPosition->BerechneHoelzer(flaechen));
    for (const CRefPointer<CHolz>& pHolz : hoelzer)
        EXPECT_NE(pHolz->GetKoerper(), nullptr);
}

// A curved dormer (kind 6) whose planes are all its left side, on a roof plane of the test's choice.
class FBogenGaupenDienste : public CTraegerFlaechenDienste
{
public:
    int GetSeitenCode(const CBesitzerWand&) const override { return 4; }
    int GetGaupenArt(const CGaupe&) const override { return 6; }
    // An observing pointer: it does not keep the roof plane alive, so the test must hold it. While
    // it is null, the dormer sits on no roof plane.
    CTraegerFlaeche* GetGaupenDachFlaeche(const CGaupe&) const override { return m_pDach; }
    CPtr<CTraegerFlaeche> m_pDach;
};

// Prepares two carrier planes and gives a member body on the first only, a box when asked for one.
class FBogenGaupenKoerper : public CTeilungsKoerperDienste
{
public:
    // Forgets the first plane of the run before. Otherwise a second computation, which gets new
    // planes, would compare them with an old address and could be given no body at all.
    void BereiteKoerperVor(CTeilungsPosition&, CTraegerArray& flaechen) override
    {
        m_pErste = nullptr;
        for (int i = 0; i < m_nFlaechen; ++i)
            flaechen.Add(CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche));
    }
    // The first plane asked for is remembered and gets a body; a different plane gets null. Two
    // prepared planes therefore lead to one body. Asking again for the first plane gives another
    // new body.
    CHolzMultiPlane* ErzeugeGaupenHolzKoerper(CTeilungsPosition&, CTraegerFlaeche& flaeche, CGaupe&,
                                              CTraegerFlaeche&) override
    {
        if (m_pErste && &flaeche != m_pErste)
            return nullptr;
        m_pErste = &flaeche;
        auto* pKoerper = new CHolzMultiPlane;
        // A box has six faces, which is above the limit of four for the first round rafter's name.
        // Without it the body stays empty.
        if (m_bQuader)
            pKoerper->CreateQuader(3.0, 0.1, 0.2, nullptr);
        return pKoerper;
    }
    int m_nFlaechen = 2;
    BOOL m_bQuader = FALSE;
    // Compared by address and never dereferenced, so it may outlive the plane it points to.
    const CTraegerFlaeche* m_pErste = nullptr;
};

// Ties a roof side to a dormer, so that a carrier plane built on this side belongs to that dormer.
class FGaupenSeite : public CDachflaechenDialogTyp
{
public:
    explicit FGaupenSeite(CHausGrund* pGaupe) { SetHausGrund(pGaupe); }
};

// Takes the dormer's path through BerechneHoelzer: two refusals first, then a run with an empty
// body, then one with a box.
TEST_F(TeilungsPositionTest, RoundRaftersOnACurvedDormer)
{
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    const CRefPointer<CDachflaechenDialogTyp> pSeite(new FGaupenSeite(pGaupe));
    const CRefPointer<FTraegerFlaeche> pFlaeche(
        new FTraegerFlaeche(CTraegerFlaeche::kArtDachArt3, 1, pSeite));
    FBogenGaupenDienste flaechenDienste;
    const CScopedInstall<CTraegerFlaechenDienste> flaechenInstalliert(&flaechenDienste);
    FBogenGaupenKoerper koerper;
    const CScopedInstall<CTeilungsKoerperDienste> koerperInstalliert(&koerper);
    const CRefPointer<FTeilung> pTeilung(new FTeilung);
    pTeilung->m_pFlaeche = pFlaeche;
    m_pTeilung = pTeilung;
    // An ASSERT, because the checks that follow mean nothing if the division is not taken for one
    // on a curved dormer.
    ASSERT_TRUE(pTeilung->IsBogenGaupenTeilung());
    CTeilungsPosition* pPosition = Position(1.0);
    EXPECT_EQ(pPosition->GetHolzArtId(), IDS_KIND_ROUND_RAFTER);
    EXPECT_EQ(pPosition->GetNameID(), IDS_KIND_UNKNOWN) << "the name needs members";

    CTraegerArray flaechen;
    EXPECT_FALSE(pPosition->BerechneHoelzer(flaechen)) << "the dormer sits on no roof plane";
    const CRefPointer<CTraegerFlaeche> pDach(new CTraegerFlaeche);
    flaechenDienste.m_pDach = pDach;
    // The roof plane is there now, so the empty preparation is the one reason left for the
    // refusal.
    koerper.m_nFlaechen = 0;
    // Each run gets an array of its own, because the preparation appends to whatever it is given.
    CTraegerArray keine;
    EXPECT_FALSE(pPosition->BerechneHoelzer(keine)) << "the pattern prepares no plane";

    koerper.m_nFlaechen = 2;
    CTraegerArray zwei;
    ASSERT_TRUE(pPosition->BerechneHoelzer(zwei));
    ASSERT_EQ(pPosition->GetHolzAnzahl(), 1) << "one body, one member";
    // Members are counted from 1. The pointer observes without holding, so it turns null once the
    // member is gone.
    const CPtr<CHolz> pErstes(pPosition->GetHolzNr(1));
    EXPECT_EQ(pPosition->GetNameID(), IDS_KIND_ROUND_RAFTER);

    koerper.m_bQuader = TRUE;
    CTraegerArray neue;
    ASSERT_TRUE(pPosition->BerechneHoelzer(neue));
    // The count stays 1 on the second run because the old member is replaced; adding to the old
    // ones would give 2.
    EXPECT_EQ(pPosition->GetHolzAnzahl(), 1) << "the members are made anew";
    EXPECT_EQ(pErstes, nullptr) << "the old member left the store";
    EXPECT_EQ(pPosition->GetNameID(), IDS_KIND_FIRST_ROUND_RAFTER) << "a body of more than four faces";
}

// A position of value 2.5 with a point of distance 0.8, layer mask 4, pattern value 3, index number
// 7, not regular, rank 300 and fixed; no division, no dormer.
CRefPointer<CTeilungsPosition> GespeichertePosition()
{
    // Pattern value, regular flag, rank and fixed flag all differ from the defaults that older
    // records get (0, TRUE, 100, FALSE), so a field lost in storing shows up when it is read back.
    CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(2.5, nullptr, FALSE));
    (new CTeilungsPunkt(pPosition))->SetAbstand(0.8);
    // A point's type is written into the layer mask of its position, so a type set on the point
    // after this line would replace the 4.
    pPosition->SetLage(4);
    pPosition->SetMusterWert(3);
    pPosition->SetIndexNummer(7);
    pPosition->SetRegulaer(FALSE);
    pPosition->SetGespeichertenRang(300);
    pPosition->SetFest(TRUE);
    return pPosition;
}

TEST_F(TeilungsPositionTest, StoredFormVersion6)
{
    const CRefPointer<CTeilungsPosition> pGelesen =
        WieGolden<CTeilungsPosition>(*GespeichertePosition(), "TeilungsPosition-v6.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetPosition(), 2.5);
    ASSERT_NE(pGelesen->GetTeilungsPunkt(), nullptr);
    EXPECT_DOUBLE_EQ(pGelesen->GetTeilungsPunkt()->GetAbstand(), 0.8);
    EXPECT_EQ(pGelesen->GetLage(), 4);
    EXPECT_EQ(pGelesen->GetMusterWert(), 3);
    EXPECT_EQ(pGelesen->GetIndexNummer(), 7);
    EXPECT_FALSE(pGelesen->IstRegulaer());
    EXPECT_EQ(pGelesen->GetGespeichertenRang(), 300);
    EXPECT_TRUE(pGelesen->IstFest());
    // Null references have to come back as null.
    EXPECT_EQ(pGelesen->GetTeilung(), nullptr);
    EXPECT_EQ(pGelesen->GetGaupe(), nullptr);
}

// The groups of a version from the regular flag down, as that version wrote them.
void SchreibeAb(CArchive& ar, WORD wVersion)
{
    // The stream carries no field names, so the order and the width of the writes must match what
    // the reader expects. The 0 is read back as not regular, whereas versions 1 and 2 lack the
    // flag and get TRUE.
    if (wVersion >= 3)
        ar << LONG(0);
    // The second number is the pattern value, which the test expects as 3 from version 2 on and as
    // 0 in version 1.
    if (wVersion >= 2)
        ar << LONG(7) << LONG(3);
    // From here down the groups are the same in each version: the position's value, three null
    // object references and the layer mask.
    ar << Double(1.5);
    for (int i = 0; i < 3; ++i)
        ar.WriteObject(nullptr);
    ar << WORD(4);
}

// Each version adds fields, and a field the record lacks must get its default. Version 3, for
// example, has the pattern value 3 and the regular flag, but neither rank nor fixed flag, so these
// read 100 and FALSE.
TEST_F(TeilungsPositionTest, OlderVersionsGetTheDefaults)
{
    struct Fall
    {
        WORD wVersion;
        int nMusterWert;
        BOOL bRegulaer;
        int nRang;
        BOOL bFest;
    };
    for (const Fall& fall :
         {Fall{1, 0, TRUE, 100, FALSE}, Fall{2, 3, TRUE, 100, FALSE}, Fall{3, 3, FALSE, 100, FALSE},
          Fall{4, 3, FALSE, 200, FALSE}, Fall{5, 3, FALSE, 200, TRUE}})
    {
        const Bytes satz = AlteFassung<CTeilungsPosition, CBasePosition>(fall.wVersion,
                                                                         [&](CArchive& ar)
                                                                         {
                                                                             // Newer groups stand in front of older ones: a
                                                                             // version 5 record begins with the fixed flag, a
                                                                             // version 4 record with the rank, and the shared
                                                                             // rest follows.
                                                                             if (fall.wVersion >= 5)
                                                                                 ar << Int(1);
                                                                             if (fall.wVersion >= 4)
                                                                                 ar << LONG(200);
                                                                             SchreibeAb(ar, fall.wVersion);
                                                                         });
        const CRefPointer<CTeilungsPosition> pGelesen = archiv_test::Load<CTeilungsPosition>(satz);
        ASSERT_NE(pGelesen, nullptr) << fall.wVersion;
        EXPECT_DOUBLE_EQ(pGelesen->GetPosition(), 1.5) << fall.wVersion;
        EXPECT_EQ(pGelesen->GetLage(), 4) << fall.wVersion;
        EXPECT_EQ(pGelesen->GetMusterWert(), fall.nMusterWert) << fall.wVersion;
        EXPECT_EQ(pGelesen->IstRegulaer(), fall.bRegulaer) << fall.wVersion;
        EXPECT_EQ(pGelesen->GetGespeichertenRang(), fall.nRang) << fall.wVersion;
        EXPECT_EQ(pGelesen->IstFest(), fall.bFest) << fall.wVersion;
        JederAbschnittScheitert<CTeilungsPosition>(satz);
    }
    // The numbers just outside the range 1 to 6. The body is empty, so the version has to be
    // refused before a field is read; reading on would run into the end of the data and give
    // another cause.
    for (WORD wVersion : {0, 7})
        EXPECT_EQ(Ursache<CTeilungsPosition>(
                      AlteFassung<CTeilungsPosition, CBasePosition>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}
} // namespace
} // namespace teilungs_position_test
