// A layered roof body's faces as a carrier body of their own (the clear height under the roof is
// measured to it): brought up to date first, copied face by face, the dormer roof planes left out.
#include "model/roof/MittlungsEbene.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/tests/RechteckhausTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace schicht_dach_traeger_kopie_test
{
// The corners of a face's outline in order.
std::vector<CPunkt> Ecken(const CFlaeche& flaeche)
{
    std::vector<CPunkt> ecken;
    const CKurve& kurve = *flaeche.GetAussenKurve();
    for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
        ecken.push_back(*kurve.GetKante(k)->GetAnfangsPunkt());
    return ecken;
}

// The owner of a plane of the given identity kind.
struct FEbenenBesitzer : CKennungsObject
{
    explicit FEbenenBesitzer(int nTyp) : m_nTyp(nTyp) {}
    int GetKennungsTyp() const override { return m_nTyp; }
    int m_nTyp;
};

class SchichtDachTraegerKopie : public RechteckhausTest
{
protected:
    void TearDown() override
    {
        EntferneSchichtDaecher();
        RechteckhausTest::TearDown();
    }
};

TEST_F(SchichtDachTraegerKopie, TheCopyHoldsTheFacesOfTheBodyBroughtUpToDate)
{
    Rechteckhaus();
    Traeger();
    CSchichtDach* pDach = new CSchichtDach(TRUE, nullptr, nullptr);
    const CLevelData level(0.1);
    pDach->SetStandardEbene(&level);
    ASSERT_EQ(pDach->GetAnzahlFlaechen(), 0);

    const CRefPointer<CTraegerMultiPlane> pKopie = pDach->CreateTraegerMultiPlane();
    ASSERT_EQ(pDach->GetAnzahlFlaechen(), 4);
    ASSERT_EQ(pKopie->GetAnzahlFlaechen(), 4);
    double dFirst = 0.0;
    for (int i = 1; i <= 4; ++i)
    {
        const std::vector<CPunkt> schicht = Ecken(*pDach->GetFlaeche(i));
        const std::vector<CPunkt> kopie = Ecken(*pKopie->GetFlaeche(i));
        ASSERT_EQ(kopie.size(), schicht.size()) << i;
        for (std::size_t k = 0; k < kopie.size(); ++k)
        {
            EXPECT_LT(kopie[k].Abstand(schicht[k]), 1e-12) << i << " " << k;
            dFirst = std::max(dFirst, kopie[k].z);
        }
        EXPECT_NE(pKopie->GetFlaeche(i), pDach->GetFlaeche(i));
    }
    // The ridge raised by 0.1 / cos 45 degrees; the copy is no carrier body of the building.
    EXPECT_NEAR(dFirst, 7.141421, 1e-6);
    EXPECT_FALSE(pKopie->IsInDataBase());
    EXPECT_EQ(GetTraegerMultiPlane(), static_cast<CTraegerMultiPlane*>(m_pTraeger));
    EXPECT_EQ(pKopie->GetKennungen().GetCount(), 0);
}

TEST_F(SchichtDachTraegerKopie, TheFacesOfDormerRoofPlanesAreLeftOut)
{
    CSchichtDach* pDach = new CSchichtDach(TRUE, nullptr, nullptr);
    pDach->Aktualisieren(nullptr, CLevelMap::kStandardEinstellung);
    // A face of a roof plane, one of a dormer's roof plane, and one filed under no identity.
    const CRefPointer<CKennungsObject> pDachflaeche(
        new FEbenenBesitzer(CKennungsObject::kKonstruktionsflaeche));
    const CRefPointer<CKennungsObject> pGaupe(
        new FEbenenBesitzer(CKennungsObject::kKonstruktionsflaecheArt3));
    const auto flaeche = [&](CKennungsObject* pBesitzer, double y)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : {CPunkt(0, y, 3), CPunkt(1, y, 3), CPunkt(1, y + 1, 4), CPunkt(0, y + 1, 4)})
            punkte.Add(new CObjPunkt(p));
        CRefObjectArray<CKennungsObject> quellen;
        if (pBesitzer)
            quellen.Add(new CMittlungsEbene(pBesitzer));
        ASSERT_TRUE(pDach->AddObjFlaeche(punkte, quellen));
    };
    flaeche(pDachflaeche, 0.0);
    flaeche(pGaupe, 2.0);
    flaeche(nullptr, 4.0);
    ASSERT_EQ(pDach->GetFlaeche(2)->GetArt(), CTraegerFlaeche::kArtDachArt3);

    const CRefPointer<CTraegerMultiPlane> pKopie = pDach->CreateTraegerMultiPlane();
    ASSERT_EQ(pDach->GetAnzahlFlaechen(), 3) << "an up-to-date body is not computed again";
    ASSERT_EQ(pKopie->GetAnzahlFlaechen(), 2);
    EXPECT_NEAR(Ecken(*pKopie->GetFlaeche(1)).front().y, 0.0, 1e-12);
    EXPECT_NEAR(Ecken(*pKopie->GetFlaeche(2)).front().y, 4.0, 1e-12);
}
} // namespace schicht_dach_traeger_kopie_test
