// The local engine: a run of eaves edges of a roof body re-intersected like a straight skeleton.
#include "model/roof/LocalEngine.h"
#include "model/tests/DachKoerperTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A box of walls from z = 0 up to the eaves over the ground plan (side i's eaves at hoehen[i], 3
// when not given), standing back by the overhang behind the eaves (the offset of their first
// vertical plane), and above each eaves a strip of its roof plane rising at 45° one unit inwards
// (the engine reads the planes, not the strips' upper ends). The ground plan runs counter-clockwise;
// its eaves edges, in that order, are the chain.
class Kasten
{
public:
    explicit Kasten(const std::vector<CPunkt>& ecken, const std::vector<double>& hoehen = {},
                    double dUeberstand = 0.0)
        : m_pKoerper(new CDachKoerper)
    {
        const size_t n = ecken.size();
        std::vector<std::pair<CPunkt, CPunkt>> traufen;
        for (size_t i = 0; i < n; ++i)
        {
            const double h = i < hoehen.size() ? hoehen[i] : 3.0;
            const CPunkt a(ecken[i].x, ecken[i].y, h);
            const CPunkt b(ecken[(i + 1) % n].x, ecken[(i + 1) % n].y, h);
            CPunkt d = b - a;
            d.Normiere();
            const CPunkt innen(-d.y, d.x, 1.0);
            Flaeche({a, b, b + innen, a + innen});
            // The wall's first plane stands the overhang inside the eaves.
            const CPunkt aussen(d.y, -d.x, 0.0);
            m_ebenen.emplace_back(
                new CMittlungsEbene(aussen, aussen.Skalarprodukt(a) - dUeberstand, nullptr, 0));
            m_ebenen.back()->BestimmeZustand(nullptr, dUeberstand);
            Flaeche({CPunkt(a.x, a.y, 0.0), CPunkt(b.x, b.y, 0.0), b, a}, m_ebenen.back());
            traufen.emplace_back(a, b);
        }
        for (const auto& [a, b] : traufen)
            m_kette.Add(Kante(a, b));
    }

    CDachFlaeche* Flaeche(const std::vector<CPunkt>& ecken, CMittlungsEbene* pEbene = nullptr)
    {
        return DachFlaecheIn(*m_pKoerper, ecken, pEbene);
    }

    // The body's edge from a to b, turned to run that way.
    CObjKante* Kante(const CPunkt& a, const CPunkt& b)
    {
        CObjKante* pKante = KanteZwischen(*m_pKoerper, a, b);
        if (pKante && *pKante->GetAnfangsPunkt() == b)
            pKante->Umdrehen();
        return pKante;
    }

    std::vector<CRefPointer<CMittlungsEbene>> m_ebenen;
    CRefPointer<CDachKoerper> m_pKoerper;
    CObjKanteArray m_kette;
};

// The edges as "(x,y,z)-(x,y,z)" with the lower end first, sorted.
std::vector<std::string> Kanten(const CObjKanteArray& kanten)
{
    std::vector<std::string> texte;
    const auto text = [](const CPunkt& p)
    {
        char sz[64];
        std::snprintf(sz, sizeof sz, "(%g,%g,%g)", p.x + 0.0, p.y + 0.0, p.z + 0.0);
        return std::string(sz);
    };
    for (int i = 1; i <= kanten.GetSize(); ++i)
    {
        CPunkt a = *kanten.GetAt(i)->GetAnfangsPunkt();
        CPunkt b = *kanten.GetAt(i)->GetEndPunkt();
        if (b.z < a.z - 1e-9 || (b.z < a.z + 1e-9 && b.x < a.x))
            std::swap(a, b);
        texte.push_back(text(a) + "-" + text(b));
    }
    std::sort(texte.begin(), texte.end());
    return texte;
}

const std::vector<std::string> kWalm = {"(0,0,3)-(4,4,7)", "(0,8,3)-(4,4,7)", "(10,0,3)-(6,4,7)",
                                        "(10,8,3)-(6,4,7)", "(4,4,7)-(6,4,7)"};

TEST(LocalEngine, AWholeEavesChainClosesIntoTheHipsAndTheRidge)
{
    Kasten kasten({{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    CLocalEngine engine(0, 4, kasten.m_kette);
    EXPECT_EQ(engine.GetAnzahl(), 4) << "no closing faces for the whole chain";
    CRefObjectArray<CDachFlaeche> flaechen;
    CObjKanteArray kanten;
    EXPECT_EQ(engine.Run(flaechen, kanten, TRUE), 1);
    EXPECT_EQ(engine.GetAnzahl(), 0);
    EXPECT_EQ(Kanten(kanten), kWalm);
    EXPECT_EQ(flaechen.GetSize(), 4) << "the four roof faces received edges";
}

// Without repeating, a run closes one event: of the two lowest, at one height and from eaves of one
// height, the first met from the ring's head (the last face of the run).
TEST(LocalEngine, EachRunWithoutRepeatingClosesTheLowestEvent)
{
    Kasten kasten({{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    CLocalEngine engine(0, 4, kasten.m_kette);
    CRefObjectArray<CDachFlaeche> flaechen;
    CObjKanteArray kanten;
    EXPECT_EQ(engine.Run(flaechen, kanten, FALSE), 1);
    EXPECT_EQ(Kanten(kanten), (std::vector<std::string>{"(0,0,3)-(4,4,7)", "(0,8,3)-(4,4,7)"}));
    EXPECT_EQ(engine.GetAnzahl(), 3);
    EXPECT_EQ(engine.Run(flaechen, kanten, FALSE), 1);
    EXPECT_EQ(Kanten(kanten), kWalm) << "the other three close together at (6,4,7)";
    EXPECT_EQ(engine.GetAnzahl(), 0);
}
} // namespace

namespace
{

TEST(LocalEngine, FacesOfOnePlaneCollapseAndParallelFacesStopTheEngine)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<double> hoehen;
        int nEintraege;
        std::vector<std::string> kanten;
    } faelle[] = {
        {"a side split in two: one entry for its plane", {}, 4, kWalm},
        {"the second half's eaves higher: parallel planes that never meet", {3.0, 3.5}, 0, {}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        Kasten kasten({{0, 0}, {5, 0}, {10, 0}, {10, 8}, {0, 8}}, fall.hoehen);
        CLocalEngine engine(0, 5, kasten.m_kette);
        EXPECT_EQ(engine.GetAnzahl(), fall.nEintraege);
        CRefObjectArray<CDachFlaeche> flaechen;
        CObjKanteArray kanten;
        engine.Run(flaechen, kanten, TRUE);
        EXPECT_EQ(Kanten(kanten), fall.kanten);
    }
}

TEST(LocalEngine, ARunThatDoesNotFitTheChainLeavesTheEngineEmpty)
{
    Kasten kasten({{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    const struct
    {
        int nStart, nLaenge;
    } faelle[] = {{-1, 2}, {4, 1}, {0, 0}, {1, 5}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nStart * 10 + fall.nLaenge);
        CLocalEngine engine(fall.nStart, fall.nLaenge, kasten.m_kette);
        EXPECT_EQ(engine.GetAnzahl(), 0);
        CRefObjectArray<CDachFlaeche> flaechen;
        CObjKanteArray kanten;
        EXPECT_EQ(engine.Run(flaechen, kanten, TRUE), 1) << "an empty ring";
        EXPECT_EQ(kanten.GetSize(), 0);
    }
}

// One eaves of the box re-intersected alone, its walls standing 1 back: its neighbours' planes close
// the run's ends and the wall stands behind it. The overhang's hips run up from the corners to the
// wall, and the face meets the wall along a new eaves; no edge between the engine's own faces is
// made, and none of them is handed out.
TEST(LocalEngine, ARunOfOneEavesNestlesItsOverhangAgainstTheWallBehind)
{
    Kasten kasten({{0, 0}, {10, 0}, {10, 8}, {0, 8}}, {}, 1.0);
    CLocalEngine engine(0, 1, kasten.m_kette);
    EXPECT_EQ(engine.GetAnzahl(), 4) << "the eaves, two closing faces and the wall";
    CRefObjectArray<CDachFlaeche> flaechen;
    CObjKanteArray kanten;
    engine.Run(flaechen, kanten, TRUE);
    EXPECT_EQ(Kanten(kanten),
              (std::vector<std::string>{"(0,0,3)-(1,1,4)", "(1,1,4)-(9,1,4)", "(10,0,3)-(9,1,4)"}));
    ASSERT_EQ(flaechen.GetSize(), 1);
    EXPECT_FALSE(flaechen.GetAt(1)->IstOhneKanten());
}
} // namespace
