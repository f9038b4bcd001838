// The tie passes on one 0.06 × 0.2 double tie along x at the height of its division's plane (2.2),
// over a level purlin along y and beside two rafters along x, one on each side: the bolts each
// bolting choice makes, the cogging or the cut-off at the purlin, a tilted purlin, the purlin pass,
// repeated passes, the purlin deleted, and the crossing operations.
#include "model/computation/ZangenBearbeitung.h"

#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/Kamm.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/UmrissPunkte.h"
#include "model/machining/ZangenBohrung.h"
#include "model/members/Hoelzer.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zangen_bearbeitung_test
{
using namespace kopf_test;

namespace
{
// Setup gives one whole scene in which the members' boxes alone decide what overlaps, so a test
// changes the situation by moving a box or a frame. The raw member pointers own nothing; the
// members live through the entries Holz makes.
class ZangenBearbeitung : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        // The plane's height 2.2 equals the top of the tie's box below. The two have to move
        // together, or the tie no longer hangs at its division's plane.
        m_pFlaeche = TraegerRechteck(0, 6, -3, 3, CPunkt(0, 0, 2.2));
        m_pFlaeche->SetBezugspunkt(CPunkt(0, 0, 2.2));
        m_pTeilung = new CZangenTeilung(TRUE);
        m_pTeilung->SetTraegerFlaeche(m_pFlaeche);
        // The division runs along y, square to the ties, whose own axis is x.
        m_pTeilung->SetRichtung(CPunkt(0, 1, 0));
        m_pTeilung->GetMuster()->SetStaerke(0.2);
        const CRefPointer<FArtPosition> pPosition(
            new FArtPosition(IDS_KIND_DOUBLE_TIE, m_pTeilung->GetMuster(), m_pTeilung, m_pFlaeche));
        m_pTeilung->HaengePositionAn(pPosition);
        m_pZange = Holz(pPosition, CPunkt(0, 0, 2.0), CPunkt(6, 0.06, 2.2), CPunkt(1, 0, 0));
        // The purlin's top at 2.14 stands 0.14 above the tie's underside at 2.0, so the two bodies
        // really overlap, over 0.16 by 0.06 in plan.
        m_pPfette =
            Holz(HolzPosition(IDS_KIND_PURLIN), CPunkt(2, -3, 1.9), CPunkt(2.16, 3, 2.14), CPunkt(0, 1, 0));
        // Both rafters lie flush against the tie, at its sides y = 0 and y = 0.06: they touch it
        // without sharing volume, which is why they can be bolted but not cogged.
        m_pSparrenLinks =
            Holz(HolzPosition(IDS_KIND_RAFTER), CPunkt(0, -0.12, 1.8), CPunkt(6, 0, 2.4), CPunkt(1, 0, 0));
        m_pSparrenRechts =
            Holz(HolzPosition(IDS_KIND_RAFTER), CPunkt(0, 0.06, 1.8), CPunkt(6, 0.18, 2.4), CPunkt(1, 0, 0));
    }
    void TearDown() override
    {
        // The collection is one shared instance and outlives the fixture. It is emptied first, so
        // that no later test meets this scene's members.
        CHoelzer::GetInstanz()->Leeren();
        m_pTeilung = nullptr;
        KopfBearbeitungTest::TearDown();
    }

    // A member of the position whose body is the box from a to b, its length along x and Z up.
    CHolz* Holz(CBasePosition* pPosition, const CPunkt& a, const CPunkt& b, const CPunkt& x)
    {
        const CPunkt z(0, 0, 1);
        // Z × X gives the Y axis of a right-handed frame: for a tie along x it is (0, 1, 0), for a
        // purlin along y it is (-1, 0, 0).
        pPosition->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt()});
        const CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
        SetzeKiste(*pHolz, a, b);
        pPosition->AddHolz(pHolz);
        // The caller gets a raw pointer, so the member must stay entered here and in its position
        // once the local reference ends.
        m_hoelzer.emplace_back(pHolz);
        return pHolz;
    }
    Int& Wert(UINT nId)
    {
        // The map is made on first use. The reference returned points into the division's own
        // values, so writing to it changes what the next pass reads. An id whose value is not an
        // Int ends in std::bad_cast instead of a silent misreading.
        if (!m_pTeilung->GetValueMap())
            m_pTeilung->CreateValueMap();
        const CValueMap& werte = *m_pTeilung->GetValueMap();
        return dynamic_cast<Int&>(*werte.GetValue(werte.FindId(nId)));
    }
    // Bolting: 0 none, 1 the rafters, 2 the purlin, 3 both. End joint: 0 cogs the tie over the
    // purlin, another value cuts it off there. Only the values are set, their states stay as they
    // are.
    void Waehle(int nVerbolzung, int nEndverbindung)
    {
        Wert(IDS_ZANGEN_VERBOLZUNG).m_Value = nVerbolzung;
        Wert(IDS_ZANGEN_PFETTENSTOSS).m_Value = nEndverbindung;
    }
    // The tie pass as the computation runs it, with the member collection filled from the store.
    void ZangenDurchlauf()
    {
        CHoelzer::GetInstanz()->Aktualisiere();
        // The constructor does the whole pass; the temporary object is dropped at once. The pass
        // changes the list of machinings but not the tie's body, which follows only in
        // ZangeNeuBerechnen.
        CZangenBearbeitung(*m_pTeilung, m_pZange);
    }
    // The tie's body built anew from its box with its machinings, as a recomputation does.
    void ZangeNeuBerechnen()
    {
        // Starting from the full box matters: machinings that have left the list no longer show,
        // and those still in it cut afresh instead of cutting an already cut body.
        SetzeKiste(*m_pZange, CPunkt(0, 0, 2.0), CPunkt(6, 0.06, 2.2));
        m_pZange->BearbeitungenAusfuehren();
    }
    template <class T> static int Anzahl(const CHolz& holz)
    {
        int n = 0;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            n += KindCast<T>(static_cast<CBaseBearbeitung*>(pBearbeitung)) != nullptr;
        return n;
    }
    // The first machining of the kind in list order, or null without one, so callers check the
    // count or the pointer first.
    template <class T> static T* Erste(const CHolz& holz)
    {
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (auto* p = KindCast<T>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                return p;
        return nullptr;
    }

    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CZangenTeilung> m_pTeilung;
    CHolz* m_pZange = nullptr;
    CHolz* m_pPfette = nullptr;
    CHolz* m_pSparrenLinks = nullptr;
    CHolz* m_pSparrenRechts = nullptr;
};
} // namespace

// The four choices run one after another on the same tie without clearing it. A pass must
// therefore also take away what the last choice made: going from 1 to 2, the two rafter bolts go
// and one purlin bolt comes.
TEST_F(ZangenBearbeitung, TheBoltingChoiceDecidesTheBoltsAndTheTieIsCoggedOverThePurlin)
{
    struct Fall
    {
        int nVerbolzung;
        int nPfettenBolzen;
        int nSparrenBolzen;
    } const faelle[] = {{0, 0, 0}, {1, 0, 2}, {2, 1, 0}, {3, 1, 2}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.nVerbolzung);
        Waehle(fall.nVerbolzung, 0);
        ZangenDurchlauf();
        EXPECT_EQ(Anzahl<CZangenPfetteBohrung>(*m_pZange), fall.nPfettenBolzen);
        EXPECT_EQ(Anzahl<CZangenSparrenBohrung>(*m_pZange), fall.nSparrenBolzen);
        // A bolt is entered at both members it joins. Of the tie's two rafter bolts each rafter
        // holds one, hence 2 / 2 = 1.
        EXPECT_EQ(Anzahl<CZangenSparrenBohrung>(*m_pSparrenLinks), fall.nSparrenBolzen / 2);
        EXPECT_EQ(Anzahl<CKamm>(*m_pZange), 1) << "the purlin cogs the tie";
        const CKamm* pKamm = Erste<CKamm>(*m_pZange);
        ASSERT_NE(pKamm, nullptr);
        EXPECT_EQ(pKamm->GetErstesHolz(), m_pPfette);
        EXPECT_EQ(pKamm->IstUserBearbeitung(), 0);
        EXPECT_EQ(Anzahl<CKamm>(*m_pSparrenLinks), 0) << "a rafter along the tie is never cogged";
        EXPECT_EQ(Anzahl<CAbschneiden>(*m_pZange), 0);
        if (fall.nPfettenBolzen)
        {
            EXPECT_NE(GetGesamtBerechnung()->GetHolzListe().FindeEintrag(m_pPfette), nullptr)
                << "the bolted purlin is queued";
        }
    }
}

// In the first round the pass meets the whole tie, which crosses the purlin. From the second on
// the tie ends at x = 2, where the purlin begins, so the pass must recognise its earlier cut by
// the purlin and keep it.
TEST_F(ZangenBearbeitung, AnyOtherEndJointCutsTheTieOffAtThePurlinsSideOncePerCrossing)
{
    Waehle(2, 1);
    for (int nDurchlauf = 1; nDurchlauf <= 3; ++nDurchlauf)
    {
        SCOPED_TRACE(nDurchlauf);
        ZangenDurchlauf();
        ZangeNeuBerechnen();
        ASSERT_EQ(Anzahl<CAbschneiden>(*m_pZange), 1)
            << "kept, never added, though the cut tie no longer overlaps";
        const CAbschneiden* pAbschnitt = Erste<CAbschneiden>(*m_pZange);
        EXPECT_EQ(pAbschnitt->IstUserBearbeitung(), 0);
        EXPECT_EQ(pAbschnitt->GetKopfArt().m_Value, 6) << "the purlin's side 4 faces against the tie's axis";
        EXPECT_TRUE(pAbschnitt->GetSchnittebene() == CEbene(CPunkt(2, 0, 0), CPunkt(1, 0, 0)));
        EXPECT_EQ(Anzahl<CKamm>(*m_pZange), 0);
        EXPECT_EQ(Anzahl<CZangenPfetteBohrung>(*m_pZange), 1);
        const auto [dVon, dBis] = Ausdehnung(*m_pZange->GetKoerper(), CPunkt(1, 0, 0));
        EXPECT_NEAR(dVon, 0.0, 1e-9);
        EXPECT_NEAR(dBis, 2.0, 1e-9) << "the tie ends against the purlin's side 4";
    }

    // The purlin moved along the tie: the old cut goes, and once the tie is whole again it is cut at
    // the purlin's new side.
    SetzeKiste(*m_pPfette, CPunkt(4, -3, 1.9), CPunkt(4.16, 3, 2.14));
    // The old cut is still in the list here, so the rebuilt tie ends at 2 again and does not reach
    // the purlin now at 4. The following pass only drops the cut; a second rebuild gives back the
    // length of 6, and the pass after it cuts at 4.
    ZangeNeuBerechnen();
    ZangenDurchlauf();
    ASSERT_EQ(Anzahl<CAbschneiden>(*m_pZange), 0) << "the tie's body still ends at 2: no crossing";
    ZangeNeuBerechnen();
    ZangenDurchlauf();
    ASSERT_EQ(Anzahl<CAbschneiden>(*m_pZange), 1);
    EXPECT_TRUE(Erste<CAbschneiden>(*m_pZange)->GetSchnittebene() ==
                CEbene(CPunkt(4, 0, 0), CPunkt(1, 0, 0)));

    // A member that no longer crosses leaves another's cut-off alone.
    CHolz* pAndere =
        Holz(HolzPosition(IDS_KIND_PURLIN), CPunkt(1, 1, 1.9), CPunkt(1.16, 3, 2.14), CPunkt(0, 1, 0));
    (void)pAndere;
    // The other purlin starts at y = 1 and so misses the tie, which ends at y = 0.06. The cut at 4
    // belongs to the first purlin and has to survive.
    ZangenDurchlauf();
    EXPECT_EQ(Anzahl<CAbschneiden>(*m_pZange), 1);
}

TEST_F(ZangenBearbeitung, ATiltedPurlinGetsNoBoltAndItsBandIsNotCrossed)
{
    // Choice 3 asks for both kinds of bolt, so a missing purlin bolt can only come from the tilt.
    Waehle(3, 0);
    CPunkt x(0, 1, 0), z(0.6, 0, 0.8);
    // Only the frame is turned about the purlin's axis, with (0.6, 0, 0.8) as its unit Z; the box
    // stays in place. That separates the two checks: the bodies still overlap and cog, while bolt
    // and band go by the frame.
    static_cast<CBasePosition*>(m_pPfette->GetPosition())->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt()});
    ZangenDurchlauf();
    EXPECT_EQ(Anzahl<CZangenPfetteBohrung>(*m_pZange), 0);
    EXPECT_EQ(Anzahl<CZangenSparrenBohrung>(*m_pZange), 2);
    EXPECT_EQ(Anzahl<CKamm>(*m_pZange), 1) << "it still crosses the tie";
    EXPECT_FALSE(CZangenBearbeitung::ZangeKreuztPfette(*m_pTeilung, *m_pPfette));
}

TEST_F(ZangenBearbeitung, ThePurlinPassBoltsAndCogsEveryTieOfTheDivisionsThatCrossIt)
{
    // End joint 1 would cut the tie off in the tie pass. Here it shows that the purlin pass does
    // not follow that choice.
    Waehle(2, 1);
    EXPECT_TRUE(CZangenBearbeitung::ZangeKreuztPfette(*m_pTeilung, *m_pPfette));
    for (int nDurchlauf = 1; nDurchlauf <= 2; ++nDurchlauf)
    {
        // The braces are needed: with parentheses the statement would declare a local pointer
        // named m_pPfette and run no pass.
        CZangenBearbeitung{*m_pPfette};
        EXPECT_EQ(Anzahl<CZangenPfetteBohrung>(*m_pPfette), 1) << nDurchlauf;
        EXPECT_EQ(Anzahl<CKamm>(*m_pPfette), 1) << "the purlin pass always cogs";
        EXPECT_EQ(Anzahl<CAbschneiden>(*m_pZange), 0);
    }
    EXPECT_NE(GetGesamtBerechnung()->GetHolzListe().FindeEintrag(m_pZange), nullptr);

    // Moved out of the band, the purlin loses its cog; a rafter is no purlin.
    SetzeKiste(*m_pPfette, CPunkt(2, -3, 1.0), CPunkt(2.16, 3, 1.24));
    // The purlin's top is now at 1.24, well below the tie's underside at 2.0.
    CZangenBearbeitung{*m_pPfette};
    EXPECT_EQ(Anzahl<CKamm>(*m_pPfette), 0);
    CZangenBearbeitung{*m_pSparrenLinks};
    EXPECT_EQ(Anzahl<CKamm>(*m_pSparrenLinks), 0);
}

TEST_F(ZangenBearbeitung, TheComputationRunsThePassesAndADeletedPurlinTakesItsBoltsAlong)
{
    Waehle(2, 0);
    // This test does not go through ZangenDurchlauf, so the collection has to be filled by hand
    // before the computation looks for neighbours.
    CHoelzer::GetInstanz()->Aktualisiere();
    GetGesamtBerechnung()->BearbeiteHolz(*m_pZange);
    ASSERT_EQ(Anzahl<CZangenPfetteBohrung>(*m_pZange), 1) << "a tie of a tie division gets its tie pass";
    EXPECT_EQ(Anzahl<CKamm>(*m_pZange), 1);
    const CPtr<CBohrungsVerbindung> pVerbindung(Erste<CZangenPfetteBohrung>(*m_pZange)->GetVerbindung());
    ASSERT_NE(pVerbindung, nullptr);

    CLoeschDienste::Get().LoescheHolz(m_pPfette);
    EXPECT_EQ(Anzahl<CZangenPfetteBohrung>(*m_pZange), 0);
    EXPECT_EQ(Anzahl<CBohrungsVerbindung>(*m_pZange), 0);
    // Holds both for a pointer that has become null and for a connection that still exists but has
    // left the database.
    EXPECT_FALSE(pVerbindung && pVerbindung->IsInDataBase());
}

TEST_F(ZangenBearbeitung, TheCrossingOfTwoMembersAndTheBoltsPoint)
{
    CEbene ebene;
    CPunkt p, q, x1, x2;
    ASSERT_TRUE(KreuzungsPunkte(*m_pZange, *m_pPfette, ebene, p, q, x1, x2));
    EXPECT_TRUE(ebene.GetNormale().IsParallel(CPunkt(0, 0, 1)));
    // The purlin's middle at x = 2.08 lies before the tie's middle at 3, so X1 points to the
    // start, against the tie's own axis.
    EXPECT_TRUE(x1 == CPunkt(-1, 0, 0)) << "the purlin lies at the tie's start half: turned towards it";
    EXPECT_TRUE(x2 == CPunkt(0, 1, 0));
    // The tie's sides y = 0 and 0.06 meet the purlin's sides x = 2 and 2.16 in the plane.
    EXPECT_NEAR(std::fabs(p.x - q.x), 0.16, 1e-9);
    EXPECT_NEAR(std::fabs(p.y - q.y), 0.06, 1e-9);
    // With X1 = (-1, 0, 0) this puts P on the side x = 2 and Q on x = 2.16. The two are opposite
    // corners of the crossing, 0.16 by 0.06 apart.
    EXPECT_LE(CEbene(p, x1).Abstand(q), 0.0) << "Q not beyond P along X1";

    CPunkt punkt;
    int nQuer = -1;
    ASSERT_TRUE(BolzenPunkt(*m_pZange, *m_pPfette, punkt, nQuer));
    // The bolt sits in the middle of the crossing: (2 + 2.16) / 2 = 2.08 and 0.06 / 2 = 0.03.
    EXPECT_NEAR(punkt.x, 2.08, 1e-9);
    EXPECT_NEAR(punkt.y, 0.03, 1e-9);
    EXPECT_EQ(nQuer, 0) << "the tie's width lies in the crossing plane";
    // A purlin rolled about its axis: its width leaves the plane.
    const CPunkt x(0, 1, 0), z(0.6, 0, 0.8);
    static_cast<CBasePosition*>(m_pPfette->GetPosition())->SetRahmen({x, z.Kreuzprodukt(x), z, CPunkt()});
    // The order of the members counts: nQuer speaks of the first one, so the rolled purlin now
    // stands there. Its Y axis (-0.8, 0, 0.6) rises out of the level crossing plane.
    ASSERT_TRUE(BolzenPunkt(*m_pPfette, *m_pZange, punkt, nQuer));
    EXPECT_EQ(nQuer, 1);
    EXPECT_FALSE(KreuzungsPunkte(*m_pZange, *m_pSparrenLinks, ebene, p, q, x1, x2)) << "parallel members";
}
} // namespace zangen_bearbeitung_test
