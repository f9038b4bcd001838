// A profile's eaves stretch seen from above, from its eaves corner to the next profile's: where
// points stand along it, for the step engine's tests of corners beside gables and step walls.
#pragma once

#include "geometry/Parameter.h"
#include "geometry/Punkt.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenProfil.h"

#include <cmath>
#include <optional>

struct CTraufStrecke
{
    CPunkt anfang;
    CPunkt ende;
    CPunkt richtung;
    // The stretch's length squared: the place of its end.
    double dLaenge2 = 0.0;

    // None where the profile or the next one has no eaves corner yet.
    static std::optional<CTraufStrecke> Von(const CEbenenProfil& profil)
    {
        const CEbenenProfil* pNach = profil.GetNaechstes(FALSE);
        if (profil.GetStartKnoten() == nullptr || pNach == nullptr || pNach->GetStartKnoten() == nullptr)
            return std::nullopt;
        CTraufStrecke strecke;
        strecke.anfang = ImPlan(profil.GetStartKnoten()->GetPunkt());
        strecke.ende = ImPlan(pNach->GetStartKnoten()->GetPunkt());
        strecke.richtung = strecke.ende - strecke.anfang;
        strecke.dLaenge2 = strecke.richtung.Skalarprodukt(strecke.richtung);
        return strecke;
    }
    static CPunkt ImPlan(const CPunkt& punkt) { return CPunkt(punkt.x, punkt.y, 0.0); }
    // Where the point stands along the stretch seen from above, scaled by its length squared: 0 at
    // its start, dLaenge2 at its end.
    double Stelle(const CPunkt& punkt) const { return (ImPlan(punkt) - anfang).Skalarprodukt(richtung); }
    // The tolerance on that scale.
    double Toleranz() const { return GeoEps() * std::sqrt(dLaenge2); }
};
