// The roof-timber sheet's hip and valley rafter commands on the 10 x 8 hipped house with its four
// hips computed: the confirmed hip laid on the picked edges (the edited position on the first, copies
// of its pattern on new positions on the others, the hips there replaced, asked once for a single
// picked edge), its pattern given to picked hips, and its eaves-corner variants copied to them.
#include "model/tests/GratPositionen.h"
#include "model/tests/OffenesHolzBlatt.h"
#include "model/tests/RechteckhausTest.h"

#include "model/carriers/TraegerKante.h"
#include "model/computation/driver/StandardGratSparren.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/GratSparrenIds.h"
#include "sprache/common/ids/KehlBohleIds.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace grat_sparren_befehle_test
{
// Sets up the hipped house with four computed hips of 0.12 x 0.24 and runs the sheet's commands on
// them through EndData of an edited position whose section is 0.14 x 0.26. The differing widths
// tell afterwards whether a hip's member comes from the old pattern or the edited one. What the
// user would pick or answer is put into m_Blatt before the command, and the outcome is read back
// from the project store.
class GratSparrenBefehle : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        Rechteckhaus();
        GetGesamtBerechnung()->Einschalten();
        ASSERT_EQ(ErzeugeStandardGratSparren(Traeger(), 0.12, 0.24), 4);
        // The hips need computed members before a test starts: Holz would otherwise give null, and
        // the question about replacing concerns a hip that has its member.
        GetGesamtBerechnung()->BerechneGratSparren(nullptr);
        m_Grate = GratPositionen();
        ASSERT_EQ(m_Grate.size(), 4u);
    }
    void TearDown() override
    {
        // The computation goes before the base class takes down the house it was switched on for.
        LoescheGesamtBerechnung();
        RechteckhausTest::TearDown();
    }
    // The dialog's position: a new hip of 0.14 x 0.26 on the edge, as the sheet opens it.
    CKantenPosition* NeuerGrat(CTraegerKante& kante)
    {
        // The pattern stays reachable through m_pMuster, so a test can change it after the
        // position is built; a second call puts a new pattern there.
        m_pMuster = new CGratSparren(kante, TRUE);
        m_pMuster->SetQuerschnitt(0.14, 0.26);
        return new CKantenPosition(m_pMuster, &kante, TRUE, nullptr);
    }
    static const CHolz* Holz(const CKantenPosition& position)
    {
        // Null stands for no member as well as for more than one, so a non-null result also proves
        // that the position has exactly one.
        return position.GetHolzAnzahl() == 1 ? position.GetHolzNr(1) : nullptr;
    }
    static std::vector<CKantenPosition*> AufKante(const CTraegerKante* pKante)
    {
        // The store is walked anew on each call, so positions that a command added or removed are
        // accounted for.
        std::vector<CKantenPosition*> positionen;
        for (CKantenPosition* pPosition : GratPositionen())
            if (pPosition->GetTraegerKante() == pKante)
                positionen.push_back(pPosition);
        return positionen;
    }

    // Filled once in SetUp and not refreshed: after a command has replaced hips, only entries of
    // hips it left alone may still be used.
    std::vector<CKantenPosition*> m_Grate;
    CRefPointer<CGratSparren> m_pMuster;
    FOffenesHolzBlatt m_Blatt;
};

TEST_F(GratSparrenBefehle, ThreePickedEdgesGetTheHipOnTheEditedPositionAndTwoCopies)
{
    // The edges are fetched before the command runs, because the positions they are read from are
    // replaced by it.
    std::vector<CTraegerKante*> kanten;
    for (int i = 0; i < 3; ++i)
        kanten.push_back(m_Grate[static_cast<size_t>(i)]->GetTraegerKante());
    CKantenPosition* pNeu = NeuerGrat(*kanten.front());
    m_Blatt.m_Kanten = kanten;
    EXPECT_EQ(pNeu->EndData(ID_GRAT_GEWAEHLTE_KANTEN, nullptr), 0);
    EXPECT_EQ(m_Blatt.m_nGefragt, 0) << "several picked edges replace without asking";
    // Collects pattern addresses: two positions sharing one pattern would leave fewer than three
    // entries.
    std::set<const CHolzMuster*> muster;
    for (const CTraegerKante* pKante : kanten)
    {
        const std::vector<CKantenPosition*> positionen = AufKante(pKante);
        ASSERT_EQ(positionen.size(), 1u) << "the old hip replaced";
        muster.insert(positionen.front()->GetMuster());
        const CHolz* pHolz = Holz(*positionen.front());
        ASSERT_NE(pHolz, nullptr);
        ASSERT_NE(pHolz->GetKoerper(), nullptr);
        EXPECT_NEAR(pHolz->GetBreite(), 0.14, 1e-6);
    }
    EXPECT_EQ(AufKante(kanten.front()).front(), pNeu) << "the edited position serves the first edge";
    EXPECT_EQ(muster.size(), 3u) << "two copies of the pattern beside the edited one";
    EXPECT_EQ(AufKante(m_Grate[3]->GetTraegerKante()).front(), m_Grate[3]) << "the fourth hip stays";
}

TEST_F(GratSparrenBefehle, OnePickedEdgeAsksOnceBeforeAHipWithItsMemberGoes)
{
    struct Fall
    {
        UINT nBefehl;
        BOOL bErsetzen;
        int nGefragt;
        bool bAlterBleibt;
    };
    // Fetched once for all cases, since the position m_Grate[0] itself is replaced on the way.
    CTraegerKante* pKante = m_Grate[0]->GetTraegerKante();
    // The cases build on each other on one edge. Refusing leaves the old hip beside the new one,
    // agreeing removes it, and the whole-roof command removes it without asking even though
    // bErsetzen is FALSE.
    for (const Fall& fall :
         {Fall{ID_GRAT_GEWAEHLTE_KANTEN, FALSE, 1, true}, Fall{ID_GRAT_GEWAEHLTE_KANTEN, TRUE, 1, false},
          Fall{ID_GRAT_GANZES_DACH, FALSE, 0, false}})
    {
        SCOPED_TRACE(testing::Message() << fall.nBefehl << ", " << fall.bErsetzen);
        ASSERT_EQ(AufKante(pKante).size(), 1u);
        CKantenPosition* pAlt = AufKante(pKante).front();
        ASSERT_NE(Holz(*pAlt), nullptr);
        // Watches the old position across the command, which may delete it; the check below takes
        // a null pointer and a position no longer in the data base alike as gone.
        const CPtr<CKantenPosition> pAlterBeobachtet(pAlt);
        CKantenPosition* pNeu = NeuerGrat(*pKante);
        m_Blatt.m_Kanten = {pKante};
        m_Blatt.m_bErsetzen = fall.bErsetzen;
        // The sheet is shared by the cases, so the count starts again at zero for each.
        m_Blatt.m_nGefragt = 0;
        EXPECT_EQ(pNeu->EndData(fall.nBefehl, nullptr), 0);
        EXPECT_EQ(m_Blatt.m_nGefragt, fall.nGefragt);
        EXPECT_EQ(pAlterBeobachtet != nullptr && pAlterBeobachtet->IsInDataBase(), fall.bAlterBleibt);
        EXPECT_NE(Holz(*pNeu), nullptr) << "the new hip beside it or in its place";
        // The next case starts from one hip on the edge.
        for (CKantenPosition* pPosition : AufKante(pKante))
            if (pPosition != pNeu)
                CLoeschDienste::Get().LoeschePosition(pPosition);
    }
}

TEST_F(GratSparrenBefehle, PickedHipsTakeThePatternOrOnlyItsEavesCorners)
{
    CKantenPosition* pBearbeitet = NeuerGrat(*m_Grate[0]->GetTraegerKante());
    Int* varianten[] = {&m_pMuster->m_Traufschnitt1, &m_pMuster->m_Traufschnitt2, &m_pMuster->m_Traufschnitt3,
                        &m_pMuster->m_Traufschnitt4};
    // Four different values, 1 to 4, so that a variant copied to the wrong corner shows up.
    for (int i = 0; i < 4; ++i)
        varianten[i]->m_Value = i + 1;
    // Hips 1 and 2 are picked; hip 3 is left out as the control.
    for (size_t i : {1u, 2u})
        m_Blatt.m_Hoelzer.emplace_back(const_cast<CHolz*>(Holz(*m_Grate[i])));

    // Runs before the pattern command, as afterwards the picked hips use m_pMuster itself and
    // copied corners could no longer be told from shared ones.
    EXPECT_EQ(pBearbeitet->EndData(ID_GRAT_TRAUFSCHNITT, nullptr), 0);
    for (size_t i : {1u, 2u, 3u})
    {
        SCOPED_TRACE(i);
        const auto* pGrat = dynamic_cast<const CGratSparren*>(m_Grate[i]->GetMuster());
        ASSERT_NE(pGrat, nullptr);
        ASSERT_NE(pGrat, static_cast<const CGratSparren*>(m_pMuster))
            << "each hip keeps a pattern of its own";
        const bool bGewaehlt = i != 3;
        // For the hip not picked, the four values together must not match.
        EXPECT_EQ(pGrat->m_Traufschnitt1.m_Value == 1 && pGrat->m_Traufschnitt2.m_Value == 2 &&
                      pGrat->m_Traufschnitt3.m_Value == 3 && pGrat->m_Traufschnitt4.m_Value == 4,
                  bGewaehlt);
        // The width is still 0.12, so the section of the edited pattern was not carried over with
        // the corners.
        EXPECT_NEAR(Holz(*m_Grate[i])->GetBreite(), 0.12, 1e-6);
    }

    EXPECT_EQ(pBearbeitet->EndData(ID_GRAT_KEHL_HOELZER_AENDERN, nullptr), 0);
    for (size_t i : {1u, 2u})
    {
        // Here the picked hips refer to the edited pattern itself, unlike the picked edges, whose
        // further positions get copies.
        EXPECT_EQ(m_Grate[i]->GetMuster(), static_cast<const CHolzMuster*>(m_pMuster));
        ASSERT_NE(Holz(*m_Grate[i]), nullptr);
        EXPECT_NEAR(Holz(*m_Grate[i])->GetBreite(), 0.14, 1e-6) << "computed with the pattern's section";
    }
}
} // namespace grat_sparren_befehle_test
