// Bodies of the solid tests: an axis-parallel box and the volume a body encloses.
#pragma once

#include "geometry/AffineAbbildung.h"
#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

using Koerper = CRefPointer<CMultiPlane>;

// An axis-parallel box from the corner with the given edge lengths.
inline Koerper Quader(const CPunkt& ecke, double a, double b, double c)
{
    Koerper k(new CSimplePlaneMultiPlane);
    const CAffineAbbildung verschiebung(CMatrix(), &ecke);
    EXPECT_TRUE(k->CreateQuader(a, b, c, &verschiebung));
    return k;
}

// The enclosed volume by the divergence theorem over every curve of every face, holes included;
// positive exactly when the faces point outwards.
inline double Volumen(const CMultiPlane& k)
{
    double d = 0.0;
    for (int i = 1; i <= k.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& f = *k.GetFlaeche(i);
        for (int c = 1; c <= f.GetAnzahlKurven(); ++c)
        {
            const CKurve& kurve = *f.GetKurve(c);
            const CPunkt p0(*kurve.GetKante(1, FALSE)->GetAnfangsPunkt());
            for (int j = 2; j < kurve.GetAnzahlKanten(); ++j)
            {
                const CPunkt a(*kurve.GetKante(j, FALSE)->GetAnfangsPunkt());
                const CPunkt b(*kurve.GetKante(j + 1, FALSE)->GetAnfangsPunkt());
                d += p0.Skalarprodukt(a.Kreuzprodukt(b)) / 6.0;
            }
        }
    }
    return d;
}
