// The drawing of a drilling: its points and edges offered with the drilling axis, its pick with no
// distance limit, and nothing at all once its body is gone.
#include "graphics/objects/GOBohrMultiPlane.h"
#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/tests/TestArbeitsBereich.h"

#include <gtest/gtest.h>

namespace
{
// A drilling of 20 mm from the origin to (1, 0, 0): eight sides, so ten faces, 16 corners and 24
// edges.
CRefPointer<CBohrMultiPlane> Bohrung()
{
    CRefPointer<CBohrMultiPlane> koerper(
        new CBohrMultiPlane(CPunkt(0.0, 0.0, 0.0), CPunkt(1.0, 0.0, 0.0), 0.02, 0));
    EXPECT_EQ(koerper->GetAnzahlFlaechen(), 10);
    return koerper;
}

void ErwartePunkt(const CPunkt& ist, double x, double y, double z)
{
    EXPECT_NEAR(ist.x, x, 1e-9);
    EXPECT_NEAR(ist.y, y, 1e-9);
    EXPECT_NEAR(ist.z, z, 1e-9);
}
} // namespace

TEST(GOBohrMultiPlane, PointsAreTheEdgeEndsAndTheDottedAxisEnds)
{
    const CRefPointer<CBohrMultiPlane> koerper = Bohrung();
    const CRefPointer<CGOBohrMultiPlane> bohrung(new CGOBohrMultiPlane(nullptr, koerper, FALSE));
    CGraphObjArray punkte;
    ASSERT_EQ(bohrung->SammlePunkte(nullptr, &punkte), 18);
    ASSERT_EQ(punkte.GetSize(), 18);
    for (int i = 0; i < 18; ++i)
    {
        const auto* pPunkt = static_cast<CGOPunkt*>(punkte.GetAt(i));
        EXPECT_EQ(pPunkt->GetArt(), 15);
        // The corners are hidden markers, the axis ends dotted ones.
        EXPECT_EQ((pPunkt->GetStatus() & CGraphObjDaten::GO_SICHTBAR) != 0, i >= 16) << i;
        EXPECT_EQ((pPunkt->GetStatus() & CGOBohrMultiPlane::kAchsStatus) != 0, i >= 16) << i;
    }
    ErwartePunkt(*static_cast<CGOPunkt*>(punkte.GetAt(16))->GetPunkt(), 0.0, 0.0, 0.0);
    ErwartePunkt(*static_cast<CGOPunkt*>(punkte.GetAt(17))->GetPunkt(), 1.0, 0.0, 0.0);
}

TEST(GOBohrMultiPlane, EdgesOfEveryFaceAndTheAxis)
{
    const CRefPointer<CBohrMultiPlane> koerper = Bohrung();
    const CRefPointer<CGOBohrMultiPlane> bohrung(new CGOBohrMultiPlane(nullptr, koerper, FALSE));
    CGraphObjArray kanten;
    // Two circles of eight edges and eight sides of four: each of the 24 edges twice.
    ASSERT_EQ(bohrung->SammleKanten(nullptr, &kanten), 48);
    ASSERT_EQ(kanten.GetSize(), 49);
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(kanten.GetAt(i)->GetOwner(), bohrung) << i;
    const auto* pAchse = static_cast<CObjKante*>(kanten.GetAt(48));
    ErwartePunkt(*pAchse->GetAnfangsPunkt(), 0.0, 0.0, 0.0);
    ErwartePunkt(*pAchse->GetEndPunkt(), 1.0, 0.0, 0.0);
}

// Seen from the top at 1:100 the drilling runs on the sheet from x = 0 to 0.01, 0.0002 wide.
TEST(GOBohrMultiPlane, PickedWhereverAnEdgesFootLiesOnIt)
{
    const CRefPointer<CGOBohrMultiPlane> bohrung(new CGOBohrMultiPlane(nullptr, Bohrung(), TRUE));
    CTestArbeitsBereich bereich;
    double dAbstand = 0.0;
    // A metre beside the drilling on the sheet: still a hit, with the nearest lengthwise edge.
    const CPunkt2D weit(0.005, 1.0);
    EXPECT_TRUE(bohrung->GetAbstand(&bereich, &weit, &dAbstand));
    EXPECT_NEAR(dAbstand, 1.0 - 0.0001, 2e-6);
    // Beyond the end, level with the end circle.
    const CPunkt2D vorEnde(0.02, 0.00005);
    EXPECT_TRUE(bohrung->GetAbstand(&bereich, &vorEnde, &dAbstand));
    EXPECT_NEAR(dAbstand, 0.01, 1e-9);
    // Beyond the end and beside it: no edge has its foot there.
    const CPunkt2D daneben(0.02, 0.05);
    EXPECT_FALSE(bohrung->GetAbstand(&bereich, &daneben, &dAbstand));
}

TEST(GOBohrMultiPlane, WithoutItsBodyItDoesNothing)
{
    CRefPointer<CBohrMultiPlane> koerper = Bohrung();
    const CRefPointer<CGOBohrMultiPlane> bohrung(new CGOBohrMultiPlane(nullptr, koerper, FALSE));
    CTestArbeitsBereich bereich;
    EXPECT_TRUE(bohrung->Paint(&bereich, nullptr, FALSE));
    koerper = nullptr; // the body dies; the drawing does not hold it
    EXPECT_EQ(bohrung->GetKoerper(), nullptr);
    CGraphObjArray gesammelt;
    EXPECT_EQ(bohrung->SammlePunkte(nullptr, &gesammelt), 0);
    EXPECT_EQ(bohrung->SammleKanten(nullptr, &gesammelt), 0);
    EXPECT_EQ(gesammelt.GetSize(), 0);
    double dAbstand = 0.0;
    const CPunkt2D klick(0.0, 0.0);
    EXPECT_FALSE(bohrung->GetAbstand(&bereich, &klick, &dAbstand));
    EXPECT_TRUE(bohrung->Paint(&bereich, nullptr, FALSE));
}
