// Shared fixtures of the cut tests: boxes, plane areas and the measures that show a cut body sound.
#pragma once

#include "geometry/AffineAbbildung.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/TMultiPlane.h"

#include <gtest/gtest.h>

namespace SchnittTest
{
using Koerper = CRefPointer<CMultiPlane>;

// An axis-parallel box from the corner with the given edge lengths.
inline Koerper Quader(const CPunkt& ecke, double a, double b, double c)
{
    Koerper k(new CSimplePlaneMultiPlane);
    const CAffineAbbildung verschiebung(CMatrix(), &ecke);
    EXPECT_TRUE(k->CreateQuader(a, b, c, &verschiebung));
    return k;
}

// The whole plane through p with normal n, as the area a caller hands to a cut.
inline CRefPointer<CFlaeche> EbenenFlaeche(const CPunkt& p, const CPunkt& n)
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    f->SetEbene(CEbene(p, n), 0);
    return f;
}

inline CRefObjectArray<CFlaeche> Kette(std::initializer_list<CRefPointer<CFlaeche>> flaechen)
{
    CRefObjectArray<CFlaeche> kette(1);
    for (const auto& f : flaechen)
        kette.Add(f);
    return kette;
}

// The chain of a slot across the member's top: from x = a to x = a + w, down to the height z. With
// z below the body the slot cuts it in two.
inline CRefObjectArray<CFlaeche> Schlitz(double a, double w, double z)
{
    return Kette({EbenenFlaeche(CPunkt(a, 0, 0), CPunkt(1, 0, 0)),
                  EbenenFlaeche(CPunkt(0, 0, z), CPunkt(0, 0, 1)),
                  EbenenFlaeche(CPunkt(a + w, 0, 0), CPunkt(-1, 0, 0))});
}

// The signed volume by the divergence theorem, holes of faces included; positive exactly when the
// faces point outwards.
inline double Volumen(const CMultiPlane& k)
{
    double dVolumen = 0.0;
    for (int i = 1; i <= k.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& f = *k.GetFlaeche(i);
        dVolumen += f.GetInhalt() * (-f.GetUrsprungsAbstand()) / 3.0;
    }
    return dVolumen;
}

// Every vertex of the body lies on the non-positive side of the plane (within the tolerance step).
inline bool LiegtUnter(const CMultiPlane& k, const CEbene& e, double dToleranz = 1e-3)
{
    for (int i = 1; i <= k.GetAnzahlFlaechen(); ++i)
    {
        const CKurve& kurve = *k.GetFlaeche(i)->GetKurve(1);
        for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
            if (e.Abstand(*kurve.GetKante(j, TRUE)->GetAnfangsPunkt()) > dToleranz)
                return false;
    }
    return true;
}
} // namespace SchnittTest
