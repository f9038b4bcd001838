// The local engine: a run of eaves edges of a roof body re-intersected like a straight skeleton.
#include "model/roof/DachKoerper.h"
#include "model/roof/LocalEngine.h"

#include "geometry/GeoSet.h"
#include "geometry/SetElemente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A box of walls from z = 0 to the eaves at z = 3 over the ground plan, and above each eaves a strip
// of its roof plane rising at 45° one unit inwards (the engine reads the planes, not the strips'
// upper ends). The ground plan runs counter-clockwise; rising[i] = false makes side i's roof plane
// lie in the plane of side i - 1's instead.
class Kasten
{
public:
    explicit Kasten(const std::vector<CPunkt>& ecken) : m_pKoerper(new CDachKoerper), m_ecken(ecken)
    {
        const size_t n = ecken.size();
        for (size_t i = 0; i < n; ++i)
        {
            const CPunkt& a = ecken[i];
            const CPunkt& b = ecken[(i + 1) % n];
            CPunkt d = b - a;
            d.Normiere();
            const CPunkt innen(-d.y, d.x, 0.0);
            Flaeche({a, b, b + innen + CPunkt(0, 0, 1), a + innen + CPunkt(0, 0, 1)});
            Flaeche({a - CPunkt(0, 0, 3), b - CPunkt(0, 0, 3), b, a});
        }
        for (size_t i = 0; i < n; ++i)
            m_kette.Add(Kante(ecken[i], ecken[(i + 1) % n]));
    }

    CDachFlaeche* Flaeche(const std::vector<CPunkt>& ecken)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(p));
        CFlaeche* pFlaeche = nullptr;
        EXPECT_TRUE(m_pKoerper->AddFlaecheMitKennung(punkte, CObArray(), &pFlaeche));
        return dynamic_cast<CDachFlaeche*>(pFlaeche);
    }

    // The body's edge from a to b, turned to run that way.
    CObjKante* Kante(const CPunkt& a, const CPunkt& b)
    {
        for (CObjKante* pKante : SetElemente(m_pKoerper->GetGeoSet()->GetKantenSet()))
        {
            if (*pKante->GetAnfangsPunkt() == a && *pKante->GetEndPunkt() == b)
                return pKante;
            if (*pKante->GetAnfangsPunkt() == b && *pKante->GetEndPunkt() == a)
            {
                pKante->Umdrehen();
                return pKante;
            }
        }
        ADD_FAILURE() << "no edge";
        return nullptr;
    }

    CRefPointer<CDachKoerper> m_pKoerper;
    std::vector<CPunkt> m_ecken;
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
        if (b.z < a.z || (b.z == a.z && b.x < a.x))
            std::swap(a, b);
        texte.push_back(text(a) + "-" + text(b));
    }
    std::sort(texte.begin(), texte.end());
    return texte;
}

TEST(LocalEngine, AWholeEavesChainClosesIntoTheHipsAndTheRidge)
{
    Kasten kasten({{0, 0, 3}, {10, 0, 3}, {10, 8, 3}, {0, 8, 3}});
    CLocalEngine engine(0, 4, kasten.m_kette);
    EXPECT_EQ(engine.GetAnzahl(), 4) << "no closing faces for the whole chain";
    CRefObjectArray<CDachFlaeche> flaechen;
    CObjKanteArray kanten;
    EXPECT_EQ(engine.Run(flaechen, kanten, TRUE), 1);
    EXPECT_EQ(engine.GetAnzahl(), 0);
    const std::vector<std::string> erwartet = {"(0,0,3)-(4,4,7)",  "(0,8,3)-(4,4,7)", "(10,0,3)-(6,4,7)",
                                               "(10,8,3)-(6,4,7)", "(4,4,7)-(6,4,7)"};
    EXPECT_EQ(Kanten(kanten), erwartet);
    EXPECT_EQ(flaechen.GetSize(), 4) << "the four roof faces received edges";
}
} // namespace
