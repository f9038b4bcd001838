// What bodies hand out to snapping and picking tools, made by the graphic objects: their faces,
// their points and edges, a drilling's axis besides, and their rectangle test.
#include "core/GraphObjArray.h"
#include "geometry/ObjKante.h"
#include "geometry/Rect2D.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/tests/TestArbeitsBereich.h"

#include <gtest/gtest.h>

namespace koerper_sammler_test
{
namespace
{
// A drilling of 20 mm from the origin to (1, 0, 0): eight sides, so ten faces, 16 corners and 24
// edges.
CRefPointer<CBohrMultiPlane> Bohrung()
{
    CRefPointer<CBohrMultiPlane> koerper(
        new CBohrMultiPlane(CPunkt(0.0, 0.0, 0.0), CPunkt(1.0, 0.0, 0.0), 0.02, 0));
    return koerper;
}
} // namespace

TEST(KoerperSammler, ABodyHandsOutItsFacesPointsAndEdges)
{
    const CRefPointer<CBohrMultiPlane> koerper = Bohrung();
    CMultiPlane& body = *koerper;
    CGraphObjArray flaechen, punkte, kanten;
    ASSERT_EQ(body.SammleFlaechen(nullptr, &flaechen), 10);
    for (int i = 0; i < 10; ++i)
    {
        const auto* pFlaeche = dynamic_cast<const CGOFlaeche*>(flaechen.GetAt(i));
        ASSERT_NE(pFlaeche, nullptr);
        EXPECT_EQ(pFlaeche->GetFlaeche(), koerper->GetFlaeche(i + 1));
        EXPECT_EQ(pFlaeche->GetOwner(), static_cast<CGraphObj*>(koerper));
    }
    EXPECT_EQ(body.CMultiPlane::SammlePunkte(nullptr, &punkte), 16);
    EXPECT_EQ(body.CMultiPlane::SammleKanten(nullptr, &kanten), 24);
    EXPECT_EQ(kanten.GetAt(0)->GetOwner(), static_cast<CGraphObj*>(koerper));
    EXPECT_NE(dynamic_cast<CGOPunkt*>(punkte.GetAt(0)), nullptr);
}

TEST(KoerperSammler, ADrillingAddsItsAxisEndsAndItsAxis)
{
    const CRefPointer<CBohrMultiPlane> koerper = Bohrung();
    CGraphObjArray punkte, kanten;
    ASSERT_EQ(koerper->SammlePunkte(nullptr, &punkte), 18);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(punkte.GetAt(i)->GetStatus() & CGraphObjDaten::GO_SICHTBAR) << i;
    for (int i = 16; i < 18; ++i)
        EXPECT_TRUE(punkte.GetAt(i)->GetStatus() & CGraphObjDaten::GO_PUNKTIERT) << "an axis end, dotted";
    EXPECT_EQ(static_cast<const CPunkt&>(*static_cast<CGOPunkt*>(punkte.GetAt(17))->GetPunkt()),
              CPunkt(1, 0, 0));

    ASSERT_EQ(koerper->SammleKanten(nullptr, &kanten), 25);
    const auto* pAchse = static_cast<const CObjKante*>(kanten.GetAt(24));
    EXPECT_EQ(static_cast<const CPunkt&>(*pAchse->GetAnfangsPunkt()), CPunkt(0, 0, 0));
    EXPECT_EQ(static_cast<const CPunkt&>(*pAchse->GetEndPunkt()), CPunkt(1, 0, 0));
    EXPECT_EQ(pAchse->GetOwner(), static_cast<CGraphObj*>(koerper));
}

TEST(KoerperSammler, ABodyLiesInARectangleWholeOrTouchingIt)
{
    const CRefPointer<CBohrMultiPlane> koerper = Bohrung();
    CTestArbeitsBereich bereich;
    // On the sheet at 1:100 the drilling runs from x = 0 to 0.01, 0.0001 either side of y = 0.
    const CRect2D alles(CPunkt2D(0, -0.0001), CPunkt2D(0.01, 0.0001));
    const CRect2D haelfte(CPunkt2D(0.005, -0.001), CPunkt2D(0.02, 0.001));
    const CRect2D daneben(CPunkt2D(0.02, -0.001), CPunkt2D(0.03, 0.001));
    EXPECT_TRUE(koerper->IstImRechteck(&bereich, &alles, TRUE)) << "borders included";
    EXPECT_FALSE(koerper->IstImRechteck(&bereich, &haelfte, TRUE));
    EXPECT_TRUE(koerper->IstImRechteck(&bereich, &haelfte, FALSE));
    EXPECT_FALSE(koerper->IstImRechteck(&bereich, &daneben, FALSE));
}
} // namespace koerper_sammler_test
