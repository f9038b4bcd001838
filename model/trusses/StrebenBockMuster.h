// The least of a strut-trestle pattern that the settings need: a kind code, 26 properties that take
// one typed value each and give their numbers back, and the update after the last one. The trestle
// subsystem takes this over.
#pragma once

#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <array>

class CStrebenBockMuster
{
public:
    static constexpr int kPropertyCount = 26;
    // The kind code of a single post; every other kind is a strut trestle.
    static constexpr int kEinzelpfosten = 1;

    // Property nRow (1 to 26) takes the value's number and state; a Winkel gives its radians.
    void SetProperty(int nRow, const Int& value);
    void SetProperty(int nRow, const Double& value);
    void SetProperty(int nRow, const Winkel& value);
    double GetProperty(int nRow) const { return Slot(nRow).m_dValue; }
    LONG GetPropertyStatus(int nRow) const { return Slot(nRow).m_nStatus; }
    void Update() { ++m_nUpdates; }

    int m_nArt = 0;
    int m_nUpdates = 0;

private:
    struct SProperty
    {
        LONG m_nStatus = CBasisWert::kUnset;
        double m_dValue = 0.0;
    };
    // Throws std::out_of_range for a row outside 1 to 26.
    SProperty& Slot(int nRow);
    const SProperty& Slot(int nRow) const;

    std::array<SProperty, kPropertyCount> m_Properties{};
};
