// Sorting the timber list by a column type (1-24; -1 sorts nothing). Sorting never crosses an
// intermediate sum: each group ended by one is sorted by itself, then the rows after the last group,
// and the groups keep their sizes and their order.
//
// The sort is a selection sort that moves rows: for each position holding a timber row the smallest
// (descending: largest) timber row from there to the range's end is taken out and put before it, so
// that comment rows between move down by one, and equal values keep their order, which lets sorts
// by several criteria run least significant first. Values compared per type: texts without regard to
// letter case, machine number and pieces as 16-bit unsigned, the position number as 32-bit signed,
// measures as reals; the profile as prefix, "/" and profile.
#pragma once

#include "platform/base/String.h"

#include <array>
#include <vector>

class CQvDoc;

// Sorts the timber rows at the list positions first to last.
void SortiereZeilen(CQvDoc& doc, int nTyp, bool bAufsteigend, int nErste, int nLetzte);
// Sorts every group and the rows after the last; the intermediate sums are set again on the last
// timber row of each group's range and the sum rows rebuilt.
void SortiereInGruppen(CQvDoc& doc, int nTyp, bool bAufsteigend);

// The type a one-column sort takes of the selected types: the first in the order 1, 21, 4, 5, 6, 7,
// 3, 2, 8, 9, 12, 13, 14, 15, 10, 11, 17, 16, 20, 19, 22, 23, 24, 18; -1 for none.
int SortierTyp(const std::vector<int>& gewaehlteTypen);

// The three criteria of "Sort by criteria", most significant first: a type (-1 none) and a direction
// (1 ascending, 0 descending) each; in the profile as "%d,%d,%d,%d,%d,%d".
struct CSortKriterien
{
    // The six numbers as atoi reads them; a text with fewer keeps the rest.
    void FromText(const CString& strText);
    CString ToText() const;
    // The "ExtSort" entry of the profile's "Preset" section, "-1,1,-1,1,-1,1" without one.
    void ReadProfile();
    void WriteProfile() const;
    // Least significant first, so that the stable sorts leave the list ordered by the first.
    void Sortiere(CQvDoc& doc) const;

    std::array<int, 3> m_Typ{-1, -1, -1};
    std::array<int, 3> m_Aufsteigend{1, 1, 1};
};
