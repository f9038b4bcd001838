#include "model/walls/WandPlatten.h"

#include "geometry/Ebene.h"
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

std::vector<double> CWandPlatten::GetStossWerte(const CEbene& ebene) const
{
    std::vector<double> werte;
    werte.reserve(m_Stoesse.size());
    for (const CPunkt& stoss : m_Stoesse)
        werte.push_back(ebene.Abstand(stoss));
    return werte;
}

void EntferneWandPlatten(CWandPlatten* pPlatten)
{
    if (pPlatten && pPlatten->IsInDataBase())
        pPlatten->RemoveFromDataBase();
}
