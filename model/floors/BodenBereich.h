// CBodenaufbau_Wahl_Traegerflaeche: a region of a storey on which a floor build-up, a sub-floor
// build-up or a lining lies. Regions are computed afresh from the walls and never stored. This is
// the least the rooms need: the planar outline, the storey whose ground plan the region came from,
// the storey it serves, the house sides it covers and the build-up on it; the floor subsystem
// makes it a carrier face.
#pragma once

#include "core/RefPointer.h"
#include "geometry/areas/Flaeche.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"

class CBodenaufbau_Wahl_Traegerflaeche : public CFlaeche
{
public:
    CBodenaufbau_Wahl_Traegerflaeche(CGeschoss* pHerkunft, CGeschoss* pGeschoss)
        : m_pHerkunft(pHerkunft), m_pGeschoss(pGeschoss)
    {
    }

    // The storey whose ground plan the region came from, and the storey it serves.
    CPtr<CGeschoss> m_pHerkunft;
    CPtr<CGeschoss> m_pGeschoss;
    // The house sides the region covers; under a roof, the definitions of the roof planes it
    // lies under.
    CRefObjectArray<CWand> m_Hausseiten;
    CPtr<CSchichten> m_pAufbau;
};
