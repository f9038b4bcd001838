// CSchriftArt: the font of one text drawing: made from a font table record or a stored logical
// font, turned to the text's angle and, when asked, turned round by half a turn so that the text
// never stands on its head.
#pragma once

#include "core/RefPointer.h"
#include "graphics/pens/Logfont.h"

#include <memory>

class CZeichenBereich;
class CDC;
struct CFontEntry;

class CSchriftArt
{
public:
    // Font index of a font made from a logical font.
    static constexpr WORD kAusLogfont = 9;

    // A copy of the logical font, at the height and angle.
    CSchriftArt(const CLogfont* pQuelle, WORD wHoehe, const double* pWinkel, const CZeichenBereich* pBereich,
                int nAufrechtModus);
    // The font table record of the index, at the height and angle.
    CSchriftArt(int nIndex, WORD wHoehe, const double* pWinkel, const CZeichenBereich* pBereich, int nAufrechtModus);
    // The record's height on the sheet in device pixels of the context, through the area's scale.
    CSchriftArt(const CZeichenBereich* pBereich, CDC* pDC, int nIndex, const double* pWinkel, int nAufrechtModus);
    virtual ~CSchriftArt();
    CSchriftArt(const CSchriftArt&) = delete;
    CSchriftArt& operator=(const CSchriftArt&) = delete;

    // Selects the font and keeps the one before; false when no font was made.
    BOOL Select(CDC* pDC);
    WORD GetHoehe() const { return m_wHoehe; }
    // The record's height in hundredths of a millimetre; 0 for a font from a logical font.
    int GetGroesse() const;
    double GetWinkel() const { return m_dWinkel; }
    // Whether the angle was turned by half a turn to keep the text readable.
    BOOL IstGedreht() const { return m_nGedreht; }
    const CFont* GetFont() const { return m_pFont.get(); }

private:
    void Erzeuge(const double* pWinkel);

    const CZeichenBereich* m_pBereich;
    WORD m_wIndex;
    WORD m_wHoehe;
    double m_dWinkel = 0.0;
    const CFontEntry* m_pEintrag = nullptr;
    std::unique_ptr<CFont> m_pFont;
    CDC* m_pDC = nullptr;
    CFont* m_pVorher = nullptr;
    CRefPointer<CLogfont> m_pLogfont;
    int m_nGedreht = 0;
    int m_nAufrechtModus;
};
