// The roof intersection of a ground plan given by its corners: every side a wall with a roof plane
// from its eaves at the pitch, as the house sides give them.
#pragma once

#include "geometry/NumberFunctions.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/EbenenProfil.h"

#include <cmath>
#include <memory>
#include <vector>

// The corners run counter-clockwise; the pitch is in degrees.
inline std::unique_ptr<CAusmittlung> DachAusEcken(const std::vector<CPunkt>& ecken, double dNeigung)
{
    auto pAusmittlung = std::make_unique<CAusmittlung>(nullptr, FALSE, FALSE);
    for (size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = ecken[i];
        const CPunkt& b = ecken[(i + 1) % ecken.size()];
        const double dAzimut = std::atan2(b.y - a.y, b.x - a.x);
        const CPunkt richtung(std::cos(dAzimut), std::sin(dAzimut), 0.0);
        C3DProfil profil(nullptr, &a, &richtung);
        profil.GetKurve()->AddPolar(dNeigung * kPi / 180.0, 1.0, nullptr);
        CPunkt normale(std::sin(dAzimut), -std::cos(dAzimut), 0.0);
        normale.SetPosition(FALSE);
        CRefPointer<CMittlungsEbene> pWand = new CMittlungsEbene(normale, a, nullptr, 0);
        pAusmittlung->NimmProfil(new CEbenenProfil(*pAusmittlung, profil, pWand, 0.0, FALSE));
    }
    return pAusmittlung;
}
