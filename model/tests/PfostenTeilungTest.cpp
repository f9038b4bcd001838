// The post division: a new wall's division, the strut-trestle rules, the axis along the wall, the
// room test between neighbours, the distribution's end posts, the update trigger, the values it
// registers, the construction settings it takes over and its stored form.
#include "model/computation/PfostenTeilung.h"
#include "core/ProgramExceptions.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Gaupe.h"
#include "model/positions/Pfosten.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzMusterTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "model/tests/TeilungTestHilfen.h"
#include "model/timberframe/PfostenKonstruktion.h"
#include "model/walls/WandPlatten.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "platform/tests/Throws.h"
#include "values/target/ValueMap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pfosten_teilung_test
{
namespace
{
using namespace golden_satz;

// The wall-end method and distance of the division.
std::pair<int, double> WandEnde(const CPfostenTeilung& teilung)
{
    // Both values come back through reference parameters. Returning them as a pair lets a test
    // compare method and distance in one expectation, such as make_pair(2, 0.3).
    std::pair<int, double> wandEnde;
    teilung.GetWandEndeVorgabe(wandEnde.first, wandEnde.second);
    return wandEnde;
}

class PfostenTeilungTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the TRUE passed to the constructor puts the new division
        // into the database at once, so the store has to be ready by then.
        ProjektSpeicherTest::SetUp();
        m_pTeilung = new CPfostenTeilung(nullptr, TRUE);
    }
    void TearDown() override
    {
        // The fixture gives up its reference before the base takes the store down, the reverse of
        // the order in SetUp.
        m_pTeilung = nullptr;
        ProjektSpeicherTest::TearDown();
    }

    // A post of the width as the division's pattern and a position of the division at v.
    CTeilungsPosition* Nachbar(double v)
    {
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, m_pTeilung, TRUE));
        m_pTeilung->SortiereEin(pPosition);
        return pPosition;
    }

    // The stored division each test starts from. It comes with its own post pattern but has no
    // wall and no carrier plane.
    CRefPointer<CPfostenTeilung> m_pTeilung;
};

TEST_F(PfostenTeilungTest, ANewWallDivisionHasAPostAtTheStartAndNoneAtTheEnd)
{
    EXPECT_EQ(m_pTeilung->GetAnfangsPfosten(), 1);
    EXPECT_EQ(m_pTeilung->GetEndPfosten(), 0);
    EXPECT_TRUE(m_pTeilung->IsInDataBase());
    const auto* pMuster = dynamic_cast<const CPfosten*>(m_pTeilung->GetMuster());
    ASSERT_NE(pMuster, nullptr);
    EXPECT_TRUE(pMuster->IsInDataBase());
    // The angle is in radians: the pattern post's first angle is 90 degrees from the start,
    // without any wall or plane being set.
    EXPECT_DOUBLE_EQ(ErsterWinkel(*pMuster), kPi / 2);
    EXPECT_EQ(m_pTeilung->GetNameID(), 1199U);
    EXPECT_FALSE(m_pTeilung->IsSparrenTeilung());
    EXPECT_TRUE(m_pTeilung->IsPfostenTeilung());
    EXPECT_FALSE(m_pTeilung->MitAuswechslungen());
    EXPECT_FALSE(m_pTeilung->StaerkeAusWand());

    // The second argument alone decides about storing: the same constructor with FALSE leaves the
    // division out of the database.
    const CRefPointer<CPfostenTeilung> pLose(new CPfostenTeilung(nullptr, FALSE));
    EXPECT_FALSE(pLose->IsInDataBase());
}

// The pattern copy is a post of its own in the store; the copy of the division takes the values.
TEST_F(PfostenTeilungTest, CopiesTakeTheValuesAndMakeOwnPosts)
{
    // 5 goes in, but every copy below reads 1: the end post is a yes/no flag, and any copy that
    // carried the raw 5 along would fail here.
    m_pTeilung->SetEndPfosten(5);
    m_pTeilung->SetWandEndeVorgabe(2, 0.3);
    CRefPointer<CHolzMuster> pKopie;
    // The copy is handed out through the reference parameter. It has to be a different object from
    // the division's pattern, otherwise changing one division's post would change the other's too.
    m_pTeilung->KopiereMuster(pKopie);
    ASSERT_NE(dynamic_cast<CPfosten*>(static_cast<CHolzMuster*>(pKopie)), nullptr);
    EXPECT_NE(static_cast<CHolzMuster*>(pKopie), m_pTeilung->GetMuster());
    EXPECT_TRUE(pKopie->IsInDataBase());

    const CRefPointer<CPfostenTeilung> pKopierteTeilung(new CPfostenTeilung(*m_pTeilung, FALSE));
    EXPECT_EQ(pKopierteTeilung->GetEndPfosten(), 1);
    EXPECT_EQ(WandEnde(*pKopierteTeilung), std::make_pair(2, 0.3));

    const CRefPointer<CPfostenTeilung> pZiel(new CPfostenTeilung);
    *pZiel = *m_pTeilung;
    EXPECT_EQ(pZiel->GetAnfangsPfosten(), 1);
    EXPECT_EQ(pZiel->GetEndPfosten(), 1);

    // The third way to take the values over, after copy construction and assignment. Like the
    // assignment, it starts from a division built without arguments.
    const CRefPointer<CPfostenTeilung> pUebernahme(new CPfostenTeilung);
    pUebernahme->UebernimmEinstellungen(m_pTeilung, TRUE);
    EXPECT_EQ(pUebernahme->GetAnfangsPfosten(), 1);
    EXPECT_EQ(pUebernahme->GetEndPfosten(), 1);
}

// A post of width w at v beside a left neighbour L and a right neighbour R, each of the given
// width (0: no pattern of its own, the division's width 0.06 counts), with or without a point that
// carries a member.
TEST_F(PfostenTeilungTest, RoomTestIgnoresNeighboursWithoutMembers)
{
    // Three states are needed because a missing point and a point without a member count
    // differently: a neighbour without a point blocks the room, while one whose point carries no
    // member is ignored.
    enum Punkt
    {
        kOhnePunkt,
        kMitHolz,
        kOhneHolz
    };
    // One neighbour as a table row describes it. A width of 0 makes the helper below give the
    // position a null pattern, so that the division's own width has to step in.
    struct Nachbarwert
    {
        double v;
        double dBreite;
        Punkt punkt;
    };
    // A null pLinks or pRechts means that there is no neighbour on that side, and bFrei is the
    // expected answer of PasstZwischen.
    struct Fall
    {
        const char* pszName;
        const Nachbarwert* pLinks;
        const Nachbarwert* pRechts;
        double v;
        bool bFrei;
    };
    // The near-touching rows are built from the geometry tolerance itself, so they keep their
    // meaning if its value changes.
    const double eps = GeoEps();
    // All rows test a post 0.06 wide at 0.5, which reaches from 0.47 to 0.53. This neighbour ends
    // at 0.41 + 0.03 = 0.44 and so leaves a gap of 0.03.
    const Nachbarwert links041{0.41, 0.06, kMitHolz};
    const Nachbarwert links045{0.45, 0.06, kMitHolz};
    const Nachbarwert links045OhneHolz{0.45, 0.06, kOhneHolz};
    const Nachbarwert links045OhnePunkt{0.45, 0.06, kOhnePunkt};
    // Without a pattern the division's 0.06 counts: 0.45 + 0.03 = 0.48 lies beyond 0.47 and
    // blocks. Taken as a width of zero, the neighbour would end at 0.45 and wrongly leave room.
    const Nachbarwert links045OhneMuster{0.45, 0.0, kMitHolz};
    // 0.44 + 0.03 = 0.47 is just where the new post begins. Touching counts as room, and so does
    // an overlap of half a tolerance, but not one of two tolerances.
    const Nachbarwert linksBeruehrt{0.44, 0.06, kMitHolz};
    const Nachbarwert linksHalbesEps{0.44 + eps / 2, 0.06, kMitHolz};
    const Nachbarwert linksZweiEps{0.44 + 2 * eps, 0.06, kMitHolz};
    // On the right the neighbour's near face counts: 0.55 - 0.03 = 0.52 lies before the new post's
    // end at 0.53, whereas 0.59 - 0.03 = 0.56 lies behind it.
    const Nachbarwert rechts055{0.55, 0.06, kMitHolz};
    const Nachbarwert rechts059{0.59, 0.06, kMitHolz};
    const Nachbarwert rechts055OhneHolz{0.55, 0.06, kOhneHolz};
    // At the same place as the overlapping neighbour but only 0.02 wide, it begins at 0.54 and
    // leaves room. This shows that a neighbour's own width goes before the division's.
    const Nachbarwert rechtsSchmal{0.55, 0.02, kMitHolz};
    const Fall faelle[] = {
        {"left neighbour at 0.41: 0.47 is not below 0.44", &links041, nullptr, 0.5, true},
        {"left neighbour at 0.45 overlaps", &links045, nullptr, 0.5, false},
        {"left neighbour without a member", &links045OhneHolz, nullptr, 0.5, true},
        {"left neighbour without a point blocks", &links045OhnePunkt, nullptr, 0.5, false},
        {"left neighbour with the division's width", &links045OhneMuster, nullptr, 0.5, false},
        {"touching the left neighbour", &linksBeruehrt, nullptr, 0.5, true},
        {"half a tolerance into the left neighbour", &linksHalbesEps, nullptr, 0.5, true},
        {"two tolerances into the left neighbour", &linksZweiEps, nullptr, 0.5, false},
        {"right neighbour at 0.55 overlaps", nullptr, &rechts055, 0.5, false},
        {"right neighbour at 0.59", nullptr, &rechts059, 0.5, true},
        {"right neighbour without a member", nullptr, &rechts055OhneHolz, 0.5, true},
        {"narrow right neighbour", nullptr, &rechtsSchmal, 0.5, true},
        {"both without members, on top", &links045OhneHolz, &rechts055OhneHolz, 0.5, true},
        {"no neighbours", nullptr, nullptr, 0.5, true},
    };
    // This is the width that neighbours without a pattern fall back on, so it has to be set before
    // the first row runs.
    m_pTeilung->GetMuster()->SetBreite(0.06);
    for (const Fall& f : faelle)
    {
        // Builds the position a row describes, or returns null for no neighbour. The position is
        // not sorted into the division, so the rows leave nothing behind for one another.
        const auto mache = [&](const Nachbarwert* pWert) -> CRefPointer<CTeilungsPosition>
        {
            if (!pWert)
                return nullptr;
            CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(pWert->v, m_pTeilung, FALSE));
            if (pWert->dBreite > 0.0)
            {
                CRefPointer<CHolzMuster> pMuster(new CPfosten);
                pMuster->SetBreite(pWert->dBreite);
                pPosition->SetMuster(pMuster);
            }
            else
                pPosition->SetMuster(nullptr);
            // The point is not kept in a variable: it is built with its position, and
            // PasstZwischen can reach it only from there because it is given nothing but the
            // positions.
            if (pWert->punkt != kOhnePunkt)
                (new CTeilungsPunkt(pPosition))->SetMitHolz(pWert->punkt == kMitHolz ? 1 : 0);
            return pPosition;
        };
        const CRefPointer<CTeilungsPosition> pLinks = mache(f.pLinks);
        const CRefPointer<CTeilungsPosition> pRechts = mache(f.pRechts);
        // Comparing with FALSE turns the BOOL into a bool, so any nonzero answer counts as room.
        EXPECT_EQ(m_pTeilung->PasstZwischen(pLinks, pRechts, f.v, 0.06) != FALSE, f.bFrei) << f.pszName;
    }
}

// The axis runs from the wall's start to its end; a dormer's wall 4 measures from its end point.
TEST_F(PfostenTeilungTest, TheAxisFollowsTheWall)
{
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    std::vector<CRefPointer<FStreckenWand>> waende;
    // All four walls share the same two points. A difference in the resulting axis can therefore
    // come only from a wall's place in the dormer, which is the order of attaching.
    for (int i = 0; i < 4; ++i)
    {
        waende.emplace_back(new FStreckenWand(CPunkt(1, 1, 0), CPunkt(1, 4, 0)));
        pGaupe->AnhaengenHausseite(waende.back(), FALSE);
    }
    struct Fall
    {
        const char* pszName;
        CWand* pWand;
        CPunkt ursprung;
    };
    // It has the same points as the dormer's walls but is attached to none, which makes it the
    // plain case to compare with.
    const CRefPointer<FStreckenWand> pEinzeln(new FStreckenWand(CPunkt(1, 1, 0), CPunkt(1, 4, 0)));
    const Fall faelle[] = {
        {"a wall of no dormer", pEinzeln, CPunkt(1, 1, 0)},
        {"a dormer's wall 1", waende[0], CPunkt(1, 1, 0)},
        {"a dormer's wall 4", waende[3], CPunkt(1, 4, 0)},
    };
    for (const Fall& f : faelle)
    {
        m_pTeilung->SetAchseVonWand(*f.pWand);
        EXPECT_TRUE(m_pTeilung->GetUrsprung() == f.ursprung) << f.pszName;
        // The direction stays start to end for wall 4 as well; only the origin moves to the end
        // point.
        EXPECT_TRUE(m_pTeilung->GetRichtung() == CPunkt(0, 1, 0)) << f.pszName;
        // The point at y = 2.5 lies 2.5 - 1 = 1.5 along the axis from the start, but 2.5 - 4 =
        // -1.5 for wall 4, so positions on that wall count backwards from zero.
        EXPECT_DOUBLE_EQ(m_pTeilung->GetAchsposition(CPunkt(1, 2.5, 0)), f.ursprung.y == 1 ? 1.5 : -1.5)
            << f.pszName;
    }
    for (const CRefPointer<FStreckenWand>& pWand : waende)
        pGaupe->RemoveHausseite(pWand);
}

// The wall takes the division and lays its axis; the computation makes one for a wall without.
TEST_F(PfostenTeilungTest, TheComputationGivesAWallWithoutDivisionAPostDivision)
{
    const CRefPointer<FStreckenWand> pWand(new FStreckenWand(CPunkt(0, 0, 0), CPunkt(4, 0, 0)));
    EXPECT_EQ(pWand->GetPfostenTeilung(), nullptr);
    CGesamtBerechnung berechnung;
    // The wall holds the new division afterwards, so the raw pointer here is just a view of it.
    CPfostenTeilung* pTeilung = berechnung.ErzeugePfostenTeilung(*pWand);
    ASSERT_NE(pTeilung, nullptr);
    EXPECT_EQ(pWand->GetPfostenTeilung(), pTeilung);
    EXPECT_TRUE(pTeilung->IsInDataBase());
    EXPECT_EQ(pTeilung->m_byModus, 1);
    // The wall is 4 long, yet the direction has length 1: the axis is normalised, so positions
    // along it are real distances.
    EXPECT_TRUE(pTeilung->GetRichtung() == CPunkt(1, 0, 0));
    EXPECT_EQ(berechnung.ErzeugePfostenTeilung(*pWand), pTeilung) << "a wall keeps its division";
    // The wall lets go first, then the division leaves the database. Nothing may use pTeilung
    // after that, since it holds no reference of its own.
    pWand->SetPfostenTeilung(nullptr);
    pTeilung->RemoveFromDataBase();
}

// The construction sheet's stud settings: the thickness of the bearing layer when none is given.
TEST_F(PfostenTeilungTest, TakesOverTheConstructionSettings)
{
    CPfostenKonstruktion vorgabe;
    // The cross-section's 0.12 differs from the thickness of 0.14 on purpose: the pattern must end
    // up 0.06 by 0.14, so a given thickness replaces the one of the section.
    vorgabe.m_pQuerschnitt = new Dimension(0.06, 0.12);
    vorgabe.m_dStaerke = 0.14;
    vorgabe.m_dAbstand = 0.625;
    vorgabe.m_nArt = 3;
    vorgabe.m_nWandEndeMethode = 2;
    vorgabe.m_dWandEndeAbstand = 0.3;
    vorgabe.m_nAnschluss = 4;
    m_pTeilung->UebernehmeKonstruktion(vorgabe);
    const CHolzMuster& muster = *m_pTeilung->GetMuster();
    EXPECT_DOUBLE_EQ(muster.GetBreiteMass(), 0.06);
    EXPECT_DOUBLE_EQ(muster.GetStaerkeMass(), 0.14);
    // Sharing the sheet's object would let a later change to this one post alter the construction
    // settings, and the other way round.
    EXPECT_NE(muster.GetDimension(), static_cast<Dimension*>(vorgabe.m_pQuerschnitt))
        << "a cross-section of its own";
    // The sheet's connection value 4 arrives twice: as the pattern's further kind and as the
    // division's third value.
    EXPECT_EQ(muster.m_ZusatzTyp.m_Value, 4);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetAbstand(), 0.625);
    EXPECT_EQ(m_pTeilung->GetArt(), 3);
    EXPECT_EQ(m_pTeilung->GetDritterWert(), 4);
    EXPECT_EQ(WandEnde(*m_pTeilung), std::make_pair(2, 0.3));

    // A division built without arguments has no pattern to write the section into. The takeover
    // reports this with an exception and does not create a post silently.
    const CRefPointer<CPfostenTeilung> pOhneMuster(new CPfostenTeilung);
    EXPECT_TRUE(Throws<CNullPointerException>([&] { pOhneMuster->UebernehmeKonstruktion(vorgabe); }));
}

// The base's three values, then type, distance and lock again, start post, end post, third value.
TEST_F(PfostenTeilungTest, RegistersItsValuesAfterTheBasesThree)
{
    // The map has to be built before it is asked for, and werte refers into it, so it must not be
    // used once DeleteValueMap has run.
    m_pTeilung->CreateValueMap();
    const CValueMap& werte = *m_pTeilung->GetValueMap();
    // The order is part of what is checked, not just the set of ids: inserting a value in the
    // middle shifts all those behind it.
    const int ids[] = {40056, 40057, 40058, 40268, 40264, 40270, 40266, 40267, 40265};
    EXPECT_EQ(m_pTeilung->GetWertAnzahl(), 9);
    // The loop below reads nine entries by index, so a different count has to stop the test here.
    ASSERT_EQ(werte.GetCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(werte.GetIdAt(i), ids[i]) << i;
    m_pTeilung->DeleteValueMap();
}

// Version 2 holds the start post, end post and third value; version 1 none of them.
TEST_F(PfostenTeilungTest, StoredForms)
{
    const CAktuelleProjektVersion version;
    CPfostenKonstruktion vorgabe;
    vorgabe.m_nAnschluss = 3;
    vorgabe.m_dStaerke = 0.12;
    m_pTeilung->UebernehmeKonstruktion(vorgabe);
    const CRefPointer<CPfostenTeilung> pTeilung(new CPfostenTeilung);
    pTeilung->UebernimmEinstellungen(m_pTeilung, TRUE);
    // The stored values 1, 1 and 3 are chosen to be nonzero. A reader that skipped the fields
    // added in version 2 would not get them back.
    pTeilung->SetEndPfosten(1);
    const CRefPointer<CPfostenTeilung> pGelesen =
        WieGolden<CPfostenTeilung>(*pTeilung, "PfostenTeilung-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetAnfangsPfosten(), 1);
    EXPECT_EQ(pGelesen->GetEndPfosten(), 1);
    EXPECT_EQ(pGelesen->GetDritterWert(), 3);

    // Builds a record of the given version that holds the base class's part and nothing of the
    // division's own, which is the whole content of version 1.
    const auto alt = [](WORD wVersion)
    { return archiv_fassung::AlteFassung<CPfostenTeilung, CTeilung>(wVersion, [](CArchive&) {}); };
    const CRefPointer<CPfostenTeilung> pVersion1 = archiv_test::Load<CPfostenTeilung>(alt(1));
    ASSERT_NE(pVersion1, nullptr);
    // An old record gives no start post, unlike a newly made wall division, which has one. Loading
    // must not apply the defaults for new walls.
    EXPECT_EQ(pVersion1->GetAnfangsPfosten(), 0);
    EXPECT_EQ(pVersion1->GetEndPfosten(), 0);
    // 0 and 3 lie just outside the known versions 1 and 2. Both have to be refused as a bad
    // schema, not read as the nearest known form.
    for (WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CPfostenTeilung>(alt(wVersion)), CArchiveException::badSchema)
            << wVersion;
}

// The post pattern: version 5 holds the offset alone, 3 and 4 the offset and the further kind, 2 the
// kind alone, 1 neither; a positive kind stored before version 4 counts one higher now.
TEST_F(PfostenTeilungTest, PostPatternVersions)
{
    const CAktuelleProjektVersion version;
    using namespace archiv_fassung;
    using namespace archiv_test;
    // The kind as it was written and as it has to come back. In version 1 nothing is written, so
    // its row merely states the zero expected on reading.
    struct Fall
    {
        WORD wVersion;
        int nGeschrieben;
        int nGelesen;
    };
    // A kind of 2 becomes 3 from versions 2 and 3 but stays 2 from version 4. The row with 0 in
    // version 3 shows that zero means no kind and is not raised.
    for (const Fall& fall : {Fall{1, 0, 0}, Fall{2, 2, 3}, Fall{3, 2, 3}, Fall{3, 0, 0}, Fall{4, 2, 2}})
    {
        const Bytes record = AlteFassung<CPfosten, CHolzMuster>(fall.wVersion,
                                                                [&](CArchive& ar)
                                                                {
                                                                    // The offset comes before the kind. Swapping the two
                                                                    // would make the reader take one for the other in
                                                                    // versions 3 and 4, which hold both.
                                                                    if (fall.wVersion >= 3)
                                                                        ar << Double(0.05);
                                                                    if (fall.wVersion >= 2)
                                                                        ar << Int(fall.nGeschrieben);
                                                                });
        const CRefPointer<CPfosten> pGelesen = Load<CPfosten>(record);
        ASSERT_NE(pGelesen, nullptr) << fall.wVersion;
        EXPECT_EQ(pGelesen->m_ZusatzTyp.m_Value, fall.nGelesen) << fall.wVersion;
        // Records older than version 3 have no offset, and the post then has to read 0 for it.
        EXPECT_DOUBLE_EQ(pGelesen->m_Versatz, fall.wVersion >= 3 ? 0.05 : 0.0) << fall.wVersion;
        JederAbschnittScheitert<CPfosten>(record);
    }
    const Bytes v5 = AlteFassung<CPfosten, CHolzMuster>(5, [](CArchive& ar) { ar << Double(0.05); });
    // Storing the loaded post gives the same bytes again, so version 5 is also the form that is
    // written now.
    EXPECT_EQ(Store(Load<CPfosten>(v5)), v5) << "version 5 holds the offset alone";
    JederAbschnittScheitert<CPfosten>(v5);
    for (WORD wVersion : {0, 6})
        EXPECT_EQ(Ursache<CPfosten>(AlteFassung<CPfosten, CHolzMuster>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

// A division whose areas span the axis from 0 to 4, both ends on bearings.
class FBereichsTeilung : public CPfostenTeilung
{
public:
    using CPfostenTeilung::CPfostenTeilung;
    // Answers with a fixed span and does not look at the set, so Verteilen can be tested without
    // any carrier planes.
    BOOL GetBereich(double& dMin, double& dMax, BOOL& bAnfang, BOOL& bEnde, const CGesbeFla&) const override
    {
        dMin = 0.0;
        dMax = 4.0;
        bAnfang = bEnde = TRUE;
        return TRUE;
    }
};
// Accepts a plane of any kind. The tests leave the set empty because the span comes from the
// division above.
struct FSet : CGesbeFla
{
    BOOL IsTraegerArt(const CTraegerFlaeche&) const override { return TRUE; }
};

// The start and end positions stand in any case; their points carry a member as the flags say.
TEST_F(PfostenTeilungTest, TheDistributionPutsPostsAtTheEndsAsTheFlagsSay)
{
    struct Fall
    {
        int nAnfang;
        int nEnde;
    };
    for (const Fall f : {Fall{1, 0}, Fall{0, 0}, Fall{1, 1}, Fall{0, 1}})
    {
        // Every row gets a division of its own, so neither positions nor flags carry over from the
        // row before.
        const CRefPointer<FBereichsTeilung> pTeilung(new FBereichsTeilung(nullptr, TRUE));
        pTeilung->GetMuster()->SetBreite(0.06);
        pTeilung->SetAnfangsPfosten(f.nAnfang);
        pTeilung->SetEndPfosten(f.nEnde);
        FSet set;
        ASSERT_TRUE(pTeilung->Verteilen(set));
        const CTeilungsListe& positionen = pTeilung->GetPositionen();
        // No distance is set, and just the two end positions result. The count also has to hold
        // before the first and last position are used below.
        ASSERT_EQ(positionen.GetCount(), 2);
        const CTeilungsPosition* pAnfang = positionen.GetFirst();
        const CTeilungsPosition* pEnde = positionen.GetLast();
        // The end posts stand inside the span by half their width: 0 + 0.06 / 2 = 0.03 at the
        // start and 4 - 0.03 = 3.97 at the end.
        EXPECT_DOUBLE_EQ(pAnfang->GetPosition(), 0.03);
        EXPECT_DOUBLE_EQ(pEnde->GetPosition(), 3.97);
        // With the flag off the point is still there but carries no member. That is the state in
        // which the room test ignores a neighbour.
        EXPECT_EQ(pAnfang->GetTeilungsPunkt()->IstMitHolz() != FALSE, f.nAnfang == 1) << f.nAnfang << f.nEnde;
        EXPECT_EQ(pEnde->GetTeilungsPunkt()->IstMitHolz() != FALSE, f.nEnde == 1) << f.nAnfang << f.nEnde;
        // The positions are built with a pointer to their division, so they are cleared while it
        // is still there and still stored.
        pTeilung->GetPositionen().LoescheAlle();
        pTeilung->RemoveFromDataBase();
    }
    const CRefPointer<FBereichsTeilung> pGesperrt(new FBereichsTeilung(nullptr, FALSE));
    // In mode 1 the distribution declines: it returns FALSE and makes no positions, although the
    // span is the same as in the rows above.
    pGesperrt->SetModus(1);
    FSet set;
    EXPECT_FALSE(pGesperrt->Verteilen(set));
    EXPECT_EQ(pGesperrt->GetPositionen().GetCount(), 0);
}

// A division on a wall plane of the building's carrier body.
class PfostenTeilungAufWand : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        GetGesamtBerechnung()->Einschalten();
        // The plane needs the base's wall and carrier body, and the division is bound to the plane
        // last, so these steps cannot change places.
        m_pFlaeche = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
        m_pTeilung = new CPfostenTeilung(nullptr, TRUE);
        m_pTeilung->SetTraegerFlaeche(m_pFlaeche);
    }
    void TearDown() override
    {
        m_pTeilung = nullptr;
        // The computation lets go of what it marked while the store stands.
        LoescheGesamtBerechnung();
        TeilungsKoerperTest::TearDown();
    }
    CPtr<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CPfostenTeilung> m_pTeilung;
};

// Only flag 0x08 or a shared plane marks the division; without a plane it stays for its wall.
TEST_F(PfostenTeilungAufWand, UpdatesOnItsOwnFlagOrASharedPlane)
{
    // The flags go to Aktualisieren and the state to the plane; byModus is the mark expected on
    // the division afterwards.
    struct Fall
    {
        const char* pszName;
        DWORD dwFlags;
        int nZustand;
        BYTE byModus;
    };
    const Fall faelle[] = {
        {"the roof flags", CGesamtBerechnung::kDachGeometrie | CGesamtBerechnung::kDaecher, 0, 0},
        {"flag 0x08", CPfostenTeilung::kAktualisierenPfosten, 0, 1},
        {"a shared plane", 0, 1, 1},
    };
    for (const Fall& f : faelle)
    {
        // Division and plane serve all rows, so the mark is cleared and the state set anew each
        // time. Otherwise a mark left by one row would hide a missing one in the next.
        m_pTeilung->m_byModus = 0;
        m_pFlaeche->SetZustand(f.nZustand);
        m_pTeilung->Aktualisieren(f.dwFlags);
        EXPECT_EQ(m_pTeilung->m_byModus, f.byModus) << f.pszName;
        EXPECT_EQ(m_pTeilung->GetTraegerFlaeche(), m_pFlaeche) << f.pszName;
    }
    // A superseded plane with no carrier body to ask has no current form.
    m_pFlaeche->SetZustand(CTraegerFlaeche::Alt);
    // Three ways to a carrier body are closed one after the other: the environment's pointer, the
    // running computation and the body the computation remembers.
    m_Umgebung.m_pKoerper = nullptr;
    GetGesamtBerechnung()->Ausschalten();
    GetGesamtBerechnung()->VergissTraegerMultiPlane();
    m_pTeilung->m_byModus = 0;
    // The same flag marked the division in the table above. Without a current form of its plane
    // the division is neither marked nor removed from the database.
    m_pTeilung->Aktualisieren(CPfostenTeilung::kAktualisierenPfosten);
    EXPECT_TRUE(m_pTeilung->IsInDataBase());
    EXPECT_EQ(m_pTeilung->m_byModus, 0);
}

// Binding a plane keeps the axis the wall laid.
TEST_F(PfostenTeilungAufWand, BindingAPlaneKeepsTheAxis)
{
    m_pTeilung->SetUrsprung(CPunkt(7, 8, 0));
    m_pTeilung->SetRichtung(CPunkt(0, -1, 0, FALSE, FALSE));
    m_pTeilung->SetTraegerFlaeche(m_pFlaeche);
    EXPECT_TRUE(m_pTeilung->GetUrsprung() == CPunkt(7, 8, 0));
    EXPECT_TRUE(m_pTeilung->GetRichtung() == CPunkt(0, -1, 0));
    EXPECT_DOUBLE_EQ(ErsterWinkel(*m_pTeilung->GetMuster()), kPi / 2);
}

// The framing identity of a dormer's side.
class FFachwerk : public CKennungsObject
{
public:
    // This kind is what sets the framework's identity apart, since its plane is filed as a wall
    // plane like the others.
    int GetKennungsTyp() const override { return kFachwerk; }
};
struct FFachwerkDienste : CTraegerFlaechenDienste
{
    // Gives the wall set by the current row whatever identity is asked about; null stands for a
    // plane that belongs to no dormer framework.
    CWand* GetFachwerkWand(const CKennungsObject&) const override { return m_pWand; }
    CWand* m_pWand = nullptr;
};

// A strut trestle's framework plane: posts at both ends on a dormer's first framework, else at the
// start unless the project is a timber-frame one; the axis from the plane; always stored.
TEST_F(PfostenTeilungAufWand, AStrutTrestlesDivision)
{
    const CRefPointer<CGaupe> pGaupe(new CGaupe);
    std::vector<CRefPointer<FStreckenWand>> seiten;
    // The order of attaching gives the sides their numbers: index 0 is the dormer's first side and
    // index 3 its fourth, the two the table uses.
    for (int i = 0; i < 4; ++i)
    {
        seiten.emplace_back(new FStreckenWand(CPunkt(0, 0, 0), CPunkt(2, 0, 0)));
        pGaupe->AnhaengenHausseite(seiten.back(), FALSE);
    }
    const CRefPointer<FFachwerk> pFachwerk(new FFachwerk);
    CTraegerFlaeche* pFachwerkFlaeche = Ablegen(pFachwerk, CTraegerFlaeche::kArtWand);
    FFachwerkDienste dienste;
    // Declared after the object it installs, so at the end of the test the installation is undone
    // before that object goes. The same holds for the environment below.
    const CScopedInstall<CTraegerFlaechenDienste> diensteInstalliert(&dienste);
    CAufzeichnendeUmgebung umgebung;
    const CScopedInstall<CGrundrissUmgebung> umgebungInstalliert(&umgebung);
    const CRefPointer<CBauvorhaben> pHolzrahmen(new CBauvorhaben);
    pHolzrahmen->m_Konstruktionsart = Int(CBauvorhaben::kMehrereSchichten);

    struct Fall
    {
        const char* pszName;
        CTraegerFlaeche* pFlaeche;
        CWand* pFachwerkWand;
        CBauvorhaben* pProjekt;
        int nAnfang;
        int nEnde;
    };
    // The third row sets two rules against each other: a timber-frame project alone gives no start
    // post, but on the dormer's first framework both ends still get one.
    const Fall faelle[] = {
        {"a wall plane", m_pFlaeche, nullptr, nullptr, 1, 0},
        {"a timber-frame project", m_pFlaeche, nullptr, pHolzrahmen, 0, 0},
        {"a dormer's first framework", pFachwerkFlaeche, seiten[0], pHolzrahmen, 1, 1},
        {"a dormer's left framework", pFachwerkFlaeche, seiten[3], nullptr, 1, 0},
    };
    for (const Fall& f : faelle)
    {
        // Services and project must be in place before the division is made, because its
        // constructor already decides on the end posts from them.
        dienste.m_pWand = f.pFachwerkWand;
        umgebung.m_pProjekt = f.pProjekt;
        const CRefPointer<CPfostenTeilung> pTeilung(
            new CPfostenTeilung(CRefPointer<CPfosten>(new CPfosten), f.pFlaeche, 0.8, 2));
        EXPECT_TRUE(pTeilung->IsInDataBase()) << f.pszName;
        EXPECT_EQ(pTeilung->GetAnfangsPfosten(), f.nAnfang) << f.pszName;
        EXPECT_EQ(pTeilung->GetEndPfosten(), f.nEnde) << f.pszName;
        EXPECT_EQ(pTeilung->GetArt(), 2) << f.pszName;
        EXPECT_DOUBLE_EQ(pTeilung->GetAbstand(), 0.8) << f.pszName;
        // This constructor stores the division without being asked to, so every row has to take
        // its own out again.
        pTeilung->RemoveFromDataBase();
    }
    const CRefPointer<CPfostenTeilung> pOhneWand(
        new CPfostenTeilung(CRefPointer<CPfosten>(new CPfosten), m_pFlaeche, 0.8, 2));
    // With no wall to measure from, the axis starts at the plane's own reference point.
    EXPECT_TRUE(pOhneWand->GetUrsprung() == m_pFlaeche->GetBezugspunkt()) << "a plane without a wall";
    pOhneWand->RemoveFromDataBase();
    for (const CRefPointer<FStreckenWand>& pSeite : seiten)
        pGaupe->RemoveHausseite(pSeite);
}

// The wall, its storey and its panels, through the plane's identity.
TEST_F(PfostenTeilungAufWand, TheWallOfThePlaneWithItsStoreyAndPanels)
{
    EXPECT_EQ(m_pTeilung->GetWand(), nullptr) << "a plane of no wall";
    EXPECT_EQ(m_pTeilung->GetGeschoss(), nullptr);
    const CRefPointer<CGeschoss> pGeschoss(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    const CRefPointer<CHausGrund> pGrund(new CHausGrund(pGeschoss));
    const CRefPointer<FStreckenWand> pWand(new FStreckenWand(CPunkt(0, 0, 0), CPunkt(0, 3, 0)));
    const CRefPointer<FStreckenWand> pAndere(new FStreckenWand(CPunkt(0, 0, 0), CPunkt(3, 0, 0)));
    // The storey is found step by step: the wall belongs to the ground plan and the ground plan to
    // the storey, so both links are needed before the division is asked.
    pGrund->AnhaengenHausseite(pWand, FALSE);
    pGeschoss->AddHausGrund(pGrund);
    m_pTeilung->SetTraegerFlaeche(Ablegen(pWand, CTraegerFlaeche::kArtWand));
    EXPECT_EQ(m_pTeilung->GetWand(), pWand);
    EXPECT_EQ(m_pTeilung->GetGeschoss(), pGeschoss);

    std::vector<CRefPointer<CWandPlatten>> platten;
    // Two panels belong to the wall and one, placed between them, to another wall. A search that
    // took all panels or stopped at the first foreign one would not find exactly two.
    for (CWand* pBesitzer :
         {static_cast<CWand*>(pWand), static_cast<CWand*>(pAndere), static_cast<CWand*>(pWand)})
    {
        platten.emplace_back(Speichern(new CWandPlatten));
        platten.back()->SetWand(pBesitzer);
    }
    std::vector<CWandPlatten*> gefunden;
    // The division is not told about the panels; it has to find them by the wall each one names.
    m_pTeilung->SammleWandPlatten(gefunden);
    ASSERT_EQ(gefunden.size(), 2U);
    for (CWandPlatten* pPlatten : gefunden)
        EXPECT_EQ(pPlatten->GetWand(), pWand);
    pGrund->RemoveHausseite(pWand);
}
} // namespace
} // namespace pfosten_teilung_test
