#include "model/computation/TeilungsPosition.h"

#include "model/computation/Teilung.h"

IMPLEMENT_DYNAMIC(CTeilungsPosition, CBasePosition)
IMPLEMENT_DYNAMIC(CTeilungsPunkt, CDialogTarget)

CTeilung* CTeilungsPosition::GetTeilung() const
{
    return m_pTeilung;
}

void CTeilungsPosition::SetTeilung(CTeilung* pTeilung)
{
    m_pTeilung = pTeilung;
}

void CTeilungsPosition::GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const
{
    const CTeilung* pTeilung = GetTeilung();
    pErste = pTeilung ? pTeilung->GetEigeneTraegerFlaeche() : nullptr;
    pZweite = nullptr;
}

CTeilung* CTeilungsPunkt::GetTeilung() const
{
    const CTeilungsPosition* pPosition = GetTeilungsPosition();
    return pPosition ? pPosition->GetTeilung() : nullptr;
}

double CTeilungsPunkt::GetPosition() const
{
    const CTeilungsPosition* pPosition = GetTeilungsPosition();
    return pPosition ? pPosition->GetPosition() : 0.0;
}
