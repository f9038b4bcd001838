// The project's roof solved again at the level of one layer of the roof build-up: every roof
// plane raised by the level its identity object has in the level map, the eaves walls moved with
// it as the map's cut direction gives (the verges stay in their gables, which run along the cut),
// and the roofs intersected anew.
#pragma once

#include "model/roof/SchichtQuelle.h"

class CDachKoerper;
class CLevelMap;

// The level map as the roof sees its layers: a plane's level and displacement are the sums over
// the map and the maps below it; the options are the map's settings bits 0-3.
class CLevelMapSchichten : public CSchichtQuelle
{
public:
    explicit CLevelMapSchichten(const CLevelMap& ebenen) : m_Ebenen(ebenen) {}

    BOOL HatSchichten() const override;
    BOOL Schichten(const CKennungsObject* pEbene, const CPunkt& normale, double& dDicke,
                   CPunkt& verschiebung) const override;
    unsigned GetOptionen() const override;

private:
    const CLevelMap& m_Ebenen;
};

// Every face of the roof of all ground plans and dormers at the map's levels into the target (the
// roof object's own bodies stay): the map's settings bit 3 intersects the roofs jointly and skips
// the nestling of their eaves, bits 0-1 clean the eaves, bit 2 shows the solver's errors. 1 when
// faces were made and every roof solved; 0 when a roof failed or the project has no roof object.
int BerechneDachMitLevelMap(CDachKoerper& ziel, const CLevelMap& ebenen);
