/*
 * Checks that building a CEckInfoArray for a storey records the end points of the carrier edge of
 * each of its corners and detaches the corners from those edges. The corners belong to a small
 * test class that reports a given storey and enters itself in the project's data. One test runs an
 * intact, a reversed, an endless and a missing edge side by side, with a corner of another storey
 * as the control.
 */
#include "model/corners/EckInfo.h"

#include "model/corners/EckeBodenWand.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A floor-to-wall corner whose storey is simply given, so that no building has to be set up around
// it.
class FEckeBodenWand : public CEckeBodenWand
{
public:
    explicit FEckeBodenWand(CGeschoss* pGeschoss, CTraegerKante* pKante) : m_pGeschoss(pGeschoss)
    {
        SetTraegerKante(pKante);
        // The array receives nothing but the storey, so a corner must be in the data base to be
        // found.
        AddToDataBase(FALSE);
    }
    CGeschoss* GetGeschoss() const override { return m_pGeschoss; }
    CPtr<CGeschoss> m_pGeschoss;
};

struct EckInfoTest : ProjektSpeicherTest
{
    static CRefPointer<CTraegerKante> Kante(const CPunkt& a, const CPunkt& b, int nArt)
    {
        // Both end points are created anew for each edge, so turning one edge round cannot affect
        // another with the same coordinates.
        return new CTraegerKante(new CObjPunkt(a), new CObjPunkt(b), nArt);
    }
    CRefPointer<FGeschoss> erdgeschoss{new FGeschoss}, dachgeschoss{new FGeschoss};
};
} // namespace

TEST_F(EckInfoTest, TheStoreysCornersAreRecordedAndLoseTheirCarrierEdge)
{
    const CPunkt a(1, 2, 0), b(4, 2, 0);
    const CRefPointer<CTraegerKante> strecke = Kante(a, b, CKante::Strecke);
    const CRefPointer<CTraegerKante> umgedreht = Kante(a, b, CKante::Strecke);
    umgedreht->Umdrehen();
    const CRefPointer<CTraegerKante> gerade = Kante(a, b, CKante::Gerade);
    const CRefPointer<CTraegerKante> fremdeKante = Kante(a, b, CKante::Strecke);
    auto* pStrecke = new FEckeBodenWand(erdgeschoss, strecke);
    auto* pUmgedreht = new FEckeBodenWand(erdgeschoss, umgedreht);
    auto* pGerade = new FEckeBodenWand(erdgeschoss, gerade);
    auto* pOhneKante = new FEckeBodenWand(erdgeschoss, nullptr);
    auto* pFremd = new FEckeBodenWand(dachgeschoss, fremdeKante);

    CEckInfoArray infos(erdgeschoss);
    std::vector<std::unique_ptr<CEckInfo>> besitz;
    // The array hands out plain pointers. They are taken over before the first assertion, so that
    // a failure there does not leak them.
    for (INT_PTR i = 0; i < infos.GetSize(); ++i)
        besitz.emplace_back(infos[i]);
    // Four of the five corners; the one in the other storey is not recorded.
    ASSERT_EQ(infos.GetSize(), 4);

    EXPECT_EQ(pFremd->GetTraegerKante(), fremdeKante) << "another storey's corner stays as it was";
    struct Fall
    {
        const char* name;
        CEckeBodenWand* pEcke;
        CPunkt erster, zweiter;
    };
    // A line has no second end and records its start point twice. A corner without an edge gets
    // default points, which must still count as positions.
    const Fall faelle[] = {
        {"segment", pStrecke, a, b},
        {"reversed segment", pUmgedreht, b, a},
        {"line", pGerade, a, a},
        {"without carrier edge", pOhneKante, CPunkt(), CPunkt()},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // The entries are looked up by corner, so the test does not depend on their order.
        const auto it = std::find_if(besitz.begin(), besitz.end(),
                                     [&](const std::unique_ptr<CEckInfo>& p) { return p->m_pEcke == fall.pEcke; });
        ASSERT_NE(it, besitz.end());
        EXPECT_TRUE((*it)->m_Erster == fall.erster);
        EXPECT_TRUE((*it)->m_Zweiter == fall.zweiter);
        EXPECT_TRUE((*it)->m_Erster.IsPosition());
        EXPECT_EQ(fall.pEcke->GetTraegerKante(), nullptr);
    }
}
