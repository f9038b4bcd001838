/*
 * Checks how ErzeugeSeitenflaechen turns a list of edges into upright faces between each edge and
 * the height z = 100, appended in the order of the edges. The reference area supplies the geometry
 * set of the new faces and the side their normals should face. One test has a face that must be
 * turned for this, the other a reference at right angles to the face, which decides nothing.
 */
#include "geometry/areas/SeitenFlaechen.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(SeitenFlaechen, FacesRiseToTheFixedHeightFacingLikeTheReference)
{
    // The reference faces +y; the face over an edge running +x faces −y as built, so it is turned.
    const auto referenz = FlaecheAus({{0, 5, 0}, {0, 5, 1}, {1, 5, 1}, {1, 5, 0}});
    ASSERT_TRUE(PunktNahe(*referenz->GetNormale(), CPunkt(0, 1, 0)));
    CRefObjectArray<CObjKante> kanten;
    kanten.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(4, 0, 0)));
    kanten.Add(new CObjKante(CPunkt(0, 2, 150), CPunkt(4, 2, 150)));
    const CPunktRef start(new CObjPunkt(CPunkt(9, 9, 0)));
    const CPunktRef richtung(new CObjPunkt(CPunkt(1, 0, 0)));
    kanten.Add(new CObjKante(start, richtung, CKante::Gerade));

    CRefObjectArray<CFlaeche> flaechen;
    ErzeugeSeitenflaechen(kanten, flaechen, *referenz);
    ASSERT_EQ(flaechen.GetSize(), 2) << "a line gives a face without area, which is left out";
    // Both edges are 4 long: from z = 0 up to 100 gives 4 × 100 = 400, from z = 150 down to 100
    // gives 4 × 50 = 200.
    const double inhalte[] = {400.0, 200.0};
    for (int i = 1; i <= 2; ++i)
    {
        const CFlaeche& f = *flaechen.GetAt(i);
        EXPECT_TRUE(PunktNahe(*f.GetNormale(), CPunkt(0, 1, 0))) << i;
        EXPECT_EQ(f.GetGeoSet(), referenz->GetGeoSet()) << i;
        EXPECT_NEAR(f.GetInhalt(), inhalte[i - 1], 1e-9) << i;
    }
    // The face over an edge above 100 hangs down to it.
    const CKurve& k = *flaechen.GetAt(2)->GetAussenKurve();
    // Start points are enough for the height range, since in a closed outline each corner is the
    // start of one edge.
    double dMin = k.GetKante(1)->GetAnfangsPunkt()->z, dMax = dMin;
    for (int j = 1; j <= k.GetAnzahlKanten(); ++j)
    {
        dMin = std::min(dMin, k.GetKante(j)->GetAnfangsPunkt()->z);
        dMax = std::max(dMax, k.GetKante(j)->GetAnfangsPunkt()->z);
    }
    EXPECT_EQ(dMin, 100.0);
    EXPECT_EQ(dMax, 150.0);
}

TEST(SeitenFlaechen, FaceAcrossTheReferenceIsNotTurned)
{
    const auto referenz = Rechteck(0, 0, 1, 1);
    CRefObjectArray<CObjKante> kanten;
    kanten.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(4, 0, 0)));
    CRefObjectArray<CFlaeche> flaechen;
    ErzeugeSeitenflaechen(kanten, flaechen, *referenz);
    ASSERT_EQ(flaechen.GetSize(), 1);
    EXPECT_TRUE(PunktNahe(*flaechen.GetAt(1)->GetNormale(), CPunkt(0, -1, 0)));
}
