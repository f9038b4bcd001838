/*
 * Sends textured areas to a recording target and checks the triangles that arrive. Aufzeichnung
 * gathers the corners of all primitives in one list, from which Inhalt adds up the filled area,
 * while the tests compare each corner's s and t with its position. An expected coordinate is the
 * distance from the texture's start, times the factor given in STextur, times 3.
 */
#include "geometry/areas/FlaecheTextur.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
struct TexturEcke
{
    double s, t;
    CPunkt p;
};

// Keeps the triangles as they arrive.
class Aufzeichnung : public CTexturZiel
{
public:
    void Beginne(unsigned nArt, const CPunkt& normale) override
    {
        // Inhalt takes the corners in groups of three, so any other kind of primitive would make
        // its sum meaningless.
        EXPECT_EQ(nArt, static_cast<unsigned>(GL_TRIANGLES));
        m_normale = normale;
        ++m_nPrimitive;
    }
    void Ecke(double s, double t, const CPunkt& p) override { m_ecken.push_back({s, t, p}); }
    void Beende() override {}

    // The triangles' area, measured along the normal.
    double Inhalt() const
    {
        // Half the cross product along the normal counts a triangle turned the wrong way as
        // negative, so the sum is only right if all triangles wind alike. It uses the last normal
        // received, which suits one flat area.
        double d = 0.0;
        for (std::size_t i = 0; i + 2 < m_ecken.size(); i += 3)
            d += (m_ecken[i + 1].p - m_ecken[i].p)
                     .Kreuzprodukt(m_ecken[i + 2].p - m_ecken[i].p)
                     .Skalarprodukt(m_normale) /
                 2.0;
        return d;
    }

    CPunkt m_normale;
    int m_nPrimitive = 0;
    std::vector<TexturEcke> m_ecken;
};
} // namespace

TEST(FlaecheTextur, AreaWithHoleIsFilledWithTextureCoordinatesAlongItsAxes)
{
    auto f = Rechteck(1, 2, 5, 4);
    AddLoch(*f, {{2, 2.5, 0}, {2, 3.5, 0}, {3, 3.5, 0}, {3, 2.5, 0}});
    Aufzeichnung z;
    ZeichneTexturiert(*f, STextur{CPunkt(1, 0, 0), 0.5, 2.0, FALSE}, z);
    ASSERT_GT(z.m_nPrimitive, 0);
    EXPECT_TRUE(PunktNahe(z.m_normale, CPunkt(0, 0, 1)));
    // The rectangle has 4 · 2 = 8 and the hole takes 1 away.
    EXPECT_NEAR(z.Inhalt(), 7.0, 1e-9);
    // U = n × A = (0, 1, 0); the texture starts at the area's least x and y.
    for (const TexturEcke& e : z.m_ecken)
    {
        // For the corner (5, 4) this gives s = 4 · 0.5 · 3 = 6 and t = 2 · 2 · 3 = 12.
        EXPECT_NEAR(e.s, (e.p.x - 1.0) * 0.5 * 3.0, 1e-12);
        EXPECT_NEAR(e.t, (e.p.y - 2.0) * 2.0 * 3.0, 1e-12);
    }
}

TEST(FlaecheTextur, DirectionAlongTheNormalFallsBackToX)
{
    Aufzeichnung z;
    ZeichneTexturiert(*Rechteck(0, 0, 2, 2), STextur{CPunkt(0, 0, 1), 1.0, 1.0, FALSE}, z);
    ASSERT_FALSE(z.m_ecken.empty());
    for (const TexturEcke& e : z.m_ecken)
    {
        EXPECT_NEAR(e.s, e.p.x * 3.0, 1e-12);
        EXPECT_NEAR(e.t, e.p.y * 3.0, 1e-12);
    }

    // Turned upwards: on a wall facing −y, U = n × A points down unless turned.
    const auto wand = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
    Aufzeichnung oben;
    ZeichneTexturiert(*wand, STextur{CPunkt(1, 0, 0), 1.0, 1.0, TRUE}, oben);
    for (const TexturEcke& e : oben.m_ecken)
        EXPECT_NEAR(e.t, e.p.z * 3.0, 1e-12);
}

TEST(FlaecheTextur, LargeOutlinesAreFilledWhole)
{
    // 1200 corners: every one is passed, so the fill is the whole circle-like polygon.
    CRefPointer<CFlaeche> f(new CFlaeche);
    CRefObjectArray<CObjPunkt> punkte;
    const int n = 1200;
    for (int i = 0; i < n; ++i)
        punkte.Add(new CObjPunkt(CPunkt(std::cos(2 * kPi * i / n), std::sin(2 * kPi * i / n), 0)));
    f->SetPunkteBereinigt(punkte, TRUE);
    Aufzeichnung z;
    ZeichneTexturiert(*f, STextur{CPunkt(1, 0, 0), 1.0, 1.0, FALSE}, z);
    // Compared with the polygon's own content, not with π. Dropping a single corner would lose
    // about 7e-8, well above the tolerance.
    EXPECT_NEAR(z.Inhalt(), f->GetInhalt(), 1e-9);

    Aufzeichnung leer;
    ZeichneTexturiert(CFlaeche(), STextur{CPunkt(1, 0, 0), 1.0, 1.0, FALSE}, leer);
    // An area without edges must not even open a primitive.
    EXPECT_EQ(leer.m_nPrimitive, 0);
}
