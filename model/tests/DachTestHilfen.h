// Roofs for the tests of the roof intersection: house sides as plane profiles of a wall plane from
// below everything and a roof plane rising from the eaves line at height 0 to the left of the
// side, added to a driver in ring order.
#pragma once

#include "model/roof/3DProfil.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachPruefung.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/ProfilKurve.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/MultiPlane.h"
#include "values/identity/KennungsObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

// The roof plane of side i (from corner i to the next) at its pitch (one for all, or one per side)
// as its normal, with a point of it, the side's first corner.
inline CPunkt SeitenNormale(const std::vector<CPunkt>& ecken, const std::vector<double>& neigungen, size_t i)
{
    const CPunkt& a = ecken[i];
    const CPunkt& b = ecken[(i + 1) % ecken.size()];
    return Normale(std::atan2(b.y - a.y, b.x - a.x), neigungen[i % neigungen.size()]);
}

// For each side, the first side whose roof plane is its own: sides on one line rising at one pitch
// share their plane.
inline std::vector<size_t> ErsteSeiteDerEbene(const std::vector<CPunkt>& ecken,
                                              const std::vector<double>& neigungen)
{
    std::vector<size_t> erste(ecken.size());
    for (size_t i = 0; i < ecken.size(); ++i)
    {
        erste[i] = i;
        const CPunkt n = SeitenNormale(ecken, neigungen, i);
        for (size_t j = 0; j < i && erste[i] == i; ++j)
            if ((SeitenNormale(ecken, neigungen, j) - n).Betrag() < 1e-9 &&
                std::fabs(n.Skalarprodukt(ecken[j] - ecken[i])) < 1e-9)
                erste[i] = j;
    }
    return erste;
}

// Per side, the plan area of the body's sloped faces in its roof plane; a plane that sides share
// counts for the first of them.
inline std::vector<double> FlaechenJeSeite(const CMultiPlane& koerper, const std::vector<CPunkt>& ecken,
                                           const std::vector<double>& neigungen)
{
    const std::vector<size_t> erste = ErsteSeiteDerEbene(ecken, neigungen);
    std::vector<double> flaechen(ecken.size(), 0.0);
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *koerper.GetFlaeche(i);
        const CPunkt& normale = *flaeche.GetNormale();
        CRefObjectArray<CObjPunkt> punkte;
        flaeche.GetKurve(0)->GetPunkte(punkte, nullptr);
        for (size_t k = 0; k < ecken.size(); ++k)
        {
            const CPunkt n = SeitenNormale(ecken, neigungen, k);
            if (erste[k] == k && (n - normale).Betrag() < 1e-9 &&
                std::fabs(n.Skalarprodukt(*punkte.GetAt(0) - ecken[k])) < 1e-9)
                flaechen[k] += flaeche.GetInhalt() * normale.z;
        }
    }
    return flaechen;
}

// The plan of the corners, its eaves at dTraufHoehe along the sides bTraufe names (bTraufe[i] for
// the side from corner i to the next).
inline SDachGrundriss Grundriss(const std::vector<CPunkt>& ecken, const std::vector<bool>& bTraufe,
                                double dTraufHoehe)
{
    SDachGrundriss grundriss;
    grundriss.ecken = ecken;
    for (size_t i = 0; i < bTraufe.size(); ++i)
        if (bTraufe[i])
        {
            const CPunkt& s = ecken[i];
            const CPunkt& e = ecken[(i + 1) % ecken.size()];
            grundriss.traufen.emplace_back(CPunkt(s.x, s.y, dTraufHoehe), CPunkt(e.x, e.y, dTraufHoehe));
        }
    return grundriss;
}

// The roof check's finding as a test result.
inline ::testing::AssertionResult Bewertet(const SDachBefund& befund, const SDachGrundriss& grundriss)
{
    switch (befund.nMangel)
    {
    case SDachBefund::Keiner:
        return ::testing::AssertionSuccess();
    case SDachBefund::KeinGrundriss:
        return ::testing::AssertionFailure() << "no plan";
    case SDachBefund::Deckung:
        return ::testing::AssertionFailure() << "roof faces cover " << befund.dIst << " of " << befund.dSoll;
    case SDachBefund::Boden:
        return ::testing::AssertionFailure() << "floor covers " << befund.dIst << " of " << befund.dSoll;
    case SDachBefund::Offen:
        return ::testing::AssertionFailure() << "the closed body is open";
    case SDachBefund::Verkehrt:
        return ::testing::AssertionFailure() << "face " << befund.nFlaeche << " faces down";
    case SDachBefund::Ausserhalb:
        return ::testing::AssertionFailure()
               << "face " << befund.nFlaeche << " reaches (" << befund.punkt.x << ", " << befund.punkt.y
               << ", " << befund.punkt.z << ") outside the plan";
    case SDachBefund::Ueberdeckt:
        return ::testing::AssertionFailure()
               << "face " << befund.nFlaeche << " crosses a face's boundary at (" << befund.punkt.x << ", "
               << befund.punkt.y << ")";
    case SDachBefund::Traufe:
    {
        const auto& [s, e] = grundriss.traufen[static_cast<size_t>(befund.nTraufe)];
        return ::testing::AssertionFailure()
               << "the eaves from (" << s.x << ", " << s.y << ") to (" << e.x << ", " << e.y << ") bound "
               << befund.nFlaechen << " faces, not one along their length";
    }
    }
    return ::testing::AssertionFailure() << "unknown finding";
}

// The roof faces cover the plan once; a closed body also has the floor under the whole plan.
inline ::testing::AssertionResult DeckenGrundriss(const CMultiPlane& koerper,
                                                  const std::vector<CPunkt>& ecken, BOOL bGeschlossen)
{
    const SDachGrundriss grundriss = Grundriss(ecken, {}, 0.0);
    return Bewertet(PruefeDeckung(koerper, grundriss, bGeschlossen), grundriss);
}

// The roof is sound: seen from above every sloped face stays within the plan, and every eaves
// side (the eaves at dTraufHoehe) is the edge of exactly one sloped face over its whole length.
inline ::testing::AssertionResult IstGesund(const CMultiPlane& koerper, const std::vector<CPunkt>& ecken,
                                            const std::vector<bool>& bTraufe, double dTraufHoehe = 0.0)
{
    const SDachGrundriss grundriss = Grundriss(ecken, bTraufe, dTraufHoehe);
    return Bewertet(PruefeFlaechen(koerper, grundriss), grundriss);
}
} // namespace dach_test
