// What lies beside a member position: the wall corner that placed it, the walls across the corners
// of its members' wall, the frame element of a timber-frame wall that holds it, and its division
// while that is valid.
#include "model/positions/BasePosition.h"

#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/groundplan/Wand.h"
#include "model/services/HolzKoerperDienste.h"
#include "model/services/TeilungsDienste.h"
#include "model/services/WandEckenDienste.h"
#include "model/services/WandElementDienste.h"

CEckeWandWand* CBasePosition::GetEcke()
{
    return m_Ecke.Get(*this);
}

CDataBaseObject* CBasePosition::GetWandElement() const
{
    return CWandElementDienste::Get().GetWandElement(*this);
}

CTeilung* CBasePosition::GetGueltigenTeilungsPunkt() const
{
    CTeilung* pTeilung = GetTeilung();
    return pTeilung && CTeilungsDienste::Get().IstGueltig(*pTeilung) ? pTeilung : nullptr;
}

void SammleNachbarwandFlaechen(CTraegerArray& flaechen, const CHolz& holz)
{
    const CBasePosition* pPosition = CHolzKoerperDienste::Get().GetPosition(holz);
    const CTraegerFlaeche* pTraeger = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
    const CWand* pWand = pTraeger ? pTraeger->GetWand() : nullptr;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pWand || !pKoerper)
        return;
    for (const CWand* pNachbar : CWandEckenDienste::Get().GetNachbarWaende(*pWand))
        if (const CTraegerPtrArray* pEbenen = pKoerper->FindKennungsListe(pNachbar))
            for (int i = pEbenen->m_nBase; i <= pEbenen->GetUpperBound(); ++i)
                if (CTraegerFlaeche* pEbene = pEbenen->GetAt(i);
                    pEbene && pEbene->GetArt() == CTraegerFlaeche::kArtWand)
                    flaechen.Add(pEbene);
}
