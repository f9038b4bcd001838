// The sums of a timber list: the total of every timber row, and one sum per group, a group being the
// timber rows up to and including one whose intermediate-sum flag is set. Timber rows after the
// last flagged one belong to the total only. Rows are counted 1, 2, 3 ... in list order (their
// running numbers); a sum knows the numbers and list positions of its first and last row.
#pragma once

#include "platform/base/String.h"

#include <vector>

class CQvDoc;
class CQvSpalten;
class CRowHolz;

struct CHolzSumme
{
    // Adds the row's pieces and derived values as last recalculated; the first row also gives the
    // first number and position.
    void Add(const CRowHolz& holz, int nNummer, int nPosition);

    // -1 while the sum is empty.
    int m_nErsteNummer = -1;
    int m_nLetzteNummer = -1;
    int m_nErstePosition = -1;
    int m_nLetztePosition = -1;
    // Stops at the largest int.
    int m_nStueck = 0;
    double m_dGesamtLaenge = 0.0;
    double m_dOberflaeche = 0.0;
    double m_dVolumen = 0.0;
    double m_dHobelLaufLaenge = 0.0;
    double m_dHobelFlaeche = 0.0;
    double m_dPreis = 0.0;
    double m_dGewicht = 0.0;
};

// Element 0 the total, then the groups in list order.
std::vector<CHolzSumme> BerechneSummen(const CQvDoc& doc);

// The sum that the sum row at the list position shows: the total for the final total, else the
// first group whose last number is that of the nearest timber row above it (the last group when
// none is).
const CHolzSumme& SummeDerZeile(const CQvDoc& doc, const std::vector<CHolzSumme>& summen, int nPosition);

// The text of a sum row's cell in the column of the type: the label ("Interm. sum:" or "Total:") in
// the description, the pieces, the lengths, areas and volumes in their columns' units and decimals,
// the price and the weight with two; empty in every other column.
CString GetSumCellText(const CQvDoc& doc, const std::vector<CHolzSumme>& summen, const CQvSpalten& spalten,
                       int nPosition, int nTyp);

// The lines of the "Sums" dialog, in model units with a decimal point: the sums ordered by last
// number (of two with the same, the one with the larger first number first), an empty line before
// the last.
std::vector<CString> SummenZeilen(const std::vector<CHolzSumme>& summen);
