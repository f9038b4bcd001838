#include "geometry/areas/FlaecheUebergabe.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class Ziel : public CAustauschZiel
{
public:
    void SetRahmen(const CAffineAbbildung& rahmen) override
    {
        m_rahmen = std::make_unique<CAffineAbbildung>(rahmen);
    }
    void NimmPunkt(CObjPunkt* pPunkt) override { m_punkte.Add(pPunkt); }

    std::unique_ptr<CAffineAbbildung> m_rahmen;
    CRefObjectArray<CObjPunkt> m_punkte;
};
} // namespace

TEST(FlaecheUebergabe, TargetTakesTheFrameAndTheCopysCorners)
{
    // A sloped rectangle: the frame maps the plane's own axes back into it.
    const auto f = FlaecheAus({{0, 0, 0}, {4, 0, 0}, {4, 3, 3}, {0, 3, 3}});
    const CRefPointer<CFlaeche> kopie(new CFlaeche);
    Ziel ziel;
    EXPECT_EQ(UebergebeAnZiel(*f, *kopie, ziel), 1);
    ASSERT_NE(ziel.m_rahmen, nullptr);
    // The frame takes global points into the plane: the area's corners all land at one height.
    const double z0 = ziel.m_rahmen->GetBild(CPunkt(0, 0, 0)).z;
    for (const CPunkt& p : {CPunkt(4, 0, 0), CPunkt(4, 3, 3), CPunkt(0, 3, 3)})
        EXPECT_NEAR(ziel.m_rahmen->GetBild(p).z, z0, 1e-12);
    EXPECT_EQ(ziel.m_punkte.GetSize(), 4);
    EXPECT_EQ(kopie->GetGeoSet()->GetPunktSet().GetAnzahl(), 0u) << "the corners left the copy's set";
    // The original keeps its own set whole.
    EXPECT_EQ(f->GetGeoSet()->GetKantenSet().GetAnzahl(), 4u);
}
