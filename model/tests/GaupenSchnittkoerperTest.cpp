// The body with which the layered roof cuts a dormer's opening: a ridge dormer's roof faces from
// the building's carrier body (its upright wall left out), closed down to its origin's height and
// cut back to the inner faces of its walls; a curved dormer without its arc gives an empty body.
#include "model/openings/Gaupe.h"

#include "geometry/ObjPunkt.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/tests/GaupenTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gaupen_schnittkoerper_test
{
namespace
{
// A ridge dormer 2 wide from x = 1 with its front at 1, walls 0.1 thick; its roof overhangs the
// cheeks by 0.2 and the front by 0.3, its ridge at 4 from (2, 0.7) up the roof.
class GaupenSchnittkoerper : public GaupeAufHaus
{
protected:
    void SetUp() override
    {
        GaupeAufHaus::SetUp();
        gaupe.m_Art = Int(CGaupe::kGiebel);
        gaupe.m_Abstand = Double(1.0);
        gaupe.m_Versatz = Double(1.0);
        gaupe.m_Breite = Double(2.0);
        for (const int n : {1, 2, 4})
            gaupe.GetHausseite(n)->SetWandstaerke(0.1);
        Flaeche({{0.8, 0.7, 3}, {2, 0.7, 4}, {2, 4, 4}, {0.8, 4, 3}}, 4);
        Flaeche({{2, 0.7, 4}, {3.2, 0.7, 3}, {3.2, 4, 3}, {2, 4, 4}}, 2);
        Flaeche({{1, 1, 0}, {3, 1, 0}, {3, 1, 3}, {1, 1, 3}}, 1);
    }
    void TearDown() override
    {
        m_pGebaeude = nullptr;
        GaupeAufHaus::TearDown();
    }
    void Flaeche(const std::vector<CPunkt>& ecken, int nSeite)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(gaupe.GetDachRahmen().GetBild(p)));
        CTraegerFlaeche* pFlaeche = m_pGebaeude->AddFlaeche(punkte, TRUE);
        ASSERT_TRUE(pFlaeche);
        pFlaeche->SetKennungsObjekt(gaupe.GetHausseite(nSeite));
    }
    std::vector<CPunkt> Punkte(const CMultiPlane& koerper) const
    {
        CRefObjectArray<CObjPunkt> punkte;
        koerper.GetPunkte(punkte);
        std::vector<CPunkt> lokal;
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
            lokal.push_back(gaupe.GetDachRahmen().GetUrbildPunkt(*punkte.GetAt(i)));
        return lokal;
    }
    CRefPointer<CTraegerMultiPlane> m_pGebaeude{new CTraegerMultiPlane};
};

TEST_F(GaupenSchnittkoerper, ARidgeDormersRoofIsCutBackToTheInnerFacesOfItsWalls)
{
    CRefPointer<CTraegerMultiPlane> pSchnitt;
    gaupe.BaueSchnittkoerper(*m_pGebaeude, pSchnitt);
    ASSERT_TRUE(pSchnitt);
    ASSERT_FALSE(pSchnitt->IsLeer());
    const std::vector<CPunkt> punkte = Punkte(*pSchnitt);
    const auto [xMin, xMax] = std::minmax_element(punkte.begin(), punkte.end(),
                                                  [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
    const auto [yMin, yMax] = std::minmax_element(punkte.begin(), punkte.end(),
                                                  [](const CPunkt& a, const CPunkt& b) { return a.y < b.y; });
    const auto [zMin, zMax] = std::minmax_element(punkte.begin(), punkte.end(),
                                                  [](const CPunkt& a, const CPunkt& b) { return a.z < b.z; });
    EXPECT_NEAR(xMin->x, 1.1, 1e-9) << "the left cheek's inner face";
    EXPECT_NEAR(xMax->x, 2.9, 1e-9) << "the right cheek's inner face";
    EXPECT_NEAR(yMin->y, 1.1, 1e-9) << "the front wall's inner face";
    EXPECT_NEAR(yMax->y, 4.0, 1e-9) << "the back as the roof ends";
    EXPECT_NEAR(zMin->z, 0.0, 1e-9) << "down to the origin's height";
    EXPECT_NEAR(zMax->z, 4.0, 1e-9) << "up to the ridge";
}

TEST_F(GaupenSchnittkoerper, ACurvedDormerWithoutItsArcGivesAnEmptyBody)
{
    gaupe.m_Art = Int(CGaupe::kRund);
    CRefPointer<CTraegerMultiPlane> pSchnitt;
    gaupe.BaueSchnittkoerper(*m_pGebaeude, pSchnitt);
    ASSERT_TRUE(pSchnitt);
    EXPECT_TRUE(pSchnitt->IsLeer());
}
} // namespace
} // namespace gaupen_schnittkoerper_test
