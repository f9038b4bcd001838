// A property of the planar booleans on random simple polygons: area(A ∩ B) + area(A − B) = area(A).
#include "geometry/Parameter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/tests/BooleanTestHilfen.h"

#include <cmath>
#include <random>

namespace
{
// A polygon star-shaped around its centre: simple by construction, with corners at random angles
// and distances, so that pairs of them cross, touch and nest in every way.
Polygon2D Stern(std::mt19937& zufall)
{
    std::uniform_real_distribution<double> mitte(0.0, 6.0), radius(0.5, 4.0), winkel(0.0, 2.0 * M_PI);
    std::uniform_int_distribution<int> ecken(3, 12);
    const double cx = mitte(zufall), cy = mitte(zufall);
    std::vector<double> w(static_cast<size_t>(ecken(zufall)));
    // Every corner must see the next one at less than a half turn, else the edge between them
    // passes the centre on the wrong side and the polygon may cross itself.
    const auto groessteLuecke = [&]
    {
        double d = w.front() + 2.0 * M_PI - w.back();
        for (size_t i = 1; i < w.size(); ++i)
            d = std::max(d, w[i] - w[i - 1]);
        return d;
    };
    do
    {
        for (double& a : w)
            a = winkel(zufall);
        std::sort(w.begin(), w.end());
    } while (groessteLuecke() >= 0.9 * M_PI);
    Polygon2D p;
    for (const double a : w)
    {
        const double r = radius(zufall);
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

double Schuhband(const Polygon2D& p)
{
    double d = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
    {
        const CPunkt2D &a = p[i], &b = p[(i + 1) % p.size()];
        d += a.x * b.y - a.y * b.x;
    }
    return 0.5 * d;
}

double Umfang(const Polygon2D& p)
{
    double d = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
        d += p[i].Abstand(p[(i + 1) % p.size()]);
    return d;
}

TEST(BooleanEigenschaft, IntersectionAndDifferenceAddUpToTheFirstOperand)
{
    std::mt19937 zufall(20261216);
    for (int nPaar = 0; nPaar < 3000; ++nPaar)
    {
        const Polygon2D a = Stern(zufall), b = Stern(zufall);
        const CRefPointer<CFlaeche> fa = Flaeche(a), fb = Flaeche(b);
        KantenFlaechenArray schnitt, differenz;
        ASSERT_EQ(Ausfuehren(FlaechenSchnitt, fa, fb, schnitt), 1) << "pair " << nPaar;
        ASSERT_EQ(Ausfuehren(FlaechenDifferenz, fa, fb, differenz), 1) << "pair " << nPaar;
        // Strip borders and crossings closer than the tolerance are merged, which moves the boundary
        // by less than the tolerance.
        const double dToleranz = GeoEps() * (Umfang(a) + Umfang(b));
        ASSERT_NEAR(Inhalt(schnitt) + Inhalt(differenz), Schuhband(a), dToleranz) << "pair " << nPaar;
    }
}
} // namespace
