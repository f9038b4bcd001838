// Roofs for the tests of the roof intersection: house sides as plane profiles of a wall plane from
// below everything and a roof plane rising from the eaves line at height 0 to the left of the
// side, added to a driver in ring order.
#pragma once

#include "model/roof/3DProfil.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/ProfilKurve.h"

#include "geometry/NumberFunctions.h"
#include "geometry/solids/MultiPlane.h"
#include "values/identity/KennungsObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dach_test
{
// The normal of a plane rising at the pitch to the left of a side running at the azimuth.
inline CPunkt Normale(double dAzimut, double dNeigung)
{
    CPunkt n(std::sin(dAzimut) * std::sin(dNeigung), -std::cos(dAzimut) * std::sin(dNeigung), std::cos(dNeigung));
    n.SetPosition(FALSE);
    return n;
}

// A side from a to b whose roof plane rises from the eaves line at the pitch (pi/2: a gable wall
// alone).
inline CEbenenProfil* AddSeite(CAusmittlung& ausmittlung, const CPunkt& a, const CPunkt& b, double dNeigung)
{
    const double dAzimut = std::atan2(b.y - a.y, b.x - a.x);
    auto* pProfil = new CEbenenProfil;
    pProfil->SetRichtung(CPunkt(1.0, dAzimut, 0.0, TRUE, FALSE));
    const BOOL bGiebel = std::fabs(dNeigung - kPi / 2) < 1e-12;
    pProfil->SetArt(bGiebel ? CEbenenProfil::Giebel : CEbenenProfil::Traufe);
    CKennungsObject* pSeite = new CKennungsObject;
    const CPunkt wand = Normale(dAzimut, kPi / 2);
    new CEbenenKnoten(pProfil, wand, wand.Skalarprodukt(a), pSeite, kHoeheUnten);
    if (!bGiebel)
    {
        const CPunkt n = Normale(dAzimut, dNeigung);
        new CEbenenKnoten(pProfil, n, n.Skalarprodukt(a), pSeite, 0.0);
    }
    pProfil->Verlinke(ausmittlung.GetErstesProfil(), 0.0);
    ausmittlung.NimmProfil(pProfil);
    return pProfil;
}

// The ring of a ground plan given counter-clockwise, one pitch per side.
inline void AddGrundriss(CAusmittlung& ausmittlung, const std::vector<CPunkt>& ecken,
                         const std::vector<double>& neigungen)
{
    for (size_t i = 0; i < ecken.size(); ++i)
        AddSeite(ausmittlung, ecken[i], ecken[(i + 1) % ecken.size()], neigungen[i % neigungen.size()]);
}

// A side's profile curve from its eaves point: (inward distance, height) points; empty for a gable.
using Kurve = std::vector<CPunkt>;

// The ring of a ground plan given counter-clockwise, one profile curve per side; the identities of
// the sides are kept in rSeiten. Fails with the driver's code when it refuses a side.
inline ::testing::AssertionResult AddKurvenGrundriss(CAusmittlung& ausmittlung, const std::vector<CPunkt>& ecken,
                                                     const std::vector<Kurve>& kurven,
                                                     std::vector<CRefPointer<CKennungsObject>>& rSeiten)
{
    for (size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = ecken[i];
        CPunkt richtung = ecken[(i + 1) % ecken.size()] - a;
        richtung.Normiere();
        rSeiten.emplace_back(new CKennungsObject);
        BOOL bAngenommen = FALSE;
        if (kurven[i].empty())
            bAngenommen = ausmittlung.AddFlaeche(a, std::atan2(richtung.y, richtung.x), 0.0, rSeiten.back());
        else
        {
            C3DProfil profil(rSeiten.back(), &a, &richtung);
            for (const CPunkt& p : kurven[i])
                if (profil.GetKurve()->AddPunkt(p.x, p.y, rSeiten.back()) != 1)
                    return ::testing::AssertionFailure() << "curve of side " << i << " refused";
            bAngenommen = ausmittlung.AddProfil(profil, 0.0, 0.0);
        }
        if (!bAngenommen)
            return ::testing::AssertionFailure() << "side " << i << " refused with " << ausmittlung.GetFehlerCode();
    }
    return ::testing::AssertionSuccess();
}

// The faces of a body by the way they face, and the plan area of the sloped ones.
struct Flaechen
{
    int nGeneigt = 0;
    int nSenkrecht = 0;
    int nBoden = 0;
    double dGrundflaeche = 0.0;
    double dBoden = 0.0;
};

inline Flaechen Zaehle(const CMultiPlane& koerper)
{
    Flaechen f;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pFlaeche = koerper.GetFlaeche(i);
        const CPunkt& n = *pFlaeche->GetNormale();
        if (std::fabs(n.z) < 1e-9)
            ++f.nSenkrecht;
        else if (n.z < -1 + 1e-9)
        {
            ++f.nBoden;
            f.dBoden += pFlaeche->GetInhalt();
        }
        else
        {
            ++f.nGeneigt;
            f.dGrundflaeche += pFlaeche->GetInhalt() * n.z;
        }
    }
    return f;
}

inline double Grundflaeche(const std::vector<CPunkt>& ecken)
{
    double a = 0.0;
    for (size_t i = 0; i < ecken.size(); ++i)
        a += ecken[i].Kreuzprodukt(ecken[(i + 1) % ecken.size()]).z / 2;
    return a;
}

// The roof faces cover the plan once; a closed body also has the floor under the whole plan.
inline ::testing::AssertionResult DeckenGrundriss(const CMultiPlane& koerper,
                                                  const std::vector<CPunkt>& ecken, BOOL bGeschlossen)
{
    const Flaechen f = Zaehle(koerper);
    const double dSoll = Grundflaeche(ecken);
    const double dToleranz = 1e-6 * std::max(1.0, dSoll);
    if (std::fabs(f.dGrundflaeche - dSoll) > dToleranz)
        return ::testing::AssertionFailure() << "roof faces cover " << f.dGrundflaeche << " of " << dSoll;
    if (bGeschlossen && std::fabs(f.dBoden - dSoll) > dToleranz)
        return ::testing::AssertionFailure() << "floor covers " << f.dBoden << " of " << dSoll;
    return ::testing::AssertionSuccess();
}
} // namespace dach_test
