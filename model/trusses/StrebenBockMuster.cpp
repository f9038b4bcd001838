/*
 * Keeps the trestle properties as pairs of status and double, whichever value type comes in;
 * access by row goes through Slot, which checks the range.
 */
#include "model/trusses/StrebenBockMuster.h"

#include <stdexcept>

CStrebenBockMuster::SProperty& CStrebenBockMuster::Slot(int nRow)
{
    if (nRow < 1 || nRow > kPropertyCount)
        throw std::out_of_range("no such strut-trestle property");
    // Rows count from 1, the array from 0: row 26 is element 25.
    return m_Properties[static_cast<std::size_t>(nRow - 1)];
}

const CStrebenBockMuster::SProperty& CStrebenBockMuster::Slot(int nRow) const
{
    return const_cast<CStrebenBockMuster*>(this)->Slot(nRow);
}

void CStrebenBockMuster::SetProperty(int nRow, const Int& value)
{
    Slot(nRow) = {value.m_Status, static_cast<double>(value.m_Value)};
}

void CStrebenBockMuster::SetProperty(int nRow, const Double& value)
{
    Slot(nRow) = {value.m_Status, value.m_Value};
}

void CStrebenBockMuster::SetProperty(int nRow, const Winkel& value)
{
    Slot(nRow) = {value.m_Status, value.m_Value};
}
