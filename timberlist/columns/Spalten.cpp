/*
 * Loads and saves the column records through the program's profile and rounds timber measures the
 * way their columns are set. Construction already reads all records, so an object is filled before
 * its first use. A column type is the index into the array, while the grid position is a field of
 * the record; FindColumnType leads from position back to type. The three public rounding methods
 * share one helper and differ only in the column they take.
 */
#include "timberlist/columns/Spalten.h"

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/utility/Zahlen.h"

#include <algorithm>

namespace
{
constexpr int kTypBreite = 4;
constexpr int kTypHoehe = 5;
constexpr int kTypLaenge = 6;

// The ids of the profile's keys and defaults: types 0 to 20 follow their first id, 21 and 22 to 24
// have blocks of their own.
UINT SpaltenSchluessel(int nTyp)
{
    // The ids must stay consecutive within each block, because the type is added to the first one:
    // type 20 is IDS_QV_KEY_COLUMN0 + 20 and type 23 is IDS_QV_KEY_COLUMN22 + 1.
    if (nTyp <= 20)
        return IDS_QV_KEY_COLUMN0 + static_cast<UINT>(nTyp);
    return nTyp == 21 ? IDS_QV_KEY_COLUMN21 : IDS_QV_KEY_COLUMN22 + static_cast<UINT>(nTyp - 22);
}

UINT SchriftSchluessel(int nTyp)
{
    if (nTyp <= 20)
        return IDS_QV_KEY_COL_FONT0 + static_cast<UINT>(nTyp);
    return nTyp == 21 ? IDS_QV_KEY_COL_FONT21 : IDS_QV_KEY_COL_FONT22 + static_cast<UINT>(nTyp - 22);
}

UINT SchriftVorgabe(int nTyp)
{
    // Unlike the keys, the default fonts of types 21 to 24 form one block, so type 23 takes
    // IDS_QV_DEFAULT_COL_FONT21 + 2.
    return nTyp <= 20 ? IDS_QV_DEFAULT_COL_FONT0 + static_cast<UINT>(nTyp)
                      : IDS_QV_DEFAULT_COL_FONT21 + static_cast<UINT>(nTyp - 21);
}
} // namespace

CQvSpalten::CQvSpalten()
{
    ReadProfile();
}

void CQvSpalten::ReadProfile(int nTyp)
{
    CSpalte& spalte = (*this)[nTyp];
    // Fields the text lacks keep what the record held: the initial values of CSpalte during
    // construction, the current settings when a record is read again.
    spalte.FromText(QorvinProfileString(IDS_QV_SECTION_COLUMNS, SpaltenSchluessel(nTyp),
                                        IDS_QV_COLUMN_DEFAULT + static_cast<UINT>(nTyp)));
    spalte.m_Schrift.ReadProfile(SchriftSchluessel(nTyp), SchriftVorgabe(nTyp));
}

void CQvSpalten::WriteProfile(int nTyp) const
{
    QorvinWriteProfileString(IDS_QV_SECTION_COLUMNS, SpaltenSchluessel(nTyp), (*this)[nTyp].ToText());
    (*this)[nTyp].m_Schrift.WriteProfile(SchriftSchluessel(nTyp));
}

void CQvSpalten::ReadProfile()
{
    for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
        ReadProfile(nTyp);
}

void CQvSpalten::WriteProfile() const
{
    for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
        WriteProfile(nTyp);
}

int CQvSpalten::FindColumnType(int nPosition) const
{
    // When two records hold the same position, the one with the lowest type is found.
    const auto it =
        std::find_if(m_Spalten.begin(), m_Spalten.end(),
                     [nPosition](const CSpalte& spalte) { return spalte.m_nPosition == nPosition; });
    return it == m_Spalten.end() ? -1 : static_cast<int>(it - m_Spalten.begin());
}

bool CQvSpalten::HasValidPositions() const
{
    std::array<bool, CSpalte::kTypen> belegt{};
    for (const CSpalte& spalte : m_Spalten)
    {
        // The range is tested first, so the position is a valid index into belegt. With as many
        // records as positions, no value out of range and none taken twice means that each
        // position is used; two records at position 3 already answer false.
        if (spalte.m_nPosition < 0 || spalte.m_nPosition >= CSpalte::kTypen ||
            belegt[static_cast<std::size_t>(spalte.m_nPosition)])
            return false;
        belegt[static_cast<std::size_t>(spalte.m_nPosition)] = true;
    }
    return true;
}

double CQvSpalten::RundeWieSpalte(int nTyp, double dMeter) const
{
    const CSpalte& spalte = (*this)[nTyp];
    const std::optional<double> anzeige = spalte.Anzeige(dMeter);
    if (!anzeige)
        return dMeter;
    // Rounds in the display unit, then converts back. With centimetres and one decimal, 0.1234 m
    // becomes 12.34, is rounded up to 12.4 and returns as 0.124 m.
    return spalte.Modell(RoundUpToDecimals(*anzeige, spalte.m_nDezimalen)).value_or(dMeter);
}

double CQvSpalten::RoundWidth(double dMeter) const
{
    return RundeWieSpalte(kTypBreite, dMeter);
}

double CQvSpalten::RoundHeight(double dMeter) const
{
    return RundeWieSpalte(kTypHoehe, dMeter);
}

double CQvSpalten::RoundLength(double dMeter) const
{
    return RundeWieSpalte(kTypLaenge, dMeter);
}
