/*
 * Builds a regular polygon in three stages, each calling the one before: corners in plan, corners
 * in space, and a body with them as its one face; a refused corner count passes up before any
 * point or body is handed out.
 */
#include "geometry/solids/Vieleck.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/solids/TMultiPlane.h"

#include <cmath>
#include <memory>

BOOL BildeRegelmaessigesVieleck(int nEcken, double dRadius, const CPunkt& zentrum,
                                CRefObjectArray<CObjPunkt>& punkte)
{
    if (nEcken <= 2)
        return FALSE;
    for (int i = 0; i < nEcken; ++i)
    {
        // For four corners the angles are π/2, π, 3π/2 and 2π.
        const double phi = kZweiPi / nEcken * i + GeoDienste::dPiHalbe;
        punkte.Add(new CObjPunkt(
            CPunkt(zentrum.x + dRadius * std::cos(phi), zentrum.y + dRadius * std::sin(phi), 0.0)));
    }
    return TRUE;
}

BOOL BildeVieleckImRaum(int nEcken, double dRadius, const CPunkt& zentrum, double dWinkel1, double dWinkel2,
                        CRefObjectArray<CObjPunkt>& punkte)
{
    CRefObjectArray<CObjPunkt> ecken;
    // Built about the origin, so that the angles turn the polygon about its own centre; the map
    // then brings in zentrum.
    if (!BildeRegelmaessigesVieleck(nEcken, dRadius, CPunkt(0.0, 0.0, 0.0), ecken))
        return FALSE;
    const CAffineAbbildung abbildung(dWinkel1, 0.0, dWinkel2, &zentrum, FALSE);
    // The array's first index is m_nBase, so the loop must not assume 0.
    for (int i = ecken.m_nBase; i <= ecken.GetUpperBound(); ++i)
    {
        ecken.GetAt(i)->Abbilden(abbildung);
        punkte.Add(ecken.GetAt(i));
    }
    return TRUE;
}

CMultiPlane* BildeVieleckKoerper(int nEcken, double dRadius, const CPunkt& zentrum, double dWinkel1,
                                 double dWinkel2)
{
    CRefObjectArray<CObjPunkt> ecken;
    if (!BildeVieleckImRaum(nEcken, dRadius, zentrum, dWinkel1, dWinkel2, ecken))
        return nullptr;
    // Handed out without a reference, as the create operations do.
    auto koerper = std::make_unique<CSimplePlaneMultiPlane>();
    koerper->AddFlaeche(ecken, TRUE);
    return koerper.release();
}
