// The members of a hipped roof for the machine transfer's benches: the rafters of its planes (those
// at the hips and valleys cut short as jack rafters) and its hip and valley rafters, every side at
// 45°.
#pragma once

#include "GratDach.h"
#include "SparrenTeilungen.h"

#include <vector>

namespace dach_hoelzer
{
struct SDachHoelzer
{
    explicit SDachHoelzer(const std::vector<CPunkt>& plan) : sparren(plan), grate(plan) {}

    // The members given their bodies (a rafter position in a corner of a plane may make none); false
    // when a hip or valley rafter got none.
    bool BaueKoerper(CHolzAusmittlung& ausmittlung) const
    {
        GliedSchritte(sparren.sparren, ausmittlung);
        return grate.BaueKoerper(ausmittlung);
    }
    // The members with a body.
    std::vector<CHolz*> Hoelzer() const
    {
        std::vector<CHolz*> hoelzer;
        for (const auto& pGlied : sparren.sparren)
            if (pGlied->holz->GetKoerper())
                hoelzer.push_back(pGlied->holz);
        for (const auto& pGrat : grate.grate)
            hoelzer.push_back(pGrat->holz);
        return hoelzer;
    }

    sparren_teilungen::CSparrenDach sparren;
    grat_dach::SDach grate;
};

} // namespace dach_hoelzer
