/*
 * Builds roof items from the construction definitions of a storey and puts edited profile data
 * into those of picked items. AmDachAnmelden attaches the editor to the roof and, if that leaves
 * it without items, has the roofs computed and attaches it again. SammleItemsAusDefinitionen joins
 * linked sides to the item of the side they name. GetEigeneDefinitionen leaves linked definitions
 * out, so WendeProfilDatenAn changes only unlinked ones before it has the roofs computed.
 */
#include "model/roof/DachEditDefinitionen.h"

#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Dach.h"
#include "model/roof/DachEdit.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/ProfilDaten.h"

namespace
{
CKonstruktionsDachflaechenDialogTyp* AlsKonstruktion(CKennungsObject* pObjekt)
{
    return dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pObjekt);
}

bool IstGaupenSeite(const CWand& seite)
{
    const CHausGrund* pHausGrund = seite.GetHausGrund();
    return pHausGrund && pHausGrund->IsGaupe();
}
} // namespace

void CDachEdit::AmDachAnmelden(CGeschoss* pGeschoss)
{
    if (CDach* pDach = GetDachObjekt())
        pDach->m_Koerper.EditorAnmelden(this);
    if (GetItems())
        return;
    const BOOL bBerechnet = !pGeschoss || pGeschoss->BerechneDaecher();
    // Looked up again, because the computation may have made the roof object that was missing
    // above.
    if (CDach* pDach = GetDachObjekt())
        pDach->m_Koerper.EditorAnmelden(this);
    // A roof that failed was told and reset: the editor opens without bringing it up to date.
    if (bBerechnet)
        AktualisiereDach();
}

void CDachEdit::SammleItemsAusDefinitionen(const CGeschoss& geschoss)
{
    // An item stays in the list even when nothing is left in it. The entries are walked backwards
    // so that a removal does not shift those still to come.
    for (CDachItem* pItem = m_pItems; pItem; pItem = pItem->GetVorher())
        for (int i = pItem->GetCount() - 1; i >= 0; --i)
            if (CKennungsObject* pObjekt = pItem->GetAt(i);
                pObjekt && pObjekt->GetKennungsTyp() != CKennungsObject::kKonstruktionsflaeche)
                pItem->Remove(pObjekt, FALSE);

    for (int g = geschoss.GetAnzahlHausGruende(); g >= 1; --g)
    {
        const CHausGrund* pHausGrund = geschoss.GetHausGrund(g);
        if (!pHausGrund || pHausGrund->IsGaupe())
            continue;
        for (int n = pHausGrund->GetAnzahlHausseiten(); n >= 1; --n)
        {
            CKonstruktionsDachflaechenDialogTyp* pDefinition = AlsKonstruktion(pHausGrund->GetHausseite(n));
            if (!pDefinition)
                continue;
            // The link is a side number of the whole storey, while n counts within one ground
            // plan.
            const int nVerbund = pDefinition->GetVMTWert();
            if (nVerbund == 0)
            {
                FindeOderErzeugeItem(m_pItems, pDefinition);
                continue;
            }
            // A link to no construction side of the storey groups nothing; the roof computation
            // reports it.
            CKonstruktionsDachflaechenDialogTyp* pHaupt = AlsKonstruktion(geschoss.GetHausseite(nVerbund));
            // A side linked to itself counts as unlinked. The side linked to may not have had its
            // turn yet, so its item is made here if need be: with side 2 linked to side 1, side 2
            // comes first, makes the item of side 1 and joins it; side 1 then finds that item.
            if (pHaupt == pDefinition)
                FindeOderErzeugeItem(m_pItems, pDefinition);
            else if (pHaupt && !IstGaupenSeite(*pHaupt))
                FindeOderErzeugeItem(m_pItems, pHaupt)->Insert(pDefinition, FALSE);
        }
    }
}

CProfilDaten ProfilDatenVon(const CKonstruktionsDachflaechenDialogTyp& definition)
{
    CProfilDaten daten;
    const double dUeberstand = definition.m_Ueberstand.m_Value;
    const double dTraufhoehe = definition.m_Traufhoehe.m_Value;
    // An unset value goes in as null, so that its stored number is not taken for a set one.
    daten.Setze(definition.GetNeigung(), definition.m_Ueberstand.IsUnset() ? nullptr : &dUeberstand,
                definition.m_Traufhoehe.IsUnset() ? nullptr : &dTraufhoehe);
    return daten;
}

void MarkiereDachGeaendert(CKonstruktionsDachflaechenDialogTyp& definition)
{
    definition.SetDachflaechenGeaendert(TRUE);
    if (CHausGrund* pHausGrund = definition.GetHausGrund())
        pHausGrund->m_bDachBerechnen = TRUE;
}

std::vector<CKonstruktionsDachflaechenDialogTyp*> GetEigeneDefinitionen(const CDachItem& item)
{
    std::vector<CKonstruktionsDachflaechenDialogTyp*> definitionen;
    for (int i = item.GetCount() - 1; i >= 0; --i)
        if (CKonstruktionsDachflaechenDialogTyp* pDefinition = AlsKonstruktion(item.GetAt(i));
            pDefinition && pDefinition->GetVMTWert() == 0)
            definitionen.push_back(pDefinition);
    return definitionen;
}

SProfilDatenAnwendung WendeProfilDatenAn(const std::vector<CDachItem*>& items, const CProfilDaten& daten,
                                         IProfilDatenAnwendung& anwendung)
{
    SProfilDatenAnwendung ergebnis;
    for (const CDachItem* pItem : items)
        if (pItem)
            for (CKonstruktionsDachflaechenDialogTyp* pDefinition : GetEigeneDefinitionen(*pItem))
                if (anwendung.Anwenden(*pDefinition, daten))
                    ++ergebnis.nGeaendert;
    // Only after the loop, since a new roof body would drop the items still being walked. Two
    // changed definitions out of three give nGeaendert 2 and one computation; with none changed,
    // bDaecherBerechnet stays true.
    if (ergebnis.nGeaendert > 0)
        ergebnis.bDaecherBerechnet = anwendung.DaecherBerechnen();
    return ergebnis;
}
