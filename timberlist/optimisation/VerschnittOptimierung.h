// CVerschnittOptimierung: cuts the pieces of a group of like timber rows from stock bars so that
// the stock length used is as small as the tried strategies make it.
//
// Inside, every length is whole millimetres with one saw kerf added: a piece of effective length L
// and a stock length S (metres) count trunc((L + k + 0.00015) · 1000) and trunc((S + k + 0.00015)
// · 1000), so that a bar holds pieces whose lengths with a kerf between neighbours fit it. No stock
// length of 1,000,000 mm or more is ever chosen.
//
// A strategy orders the pieces and places each in turn: on an open bar that holds it, else on a new
// bar of a stock length the strategy chooses; a piece no stock length takes is left out.
//
//   strategy | piece order    | open bar chosen                | new bar's stock length
//   0        | longest first  | least remaining that holds it  | shortest stock strictly longer
//   1        | longest first  | most remaining                 | shortest stock strictly longer
//   2        | shortest first | least remaining                | shortest stock strictly longer
//   3        | shortest first | most remaining                 | shortest stock strictly longer
//   4        | longest first  | least remaining                | sorted stock s[i mod D], piece i
//   5        | longest first  | least remaining                | s[(D + i − 1) mod D]
//   6, j     | longest first  | least remaining                | s[(D − j) mod D], for j = 1 … D
//
// (s the D stock lengths ascending; with 4 to 6, a choice shorter than the piece falls back to the
// shortest stock strictly longer.) Equal candidates go to the first. Strategies run in the order
// above; a later one replaces the best only when it leaves fewer pieces out or, leaving as many
// out, uses strictly less stock. A run costs about (6 + D) · pieces · bars steps.
#pragma once

#include "timberlist/rows/RowHolz.h"
#include "timberlist/stock/Lagerholz.h"

#include <vector>

class CVerschnittOptimierung
{
public:
    // The pieces of the rows (those shorter than the limit, or all with a limit below 0) cut from
    // the stock records' lengths above 0; each bar used is appended to the result as a record of
    // its stock, listing its pieces' rows (which take the assignment) in the order placed. With a
    // limit above 0 each piece of a row at least that long is appended as a bar of its own.
    // Answers the rows with pieces that no stock length takes, once each, in row order.
    std::vector<CRowHolz*> Optimiere(const std::vector<CRowHolz*>& zeilen,
                                     const std::vector<CLagerholz>& lager, double dSchnitt,
                                     std::vector<CLagerholz>& ergebnis, CRowHolz::SaegeListe zuordnung,
                                     double dGrenze);

    // The strategy and its j that won the last run (j 0 unless the strategy is 6).
    int GetStrategie() const { return m_nBesteStrategie; }
    int GetJ() const { return m_nBestesJ; }

    // Millimetres with one kerf, as the pieces and stock lengths count.
    static int InMillimeter(double dMeter, double dSchnitt);

private:
    struct SStueck
    {
        int nLaenge;
        // The index of its row in the rows given.
        int nZeile;
    };
    struct SSchnittplan
    {
        // Indexes into the pieces, in the order placed.
        std::vector<int> stuecke;
        int nLaenge;
        int nRest;
    };

    void Zuruecksetzen();
    void Verteile(int nStrategie, int j);
    // The open bar for the piece, -1 when none holds it.
    int SuchePlan(int p, int nStrategie) const;
    int WaehleStange(int p, int nStrategie, int i, int j) const;
    int NaechstLaengereStange(int p) const;
    long long VerbrauchteLaenge() const;
    int AusgelasseneStuecke() const;

    std::vector<int> m_Stangen;
    std::vector<int> m_Sortiert;
    std::vector<SStueck> m_Stuecke;
    // The pieces in placing order, and whether each was placed.
    std::vector<int> m_Reihenfolge;
    std::vector<bool> m_Platziert;
    std::vector<SSchnittplan> m_Plaene;
    int m_nBesteStrategie = 0;
    int m_nBestesJ = 0;
};
