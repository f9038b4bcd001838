// Fixtures of the body boolean tests: boxes and wedges, the volume of a body and its result.
#pragma once

#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/tests/KoerperTestHilfen.h"

struct Box
{
    double x0, y0, z0, x1, y1, z1;
    double Volumen() const { return (x1 - x0) * (y1 - y0) * (z1 - z0); }
};

inline Koerper Quader(const Box& b)
{
    return Quader(CPunkt(b.x0, b.y0, b.z0), b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0);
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
