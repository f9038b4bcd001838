// CQvSpalten: the 25 column records of the timber list, indexed by column type, and the rounding of
// width, height and length that a timber row's recalculation takes from them: the value in the
// unit of column 4, 5 or 6 rounded up to its decimals (RoundUpToDecimals), back in metres.
//
// The records live in the program's profile: section "Columns", one entry per type in the form of
// CSpalte::ToText, and section "Fonts", one per type in the form of CQvSchrift; a missing entry
// takes the language library's default. Without the program (tests, benchmarks) the defaults are
// read.
#pragma once

#include "timberlist/columns/Spalte.h"
#include "timberlist/rows/QvAnsicht.h"

#include <array>

class CQvSpalten : public CQvAnsicht
{
public:
    // Every record as the profile gives it (ReadProfile).
    CQvSpalten();

    CSpalte& operator[](int nTyp) { return m_Spalten[static_cast<std::size_t>(nTyp)]; }
    const CSpalte& operator[](int nTyp) const { return m_Spalten[static_cast<std::size_t>(nTyp)]; }

    // The record of the type from the profile, or from the defaults where it has no entry.
    void ReadProfile(int nTyp);
    void WriteProfile(int nTyp) const;
    void ReadProfile();
    void WriteProfile() const;

    // The type shown at the grid column; -1 when none is.
    int FindColumnType(int nPosition) const;
    // Whether the positions are the numbers 0 to 24, each once.
    bool HasValidPositions() const;

    // A width, height or length rounded as its column shows it; left as it is where the column's
    // unit does not convert it.
    double RoundWidth(double dMeter) const override;
    double RoundHeight(double dMeter) const override;
    double RoundLength(double dMeter) const override;

private:
    double RundeWieSpalte(int nTyp, double dMeter) const;

    std::array<CSpalte, CSpalte::kTypen> m_Spalten;
};
