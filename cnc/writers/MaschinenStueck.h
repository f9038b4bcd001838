// The piece record every machine writer keeps for one transferred body part of a member, in the
// form the merging of equal pieces works on (ZusammenFassen.h), the line form of the writers whose
// lines are integer fields alone, and what those writers share of their pieces: the name a piece
// carries in the file and the order of its lines.
#pragma once

#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/RefPointer.h"
#include "platform/base/String.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

class CHolz;

// Count and number are the merge's; the extents (metres: across y, across z, along x) are the
// transfer state's when the record was opened, width and height again after a quarter turn.
template <class TDaten> struct TMaschinenStueck
{
    CRefPointer<CHolz> m_pHolz;
    // The body part of the member, counted from 1, and how many parts its body has.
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

// A new piece record of the transfer's current member and body part: count 1, the extents of the
// transfer state.
template <class TStueck> void NeuesStueck(std::vector<TStueck>& stuecke, const CMaschinenUebergabe& uebergabe)
{
    TStueck stueck;
    stueck.m_pHolz = uebergabe.GetAktuellesHolz();
    stueck.m_nTeil = uebergabe.m_nKoerperIndex;
    stueck.m_nTeile = uebergabe.m_nKoerperAnzahl;
    stueck.m_dBreite = uebergabe.GetBreite();
    stueck.m_dHoehe = uebergabe.GetHoehe();
    stueck.m_dLaenge = uebergabe.GetLaenge();
    stuecke.push_back(std::move(stueck));
}

// The width and height of the transfer state into the last piece record, after a quarter turn
// exchanged them; 1.
template <class TStueck>
int SpeichereHolzWerte(std::vector<TStueck>& stuecke, const CMaschinenUebergabe& uebergabe)
{
    if (!stuecke.empty())
    {
        stuecke.back().m_dBreite = uebergabe.GetBreite();
        stuecke.back().m_dHoehe = uebergabe.GetHoehe();
    }
    return 1;
}

// A machine line of N integer fields in the writer's order, in the file's units.
template <std::size_t N> struct TMaschinenFelder
{
    std::array<int, N> m_Felder{};
};

// The lines of the Burmek writers (the activity, then its seven values), of the Mafell writer (the
// position, the operation, five values) and of the Schmidler writer (group, processing number and
// side, then eight values), with their piece records.
using SPLDaten = TMaschinenFelder<8>;
using MafellDaten = TMaschinenFelder<7>;
using SchmidlerDaten = TMaschinenFelder<11>;
using SPLHolzDaten = TMaschinenStueck<SPLDaten>;
using MafellHolzDaten = TMaschinenStueck<MafellDaten>;
using SchmidlerHolzDaten = TMaschinenStueck<SchmidlerDaten>;

// The name of a piece in the Burmek and Schmidler files: the member's name, "/" and the part when
// its body has several; without its first 8 characters (the storey and component prefix) when the
// member lies in the current storey and the name is longer; then the member's description.
CString MaschinenStueckName(const CHolz& holz, int nTeil, int nTeile);

// The lines of a piece ordered by one field with an exchange sort: for every position, every later
// line whose field is smaller takes its place. Equal fields keep the order that gives.
template <std::size_t N> void SortiereNachFeld(std::vector<TMaschinenFelder<N>>& daten, std::size_t nFeld)
{
    for (std::size_t i = 0; i < daten.size(); ++i)
        for (std::size_t j = i + 1; j < daten.size(); ++j)
            if (daten[j].m_Felder[nFeld] < daten[i].m_Felder[nFeld])
                std::swap(daten[i], daten[j]);
}
