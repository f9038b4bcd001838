// Plan points carried between the frames of carrier planes, and the box of planes in a plane's frame.
#include "model/carriers/TraegerRahmen.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

TEST(TraegerRahmen, PlanPointsCarriedBetweenFrames)
{
    // A wall along +y and one along -x, both standing.
    CRefPointer<CTraegerFlaeche> quelle =
        TraegerRechteck(0, 1, 0, 1, CPunkt(10, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
    CRefPointer<CTraegerFlaeche> ziel =
        TraegerRechteck(0, 1, 0, 1, CPunkt(0, 5, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1));
    quelle->SetBezugspunkt(CPunkt(10, 0, 0));
    CPunkt p(1, 0, 4);
    TransformiereZwischenObjekten(p, static_cast<CTraegerFlaeche*>(quelle), nullptr);
    EXPECT_TRUE(PunktNahe(p, CPunkt(10, 1, 4)));
    TransformiereZwischenObjekten(p, nullptr, static_cast<CTraegerFlaeche*>(quelle));
    EXPECT_TRUE(PunktNahe(p, CPunkt(1, 0, 4))) << "and back";

    // The reference-direction form reads the other angle.
    ziel->SetBezugspunkt(CPunkt(0, 5, 0));
    CPunkt a(1, 0, 0), b(2, 0, 0);
    CArray<CPunkt*> punkte;
    punkte.Add(&a);
    punkte.Add(&b);
    EXPECT_EQ(TransformierePunkteZwischenObjektenBezug(punkte, nullptr, static_cast<CTraegerFlaeche*>(ziel)),
              2);
    EXPECT_TRUE(PunktNahe(a, CPunkt(-1, 5, 0)));
    EXPECT_TRUE(PunktNahe(b, CPunkt(-2, 5, 0)));

    CRefObjectArray<CTraegerFlaeche> flaechen;
    CRefPointer<CTraegerFlaeche> flaeche(new CTraegerFlaeche);
    auto ecken = PunkteAus({{11, 0, 0}, {13, 0, 0}, {13, 1, 2}, {11, 1, 2}});
    flaeche->SetPunkte(ecken);
    flaechen.Add(flaeche);
    CPunkt minimum, maximum;
    GetHuellQuaderImSystem(flaechen, static_cast<CTraegerFlaeche*>(quelle), minimum, maximum);
    EXPECT_TRUE(PunktNahe(minimum, CPunkt(0, -3, 0)));
    EXPECT_TRUE(PunktNahe(maximum, CPunkt(1, -1, 2)));
}
