// What the roof-timber sheet's purlin commands do when the purlin dialog is confirmed: the purlin
// of this position laid on every ridge or picked edge, or its values given to every picked edge
// purlin, and those positions computed with their ridge cleats and automatic machinings.
#include "model/positions/KantenPosition.h"

#include "core/FeldPtr.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPfette.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/MemberKindIds.h"

namespace
{
// The picked edge purlins edited: each takes this one's values.
void UebernimmWerte(CKantenPosition& diese, CKantenPfette& muster, Feld_Ptr<CBasePosition>& positionen)
{
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    for (int i = 0; i < blatt.GetAnzahlAuswahlTH(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(blatt.GetAuswahlTH(i)))
            if (CBasePosition* pPosition = pHolz->GetPosition())
            {
                if (auto* pAndere = dynamic_cast<CKantenPfette*>(pPosition->GetMuster());
                    pAndere && pPosition != &diese)
                    pAndere->UebernehmeWerte(muster);
                positionen.Add(pPosition);
            }
}

// The positions computed: their cleats first, then the ridge purlins, then the machinings.
void Berechne(const Feld_Ptr<CBasePosition>& positionen)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pBerechnung)
        return;
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (CBasePosition* pPosition = positionen.GetAt(i);
            pPosition && pPosition->GetTraegerKante() &&
            dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()))
            pPosition->m_nMarkiert = 1;
    CKantenPosition::BerechneMitMeldung(
        [&]
        {
            pBerechnung->BerechneZangenPositionen(nullptr);
            pBerechnung->BerechneFirstPfetten(&positionen);
            pBerechnung->AutomatischeBearbeitungen();
        });
}
} // namespace

BOOL CKantenPosition::IstKantenPfettenBefehl(UINT nBefehl)
{
    return nBefehl == ID_FIRSTPFETTEN_ALLE_FIRSTE || nBefehl == ID_FIRSTPFETTEN_GEWAEHLTE_KANTEN ||
           nBefehl == ID_FIRSTPFETTEN_AENDERN;
}

int CKantenPosition::KantenPfettenBefehl(UINT nBefehl)
{
    auto* pMuster = dynamic_cast<CKantenPfette*>(GetMuster());
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    if (!pMuster || !blatt.IstOffen() || !IstKantenPfettenBefehl(nBefehl))
        return 0;
    Feld_Ptr<CBasePosition> positionen;
    if (nBefehl == ID_FIRSTPFETTEN_AENDERN)
        UebernimmWerte(*this, *pMuster, positionen);
    else
        LegeAufGewaehlteKanten(
            IDS_KIND_PURLIN, nBefehl == ID_FIRSTPFETTEN_GEWAEHLTE_KANTEN,
            [pMuster](CTraegerKante&) { return CRefPointer<CHolzMuster>(new CKantenPfette(*pMuster, TRUE)); },
            positionen);
    Berechne(positionen);
    return 0;
}
