// The lowest rising edge a boarding face is labelled at: of the edges that rise more than 0.1 along
// the level-line azimuth, the one starting lowest, which on a roof plane is its eaves read along the
// level lines; a face without such an edge, and no face, give the edge from the origin up the z
// axis.
#include "drawings/kinds/ZeichnungSchalung.h"

#include "geometry/areas/Flaeche.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <gtest/gtest.h>

namespace zeichnung_schalung_test
{
namespace
{
bool Gleich(const CKante& a, const CKante& b)
{
    return a.GetAnfangsPunkt()->Abstand(*b.GetAnfangsPunkt()) < 1e-9 &&
           a.GetEndPunkt()->Abstand(*b.GetEndPunkt()) < 1e-9;
}
} // namespace

TEST(SucheUnterkante, TakesTheEavesReadAlongTheLevelLines)
{
    const struct
    {
        CRefPointer<CFlaeche> pFlaeche;
        CKante unterkante;
    } faelle[] = {
        // A hipped roof's trapezoid, a hip end's triangle at the height 3, a plane rising along y.
        {FlaecheAus({{0, 0, 0}, {10, 0, 0}, {6, 4, 4}, {4, 4, 4}}),
         CKante(CPunkt(0, 0, 0), CPunkt(10, 0, 0))},
        {FlaecheAus({{0, 0, 3}, {8, 0, 3}, {4, 4, 7}}), CKante(CPunkt(0, 0, 3), CPunkt(8, 0, 3))},
        {FlaecheAus({{2, 1, 0}, {2, 5, 2}, {-3, 5, 2}, {-3, 1, 0}}),
         CKante(CPunkt(-3, 1, 0), CPunkt(2, 1, 0))},
    };
    for (const auto& fall : faelle)
    {
        ASSERT_TRUE(fall.pFlaeche);
        EXPECT_TRUE(Gleich(SucheUnterkante(fall.pFlaeche), fall.unterkante))
            << fall.pFlaeche->BerechneInhalt();
    }
}

TEST(SucheUnterkante, WithoutARisingEdgeOrAFaceTheZAxisFromTheOrigin)
{
    const CKante achse(CPunkt(0, 0, 0), CPunkt(0, 0, 1));
    EXPECT_TRUE(Gleich(SucheUnterkante(nullptr), achse));
    // No edge of the small triangle rises by more than 0.1.
    const CRefPointer<CFlaeche> klein = FlaecheAus({{0, 0, 0}, {0.05, 0, 0}, {0, 0.05, 0}});
    ASSERT_TRUE(klein);
    EXPECT_TRUE(Gleich(SucheUnterkante(klein), achse));
}
} // namespace zeichnung_schalung_test
