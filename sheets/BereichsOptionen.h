// The numbered options of a work area: option n is the first bit of the area's layer word n.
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
    return bereich.IsLayerFlag(nOption, 1) != FALSE;
}

inline void SetzeOption(CArbeitsBereich& bereich, BereichsOption nOption, bool bAn)
{
    if (bAn)
        bereich.SetLayerFlag(nOption, 1);
    else
        bereich.ClearLayerFlag(nOption, 1);
}
