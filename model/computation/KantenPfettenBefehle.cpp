// What the roof-timber sheet's purlin commands do when the purlin dialog is confirmed: the purlin
// of this position laid on every ridge or picked edge, or its values given to every picked edge
// purlin, and those positions computed with their ridge cleats and automatic machinings.
#include "model/positions/KantenPosition.h"

#include "core/FeldPtr.h"
#include "core/ProgramExceptions.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/KantenPfette.h"
#include "sprache/common/ids/KantenPfetteIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogUmgebung.h"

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

// The positions computed: their cleats first, then the ridge purlins, then the machinings; a
// failure the computation names by a language text is shown.
void Berechne(const Feld_Ptr<CBasePosition>& positionen)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pBerechnung)
        return;
    try
    {
        for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
            if (CBasePosition* pPosition = positionen.GetAt(i);
                pPosition && pPosition->GetTraegerKante() &&
                dynamic_cast<const CKantenPfette*>(pPosition->GetMuster()))
                pPosition->m_nMarkiert = 1;
        pBerechnung->BerechneZangenPositionen(nullptr);
        pBerechnung->BerechneFirstPfetten(&positionen);
        pBerechnung->AutomatischeBearbeitungen();
    }
    catch (CLanguageTextException* e)
    {
        const UINT nText = e->m_nTextId;
        e->Delete();
        CDialogUmgebung::Get().ShowErrorText(nText, nullptr);
    }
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
    {
        // A single picked edge asks once before a purlin that is there already goes.
        const int nKanten = blatt.GetAuswahlKantenAnzahl();
        const bool bFragen = nBefehl == ID_FIRSTPFETTEN_GEWAEHLTE_KANTEN && nKanten == 1;
        // 0 not asked yet, 1 replace, 2 keep.
        int nAntwort = 0;
        bool bErste = true;
        for (int i = 0; i < nKanten; ++i)
        {
            CTraegerKante* pKante = blatt.GetAuswahlKante(i);
            if (!pKante)
                continue;
            ErsetzeAndereAufKante(*pKante, IDS_KIND_PURLIN, bFragen, nAntwort);
            if (bErste)
            {
                // The edited position serves the first edge.
                bErste = false;
                SetKante(pKante);
                positionen.Add(this);
                continue;
            }
            const CRefPointer<CKantenPfette> pNeu(new CKantenPfette(*pMuster, TRUE));
            positionen.Add(new CKantenPosition(pNeu, pKante, TRUE, nullptr));
        }
    }
    Berechne(positionen);
    return 0;
}
