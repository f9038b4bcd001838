// CZeichnungMathDebug: the debug view of the planar polygon booleans: the whole model, and the input
// and result areas of the attempt the user picked by number from the store's record of attempts.
#pragma once

#include "drawings/kinds/Zeichnung3D.h"

class CArbeitsBereich;

class CZeichnungMathDebug : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnungMathDebug)
public:
    // The commands ID_3D_SCHNITT_1 and on list this many intersections a page.
    static constexpr int kSeite = 10;
    // The pens of the input and of the result areas.
    static constexpr WORD kEingabeStift = 0;
    static constexpr WORD kErgebnisStift = 21;

    void Serialize(CArchive& ar) override;
    // A new drawing with nothing picked.
    CArbeitsZeichnung* Clone() const override;
    // The picked attempt's areas, then the whole model; the whole model's answer.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    BOOL GetTitelID(CString&) override { return FALSE; }
    BOOL IsRandZeichnung() const override { return FALSE; }
    // Picks an attempt or turns the page of ten, then looks onto the picked attempt's first area
    // (straight down without one); nothing without the store's record.
    void OnSchnittBefehl(UINT nID, CArbeitsBereich* pBereich);

    int GetGewaehlt() const { return m_nGewaehlt; }
    int GetSeitenAnfang() const { return m_nSeitenAnfang; }

private:
    int m_nGewaehlt = -1;
    int m_nSeitenAnfang = 0;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungMathDebug)
