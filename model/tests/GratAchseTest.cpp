// The axis edge of a hip rafter runs upwards from the foot.

#include "model/roofmembers/GratAchse.h"

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"

#include <gtest/gtest.h>

// Each case builds an edge from a to b, has ErzeugeGratAchse make the axis from it and compares
// the axis's ends: the edge entered from (4, 4, 7) down to (0, 0, 3) has to come back starting at
// z = 3.
TEST(GratAchse, TheAxisRunsUpFromTheFootAndALevelHipKeepsItsDirection)
{
    struct Fall
    {
        const char* pszName;
        CPunkt a, b, anfang, ende;
    };
    // In the level case both ends lie at z = 3, so neither is the foot and the order from a to b
    // is expected unchanged.
    const Fall faelle[] = {
        {"entered from the foot", {0, 0, 3}, {4, 4, 7}, {0, 0, 3}, {4, 4, 7}},
        {"entered from the top", {4, 4, 7}, {0, 0, 3}, {0, 0, 3}, {4, 4, 7}},
        {"level", {4, 0, 3}, {0, 0, 3}, {4, 0, 3}, {0, 0, 3}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CObjKante> pKante(new CObjKante(fall.a, fall.b));
        const CRefPointer<CObjKante> pAchse(ErzeugeGratAchse(*pKante));
        ASSERT_NE(pAchse, nullptr);
        EXPECT_NE(static_cast<CObjKante*>(pAchse), static_cast<CObjKante*>(pKante)) << "a copy";
        EXPECT_TRUE(*pAchse->GetAnfangsPunkt() == fall.anfang);
        EXPECT_TRUE(*pAchse->GetEndPunkt() == fall.ende);
        EXPECT_TRUE(*pKante->GetAnfangsPunkt() == fall.a) << "the carrier edge stays as it was";
    }
}
