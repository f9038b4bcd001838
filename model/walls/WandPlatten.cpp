#include "model/walls/WandPlatten.h"

#include "model/groundplan/Wand.h"

IMPLEMENT_DYNAMIC(CWandPlatten, CKennungsObject)

CWand* CWandPlatten::GetWand() const
{
    return m_pWand;
}

void CWandPlatten::SetWand(CWand* pWand)
{
    m_pWand = pWand;
}
