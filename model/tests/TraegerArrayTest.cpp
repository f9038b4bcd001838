#include "model/computation/object/TraegerArray.h"

#include "geometry/tests/FlaecheTestHilfen.h"

#include <gtest/gtest.h>

namespace
{
// A level carrier plane over the rectangle [x0, x1] × [0, h].
CRefPointer<CTraegerFlaeche> Rechteck(double x0, double x1, double h = 1.0)
{
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    auto punkte = PunkteAus({{x0, 0, 0}, {x1, 0, 0}, {x1, h, 0}, {x0, h, 0}});
    pFlaeche->SetPunkteBereinigt(punkte, TRUE);
    return pFlaeche;
}
} // namespace

TEST(TraegerArray, TakingOverSharesOrCopiesThePlanes)
{
    CTraegerArray quelle;
    quelle.Add(Rechteck(0, 2));
    quelle.GetAt(1)->SetArt(2, CTraegerFlaeche::kArtWand);
    quelle.GetAt(1)->SetNummer(4);

    CTraegerArray geteilt;
    geteilt.Uebernehme(quelle, FALSE);
    EXPECT_EQ(geteilt.GetAt(1), quelle.GetAt(1));
    EXPECT_TRUE(geteilt.Enthaelt(quelle.GetAt(1)));

    CTraegerArray kopiert;
    kopiert.Uebernehme(quelle, TRUE);
    ASSERT_EQ(kopiert.GetSize(), 1);
    CTraegerFlaeche* pKopie = kopiert.GetAt(1);
    EXPECT_NE(pKopie, quelle.GetAt(1));
    EXPECT_FALSE(kopiert.Enthaelt(quelle.GetAt(1)));
    EXPECT_EQ(pKopie->GetArt(), CTraegerFlaeche::kArtWand);
    EXPECT_EQ(pKopie->GetUnterArt(), 2);
    EXPECT_EQ(pKopie->GetNummer(), 4);
    EXPECT_NEAR(kopiert.GetInhalt(), 2.0, 1e-9);
    quelle.GetAt(1)->SetNummer(5);
    EXPECT_EQ(geteilt.GetAt(1)->GetNummer(), 5);
    EXPECT_EQ(pKopie->GetNummer(), 4);
}

TEST(TraegerArray, AreasAddUpAndAnEmptyArrayHasNone)
{
    CTraegerArray flaechen;
    EXPECT_EQ(flaechen.GetInhalt(), 0.0);
    EXPECT_EQ(flaechen.GetAussenInhalt(), 0.0);
    flaechen.Add(Rechteck(0, 2));
    flaechen.Add(Rechteck(5, 6, 3));
    EXPECT_NEAR(flaechen.GetInhalt(), 5.0, 1e-9);
    EXPECT_NEAR(flaechen.GetAussenInhalt(), 5.0, 1e-9);
}

TEST(TraegerArray, PlanesAreOrderedAlongADirection)
{
    CTraegerArray flaechen;
    CRefPointer<CTraegerFlaeche> pDrei = Rechteck(4, 5);
    CRefPointer<CTraegerFlaeche> pEins = Rechteck(0, 1);
    CRefPointer<CTraegerFlaeche> pZweiA = Rechteck(2, 3);
    CRefPointer<CTraegerFlaeche> pZweiB = Rechteck(2, 3);
    for (CTraegerFlaeche* p : {static_cast<CTraegerFlaeche*>(pDrei), static_cast<CTraegerFlaeche*>(pZweiA),
                               static_cast<CTraegerFlaeche*>(pZweiB), static_cast<CTraegerFlaeche*>(pEins)})
        flaechen.Add(p);
    flaechen.SortiereNachRichtung(CPunkt(1, 0, 0));
    EXPECT_EQ(flaechen.GetAt(1), pEins);
    EXPECT_EQ(flaechen.GetAt(4), pDrei);
    EXPECT_EQ(flaechen.GetAt(2), pZweiB) << "the exchange with a smaller plane carries an equal one along";
    EXPECT_EQ(flaechen.GetAt(3), pZweiA);

    flaechen.SortiereNachRichtung(CPunkt(-1, 0, 0));
    EXPECT_EQ(flaechen.GetAt(1), pDrei);
    EXPECT_EQ(flaechen.GetAt(4), pEins);
}
