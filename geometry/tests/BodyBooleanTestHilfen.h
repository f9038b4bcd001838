// Fixtures of the body boolean tests: boxes and wedges, the volume of a body and its result.
#pragma once

#include "geometry/AffineAbbildung.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

using Koerper = CRefPointer<CMultiPlane>;

struct Box
{
    double x0, y0, z0, x1, y1, z1;
    double Volumen() const { return (x1 - x0) * (y1 - y0) * (z1 - z0); }
};

inline Koerper Quader(const Box& b)
{
    Koerper k(new CSimplePlaneMultiPlane);
    const CPunkt ursprung(b.x0, b.y0, b.z0);
    const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
    EXPECT_TRUE(k->CreateQuader(b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0, &verschiebung));
    return k;
}

// The box turned about an axis through its centre by the angle, in radians.
inline Koerper GedrehterQuader(const Box& b, const CPunkt& achse, double dWinkel)
{
    Koerper k = Quader(b);
    const CPunkt zentrum(0.5 * (b.x0 + b.x1), 0.5 * (b.y0 + b.y1), 0.5 * (b.z0 + b.z1));
    CAffineAbbildung drehung(achse, dWinkel, &zentrum);
    EXPECT_TRUE(k->Transformiere(&drehung));
    return k;
}

// The prism over the triangle (0,0,0) (a,0,0) (0,0,a) in the x-z plane, from y = 0 to y = a: its
// sloped face x + z = a.
inline Koerper Keil(double a)
{
    Koerper k(new CSimplePlaneMultiPlane);
    CRefObjectArray<CObjPunkt> p(1), q(1);
    for (const CPunkt& e : {CPunkt(0, 0, 0), CPunkt(a, 0, 0), CPunkt(0, 0, a)})
    {
        p.Add(new CObjPunkt(e));
        q.Add(new CObjPunkt(CPunkt(e.x, a, e.z)));
    }
    EXPECT_TRUE(k->CreateAusPolygonen(p, q));
    return k;
}

// The enclosed volume by the divergence theorem over every curve of every face, holes included.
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

inline double Volumen(const CKoerperArray& koerper)
{
    double d = 0.0;
    for (int i = koerper.m_nBase; i <= koerper.GetUpperBound(); ++i)
        d += Volumen(*koerper.GetAt(i));
    return d;
}

inline ::testing::AssertionResult AlleGeschlossen(const CKoerperArray& koerper)
{
    for (int i = koerper.m_nBase; i <= koerper.GetUpperBound(); ++i)
        if (koerper.GetAt(i)->HatOffeneKante())
            return ::testing::AssertionFailure() << "body " << i << " is open";
    return ::testing::AssertionSuccess();
}

inline CKoerperArray Differenz(CMultiPlane* a, CMultiPlane* b, bool bVereinigen = false)
{
    CKoerperOperation op(a, b);
    op.m_bVereinigen = bVereinigen;
    CKoerperArray out(1);
    return op.GetErgebnis(out);
}

inline CKoerperArray Schnittmenge(CMultiPlane* a, CMultiPlane* b)
{
    CKoerperOperation op(a, b);
    CKoerperArray out(1);
    return op.GetSchnittmenge(out);
}
