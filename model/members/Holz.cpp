#include "model/members/Holz.h"

#include "geometry/solids/TraegerFlaeche.h"

BOOL CHolz::IsUeberschneidungErlaubt(const CHolz* /*pAnderes*/) const
{
    return FALSE;
}

void CHolz::SetRichtungen(const CPunkt& x, const CPunkt& y, const CPunkt& z)
{
    m_richtungX = x;
    m_richtungY = y;
    m_richtungZ = z;
}

CTraegerFlaeche* CHolz::GetTraegerFlaeche() const
{
    return m_pTraeger;
}

void CHolz::SetTraegerFlaeche(CTraegerFlaeche* pTraeger)
{
    m_pTraeger = pTraeger;
}

void CHolz::GetNachbarGefache(CRefObjectArray<CGefach>& /*links*/, CRefObjectArray<CGefach>& /*rechts*/,
                              const CTraegerFlaeche* /*pTraeger*/) const
{
}
