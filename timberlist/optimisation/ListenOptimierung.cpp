/*
 * Runs the bar building over a whole list: it collects the timber rows, groups them by likeness
 * and passes each group on, either to the cutting optimisation with matching stock or to a
 * saw-mill list. Both ways empty the old bars first, because the steps they call only add to what
 * is there.
 */
#include "timberlist/optimisation/ListenOptimierung.h"

#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/SwListe.h"
#include "timberlist/optimisation/GleichesHolz.h"
#include "timberlist/optimisation/VerschnittOptimierung.h"
#include "timberlist/stock/LagerholzBestand.h"

#include <algorithm>

namespace
{
std::vector<CRowHolz*> HolzZeilen(const CQvDoc& liste)
{
    std::vector<CRowHolz*> zeilen;
    // Row numbers start at 1, and a row for which GetHolz gives null is passed over.
    for (int i = 1; i <= liste.GetRowCount(); ++i)
        if (CRowHolz* pHolz = liste.GetHolz(i))
            zeilen.push_back(pHolz);
    return zeilen;
}
} // namespace

std::vector<CRowHolz*> OptimiereListe(CQvDoc& liste, const CLagerholzBestand& bestand)
{
    liste.ClearStock();
    const bool bDrehen = bestand.m_bBreitenTauschen;
    std::vector<CRowHolz*> ausgelassen;
    for (const std::vector<CRowHolz*>& gruppe : GruppiereHolz(HolzZeilen(liste), bDrehen))
    {
        std::vector<CLagerholz> kandidaten;
        // Testing the group's first row is enough, as the others joined by being like it.
        for (const CLagerholz& holz : bestand.m_Hoelzer)
            if (holz.m_bVorhanden && PasstLagerholz(holz, *gruppe.front(), bDrehen))
                kandidaten.push_back(holz);
        if (kandidaten.empty())
            continue;
        CVerschnittOptimierung optimierung;
        // The limit below 0 sends pieces of every length to the stock bars.
        const std::vector<CRowHolz*> ohne = optimierung.Optimiere(gruppe, kandidaten, bestand.m_dSaegeblatt,
                                                                  liste.m_Lagerholz, CRowHolz::kLager, -1.0);
        ausgelassen.insert(ausgelassen.end(), ohne.begin(), ohne.end());
    }
    // The list's order, whatever the groups'.
    std::stable_sort(ausgelassen.begin(), ausgelassen.end(),
                     [](const CRowHolz* a, const CRowHolz* b)
                     { return a->m_nLaufendeNummer < b->m_nLaufendeNummer; });
    return ausgelassen;
}

void VerteileListe(const CQvDoc& liste, CSwListe& swListe)
{
    swListe.m_Lagerholz.clear();
    // Grouping comes before the choice by list name, so a group may mix rows of several lists;
    // VerteileZeilen picks its own.
    for (const std::vector<CRowHolz*>& gruppe : GruppiereHolz(HolzZeilen(liste), true))
        swListe.VerteileZeilen(gruppe);
}
