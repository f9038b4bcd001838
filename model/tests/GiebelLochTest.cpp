// The opening bounded by gable faces: its reference planes and its outline on the faces it cuts.
#include "model/roof/GiebelLoch.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"

#include "geometry/SetElemente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Gable faces 3 high standing on the ring's edges (each rising from its edge a→b, so that its level
// lines run along the edge), each with a vertical first plane of offset 0.5; the ring is their
// bottom edges.
class Giebelring
{
public:
    explicit Giebelring(const std::vector<std::pair<CPunkt, CPunkt>>& kanten)
    {
        for (const auto& [a, b] : kanten)
            Flaeche({a, b, b + CPunkt(0, 0, 3), a + CPunkt(0, 0, 3)}, true);
        for (const auto& [a, b] : kanten)
            m_ring.Add(Kante(a, b));
    }

    CDachFlaeche* Flaeche(const std::vector<CPunkt>& ecken, bool bGiebel)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(p));
        CObArray kennung;
        if (bGiebel)
        {
            m_ebenen.emplace_back(new CMittlungsEbene(CPunkt(1, 0, 0), 0.0, nullptr, 0));
            m_ebenen.back()->BestimmeZustand(nullptr, 0.5);
            kennung.Add(m_ebenen.back());
        }
        CFlaeche* pFlaeche = nullptr;
        EXPECT_TRUE(m_pKoerper->AddFlaecheMitKennung(punkte, kennung, &pFlaeche));
        return dynamic_cast<CDachFlaeche*>(pFlaeche);
    }

    CObjKante* Kante(const CPunkt& a, const CPunkt& b)
    {
        for (CObjKante* pKante : SetElemente(m_pKoerper->GetGeoSet()->GetKantenSet()))
            if ((*pKante->GetAnfangsPunkt() == a && *pKante->GetEndPunkt() == b) ||
                (*pKante->GetAnfangsPunkt() == b && *pKante->GetEndPunkt() == a))
                return pKante;
        ADD_FAILURE() << "no edge";
        return nullptr;
    }

    std::vector<CRefPointer<CMittlungsEbene>> m_ebenen;
    CRefPointer<CDachKoerper> m_pKoerper{new CDachKoerper};
    CObjKanteArray m_ring;
};

std::vector<CPunkt> Bezugspunkte(const CGiebelLoch& loch)
{
    std::vector<CPunkt> punkte;
    for (int i = 0; i < loch.GetAnzahl(); ++i)
        punkte.push_back(loch.GetBezugsEbene(i).GetBezugspunkt());
    return punkte;
}

void ErwartePunkte(const std::vector<CPunkt>& punkte, const std::vector<CPunkt>& erwartet)
{
    ASSERT_EQ(punkte.size(), erwartet.size());
    for (size_t i = 0; i < punkte.size(); ++i)
        EXPECT_LT((punkte[i] - erwartet[i]).Betrag(), 1e-9) << i << ": " << punkte[i].x << " " << punkte[i].y;
}

// A courtyard of 4 x 4 whose gables face into it.
const std::vector<std::pair<CPunkt, CPunkt>> kHof = {
    {{4, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 4, 0}}, {{0, 4, 0}, {4, 4, 0}}, {{4, 4, 0}, {4, 0, 0}}};

TEST(GiebelLoch, AClosedRingOfGablesGivesTheCornersMovedBackByTheOffsets)
{
    Giebelring ring(kHof);
    CGiebelLoch loch;
    EXPECT_EQ(loch.BaueBezugsEbenen(ring.m_ring), 4);
    EXPECT_EQ(loch.IstGeschlossen(), 1);
    // From the lowest edge's face on, the last one met first.
    ErwartePunkte(Bezugspunkte(loch), {{4.5, 4.5, 0}, {4.5, -0.5, 0}, {-0.5, -0.5, 0}, {-0.5, 4.5, 0}});

    // A vertical face across the courtyard at y = 2 is crossed by the planes at x = -0.5 and 4.5.
    CDachFlaeche* pQuer = ring.Flaeche({{-2, 2, 0}, {6, 2, 0}, {6, 2, 3}, {-2, 2, 3}}, false);
    loch.SchneideSenkrechteFlaeche(*pQuer);
    const CObjKanteArray& umriss = loch.GetUmriss();
    ASSERT_EQ(umriss.GetSize(), 2);
    std::vector<double> xe;
    for (int i = 1; i <= umriss.GetSize(); ++i)
    {
        const CObjKante& kante = *umriss.GetAt(i);
        EXPECT_NEAR(kante.GetAnfangsPunkt()->x, kante.GetEndPunkt()->x, 1e-9);
        EXPECT_NEAR(std::fabs(kante.GetAnfangsPunkt()->z - kante.GetEndPunkt()->z), 3.0, 1e-9)
            << "clipped to the face";
        xe.push_back(kante.GetAnfangsPunkt()->x);
    }
    std::sort(xe.begin(), xe.end());
    EXPECT_NEAR(xe[0], -0.5, 1e-9);
    EXPECT_NEAR(xe[1], 4.5, 1e-9);
}

// A roof face spanning the courtyard gets the opening's square, moved back by the offsets, on its
// plane: one stretch along each reference plane from its point to the next.
TEST(GiebelLoch, AnInclinedFaceGetsTheOpeningBetweenTheReferencePoints)
{
    Giebelring ring(kHof);
    CGiebelLoch loch;
    ASSERT_EQ(loch.BaueBezugsEbenen(ring.m_ring), 4);
    CDachFlaeche* pDach = ring.Flaeche({{-2, -2, 4}, {6, -2, 4}, {6, 6, 8}, {-2, 6, 8}}, false);
    loch.SchneideGeneigteFlaeche(*pDach);
    const CObjKanteArray& umriss = loch.GetUmriss();
    ASSERT_EQ(umriss.GetSize(), 4);
    const auto istEcke = [](const CPunkt& p)
    {
        return (std::fabs(p.x - 4.5) < 1e-9 || std::fabs(p.x + 0.5) < 1e-9) &&
               (std::fabs(p.y - 4.5) < 1e-9 || std::fabs(p.y + 0.5) < 1e-9) &&
               std::fabs(p.z - (5.0 + 0.5 * p.y)) < 1e-9;
    };
    for (int i = 1; i <= umriss.GetSize(); ++i)
    {
        EXPECT_TRUE(istEcke(*umriss.GetAt(i)->GetAnfangsPunkt()));
        EXPECT_TRUE(istEcke(*umriss.GetAt(i)->GetEndPunkt()));
        const CPunkt d = *umriss.GetAt(i)->GetEndPunkt() - *umriss.GetAt(i)->GetAnfangsPunkt();
        EXPECT_NEAR(std::hypot(d.x, d.y), 5.0, 1e-9) << "from one corner to the next";
    }
}

TEST(GiebelLoch, AnOpenRingGetsAPlaneMoreThanItsCornersAndABrokenRingNone)
{
    // The east gable stands below the others and faces away from the courtyard; the ring runs
    // along its top.
    const CPunkt z(0, 0, 1);
    Giebelring ring({{kHof[0].first + z, kHof[0].second + z},
                     {kHof[1].first + z, kHof[1].second + z},
                     {kHof[2].first + z, kHof[2].second + z}});
    ring.Flaeche({{4, 0, -2}, {4, 4, -2}, {4, 4, 1}, {4, 0, 1}}, true);
    ring.m_ring.Add(ring.Kante({4, 4, 1}, {4, 0, 1}));
    CGiebelLoch loch;
    ASSERT_EQ(loch.BaueBezugsEbenen(ring.m_ring), 4) << "three corners and the plane in front";
    EXPECT_EQ(loch.IstGeschlossen(), 0);
    // The east gable comes first; its corners with the south and west gables and the west and
    // north gables, moved back by the offsets.
    ErwartePunkte(Bezugspunkte(loch), {{3.5, -0.5, 0}, {3.5, -0.5, 0}, {-0.5, -0.5, 0}, {-0.5, 4.5, 0}});
    EXPECT_NEAR(loch.GetBezugsEbene(0).GetNormale().x, 1.0, 1e-9);

    // A ring that does not close gives no plane.
    Giebelring kurz({kHof[0], kHof[1]});
    EXPECT_EQ(loch.BaueBezugsEbenen(kurz.m_ring), 0);
}
} // namespace
