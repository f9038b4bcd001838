/*
 * Default answers that ignore the layer: hatch 0 and kStandardStift.
 */
#include "drawings/drawing/SchichtDarstellung.h"

int CSchichtDarstellung::GetSchraffur(const CSchicht&) const
{
    return 0;
}

WORD CSchichtDarstellung::GetStift(const CSchicht&) const
{
    return kStandardStift;
}
