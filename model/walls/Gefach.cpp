#include "model/walls/Gefach.h"

#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/PositionsHolz.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CGefachPosition, CBasePosition)
IMPLEMENT_DYNAMIC(CGefachHolz, CHolzMuster)
IMPLEMENT_DYNAMIC(CRiegel, CGefachHolz)
IMPLEMENT_DYNAMIC(CBand, CGefachHolz)
IMPLEMENT_DYNAMIC(CBandLage, CFachwerkLage)

BOOL CRiegel::IsSteigend() const
{
    return m_h1 + GeoEps() < m_h2;
}

BOOL CRiegel::IsFallend() const
{
    return m_h2 + GeoEps() < m_h1;
}

BOOL CRiegel::IsWaagerecht() const
{
    return std::fabs(m_h1 - m_h2) < GeoEps();
}

CGefach* CGefachPosition::GetGefach() const
{
    return m_pGefach;
}

void CGefachPosition::SetGefach(CGefach* pGefach)
{
    m_pGefach = pGefach;
}

CPositionsHolz* CGefachPosition::GetHolz() const
{
    return m_pHolz;
}

void CGefachPosition::SetHolz(CPositionsHolz* pHolz)
{
    m_pHolz = pHolz;
}

CFachwerkLage* CGefachPosition::GetLage() const
{
    return m_pLage;
}

void CGefachPosition::SetLage(CFachwerkLage* pLage)
{
    m_pLage = pLage;
}

CPositionsHolz* CBandLage::GetHolz() const
{
    return m_pHolz;
}

void CBandLage::Setze(CHolzMuster* pMuster, CPositionsHolz* pHolz)
{
    m_pMuster = pMuster;
    m_pHolz = pHolz;
}

void CBandLage::VergissHolz()
{
    m_pHolz = nullptr;
}

CTraegerFlaeche* CBandLage::GetTraegerFlaeche() const
{
    return m_pFlaeche;
}

void CBandLage::SetTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    m_pFlaeche = pFlaeche;
}
