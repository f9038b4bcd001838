// The bay member base with its stored form, the nog's slope, the bay position and the brace row.
#include "model/walls/Gefach.h"

#include "core/SerialLog.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/PositionsHolz.h"
#include "model/walls/Band.h"
#include "model/walls/Stich.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CGefachPosition, CFlaechenPosition)
IMPLEMENT_SERIAL(CGefachHolz, CFlaechenHolz, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CRiegel, CGefachHolz)
IMPLEMENT_DYNAMIC(CBandLage, CFachwerkLage)

CGefachHolz::CGefachHolz(BOOL bSpeichern) : CFlaechenHolz(FALSE)
{
    if (bSpeichern)
        AddToDataBase(TRUE);
}

CGefachHolz::CGefachHolz(const CGefachHolz& andere, BOOL bSpeichern) : CFlaechenHolz(andere, FALSE)
{
    if (bSpeichern)
        AddToDataBase(TRUE);
}

void CGefachHolz::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CGefachHolz", ar);
    CFlaechenHolz::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 2, 1);
    trace.Version(wVersion);
    if (wVersion == 1 && IsKindOf(RUNTIME_CLASS(CStich)))
        m_bAlterStich = TRUE;
}

void CGefachHolz::SchiebeUmObholzZurueck(CTraegerArray& konturFlaechen) const
{
    if (std::fabs(m_Obholz.m_Value) < GeoEps())
        return;
    for (int i = 1; i <= konturFlaechen.GetSize(); ++i)
        konturFlaechen.GetAt(i)->VerschiebeNormal(-m_Obholz.m_Value);
}

BOOL CGefachHolz::IstSteigend(const CGefachPosition& /*position*/) const
{
    return FALSE;
}

BOOL CGefachHolz::IstFallend(const CGefachPosition& /*position*/) const
{
    return FALSE;
}

BOOL CGefachHolz::IstWaagerecht(const CGefachPosition& /*position*/) const
{
    return FALSE;
}

void CGefachHolz::GetGefache(CGefach*& pAnfang, CGefach*& pEnde, const CGefachPosition& position) const
{
    pAnfang = pEnde = position.GetGefach();
}

BOOL CGefachHolz::BerechneLage(const CGefachPosition& /*position*/)
{
    return FALSE;
}

BOOL CRiegel::IstSteigend(const CGefachPosition& /*position*/) const
{
    return m_h1 + GeoEps() < m_h2;
}

BOOL CRiegel::IstFallend(const CGefachPosition& /*position*/) const
{
    return m_h2 + GeoEps() < m_h1;
}

BOOL CRiegel::IstWaagerecht(const CGefachPosition& /*position*/) const
{
    return std::fabs(m_h1 - m_h2) < GeoEps();
}

CGefachPosition::CGefachPosition(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, CGefach* pGefach, int nFlag)
    : CFlaechenPosition(pMuster, pFlaeche, nFlag), m_pGefach(pGefach)
{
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

CGefachPosition* CGefachPosition::GetPartner() const
{
    return m_pPartner;
}

void CGefachPosition::SetPartner(CGefachPosition* pPartner)
{
    m_pPartner = pPartner;
}

CFachwerkLage* CGefachPosition::GetLage() const
{
    return m_pLage;
}

void CGefachPosition::SetLage(CFachwerkLage* pLage)
{
    m_pLage = pLage;
}

CBand* CBandLage::GetBand() const
{
    return dynamic_cast<CBand*>(static_cast<CHolzMuster*>(m_pMuster));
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
