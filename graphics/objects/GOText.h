// CGOText: a text at a reference point, turned by an angle, aligned by the bits of its flags word,
// sized by its text pen, a paper height or a fixed height within height limits. Every label,
// dimension value and user text is one. CGOTextBase holds what every text has: its string and its
// reference point.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "graphics/pens/Logfont.h"
#include "platform/base/Rect.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/Int.h"

#include <memory>
#include <vector>

class CAbbildung;
class CBitmap;
class CGOTextBltMem;
class CSchriftArt;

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

class CGOTextBase : public CDataBaseObject
{
public:
    CGOTextBase(const CString& text, const CPunkt& position) : m_Text(text), m_Position(position) {}

    // Maps the reference point.
    virtual void Transformiere(const CAbbildung& abbildung);
    const CString& GetText() const { return m_Text; }
    const CPunkt& GetPosition() const { return m_Position; }

protected:
    CGOTextBase() = default;

    CString m_Text;
    CPunkt m_Position;
};

class CGOText : public CGOTextBase
{
public:
    // Kind number of a text of the oldest file version, neither painted nor picked.
    static constexpr int kArtUnsichtbar = 221064;
    // Standard height limits in 0.01 mm.
    static constexpr UINT kStandardMinimum = 150;
    static constexpr UINT kStandardMaximum = 5000;
    // The text pen of a text with a logical font of its own.
    static constexpr int kSchriftStiftLogfont = 9;

    // Every form copies the area's id into the display data when an area is given (a caller that
    // holds an area id sets it itself), sets the kind number, the text, the reference point, the
    // angle and the position kind. The owner's form: pen and layer are the owner's.
    CGOText(const CZeichenBereich* pBereich, int nArt, CGraphObj* pOwner, const CString& text,
            const CPunkt& position, double dWinkel, int nSchriftStift, DWORD dwFlags, int nPositionsArt);
    // The common form: a pen and a layer of its own.
    CGOText(const CZeichenBereich* pBereich, int nArt, WORD wStift, WORD wLayer, const CString& text,
            const CPunkt& position, double dWinkel, int nSchriftStift, DWORD dwFlags, int nPositionsArt);
    // A logical font of the user's and a colour of its own (pen 9998), text pen 9.
    CGOText(const CZeichenBereich* pBereich, int nArt, COLORREF farbe, WORD wLayer, const CLogfont& logfont,
            const CString& text, const CPunkt& position, double dWinkel, DWORD dwFlags, int nPositionsArt);
    // On a segment: the reference point is the first point with 0x10, the midpoint with 0x08, the
    // second point with 0x20 (in this order), else the origin.
    CGOText(const CZeichenBereich* pBereich, int nArt, WORD wStift, WORD wLayer, const CString& text,
            const CPunkt& p1, const CPunkt& p2, double dWinkel, int nSchriftStift, DWORD dwFlags,
            int nPositionsArt);
    // Along a direction: at the model point, turned as the direction shows in the area.
    CGOText(const CZeichenBereich* pBereich, const CString& text, int nArt, CGraphObj* pOwner,
            const CPunkt& punkt, const CPunkt& richtung, int nSchriftStift, DWORD dwFlags);
    // The owner's form without an area, kind number 0 and position kind 0.
    CGOText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel, int nSchriftStift,
            DWORD dwFlags);
    ~CGOText() override;

    UINT GetKontextMenue() const override { return IDR_TEXT_PROPERTY; }
    // A copy of the text (without its size rules, logical font and elevation mark) when it was made
    // for the area.
    WORD SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The text's rotated extent relative to its reference point.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // The projected reference point as an empty rectangle; false for a text that is not shown.
    BOOL GetAnkerRect(const CZeichenBereich* pBereich, CRect2D* pRect) const;
    // A hit (distance 0) when the point lies inside the rotated block.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

    virtual int GetSchriftStift() const { return m_nSchriftStift; }
    // Reference point and its kind (1 and 2 stay, any other value becomes 0), then the angle.
    virtual void SetPosition(const CPunkt& position, double dWinkel, int nPositionsArt);
    virtual void SetText(const CString& text) { m_Text = text; }
    // Builds the text's font for the device and selects it; true when it built one, which the
    // caller releases with ReleaseFont. Builds nothing without bErzeugen or while a font is current.
    virtual BOOL SelectFont(const CZeichenBereich* pBereich, CDC* pDC, BOOL bErzeugen) const;
    // A font of the text pen at a device height in pixels; the same rules.
    virtual BOOL SelectFontHoehe(CDC* pDC, int nPixel, BOOL bErzeugen) const;
    virtual void ReleaseFont() const;

    int GetPositionsArt() const;
    // The reference point as a model point, in drawing coordinates and in sheet coordinates, read by
    // its position kind.
    CPunkt GetModellPunkt(const CZeichenBereich* pBereich) const;
    CPunkt2D GetWeltPunkt(const CZeichenBereich* pBereich) const;
    CPunkt2D GetBlattPunkt(const CZeichenBereich* pBereich) const;
    double GetWinkel() const { return m_dWinkel; }
    // Reduced to [0, 2 pi).
    void SetWinkel(double dWinkel);
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    // 2 sets the opaque background, any other mode clears it.
    void SetBkMode(int nModus);
    void SetSchriftStift(int nSchriftStift) { m_nSchriftStift = static_cast<short>(nSchriftStift); }
    double GetHoehe() const { return m_dPapierHoehe; }
    void SetHoehe(double dMeter) { m_dPapierHoehe = dMeter; }
    int GetLesbarkeit() const { return m_nLesbarkeit; }
    void SetLesbarkeit(int nModus);
    const CLogfont* GetLogfont() const { return m_pLogfont; }
    void SetLogfont(const CLogfont& logfont);

    // Minimum, maximum and fixed height all to the value in 0.01 mm; 0 takes GetSchriftHoehe.
    void SetHoehenGrenzen(UINT nHimetric);
    // Two pixel heights converted with the horizontal and the vertical resolution; the smaller is
    // the minimum, the larger the maximum, fixed only when they are equal.
    void SetHoehenGrenzen(CDC* pDC, WORD wPixel1, WORD wPixel2);
    void SetFesteHoehe(CDC* pDC, WORD wPixel) { SetHoehenGrenzen(pDC, wPixel, wPixel); }
    void SetStandardHoehenGrenzen();
    UINT GetMinHoehe() const { return m_nMinHoehe; }
    UINT GetMaxHoehe() const { return m_nMaxHoehe; }
    UINT GetFesteHoehe() const { return m_nFesteHoehe; }
    // In 0.01 mm: a logical font's height on the screen; else the text pen's size while a font of
    // the pen is current; else 0.
    int GetSchriftHoehe() const;

    // The text pen's size on the sheet in metres, and in drawing units of the area.
    double GetStiftHoeheAufBlatt() const;
    double GetStiftHoehe(const CZeichenBereich* pBereich) const;
    // The character height in pixels the text is drawn with on the device: the paper height, else
    // the fixed height, else the pen size clamped by the limits when both are set.
    int GetSchriftHoehePixel(const CZeichenBereich* pBereich, CDC* pDC) const;
    // The width of the whole text as one run, in drawing units.
    double GetTextBreite(const CZeichenBereich* pBereich, CDC* pDC) const;
    // The height is the text pen's size, the width in the proportion of the measured run; both in
    // drawing units.
    void GetTextGroesse(const CZeichenBereich* pBereich, CDC* pDC, double& dBreite, double& dHoehe) const;
    // The rotated box in drawing coordinates: its first corner, and when asked the edge vectors to
    // the corners along the text and across it.
    CPunkt2D GetTextRahmen(const CZeichenBereich* pBereich, CPunkt2D* pLaengs = nullptr,
                           CPunkt2D* pQuer = nullptr) const;

    // The lines of the text (separators and empty lines dropped; the whole text when none is left)
    // and the index of the longest, the first among equals.
    int GetZeilen(std::vector<CString>& zeilen, int* pLaengste) const;
    // Elevation mark (any non-zero value counts as 1), the symbol's side (0 left) and type (1 filled).
    void SetHoehenkote(int nKote, int nSeite, int nTyp);
    int GetHoehenkote() const { return m_Hoehenkote.m_Value; }
    int GetKotenSeite() const { return m_KotenSeite.m_Value; }
    int GetKotenTyp() const { return m_KotenTyp.m_Value; }

    // The drag image with the raster operation; none on a printing context.
    BOOL CreateBltMem(const CZeichenBereich* pBereich, CDC* pDC, DWORD dwRop);
    BOOL DeleteBltMem();
    CGOTextBltMem* GetBltMem() const { return m_pBltMem.get(); }

protected:
    // For the archive: no area, kind number 0, text pen 1, the flags given.
    explicit CGOText(DWORD dwFlags);
    BOOL IstUnsichtbarerAltText() const;
    void SetzeLogfont(const CLogfont* pLogfont);
    // The elevation-mark values as the archive gives them, set by the program.
    void SetHoehenkoteGelesen(int nKote, int nSeite, int nTyp);

    DWORD m_dwFlags;
    double m_dWinkel = 0.0;
    UINT m_nMaxHoehe = 0;
    UINT m_nMinHoehe = 0;
    UINT m_nFesteHoehe = 0;
    double m_dPapierHoehe = 0.0;
    short m_nSchriftStift;
    int m_nLesbarkeit = 2;
    CRefPointer<CLogfont> m_pLogfont;
    Int m_Hoehenkote;
    Int m_KotenSeite;
    Int m_KotenTyp;

private:
    friend class CGOTextBltMem;
    void Initialisiere(const CZeichenBereich* pBereich, int nArt, double dWinkel, int nPositionsArt);
    double GetTheta(const CZeichenBereich* pBereich) const;
    // The block of the text for the font selected into the device context.
    STextBlock Block(const CZeichenBereich* pBereich, CDC* pDC, const std::vector<CString>& zeilen,
                     int nLaengste) const;
    // Writes the lines from the start point in the current font, with the elevation mark.
    void SchreibeZeilen(const CZeichenBereich* pBereich, CDC* pDC, const STextBlock& block,
                        std::vector<CString> zeilen, int nLaengste, const CPunkt2D& start) const;
    // The run of the whole text measured in a font built on a context of the screen, in pixels.
    CSize Miss(const CZeichenBereich* pBereich, CDC* pDC) const;
    // The box (0, 0)-(W, H) in drawing units shifted by the alignment bits.
    void GetAusgerichteteBox(const CZeichenBereich* pBereich, CPunkt2D& min, CPunkt2D& max) const;
    double ZeilenHoehe() const;

    mutable std::unique_ptr<CSchriftArt> m_pSchrift;
    mutable std::unique_ptr<CGOTextBltMem> m_pBltMem;
};

// The drag image of a text: the text rendered once into a memory context, and a second one that
// saves the sheet's pixels under it, so that a tool moves the text by three block transfers a move
// (restore, save, draw) instead of repainting the sheet.
class CGOTextBltMem
{
public:
    CGOTextBltMem(const CZeichenBereich* pBereich, const CGOText& text, DWORD dwRop, CDC* pDC);
    ~CGOTextBltMem();
    CGOTextBltMem(const CGOTextBltMem&) = delete;
    CGOTextBltMem& operator=(const CGOTextBltMem&) = delete;

    // Restores the sheet at the last target, saves the sheet at the new one when bSichern (and
    // keeps it as the last target), then draws the text there.
    void Blt(CDC* pDC, POINT punkt, BOOL bSichern);
    int GetBreite() const { return m_nBreite; }
    int GetHoehe() const { return m_nHoehe; }
    POINT GetBezug() const { return m_Bezug; }

private:
    std::unique_ptr<CDC> m_pText;
    std::unique_ptr<CDC> m_pSicherung;
    std::unique_ptr<CBitmap> m_pTextBild;
    std::unique_ptr<CBitmap> m_pSicherungsBild;
    DWORD m_dwRop;
    BOOL m_bHatZiel = FALSE;
    POINT m_Ziel{};
    POINT m_Bezug{};
    int m_nBreite = 0;
    int m_nHoehe = 0;
};
