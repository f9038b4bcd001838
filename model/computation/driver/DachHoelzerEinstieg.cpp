// The roof member phase's entry points for the sheets, tools and openings: the objects they just
// changed computed at once, without a run of the whole computation.
#include "model/computation/driver/Abarbeitung.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Kamin.h"
#include "model/positions/KantenPosition.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

namespace
{
// Both guards work at the call: a failed lookup may be handed in directly and adds nothing, and a
// division already in the list keeps its first place. The lists built this way therefore name each
// division once, however many openings share it.
void AddEinmal(Feld_Ptr<CTeilung>& teilungen, CTeilung* pTeilung)
{
    if (pTeilung && !teilungen.Contains(pTeilung))
        teilungen.Add(pTeilung);
}
} // namespace

void CGesamtBerechnung::BerechneSparrenTeilungen(const Feld_Ptr<CTeilung>& teilungen)
{
    // The mode has to be set before the two rafter steps run over the same list. The batten step
    // comes last and takes no list, so it is not confined to the divisions given here.
    SetzeModusEins(&teilungen);
    BerechneFestSparren(&teilungen);
    BerechneSparren(&teilungen);
    BerechneLattenTeilungen();
}

void CGesamtBerechnung::BerechneKamine(const Feld_Ptr<CAuswechslung>& kamine)
{
    // The loop computes each opening's trimmers and only gathers the divisions it touches. The
    // rafters follow after the loop, so two chimneys on one division lead to a single pass over
    // it, with both sets of trimmers already there.
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    Feld_Ptr<CTeilung> teilungen;
    m_LuegenBalken.StartId(IDS_BERECHNUNG_KAMINE, static_cast<int>(kamine.GetSize()));
    for (int i = kamine.m_nBase; i <= kamine.GetUpperBound(); ++i)
    {
        CAuswechslung* pKamin = kamine.GetAt(i);
        if (!pKamin)
            continue;
        pKamin->m_byModus = 1;
        pKamin->BerechneWechsel();
        // The opening's own plane is asked first, and the search over the body's planes runs only
        // while no division is found. Planes are numbered from 1 up to and including the count. If
        // plane 2 is reached but has no division and plane 3 is reached and has one, the search
        // passes 2 and ends with the division of 3.
        CTeilung* pTeilung = FindeTeilungZuKennung(pKamin->GetTraegerFlaeche());
        // A chimney off its own plane's division trims the first division of a plane it reaches.
        for (int f = 1; !pTeilung && pKoerper && f <= pKoerper->GetAnzahlFlaechen(); ++f)
            if (const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(pKoerper->GetFlaeche(f));
                pKamin->LiegtInFlaeche(pFlaeche))
                pTeilung = FindeTeilungZuKennung(pFlaeche);
        // The division may still be null here, when no reached plane has one; AddEinmal then
        // leaves the list as it is.
        AddEinmal(teilungen, pTeilung);
        // The planes a moved chimney has left are trimmed again without it.
        if (auto* pEchterKamin = dynamic_cast<CKamin*>(pKamin))
        {
            // Openings of the list that are no CKamin skip this block: they have only the division
            // found above computed again.
            pEchterKamin->EntferneFremdePositionen();
            CRefObjectArray<CTraegerFlaeche> verlassen;
            pEchterKamin->GibAlteTraegerFlaechen(verlassen);
            for (int f = verlassen.m_nBase; f <= verlassen.GetUpperBound(); ++f)
                AddEinmal(teilungen, FindeTeilungZuKennung(verlassen.GetAt(f)));
        }
        m_LuegenBalken.Schritt();
    }
    m_LuegenBalken.Ende();
    // These passes cover the divisions the chimneys now trim as well as those of the planes they
    // have left, which is why they must wait for the end of the loop.
    BerechneFestSparren(&teilungen);
    BerechneSparren(&teilungen);
}

void CGesamtBerechnung::BerechneDachFenster(const Feld_Ptr<CAuswechslung>& fenster)
{
    Feld_Ptr<CTeilung> teilungen;
    // The windows get their mode before any division is computed. Unlike the chimneys they are not
    // searched for on other planes: a window whose own plane has no division adds nothing to the
    // list.
    SetzeModusEins(&fenster);
    for (int i = fenster.m_nBase; i <= fenster.GetUpperBound(); ++i)
        if (const CAuswechslung* pFenster = fenster.GetAt(i))
            AddEinmal(teilungen, FindeTeilungZuKennung(pFenster->GetTraegerFlaeche()));
    BerechneFestSparren(&teilungen);
    BerechneSparren(&teilungen);
}

void CGesamtBerechnung::BerechneZangenTeilungen(Feld_Ptr<CTeilung>& teilungen)
{
    // The tie positions come before the tie members, over the same list.
    BerechneZangenPositionen(&teilungen);
    BerechneZangen(&teilungen);
}

void CGesamtBerechnung::BerechneZangenWechsel(const Feld_Ptr<CAuswechslung>& oeffnungen)
{
    Feld_Ptr<CTeilung> teilungen;
    // The tie division is asked from the carrier plane itself, not looked up by it as for the
    // rafters. Openings without a plane are passed over, and so are planes without a tie division,
    // through AddEinmal.
    for (int i = oeffnungen.m_nBase; i <= oeffnungen.GetUpperBound(); ++i)
        if (const CAuswechslung* pOeffnung = oeffnungen.GetAt(i))
            if (const CTraegerFlaeche* pFlaeche = pOeffnung->GetTraegerFlaeche())
                AddEinmal(teilungen, pFlaeche->GetZangenTeilung());
    BerechneZangenTeilungen(teilungen);
}

void CGesamtBerechnung::BerechneRandSparren(const Feld_Ptr<CBasePosition>& positionen)
{
    // An empty list ends here, so neither of the two steps below is started with nothing to do.
    if (positionen.GetSize() == 0)
        return;
    SetzeModusEins(&positionen);
    Feld_Ptr<CBasePosition> erste;
    Feld_Ptr<CBasePosition> weitere;
    // The list is split in two so that the first positions are computed before all others. With A
    // a first edge position, B a later one and C no edge position, the lists become A and B; C has
    // received the mode but is not computed here.
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
        if (auto* pPosition = dynamic_cast<CKantenPosition*>(positionen.GetAt(i)))
            (pPosition->IstErstePosition() ? erste : weitere).Add(pPosition);
    BerechneRandSparrenAnfang(&erste);
    BerechneRandSparrenRest(&weitere);
}

void CGesamtBerechnung::BerechneTeilungsPositionen(const Feld_Ptr<CBasePosition>& positionen)
{
    // The oblique jack rafters rest on the others: they come last. Watched, as the list's entries
    // are: a division computed again may replace them.
    std::vector<CPtr<CBasePosition>> schiftSparren;
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
    {
        CBasePosition* pPosition = positionen.GetAt(i);
        if (!pPosition)
            continue;
        // The mode is set before the kinds are told apart, so the jack rafters put off until after
        // the loop carry it too.
        pPosition->m_byModus = 1;
        const auto* pTeilungsPosition = dynamic_cast<const CTeilungsPosition*>(pPosition);
        // A position that has both its division point and its division is not computed alone: the
        // whole division runs, its unlisted positions included. If either is missing, the position
        // is treated like a free one and takes one of the branches below.
        if (pTeilungsPosition && pTeilungsPosition->GetTeilungsPunkt() && pTeilungsPosition->GetTeilung())
        {
            Feld_Ptr<CTeilung> eine;
            eine.Add(pTeilungsPosition->GetTeilung());
            BerechneSparrenTeilungen(eine);
        }
        else if (pPosition->GetNameID() == IDS_KIND_OBLIQUE_JACK_RAFTER)
            schiftSparren.emplace_back(pPosition);
        else
            BerechneAufEigenerFlaeche(*pPosition);
    }
    // Computing a division in the loop above may have deleted a jack rafter noted earlier. The
    // watched pointer is then null, and the test skips it.
    for (const CPtr<CBasePosition>& pPosition : schiftSparren)
        if (pPosition)
            BerechneAufEigenerFlaeche(*pPosition);
}

void CGesamtBerechnung::BerechneAufEigenerFlaeche(CBasePosition& position)
{
    // The set is built afresh for one position from its own carrier plane. If Init fails,
    // BerechneHoelzer is not called.
    CGesbeFla_Dach set;
    if (set.Init(position.GetTraegerFlaeche(), CGesbeFla::kStufeBerechnen))
        position.BerechneHoelzer(set);
}
