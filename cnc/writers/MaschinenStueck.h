// The piece record every machine writer keeps for one transferred body part of a member, in the
// form the merging of equal pieces works on (ZusammenFassen.h), and the line form of the writers
// whose lines are integer fields alone.
#pragma once

#include "core/RefPointer.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

class CHolz;

// Count and number are the merge's; the extents (metres: across y, across z, along x) are the
// transfer state's when the record was opened, width and height again after a quarter turn.
template <class TDaten> struct TMaschinenStueck
{
    using Daten = TDaten;

    CRefPointer<CHolz> m_pHolz;
    // The body part of the member, counted from 1, and how many its body has (a name carries its
    // part's index when there are several).
    int m_nTeil = 1;
    int m_nTeile = 1;
    // How many equal pieces this record stands for; 0 for one merged into an earlier record.
    int m_nAnzahl = 1;
    int m_nNummer = 0;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    double m_dLaenge = 0.0;
    // The machine lines in the order they were made.
    std::vector<TDaten> m_Daten;
};

// A machine line of N integer fields in the writer's order, in the file's units.
template <std::size_t N> struct TMaschinenFelder
{
    std::array<int, N> m_Felder{};
};

// The lines of a piece sorted by one field with an exchange sort: for each place from the first,
// every later line whose field is smaller is swapped into it. Equal values keep the order that
// gives.
template <class TStueck> void SortiereNachFeld(TStueck& stueck, std::size_t nFeld)
{
    auto& daten = stueck.m_Daten;
    for (std::size_t i = 0; i < daten.size(); ++i)
        for (std::size_t j = i + 1; j < daten.size(); ++j)
            if (daten[j].m_Felder[nFeld] < daten[i].m_Felder[nFeld])
                std::swap(daten[i], daten[j]);
}

// The lines of the Burmek writers (the activity, then its seven values), of the Mafell writer (the
// position, the operation, five values) and of the Schmidler writer (group, processing number and
// side, then eight values), with their piece records.
using SPLDaten = TMaschinenFelder<8>;
using MafellDaten = TMaschinenFelder<7>;
using SchmidlerDaten = TMaschinenFelder<11>;
using SPLHolzDaten = TMaschinenStueck<SPLDaten>;
using MafellHolzDaten = TMaschinenStueck<MafellDaten>;
using SchmidlerHolzDaten = TMaschinenStueck<SchmidlerDaten>;
