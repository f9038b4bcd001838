/*
 * Checks whether a point lies inside a wall's outline and whether two outlines overlap. Both
 * functions read the four corners through the CGrundrissEcken interface, which Wand fills with an
 * axis-parallel rectangle. The tolerance moves the limit: at zero mere contact does not count,
 * while a positive value lets it count.
 */
#include "geometry/GrundrissUeberlappung.h"

#include <gtest/gtest.h>

namespace
{
// A wall from (x0, y0) to (x1, y0) whose layers reach from y0 to y0 + d.
class Wand : public CGrundrissEcken
{
public:
    Wand(double x0, double x1, double y0, double d) : m_x0(x0), m_x1(x1), m_y0(y0), m_d(d) {}
    void GetEckeAnfangErsteSchicht(CPunkt& out) const override { out = CPunkt(m_x0, m_y0, 0); }
    void GetEckeEndeErsteSchicht(CPunkt& out) const override { out = CPunkt(m_x1, m_y0, 0); }
    void GetEckeAnfangLetzteSchicht(CPunkt& out) const override { out = CPunkt(m_x0, m_y0 + m_d, 0); }
    void GetEckeEndeLetzteSchicht(CPunkt& out) const override { out = CPunkt(m_x1, m_y0 + m_d, 0); }

private:
    double m_x0, m_x1, m_y0, m_d;
};
} // namespace

TEST(GrundrissUeberlappung, PointAgainstAWallOutline)
{
    // The outline spans x from 0 to 4 and y from 0 to 0.3. The first case has z = 5 and is still
    // inside, so height is ignored.
    const Wand wand(0, 4, 0, 0.3);
    struct Fall
    {
        const char* name;
        CPunkt p;
        double dToleranz;
        bool bInnen;
    };
    const Fall faelle[] = {
        {"inside", {2, 0.1, 5}, 0.0, true},
        {"beyond the end", {4.5, 0.1, 0}, 0.0, false},
        {"beside the wall", {2, 0.5, 0}, 0.0, false},
        {"on the outline, tolerance 0", {4, 0.1, 0}, 0.0, false},
        {"on the outline, positive tolerance", {4, 0.1, 0}, 1e-6, true},
        {"on the outline, negative tolerance", {4, 0.1, 0}, -1e-6, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PunktInGrundriss(f.p, wand, f.dToleranz), f.bInnen) << f.name;
}

TEST(GrundrissUeberlappung, TwoWallsAlongTheFirstWallsEndSide)
{
    const Wand wand(0, 4, 0, 0.3);
    // The two share x from 3 to 4 and y from 0.1 to 0.3.
    EXPECT_TRUE(GrundrisseUeberlappen(wand, Wand(3, 6, 0.1, 0.3), 0.0));
    EXPECT_FALSE(GrundrisseUeberlappen(wand, Wand(5, 6, 0, 0.3), 0.0)) << "apart along the wall";
    EXPECT_FALSE(GrundrisseUeberlappen(wand, Wand(0, 4, 1, 0.3), 0.0)) << "apart across it";
    EXPECT_FALSE(GrundrisseUeberlappen(wand, Wand(4, 6, 0, 0.3), 0.0)) << "touching";
    // The same touching pair as before; only the tolerance turns contact into overlap.
    EXPECT_TRUE(GrundrisseUeberlappen(wand, Wand(4, 6, 0, 0.3), 0.001));
}
