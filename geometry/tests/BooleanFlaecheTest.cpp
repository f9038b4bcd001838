// Intersection and difference of two areas as new areas: results, the areas left unchanged even
// when the other runs the opposite way, and the inputs that cannot be computed.
#include "core/UserInfo.h"
#include "geometry/booleans/FlaecheSchnitt.h"
#include "geometry/tests/BooleanTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <algorithm>

namespace boolean_flaeche_test
{
using polygon2d::Rechteck;

namespace
{
// The corners stay the same and only their run turns round, so the signed area changes its sign;
// the polygon comes in by value and the caller's own is not touched.
Polygon2D Umgekehrt(Polygon2D p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// What a caller could see change on an area: state, normal, size and the run of its corners.
struct Abdruck
{
    WORD nStatus;
    CPunkt normale;
    double dInhalt;
    std::vector<CPunkt> ecken;

    // Edges are numbered from 1. The normal and the corners are copied by value, so a later change
    // to the area cannot reach an imprint already taken.
    explicit Abdruck(const CFlaeche& f)
        : nStatus(f.GetStatus()), normale(*f.GetNormale()), dInhalt(f.GetInhalt())
    {
        for (int d = 1; d <= f.GetAnzahlKanten(); ++d)
            ecken.push_back(*f.GetKante(d, FALSE)->GetAnfangsPunkt());
    }
    // The size is compared without a tolerance, so even a recalculation that differs in the last
    // bit counts as a change. The corners must also start at the same one: the same loop begun one
    // corner later is unequal.
    bool operator==(const Abdruck& a) const
    {
        if (nStatus != a.nStatus || normale != a.normale || dInhalt != a.dInhalt ||
            ecken.size() != a.ecken.size())
            return false;
        for (size_t i = 0; i < ecken.size(); ++i)
            if (ecken[i] != a.ecken[i])
                return false;
        return true;
    }
};

double Summe(const CRefObjectArray<CFlaeche>& flaechen)
{
    double d = 0.0;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        d += flaechen.GetAt(i)->GetInhalt();
    return d;
}

TEST(BooleanFlaeche, IntersectionAndDifferenceLeaveBothAreasAsTheyWere)
{
    // The areas are sums over all parts. In "cut in two" the 3 x 1 bar loses its middle square and
    // leaves two unit squares, so 2 in 2 parts; in "hole" 16 - 1 = 15 stays one area.
    const struct
    {
        const char* name;
        Polygon2D a, b;
        double dSchnitt;
        int nSchnitt;
        double dDifferenz;
        int nDifferenz;
    } faelle[] = {
        {"overlapping", Rechteck(0, 0, 2, 2), Rechteck(1, 1, 3, 3), 1, 1, 3, 1},
        {"other runs the opposite way", Rechteck(0, 0, 2, 2), Umgekehrt(Rechteck(1, 1, 3, 3)), 1, 1, 3, 1},
        {"disjoint", Rechteck(0, 0, 1, 1), Rechteck(2, 2, 3, 3), 0, 0, 1, 1},
        {"cut in two", Rechteck(0, 0, 3, 1), Rechteck(1, -1, 2, 2), 1, 1, 2, 2},
        {"hole", Rechteck(0, 0, 4, 4), Umgekehrt(Rechteck(1, 1, 2, 2)), 1, 1, 15, 1},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CRefPointer<CFlaeche> a = Flaeche(fall.a), b = Flaeche(fall.b);
        // Only the first area gets an info, so one found on a part of the difference must come
        // from there.
        const CTInfo<int> info(7);
        a->AddInfo(&info);
        // Taken after the info is added, so that nothing AddInfo does to the area is put down to
        // the booleans.
        const Abdruck vorherA(*a), vorherB(*b);
        CRefObjectArray<CFlaeche> schnitt, differenz;
        // The return value tells that the operation could be computed, not how many areas came
        // out: the disjoint pair gives 1 as well, with an empty array.
        EXPECT_EQ(FlaecheSchnittmenge(*a, *b, schnitt), 1);
        EXPECT_EQ(FlaecheDifferenz(*a, *b, differenz), 1);
        EXPECT_TRUE(Abdruck(*a) == vorherA);
        EXPECT_TRUE(Abdruck(*b) == vorherB);
        EXPECT_EQ(schnitt.GetSize(), fall.nSchnitt);
        EXPECT_NEAR(Summe(schnitt), fall.dSchnitt, 1e-9);
        ASSERT_EQ(differenz.GetSize(), fall.nDifferenz);
        EXPECT_NEAR(Summe(differenz), fall.dDifferenz, 1e-9);
        for (int i = differenz.m_nBase; i <= differenz.GetUpperBound(); ++i)
        {
            const CFlaeche& teil = *differenz.GetAt(i);
            // New areas of the first area's kind and facing, on sets of their own, with its info.
            EXPECT_TRUE(PunktNahe(*teil.GetNormale(), *a->GetNormale()));
            EXPECT_NE(teil.GetGeoSet(), a->GetGeoSet());
            // Only the presence of an info of this type is checked, not its value.
            ASSERT_NE(teil.GetInfo(CInfoBase::ClassNameOf(typeid(CTInfo<int>))), nullptr);
        }
    }
}

// An area without edges cannot be computed with, as first or as second operand: both calls return
// 0 and leave the array empty. That sets this case apart from the disjoint one, which returns 1.
TEST(BooleanFlaeche, EmptyAreasGiveNothing)
{
    const CRefPointer<CFlaeche> leer(new CFlaeche), quadrat = Flaeche(Rechteck(0, 0, 1, 1));
    CRefObjectArray<CFlaeche> ergebnis;
    EXPECT_EQ(FlaecheSchnittmenge(*leer, *quadrat, ergebnis), 0);
    EXPECT_EQ(FlaecheDifferenz(*quadrat, *leer, ergebnis), 0);
    EXPECT_EQ(ergebnis.GetSize(), 0);
}
} // namespace
} // namespace boolean_flaeche_test
