// The faces of a storey's floor layers after its floors computed their carrier planes.
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/Boden.h"
#include "model/floors/BodenSchichten.h"
#include "model/floors/Zimmer.h"
#include "model/groundplan/Geschoss.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/ObjPunkt.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace
{
// A horizontal square 4 by 4 at the height, counter-clockwise seen from above.
CRefPointer<CTraegerFlaeche> Platte(double z)
{
    // Counts from 1; the corners are simply appended in order, and that order makes the normal
    // point up.
    CRefObjectArray<CObjPunkt> ecken(1);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
        ecken.Add(new CObjPunkt(CPunkt(x, y, z)));
    CRefPointer<CTraegerFlaeche> pPlatte(new CTraegerFlaeche);
    pPlatte->SetPunkte(ecken);
    return pPlatte;
}

// A floor whose computation files one plane at the storey's lower height.
class CPlattenBoden : public CBoden
{
public:
    using CBoden::CBoden;
    // Files the plane under the floor itself and counts the call, so a test can see whether the
    // storey computed this floor at all.
    void TraegerBerechnen(CTraegerMultiPlane& koerper) override
    {
        koerper.ZuordnenFlaeche(this, *Platte(0.0), TRUE);
        ++m_nBerechnet;
    }
    int m_nBerechnet = 0;
};

// A storey whose floor layers already hold old thicknesses, so that a rebuild has something to
// remove or overwrite.
class Bodenschichten : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pKoerper = new CTraegerMultiPlane(m_pGeschoss);
        // Layers -1 to 3 from an earlier build-up.
        for (int n : {-1, 1, 2, 3})
            Schichten().SetStaerke(n, 0.01);
    }
    // Marked for recomputation by default; a test that wants the floor skipped clears the flag
    // afterwards. The raw pointer returned relies on the storey holding the floor.
    CPlattenBoden* Boden(int nArt)
    {
        CRefPointer<CPlattenBoden> pBoden(new CPlattenBoden(nArt));
        pBoden->m_bNeuBerechnen = TRUE;
        m_pGeschoss->AddBoden(pBoden);
        return pBoden;
    }
    CSchichten& Schichten() { return *m_pGeschoss->GetBodenschichten(); }
    // Kind 14 is the upper face of a layer and kind 15 the lower one, as the heights in the first
    // test show.
    const CRefObjectArray<CSchichtTraegerFlaeche>& Flaechen(int n, int nArt)
    {
        return Schichten().GetSchicht(n)->GetSchichtTraeger(nArt);
    }
    // One corner is enough because the planes here are horizontal.
    static double Hoehe(const CFlaeche& flaeche) { return BereichsEcken(flaeche).front().z; }

    // Declared ahead of the storey, so it is loaded before the storey is built and released after
    // it.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CTraegerMultiPlane> m_pKoerper;
};

TEST_F(Bodenschichten, WithoutFloorPlateCarriersOnlyTheCeilingLayerStays)
{
    Boden(CBoden::kBalkenlage);
    EXPECT_EQ(m_pGeschoss->BodenschichtenBerechnen(*m_pKoerper), 0);

    // Of the old layers -1 to 3 only 0 is left, and it takes the storey's ceiling thickness of
    // 0.2.
    EXPECT_EQ(Schichten().GetErsteNr(), 0);
    EXPECT_EQ(Schichten().GetLetzteNr(), 0);
    EXPECT_DOUBLE_EQ(Schichten().GetStaerke(0), 0.2);
    ASSERT_EQ(Flaechen(0, 14).GetSize(), 1);
    ASSERT_EQ(Flaechen(0, 15).GetSize(), 1);
    // These arrays count from 1, so index 1 is the only face.
    const CSchichtTraegerFlaeche& oben = *Flaechen(0, 14).GetAt(1);
    const CSchichtTraegerFlaeche& unten = *Flaechen(0, 15).GetAt(1);
    // One ceiling thickness against the normal, which points up.
    ASSERT_NE(oben.GetNormale(), nullptr);
    EXPECT_NEAR(oben.GetNormale()->z, 1.0, 1e-12);
    EXPECT_NEAR(Hoehe(oben), 0.0, 1e-12);
    // The upper face lies on the floor's plane at 0, the lower one 0.2 beneath it.
    EXPECT_NEAR(Hoehe(unten), -0.2, 1e-12);

    // A second rebuild replaces the faces.
    EXPECT_EQ(m_pGeschoss->BodenschichtenBerechnen(*m_pKoerper), 0);
    // Still one face: the rebuild clears the layer first instead of adding to it.
    EXPECT_EQ(Flaechen(0, 14).GetSize(), 1);
}

TEST_F(Bodenschichten, FloorPlateCarriersKeepLayerOneWithTheirFaces)
{
    Boden(CBoden::kBalkenlage);
    CRefPointer<CBodenplatten_Traegerflaeche_Array> pTraeger(new CBodenplatten_Traegerflaeche_Array);
    // The thickness given with the carrier becomes that of layer 1, replacing the 0.01 from the
    // earlier build-up.
    pTraeger->Add(Platte(0.0), 0.05);
    m_pGeschoss->AddBodenplattenTraeger(pTraeger);
    m_pGeschoss->BodenschichtenBerechnen(*m_pKoerper);

    EXPECT_EQ(Schichten().GetErsteNr(), 0);
    // Layers 2 and 3 go as before, since only layer 1 has carriers to keep it.
    EXPECT_EQ(Schichten().GetLetzteNr(), 1);
    EXPECT_DOUBLE_EQ(Schichten().GetStaerke(0), 0.2);
    EXPECT_DOUBLE_EQ(Schichten().GetStaerke(1), 0.05);
    EXPECT_EQ(Flaechen(1, 14).GetSize(), 1);
    EXPECT_EQ(Flaechen(1, 15).GetSize(), 1);
}

TEST_F(Bodenschichten, NoComputedFloorLeavesTheLayersAlone)
{
    // Two reasons for not being computed: an opening is skipped although it is marked, and the
    // beam floor is not marked. With no floor computed, the clearing of old layers must not happen
    // either.
    CPlattenBoden* pOeffnung = Boden(CBoden::kOeffnung);
    Boden(CBoden::kBalkenlage)->m_bNeuBerechnen = FALSE;
    m_pGeschoss->BodenschichtenBerechnen(*m_pKoerper);
    EXPECT_EQ(pOeffnung->m_nBerechnet, 0);
    EXPECT_EQ(Schichten().GetErsteNr(), -1);
    EXPECT_EQ(Schichten().GetLetzteNr(), 3);
    EXPECT_EQ(Flaechen(0, 14).GetSize(), 0);
}

} // namespace
