// The roof seen from above through its grid of cells: the divisions of the boundary pieces and the
// layers over a point are those of a walk over every pair of pieces and every face.
#include "model/roof/DachDraufsicht.h"

#include "model/roof/PlaneBuilder.h"
#include "model/tests/DachTestHilfen.h"
#include "model/tests/DachZufall.h"

#include "geometry/Parameter.h"
#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace
{
using namespace dach_test;
using draufsicht::SRand;

double Kreuz(const CPunkt& a, const CPunkt& b, const CPunkt& c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Every pair of pieces: each end of one that lies on the other short of its ends, and their
// crossing.
std::vector<std::vector<double>> TeilungenAllerPaare(const std::vector<SRand>& raender, double tol)
{
    std::vector<std::vector<double>> teilungen(raender.size(), std::vector<double>{0.0, 1.0});
    auto teile = [&](size_t n, const CPunkt& p)
    {
        if (const std::optional<double> t = draufsicht::TeilungDurch(raender[n], p, tol))
            teilungen[n].push_back(*t);
    };
    for (size_t i = 0; i < raender.size(); ++i)
        for (size_t j = i + 1; j < raender.size(); ++j)
        {
            const SRand &r = raender[i], &s = raender[j];
            teile(i, s.a), teile(i, s.b), teile(j, r.a), teile(j, r.b);
            const double dSa = Kreuz(r.a, r.b, s.a), dSb = Kreuz(r.a, r.b, s.b);
            const double dRa = Kreuz(s.a, s.b, r.a), dRb = Kreuz(s.a, s.b, r.b);
            if (dSa * dSb < 0.0 && dRa * dRb < 0.0)
            {
                teilungen[i].push_back(dRa / (dRa - dRb));
                teilungen[j].push_back(dSa / (dSa - dSb));
            }
        }
    for (std::vector<double>& t : teilungen)
        std::sort(t.begin(), t.end());
    return teilungen;
}

// Every face whose box holds p: how often its boundary winds round p, a negative winding twice.
class CLagenAllerFlaechen
{
public:
    explicit CLagenAllerFlaechen(const std::vector<SRand>& raender)
    {
        std::map<int, SFlaeche> flaechen;
        for (const SRand& r : raender)
        {
            SFlaeche& f = flaechen[r.nFlaeche];
            f.rand.push_back(&r);
            f.x0 = std::min({f.x0, r.a.x, r.b.x}), f.y0 = std::min({f.y0, r.a.y, r.b.y});
            f.x1 = std::max({f.x1, r.a.x, r.b.x}), f.y1 = std::max({f.y1, r.a.y, r.b.y});
        }
        for (auto& [nFlaeche, f] : flaechen)
            m_flaechen.push_back(std::move(f));
    }

    int operator()(const CPunkt& p) const
    {
        int nLagen = 0;
        for (const SFlaeche& f : m_flaechen)
        {
            if (p.x < f.x0 || p.x > f.x1 || p.y < f.y0 || p.y > f.y1)
                continue;
            int nUmlauf = 0;
            for (const SRand* r : f.rand)
                if (r->a.y <= p.y)
                    nUmlauf += r->b.y > p.y && Kreuz(r->a, r->b, p) > 0.0;
                else
                    nUmlauf -= r->b.y <= p.y && Kreuz(r->a, r->b, p) < 0.0;
            nLagen += nUmlauf < 0 ? -2 * nUmlauf : nUmlauf;
        }
        return nLagen;
    }

private:
    struct SFlaeche
    {
        std::vector<const SRand*> rand;
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    };
    std::vector<SFlaeche> m_flaechen;
};

void AddFlaeche(CMultiPlane& koerper, const std::vector<CPunkt>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte(1);
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    koerper.AddFlaecheAusPunkten(punkte, TRUE);
}

// A cone of n triangles from the eaves ring up to one top, each triangle its own face; with a
// jitter the tops of the faces lie apart by up to it.
void Kegel(CMultiPlane& koerper, std::mt19937& zufall, int n, double dStreuung)
{
    std::uniform_real_distribution<double> streuung(-dStreuung, dStreuung);
    for (int i = 0; i < n; ++i)
    {
        const double a = 2 * kPi * i / n, b = 2 * kPi * (i + 1) / n;
        AddFlaeche(koerper, {{10 * std::cos(a), 10 * std::sin(a), 0},
                             {10 * std::cos(b), 10 * std::sin(b), 0},
                             {streuung(zufall), streuung(zufall), 8}});
    }
}

// Triangles and quadrilaterals over a lattice of 1 m, their corners moved off it by a few
// tolerances or not: shared corners, pieces running along each other, ends on pieces, crossings,
// faces folded over themselves.
void Gitterflaechen(CMultiPlane& koerper, std::mt19937& zufall, int n)
{
    std::uniform_int_distribution<int> gitter(0, 6), ecken(3, 4), versatz(-3, 3);
    std::bernoulli_distribution verschoben(0.3);
    const double tol = GeoEps();
    for (int i = 0; i < n; ++i)
    {
        std::vector<CPunkt> punkte;
        for (int k = ecken(zufall); k > 0; --k)
        {
            CPunkt p(gitter(zufall), gitter(zufall), 0.0);
            if (verschoben(zufall))
                p.x += 0.5 * tol * versatz(zufall), p.y += 0.5 * tol * versatz(zufall);
            p.z = 0.1 * p.x + 0.2 * p.y;
            punkte.push_back(p);
        }
        AddFlaeche(koerper, punkte);
    }
}

// The points the check asks about: just off each piece between its divisions, and the ends and
// middles of the pieces themselves.
std::vector<CPunkt> Proben(const std::vector<SRand>& raender,
                           const std::vector<std::vector<double>>& teilungen, std::mt19937& zufall)
{
    const double dAbseits = 100.0 * GeoEps();
    std::vector<CPunkt> proben;
    std::uniform_real_distribution<double> irgendwo(-12.0, 12.0);
    for (size_t n = 0; n < raender.size(); ++n)
    {
        const CPunkt &a = raender[n].a, &b = raender[n].b;
        const double dx = b.x - a.x, dy = b.y - a.y, dLaenge = std::hypot(dx, dy);
        proben.push_back(a);
        proben.push_back(0.5 * (a + b));
        const std::vector<double>& t = teilungen[n];
        for (size_t k = 0; k + 1 < t.size() && dLaenge > 0.0; ++k)
        {
            const double dMitte = 0.5 * (t[k] + t[k + 1]);
            for (const double dSeite : {dAbseits, -dAbseits})
                proben.emplace_back(a.x + dMitte * dx - dSeite * dy / dLaenge,
                                    a.y + dMitte * dy + dSeite * dx / dLaenge, 0.0);
        }
        proben.emplace_back(irgendwo(zufall), irgendwo(zufall), 0.0);
    }
    return proben;
}

TEST(DachDraufsicht, TheDivisionsAndLayersAreThoseOfAWalkOverEveryPairAndEveryFace)
{
    const struct Fall
    {
        const char* pszName;
        std::function<void(CMultiPlane&, std::mt19937&)> bauen;
    } faelle[] = {
        {"a cone of 160 faces meeting at one top",
         [](CMultiPlane& k, std::mt19937& z) { Kegel(k, z, 160, 0.0); }},
        {"a cone whose tops lie a tolerance apart",
         [](CMultiPlane& k, std::mt19937& z) { Kegel(k, z, 100, GeoEps()); }},
        {"faces over a lattice", [](CMultiPlane& k, std::mt19937& z) { Gitterflaechen(k, z, 60); }},
        {"a cone under faces over a lattice",
         [](CMultiPlane& k, std::mt19937& z)
         {
             Kegel(k, z, 120, 0.0);
             Gitterflaechen(k, z, 30);
         }},
        {"the roof of an oblique plan",
         [](CMultiPlane& k, std::mt19937& z)
         {
             CAusmittlung ausmittlung(nullptr, FALSE, FALSE);
             AddGrundriss(ausmittlung, Schief(z, 40), {kPi / 5});
             ASSERT_EQ(ausmittlung.Berechne(1, nullptr), 1) << ausmittlung.GetFehlerCode();
             CPlaneBuilder(ausmittlung).Baue(&k, CPlaneBuilder::Offen);
         }},
    };
    for (const Fall& fall : faelle)
        for (unsigned nSaat = 1; nSaat <= 3; ++nSaat)
        {
            SCOPED_TRACE(testing::Message() << fall.pszName << ", seed " << nSaat);
            std::mt19937 zufall(nSaat);
            CSimplePlaneMultiPlane koerper;
            fall.bauen(koerper, zufall);
            const draufsicht::CDachUmrisse umrisse(koerper);
            const std::vector<SRand>& raender = umrisse.Raender();
            ASSERT_GT(raender.size(), 3u);
            const std::vector<std::vector<double>> teilungen = draufsicht::Teilungen(raender, GeoEps());
            const std::vector<std::vector<double>> soll = TeilungenAllerPaare(raender, GeoEps());
            for (size_t n = 0; n < raender.size(); ++n)
                ASSERT_EQ(teilungen[n], soll[n]) << "piece " << n;
            const CLagenAllerFlaechen lagen(raender);
            int nUngleich = 0;
            for (const CPunkt& p : Proben(raender, soll, zufall))
                nUngleich += umrisse.Lagen(p) != lagen(p);
            EXPECT_EQ(nUngleich, 0);
        }
}

// Pieces of coordinates that are not finite divide nothing by their ends and are met with every
// other piece for their crossings; a face of such a piece is met everywhere.
TEST(DachDraufsicht, PiecesThatAreNotFiniteAreMetWithEveryOther)
{
    const double dUnendlich = HUGE_VAL;
    const std::vector<SRand> raender = {
        {{0, 0, 0}, {4, 4, 0}, 1},
        {{0, 4, 0}, {4, 0, 0}, 1},
        {{2, -dUnendlich, 0}, {2, dUnendlich, 0}, 2},
        {{std::nan(""), 1, 0}, {3, 1, 0}, 3},
        {{1, 3, 0}, {3, 3, 0}, 4},
    };
    const std::vector<std::vector<double>> teilungen = draufsicht::Teilungen(raender, GeoEps());
    EXPECT_EQ(teilungen, TeilungenAllerPaare(raender, GeoEps()));
    EXPECT_EQ(teilungen[0], (std::vector<double>{0.0, 0.5, 0.75, 1.0}));
}
} // namespace
