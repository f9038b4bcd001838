// What the roof-timber sheet's hip and valley rafter commands do when the hip dialog is confirmed:
// the hip of this position laid on every hip and valley edge or on every picked one, its pattern
// given to every picked hip and valley member, or its four eaves-corner variants to every picked
// hip rafter, and those positions computed with their automatic machinings.
#include "model/positions/KantenPosition.h"

#include "core/FeldPtr.h"
#include "model/members/Holz.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/roofmembers/GratSparren.h"
#include "sprache/common/ids/GratSparrenIds.h"
#include "sprache/common/ids/KehlBohleIds.h"
#include "sprache/common/ids/MemberKindIds.h"

namespace
{
// The positions of the members picked on the sheet, each with its pattern handed to the work.
template <class Arbeit> void JedesGewaehlteHolz(Feld_Ptr<CBasePosition>& positionen, Arbeit&& arbeit)
{
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    for (int i = 0; i < blatt.GetAnzahlAuswahlTH(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(blatt.GetAuswahlTH(i)))
            if (CBasePosition* pPosition = pHolz->GetPosition(); pPosition && arbeit(*pPosition))
                positionen.Add(pPosition);
}
} // namespace

BOOL CKantenPosition::IstGratSparrenBefehl(UINT nBefehl) const
{
    return dynamic_cast<const CGratSparren*>(GetMuster()) &&
           (nBefehl == ID_GRAT_GANZES_DACH || nBefehl == ID_GRAT_GEWAEHLTE_KANTEN ||
            nBefehl == ID_GRAT_KEHL_HOELZER_AENDERN || nBefehl == ID_GRAT_TRAUFSCHNITT);
}

int CKantenPosition::GratSparrenBefehl(UINT nBefehl)
{
    auto* pMuster = dynamic_cast<CGratSparren*>(GetMuster());
    if (!pMuster || !CHolzBlattAuswahl::Get().IstOffen() || !IstGratSparrenBefehl(nBefehl))
        return 0;
    Feld_Ptr<CBasePosition> positionen;
    switch (nBefehl)
    {
    case ID_GRAT_KEHL_HOELZER_AENDERN:
        UebernimmKopfWahl(*pMuster);
        JedesGewaehlteHolz(positionen,
                           [pMuster](CBasePosition& position)
                           {
                               position.SetMuster(pMuster);
                               return true;
                           });
        break;
    case ID_GRAT_TRAUFSCHNITT:
        // Only the eaves corners go over: each picked hip keeps the rest of its own pattern.
        JedesGewaehlteHolz(positionen,
                           [pMuster](CBasePosition& position)
                           {
                               if (!position.AsKantenPosition())
                                   return false;
                               if (auto* pGrat = dynamic_cast<CGratSparren*>(position.GetMuster());
                                   pGrat && pGrat != pMuster)
                                   pGrat->KopiereTraufschnitte(*pMuster);
                               return true;
                           });
        break;
    default:
        UebernimmKopfWahl(*pMuster);
        LegeAufGewaehlteKanten(
            IDS_KIND_HIP_RAFTER, nBefehl == ID_GRAT_GEWAEHLTE_KANTEN,
            [pMuster](CTraegerKante& kante)
            { return CRefPointer<CHolzMuster>(new CGratSparren(*pMuster, kante, TRUE)); },
            positionen);
        break;
    }
    BerechneGratPositionen(positionen);
    return 0;
}
