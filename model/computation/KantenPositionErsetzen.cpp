// What the roof-timber sheet's edge commands share: the timber already on an edge replaced, the
// position laid on every picked edge, the head choice handed to the pattern, the recomputation
// whose failure the user is told.
#include "model/positions/KantenPosition.h"

#include "core/FeldPtr.h"
#include "core/ProgramExceptions.h"
#include "model/carriers/KopfMuster.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/services/LoeschDienste.h"
#include "values/target/DialogUmgebung.h"

// The answer belongs to the caller, so that one reply holds for every position met in the same
// command.
void CKantenPosition::ErsetzeAndereAufKante(const CTraegerKante& kante, UINT nArtId, bool bFragen,
                                            int& nAntwort) const
{
    for (CKantenPosition* pAlt : CKantenPositionsVerzeichnis::AufKante(kante))
    {
        if (pAlt == this || pAlt->GetNameID() != nArtId)
            continue;
        // A position that has no members yet is replaced without a question.
        if (bFragen && pAlt->GetHolzAnzahl() > 0)
        {
            if (nAntwort == 0)
                nAntwort = CHolzBlattAuswahl::Get().BestaetigeHoelzerErsetzen() ? 1 : 2;
            if (nAntwort != 1)
                continue;
        }
        CLoeschDienste::Get().LoeschePosition(pAlt);
    }
}

void CKantenPosition::LegeAufGewaehlteKanten(
    UINT nArtId, bool bFragen, const std::function<CRefPointer<CHolzMuster>(CTraegerKante&)>& kopie,
    Feld_Ptr<CBasePosition>& positionen)
{
    const CHolzBlattAuswahl& blatt = CHolzBlattAuswahl::Get();
    const int nKanten = blatt.GetAuswahlKantenAnzahl();
    // The question is put for a single picked edge only; with two or more the timber of that kind
    // on them is replaced unasked.
    bFragen = bFragen && nKanten == 1;
    // 0 not asked yet, 1 replace, 2 keep.
    int nAntwort = 0;
    // A flag and not the index decides who is first, because null edges are skipped: if edge 0 is
    // null, this position goes to edge 1. The edges after it get new positions with a pattern of
    // their own from the callback.
    bool bErste = true;
    for (int i = 0; i < nKanten; ++i)
    {
        CTraegerKante* pKante = blatt.GetAuswahlKante(i);
        if (!pKante)
            continue;
        ErsetzeAndereAufKante(*pKante, nArtId, bFragen, nAntwort);
        if (bErste)
        {
            bErste = false;
            SetKante(pKante);
            positionen.Add(this);
            continue;
        }
        positionen.Add(new CKantenPosition(kopie(*pKante), pKante, TRUE, nullptr));
    }
}

void CKantenPosition::UebernimmKopfWahl(CHolzMuster& muster) const
{
    if (CKopfMuster* pAnfang = muster.GetKopfMusterAnfang(); pAnfang && pAnfang->GetAnzahl() > 0)
    {
        // Only the first element is changed, and its offset is written back as it was.
        CAbschnittMuster& schnitt = pAnfang->GetElement(0);
        schnitt.SetzeSchnitt(m_KopfWahl.m_Value, schnitt.GetVersatz());
    }
}

void CKantenPosition::BerechneMitMeldung(const std::function<void()>& berechnung)
{
    // This one exception type is turned into a message; others pass on to the caller.
    try
    {
        berechnung();
    }
    catch (CLanguageTextException* e)
    {
        // The text number is read before the exception deletes itself.
        const UINT nText = e->m_nTextId;
        e->Delete();
        CDialogUmgebung::Get().ShowErrorText(nText, nullptr);
    }
}

void CKantenPosition::BerechneGratPositionen(const Feld_Ptr<CBasePosition>& positionen)
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    // With an empty list even the machinings are left out.
    if (pBerechnung && positionen.GetSize() > 0)
        BerechneMitMeldung(
            [&]
            {
                pBerechnung->BerechneGratSparren(&positionen);
                pBerechnung->AutomatischeBearbeitungen();
            });
}
