#include "geometry/RechtwinkelAusgleich.h"
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
struct Ergebnis
{
    BYTE bGeaendert;
    std::vector<CPunkt> ecken;
};

// The polygon turned by the angle about the origin.
std::vector<CPunkt> Gedreht(const std::vector<CPunkt>& ecken, double dWinkel)
{
    std::vector<CPunkt> out;
    for (const CPunkt& p : ecken)
        out.emplace_back(p.x * std::cos(dWinkel) - p.y * std::sin(dWinkel),
                         p.x * std::sin(dWinkel) + p.y * std::cos(dWinkel), p.z);
    return out;
}

Ergebnis Ausgleichen(const std::vector<CPunkt>& ecken)
{
    CRefObjectArray<CObjPunkt> eingabe;
    for (const CPunkt& p : ecken)
        eingabe.Add(new CObjPunkt(p));
    CRefObjectArray<CObjPunkt> ausgabe;
    const CRechtwinkelAusgleich ausgleich(eingabe, ausgabe);
    Ergebnis e{ausgleich.Geaendert, {}};
    for (int i = 1; i <= ausgabe.GetSize(); ++i)
        e.ecken.push_back(*ausgabe.GetAt(i));
    EXPECT_EQ(e.ecken.size(), ecken.size());
    return e;
}

// The unit vector of edge i (0-based, cyclic, from corner i to corner i + 1).
CPunkt Kante(const std::vector<CPunkt>& p, int i)
{
    const std::size_t n = p.size();
    CPunkt a = p[(i + 1) % n] - p[i % n];
    a.Normiere();
    return a;
}

// |sin| and cos of the angle between edges i and j.
double Sinus(const std::vector<CPunkt>& p, int i, int j)
{
    return Kante(p, i).Kreuzprodukt(Kante(p, j)).Betrag();
}

double Kosinus(const std::vector<CPunkt>& p, int i, int j)
{
    return Kante(p, i).Skalarprodukt(Kante(p, j));
}

// Nothing reported as moved, every corner where it was.
::testing::AssertionResult Unveraendert(const Ergebnis& e, const std::vector<CPunkt>& ecken)
{
    if (e.bGeaendert != 0)
        return ::testing::AssertionFailure() << "reported as changed";
    for (std::size_t i = 0; i < ecken.size(); ++i)
        if (!PunktNahe(e.ecken[i], ecken[i]))
            return PunktNahe(e.ecken[i], ecken[i]) << " corner " << i;
    return ::testing::AssertionSuccess();
}

const std::vector<CPunkt> rechteck = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}};
} // namespace

TEST(RechtwinkelAusgleich, ExactRectangleStaysAsItIs)
{
    EXPECT_TRUE(Unveraendert(Ausgleichen(rechteck), rechteck));
}

TEST(RechtwinkelAusgleich, NearlyRightRectangleBecomesExact)
{
    const Ergebnis e =
        Ausgleichen(std::vector<CPunkt>{{0, 0, 0}, {1000, 0, 0}, {1000.01, 500, 0}, {0, 500, 0}});
    EXPECT_EQ(e.bGeaendert, 1);
    EXPECT_TRUE(PunktNahe(e.ecken[0], CPunkt(0, 0, 0), 0.0)) << "the anchor of the ring stays";
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(Sinus(e.ecken, i, i + 1), 1.0, 1e-12) << i;
        EXPECT_NEAR(Kosinus(e.ecken, i, i + 2), -1.0, 1e-12) << i;
    }
    // The axes are turned by about −5e-6 rad, too little to be snapped back to 0.
    const double dAzimut = std::atan2(e.ecken[1].y, e.ecken[1].x);
    EXPECT_NEAR(dAzimut, -5e-6, 1e-6);
    EXPECT_NEAR(e.ecken[2].x, 1000.0, 0.01);
}

TEST(RechtwinkelAusgleich, AxesSnapToStandardDirectionsBelowHalfATurn)
{
    struct Fall
    {
        const char* name;
        double dGrad;
        bool bGeschnappt;
        double dSollGrad;
    };
    const Fall faelle[] = {
        {"44.97° snaps to 45°", 44.97, true, 45.0},
        {"0.01° snaps to 0°", 0.01, true, 0.0},
        {"200° is no candidate", 200.0, false, 200.0},
        {"359.99° lies beyond the candidates", 359.99, false, 359.99},
    };
    for (const Fall& f : faelle)
    {
        const Ergebnis e = Ausgleichen(Gedreht(rechteck, f.dGrad * kPi / 180.0));
        EXPECT_EQ(e.bGeaendert, f.bGeschnappt ? 1 : 0) << f.name;
        CPunkt kante = e.ecken[1] - e.ecken[0];
        EXPECT_NEAR(NormalizeAngle(kante.GetWinkelXY()) * 180.0 / kPi, f.dSollGrad, 1e-7) << f.name;
    }
}

TEST(RechtwinkelAusgleich, RunsEndAtCornersThatAreNotRight)
{
    // A house outline: only the two lower corners are right, one of them by a hair off.
    const Ergebnis e = Ausgleichen(
        std::vector<CPunkt>{{0, 0, 0}, {1000.01, 0, 0}, {1000, 600, 0}, {500, 1000, 0}, {0, 600, 0}});
    EXPECT_EQ(e.bGeaendert, 1);
    EXPECT_TRUE(PunktNahe(e.ecken[2], CPunkt(1000, 600, 0), 0.0));
    EXPECT_TRUE(PunktNahe(e.ecken[3], CPunkt(500, 1000, 0), 0.0));
    EXPECT_TRUE(PunktNahe(e.ecken[4], CPunkt(0, 600, 0), 0.0));
    EXPECT_NEAR(Sinus(e.ecken, 4, 0), 1.0, 1e-12);
    EXPECT_NEAR(Sinus(e.ecken, 0, 1), 1.0, 1e-12);
    EXPECT_NEAR(Kosinus(e.ecken, 4, 1), -1.0, 1e-12);
}

TEST(RechtwinkelAusgleich, RunsThatCannotCloseAreSetAside)
{
    // Every corner right within 0.05°, but the opposite sides differ by 0.2: the run is left
    // alone, once, instead of being found again and again.
    const std::vector<CPunkt> schief = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {-0.2, 500, 0}};
    EXPECT_TRUE(Unveraendert(Ausgleichen(schief), schief));
}

TEST(RechtwinkelAusgleich, ZeroLengthEdgesAndEmptyInput)
{
    const std::vector<CPunkt> doppelt = {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}};
    EXPECT_TRUE(Unveraendert(Ausgleichen(doppelt), doppelt));
    EXPECT_TRUE(Ausgleichen(std::vector<CPunkt>{}).ecken.empty());
}
