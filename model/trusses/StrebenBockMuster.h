// The least of a strut-trestle pattern that the settings need: a kind code, and the 26 properties
// and the update they hand over and take back (CStrebenBockEigenschaften). The trestle subsystem
// takes this over.
#pragma once

#include "model/settings/StrebenBockEigenschaften.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <array>

class CStrebenBockMuster : public CStrebenBockEigenschaften
{
public:
    // The kind code of a single post; every other kind is a strut trestle.
    static constexpr int kEinzelpfosten = 1;

    void SetProperty(int nRow, const Int& value) override;
    void SetProperty(int nRow, const Double& value) override;
    void SetProperty(int nRow, const Winkel& value) override;
    double GetProperty(int nRow) const override { return Slot(nRow).m_dValue; }
    LONG GetPropertyStatus(int nRow) const { return Slot(nRow).m_nStatus; }
    void Update() override { ++m_nUpdates; }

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
