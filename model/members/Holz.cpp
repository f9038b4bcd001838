#include "model/members/Holz.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/positions/BasePosition.h"

IMPLEMENT_DYNAMIC(CHolz, CDataBaseObject)

namespace
{
constexpr UINT kUnbekanntesHolz = 1209;
// Round rafter, round log, first round rafter.
constexpr UINT kRundhoelzer[] = {1152, 1153, 1154};
} // namespace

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

CHolzMuster* CHolz::GetMuster() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetMuster() : nullptr;
}

UINT CHolz::GetBenutzerBezeichnung() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition ? pPosition->GetNameID() : kUnbekanntesHolz;
}

BOOL CHolz::IstRundholz() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return FALSE;
    for (const UINT nId : kRundhoelzer)
        if (pPosition->GetNameID() == nId)
            return TRUE;
    return FALSE;
}

BOOL CHolz::IstImDach() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition && pPosition->IstImDach();
}

BOOL CHolz::IstInBalkenlage() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition && pPosition->IstInBalkenlage();
}

BOOL CHolz::IstInWand() const
{
    const CBasePosition* pPosition = GetPosition();
    return pPosition && pPosition->IstInWand();
}

int CHolz::GetTraegerNummer() const
{
    const CBasePosition* pPosition = GetPosition();
    if (!pPosition)
        return 0;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);
    const CTraegerFlaeche* pFlaeche = pZweite ? pZweite : pErste;
    if (!pZweite && pErste && pErste->GetArt() == CTraegerFlaeche::kArtZangen)
    {
        const CZangenTeilung* pTeilung = pErste->GetZangenTeilung();
        pFlaeche = pTeilung ? pTeilung->GetBezugsTraegerFlaeche() : nullptr;
    }
    return pFlaeche ? pFlaeche->GetNummer() : 0;
}

void CHolz::HuellKoerper(CPunkt& minimum, CPunkt& maximum) const
{
    CHolzMultiPlane* pKoerper = m_pKoerper;
    if (!pKoerper)
        return;
    const CAusdehnung& x = pKoerper->GetAusdehnungX();
    const CAusdehnung& y = pKoerper->GetAusdehnungY();
    const CAusdehnung& z = pKoerper->GetAusdehnungZ();
    minimum = CPunkt(x.m_anfang, y.m_anfang, z.m_anfang);
    maximum = CPunkt(x.m_ende, y.m_ende, z.m_ende);
}
