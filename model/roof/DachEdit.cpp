/*
 * Groups the faces of a shown roof body into items by the owners of the planes they were computed
 * from. ZeigeKoerper post-processes a copy and passes it to KoerperGeaendert, which has the faces
 * classified and sends the item faces to ItemHinzufuegen. The items form a chain from the newest
 * back: each owns the next older one, while its pointer to the newer one is bare. Their pointers
 * to faces are bare too, so the items have to go before the body does.
 */
#include "model/roof/DachEdit.h"

#include "model/roof/Dach.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"

#include <algorithm>

namespace
{
// The roof object's mode bits that post-process a shown body.
constexpr int kBereinigenShift = 7;
constexpr int kBereinigenMaske = 3;
constexpr int kTraufenAnschmiegen = 1 << 6;
constexpr int kTraufenAnschmiegenErlaubt = 1 << 4;
} // namespace

CDachItem::CDachItem(CDachFlaeche* pFlaeche, CDachItem* pNach)
{
    EinfuegenNach(pNach);
    if (!pFlaeche)
        return;
    m_Flaechen.push_back(pFlaeche);
    const CDachKennung& kennung = pFlaeche->GetKennung();
    for (int i = 0; i < kennung.GetCount(); ++i)
        if (const auto* pEbene = dynamic_cast<const CMittlungsEbene*>(kennung.GetAt(i)))
            Insert(pEbene->GetBesitzer(), FALSE);
}

CDachItem::CDachItem(CKennungsObject* pObjekt, CDachItem* pNach)
{
    EinfuegenNach(pNach);
    Insert(pObjekt, FALSE);
}

int CDachItem::EinfuegenNach(CDachItem* pQ)
{
    if (!pQ)
        return 0;
    m_pNachher = pQ->m_pNachher;
    if (m_pNachher)
        m_pNachher->m_pVorher = this;
    pQ->m_pNachher = this;
    m_pVorher = pQ;
    return 1;
}

CDachEdit::~CDachEdit()
{
    // Members are destroyed in reverse order of declaration, which would release the body before
    // the items; emptying the list first keeps their face pointers from outliving the faces.
    ItemsFreigeben();
    m_pKoerper = nullptr;
}

void CDachEdit::Entfernen(CRefPointer<CDachItem>& kopf, CDachItem* pItem)
{
    // Held until it is out of the list: the links being changed may be its last owners.
    const CRefPointer<CDachItem> halten(pItem);
    if (kopf == pItem)
        kopf = pItem->m_pVorher;
    if (pItem->m_pVorher)
        pItem->m_pVorher->m_pNachher = pItem->m_pNachher;
    // The newer item, or the head above, takes over the older one before pItem lets go of it, so
    // the rest of the chain keeps an owner.
    if (pItem->m_pNachher)
        pItem->m_pNachher->m_pVorher = pItem->m_pVorher;
    pItem->m_pVorher = nullptr;
    pItem->m_pNachher = nullptr;
}

void CDachEdit::ItemsFreigeben()
{
    while (m_pItems)
        Entfernen(m_pItems, m_pItems);
}

int CDachEdit::ItemHinzufuegen(CRefPointer<CDachItem>& kopf, CDachFlaeche* pFlaeche)
{
    CRefPointer<CDachItem> pNeu(new CDachItem(pFlaeche, kopf));
    if (pNeu->IsEmpty())
    {
        Entfernen(kopf, pNeu);
        return 0;
    }
    CDachItem* pItem = kopf;
    kopf = pNeu;
    bool bErstes = true;
    // A merged item can overlap others the face alone did not, so the walk goes on to the end.
    // With items {1} and, newer, {2}, a face of {1, 2} is merged into {2}, and the result into
    // {1}: one item is left, the head.
    while (pItem)
    {
        CDachItem* pVorher = pItem->m_pVorher;
        if (pItem->Overlaps(*pNeu))
        {
            if (bErstes)
            {
                const auto& flaechen = pItem->m_Flaechen;
                // One look is enough while the items share no definition: the item that holds the
                // face also holds its owners, so it is the first to overlap.
                if (std::find(flaechen.begin(), flaechen.end(), pFlaeche) != flaechen.end())
                {
                    Entfernen(kopf, pNeu);
                    return 0;
                }
                bErstes = false;
            }
            // The older item grows by the newer one, which goes; it then merges on.
            pItem->UnionWith(*pNeu);
            pItem->m_Flaechen.insert(pItem->m_Flaechen.end(), pNeu->m_Flaechen.begin(), pNeu->m_Flaechen.end());
            Entfernen(kopf, pNeu);
            pNeu = pItem;
        }
        pItem = pVorher;
    }
    return 1;
}

CDachItem* CDachEdit::FindeOderErzeugeItem(CRefPointer<CDachItem>& kopf, CKennungsObject* pObjekt)
{
    for (CDachItem* pItem = kopf; pItem; pItem = pItem->m_pVorher)
        if (pItem->IndexOf(pObjekt) >= 0)
            return pItem;
    kopf = new CDachItem(pObjekt, kopf);
    return kopf;
}

void CDachEdit::KoerperGeaendert(CDachKoerper* pKoerper)
{
    ItemsFreigeben();
    m_pKoerper = pKoerper;
    if (!pKoerper)
        return;
    // Backwards, since dropping a face moves up those behind it.
    for (int i = pKoerper->GetAnzahlFlaechen() - 1; i >= 0; --i)
    {
        CDachFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (!pFlaeche)
            continue;
        switch (KlassifiziereFlaeche(*pFlaeche))
        {
        case kWeglassen:
            pKoerper->RemoveFlaecheAt(i);
            break;
        case kItem:
            ItemHinzufuegen(m_pItems, pFlaeche);
            break;
        default:
            break;
        }
    }
}

CDachKoerper* CDachEdit::ZeigeKoerper(const CDachKoerper* pQuelle, int bVereinfachen)
{
    CRefPointer<CDachKoerper> pKopie;
    if (pQuelle)
    {
        const int nModus = GetDachModus();
        pKopie = new CDachKoerper;
        pKopie->FlaechenUebernehmen(*pQuelle);
        int nGeaendert = 0;
        // The cleaning bits are passed on as options; the eaves pass needs both of its bits. A
        // mode of 336 (256 + 64 + 16) cleans with option 2 and runs the eaves pass, 320 only
        // cleans.
        if ((nModus >> kBereinigenShift) & kBereinigenMaske)
            nGeaendert = pKopie->Bereinigen((nModus >> kBereinigenShift) & kBereinigenMaske);
        if ((nModus & kTraufenAnschmiegen) && (nModus & kTraufenAnschmiegenErlaubt))
            nGeaendert |= pKopie->BearbeiteTraufketten();
        if (nGeaendert)
            pKopie->FlaechenVerschmelzen();
    }
    // The qualified call goes past an override in a derived editor. Without a copy it clears the
    // old items and body; with one, m_pKoerper keeps the returned copy alive.
    CDachEdit::KoerperGeaendert(pKopie);
    if (bVereinfachen && pKopie)
        for (int i = pKopie->GetAnzahlFlaechen() - 1; i >= 0; --i)
            if (CDachFlaeche* pFlaeche = pKopie->GetFlaeche(i))
                pFlaeche->VereinigeKanten();
    return pKopie;
}
