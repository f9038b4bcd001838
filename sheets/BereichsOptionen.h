// The numbered options of a work area: option n is the drawing switch of the area's layer n.
#pragma once

#include "drawings/area/ArbeitsBereich.h"

enum BereichsOption : int
{
    kOptionKopfMassstab = 2,
    kOptionSchnittRaster = 23,
    kOptionGeschoss = 35,
    kOptionAchsenkreuz = 72
};

inline bool HatOption(const CArbeitsBereich& bereich, BereichsOption nOption)
{
    return bereich.IsLayerFlag(nOption, CLayer::ZEICHNEN) != FALSE;
}

inline void SetzeOption(CArbeitsBereich& bereich, BereichsOption nOption, bool bAn)
{
    if (bAn)
        bereich.SetLayerFlag(nOption, CLayer::ZEICHNEN);
    else
        bereich.ClearLayerFlag(nOption, CLayer::ZEICHNEN);
}
