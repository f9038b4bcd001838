// CGOText: a text at a reference point, turned by an angle, aligned by the bits of its flags word,
// sized by its text pen, a paper height or a fixed height within height limits. Every label,
// dimension value and user text is one.
#pragma once

#include "core/GraphObj.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"

#include <vector>

// The bits of a text's flags word; other bits are kept unchanged.
namespace TextFlags
{
constexpr DWORD kLinks = 0x10;
constexpr DWORD kMitteH = 0x08;
constexpr DWORD kRechts = 0x20;
constexpr DWORD kOben = 0x04;
constexpr DWORD kMitteV = 0x100;
constexpr DWORD kUnten = 0x02;
constexpr DWORD kDeckend = 0x200;
// The horizontal bit that holds: 0x10 before 0x08 before 0x20; 0 when none is set.
DWORD Horizontal(DWORD dwFlags);
// The vertical bit that holds: 0x04 before 0x100 before 0x02; 0 when none is set.
DWORD Vertikal(DWORD dwFlags);
} // namespace TextFlags

// The text's block on the device, in pixels with y downwards: the first line's corners and the
// block of all lines.
struct STextBlock
{
    CPunkt2D O;           // top-left of the first line, where writing starts
    CPunkt2D R;           // top-right of the first line
    CPunkt2D ErsteUntenR; // bottom-right of the first line
    CPunkt2D ErsteUntenL; // bottom-left of the first line
    CPunkt2D B;           // bottom-left of the block
    CPunkt2D B2;          // bottom-right of the block
    CPunkt2D Min() const;
    CPunkt2D Max() const;
    // Whether the device point lies inside the quadrilateral O, R, B2, B.
    BOOL Enthaelt(double x, double y) const;
};

// The block of n lines of pitch L whose longest line is W x H pixels, placed at the device point P
// by the flags, turned by theta; every product truncated to whole pixels.
STextBlock BerechneTextBlock(const CPunkt2D& P, double dTheta, int W, int H, int L, int n, DWORD dwFlags);

// Hundredths of a millimetre and device pixels at a logical resolution.
int HimetricZuPixel(long nHimetric, int nDpi);
long PixelZuHimetric(int nPixel, int nDpi);

class CGOText : public CGraphObj
{
public:
    // Kind number of a text of the oldest file version, neither painted nor picked.
    static constexpr int kArtUnsichtbar = 221064;
    // Standard height limits in 0.01 mm.
    static constexpr UINT kStandardMinimum = 150;
    static constexpr UINT kStandardMaximum = 5000;

    // A text of the text pen (font table index) anchored by the flags word, position kind 0.
    CGOText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel, int nSchriftStift,
            DWORD dwFlags);

    WORD SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The text's rotated extent relative to its reference point.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The projected reference point as an empty rectangle; false for a text that is not shown.
    BOOL GetAnkerRect(const CZeichenBereich* pBereich, CRect2D* pRect) const;
    // A hit (distance 0) when the point lies inside the rotated block.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

    const CString& GetText() const { return m_Text; }
    void SetText(const CString& text) { m_Text = text; }
    const CPunkt& GetPosition() const { return m_Position; }
    // Reference point and its kind (1 and 2 stay, any other value becomes 0), then the angle.
    void SetPosition(const CPunkt& position, double dWinkel, int nPositionsArt);
    int GetPositionsArt() const;
    // The reference point as a model point, read by its position kind.
    CPunkt GetModellPunkt(const CZeichenBereich* pBereich) const;
    double GetWinkel() const { return m_dWinkel; }
    // Reduced to [0, 2 pi).
    void SetWinkel(double dWinkel);
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    // 2 sets the opaque background, any other mode clears it.
    void SetBkMode(int nModus);
    int GetSchriftStift() const { return m_nSchriftStift; }
    void SetSchriftStift(int nSchriftStift) { m_nSchriftStift = static_cast<short>(nSchriftStift); }
    double GetHoehe() const { return m_dPapierHoehe; }
    void SetHoehe(double dMeter) { m_dPapierHoehe = dMeter; }
    int GetLesbarkeit() const { return m_nLesbarkeit; }
    void SetLesbarkeit(int nModus) { m_nLesbarkeit = nModus; }

    // Minimum, maximum and fixed height all to the value in 0.01 mm.
    void SetHoehenGrenzen(UINT nHimetric);
    // Two pixel heights converted with the horizontal and the vertical resolution; the smaller is
    // the minimum, the larger the maximum, fixed only when they are equal.
    void SetHoehenGrenzen(CDC* pDC, WORD wPixel1, WORD wPixel2);
    void SetFesteHoehe(CDC* pDC, WORD wPixel) { SetHoehenGrenzen(pDC, wPixel, wPixel); }
    void SetStandardHoehenGrenzen();
    UINT GetMinHoehe() const { return m_nMinHoehe; }
    UINT GetMaxHoehe() const { return m_nMaxHoehe; }
    UINT GetFesteHoehe() const { return m_nFesteHoehe; }

    // The text pen's size on the sheet in metres.
    double GetStiftHoeheAufBlatt() const;
    // The character height in pixels the text is drawn with on the device: the paper height, else
    // the fixed height, else the pen size clamped by the limits when both are set.
    int GetSchriftHoehePixel(const CZeichenBereich* pBereich, CDC* pDC) const;

    // The lines of the text (separators and empty lines dropped; the whole text when none is left)
    // and the index of the longest, the first among equals.
    int GetZeilen(std::vector<CString>& zeilen, int* pLaengste) const;
    // Elevation mark: the symbol's side (0 left) and type (1 filled).
    void SetHoehenkote(int nKote, int nSeite, int nTyp);
    int GetHoehenkote() const { return m_nHoehenkote; }
    int GetKotenSeite() const { return m_nKotenSeite; }
    int GetKotenTyp() const { return m_nKotenTyp; }

private:
    BOOL IstUnsichtbarerAltText() const;
    double GetTheta(const CZeichenBereich* pBereich) const;
    // The block of the text for the font selected into the device context.
    STextBlock Block(const CZeichenBereich* pBereich, CDC* pDC, const std::vector<CString>& zeilen,
                     int nLaengste, int nZeilenHoehe) const;

    CString m_Text;
    CPunkt m_Position;
    DWORD m_dwFlags;
    double m_dWinkel = 0.0;
    UINT m_nMaxHoehe = 0;
    UINT m_nMinHoehe = 0;
    UINT m_nFesteHoehe = 0;
    double m_dPapierHoehe = 0.0;
    short m_nSchriftStift;
    int m_nLesbarkeit = 2;
    int m_nHoehenkote = 0;
    int m_nKotenSeite = 0;
    int m_nKotenTyp = 0;
};
