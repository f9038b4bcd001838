#include "core/RefObjectArray.h"

CRefObjectArray<CRefObject> g_DeferredRelease;

void CBaseRefObjectArray::SizeForReading(CArchive& ar, WORD wCount)
{
    ar.CheckCountFits(wCount, sizeof(WORD));
    CObArray::SetSize(wCount, -1);
}
