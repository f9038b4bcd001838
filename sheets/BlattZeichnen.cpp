// The sheet's drawing primitives in sheet coordinates: they convert to device pixels, choose the
// pen, and obey the printer's rules (black only, no stretch of line twice on a pen plotter).
#include "sheets/ArbeitsBlatt.h"

#include "dialogs/printer/PrinterSettings.h"
#include "graphics/pens/Stift.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Rgn.h"
#include "platform/ui/WindowDC.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/KappeStrecke.h"
#include "sheets/LinienProtokoll.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// Index in the pen table that replaces the requested pen when the printer prints black only.
constexpr int kSchwarzerStift = 17;
} // namespace

// One primitive's drawing: the context (a window context of the sheet when none was given), the pen
// of the pen table, the inverting raster operation and the colour, each given back at the end.
class CArbeitsBlatt::Zeichnen
{
public:
    // The steps build on each other: context, printer rules, table pen, raster operation, colour.
    // A negative nStift keeps the pen already selected, and kKeineFarbe keeps its colour.
    Zeichnen(const CArbeitsBlatt& blatt, CDC* pDC, int nStift, BOOL bInvertieren, COLORREF nFarbe)
        : m_bInvertieren(bInvertieren)
    {
        m_pDC = pDC;
        // With neither a context nor a window m_pDC stays null, which is why the primitives test
        // DC() before drawing.
        if (!m_pDC && blatt.GetSafeHwnd())
            m_pDC = &m_Fenster.emplace(const_cast<CArbeitsBlatt*>(&blatt));
        if (!m_pDC)
            return;
        m_bDrucker = m_pDC->IsPrinting() != FALSE;
        // The printer's rules are looked up only for a printer: a screen draws many lines a paint.
        const CPrinterSettings* pEinstellung =
            m_bDrucker ? CBlattUmgebung::Get().GetDruckEinstellung(blatt.GetDruckModus()) : nullptr;
        // Without settings, as on a screen, both rules are off.
        m_bSchwarz = pEinstellung && pEinstellung->m_nBlackOnly;
        m_bPlotter = pEinstellung && pEinstellung->m_nPenPlotter;
        if (nStift >= 0)
            m_Stift.emplace(m_pDC, m_bSchwarz ? kSchwarzerStift : nStift);
        // R2_NOT inverts the pixels under the pen, so drawing the same figure a second time
        // removes it.
        if (m_bInvertieren)
            m_nAlterModus = m_pDC->SetROP2(R2_NOT);
        if (nFarbe != kKeineFarbe)
        {
            // The selected pen in the colour (black when printing black only).
            CPen* pGewaehlt = m_pDC->GetCurrentPen();
            // Style and width are taken from the current pen, so the table pen has to be selected
            // before this. With no current pen the zeroed structure describes a solid line one
            // pixel wide.
            LOGPEN logPen{};
            if (pGewaehlt)
                pGewaehlt->GetLogPen(&logPen);
            logPen.lopnColor = m_bSchwarz ? RGB(0, 0, 0) : nFarbe;
            m_FarbStift.emplace().CreatePenIndirect(&logPen);
            m_pAlterStift = m_pDC->SelectObject(&*m_FarbStift);
        }
        else if (!pDC && nStift < 0)
            m_Stift.emplace(m_pDC, m_bSchwarz ? kSchwarzerStift : 0);
    }
    ~Zeichnen()
    {
        // Undone in reverse order. The colour pen must leave the context before its member is
        // destroyed, because GDI does not delete a pen that is still selected.
        if (!m_pDC)
            return;
        if (m_pAlterStift)
            m_pDC->SelectObject(m_pAlterStift);
        if (m_bInvertieren)
            m_pDC->SetROP2(m_nAlterModus);
        m_Stift.reset();
    }
    // A copy would restore the context a second time, so copying is ruled out.
    Zeichnen(const Zeichnen&) = delete;
    Zeichnen& operator=(const Zeichnen&) = delete;

    CDC* DC() const { return m_pDC; }
    bool IsDrucker() const { return m_bDrucker; }
    bool IsPlotter() const { return m_bPlotter; }

private:
    // Declared before the pens and therefore destroyed after them: they are given back while the
    // window context still exists.
    std::optional<CClientDC> m_Fenster;
    CDC* m_pDC = nullptr;
    BOOL m_bInvertieren;
    bool m_bDrucker = false;
    bool m_bSchwarz = false;
    bool m_bPlotter = false;
    std::optional<CStift> m_Stift;
    int m_nAlterModus = 0;
    // Made only for a colour: most primitives draw with the selected pen.
    std::optional<CPen> m_FarbStift;
    // Null while no colour pen was selected; the destructor then leaves the pen alone.
    CPen* m_pAlterStift = nullptr;
};

// Form for a single line. The transparent mode keeps the gaps of a dashed pen from being filled
// with the background colour; ZeichneLinien sets it once for its whole run and calls
// ZieheGeraeteStrecke directly.
void CArbeitsBlatt::ZeichneGeraeteStrecke(const Zeichnen& z, POINT A, POINT B)
{
    const int nAlterHintergrund = z.DC()->SetBkMode(TRANSPARENT);
    ZieheGeraeteStrecke(z, A, B);
    z.DC()->SetBkMode(nAlterHintergrund);
}

// Expects the background mode to be set by the caller. Up to zoom 1 the line is drawn as it is;
// above that KappeStrecke first checks it against the device's resolution, and a line it rejects
// is neither drawn nor recorded for the plotter.
void CArbeitsBlatt::ZieheGeraeteStrecke(const Zeichnen& z, POINT A, POINT B)
{
    CDC* pZiel = z.DC();
    // Far outside the device the coordinates of an enlarged view leave what it can draw.
    const bool bSichtbar =
        m_dZoom <= 1.0 || KappeStrecke(pZiel->GetDeviceCaps(HORZRES), pZiel->GetDeviceCaps(VERTRES), A, B);
    if (bSichtbar && z.IsPlotter())
    {
        // The record answers with the stretches still to be drawn, so one line can become several
        // strokes or none.
        for (const auto& [von, bis] :
             CLinienProtokoll::Get().Eintragen(CPunkt2D(A.x, A.y), CPunkt2D(B.x, B.y)))
        {
            pZiel->MoveTo(static_cast<int>(von.x), static_cast<int>(von.y));
            pZiel->LineTo(static_cast<int>(bis.x), static_cast<int>(bis.y));
        }
    }
    else if (bSichtbar)
    {
        pZiel->MoveTo(A);
        pZiel->LineTo(B);
    }
}

void CArbeitsBlatt::ZeichneLinie(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC, int nStift,
                                 BOOL bInvertieren, COLORREF nFarbe)
{
    const Zeichnen z(*this, pDC, nStift, bInvertieren, nFarbe);
    if (!z.DC())
        return;
    // Mapped with the context in use, not with pDC, which may be null here.
    const BlattAbbildung abbildung = GetBlattAbbildung(z.DC());
    ZeichneGeraeteStrecke(z, abbildung(a), abbildung(b));
}

void CArbeitsBlatt::ZeichneLinien(const CPunkt2D* pEnden, std::size_t nLinien, CDC* pDC)
{
    const Zeichnen z(*this, pDC, -1, FALSE, kKeineFarbe);
    if (!z.DC())
        return;
    // One preparation for the run, then per line what ZeichneLinie does: map both ends and draw.
    const BlattAbbildung abbildung = GetBlattAbbildung(z.DC());
    const int nAlterHintergrund = z.DC()->SetBkMode(TRANSPARENT);
    for (std::size_t i = 0; i < nLinien; ++i)
        ZieheGeraeteStrecke(z, abbildung(pEnden[2 * i]), abbildung(pEnden[2 * i + 1]));
    z.DC()->SetBkMode(nAlterHintergrund);
}

// Unlike ZeichneLinie it opens no window context: without a given context, or before
// SetTransformation was called, nothing is drawn.
void CArbeitsBlatt::ZeichneLinie3D(const CPunkt& a, const CPunkt& b, CDC* pDC, int nStift, BOOL bInvertieren,
                                   COLORREF nFarbe)
{
    if (!pDC || !m_pTransformation)
        return;
    // The transformation maps model points straight to device pixels.
    const auto geraet = [&](const CPunkt& p)
    {
        const CPunkt bild = m_pTransformation->GetBild(p);
        // Cuts towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
        return POINT{static_cast<LONG>(std::trunc(bild.x)), static_cast<LONG>(std::trunc(bild.y))};
    };
    const POINT A = geraet(a);
    const POINT B = geraet(b);
    // Lines seen end on shrink to one pixel and are dropped before a pen is prepared.
    if (A.x == B.x && A.y == B.y)
        return;
    const Zeichnen z(*this, pDC, nStift, bInvertieren, nFarbe);
    ZeichneGeraeteStrecke(z, A, B);
}

void CArbeitsBlatt::SetTransformation(const CAffineAbbildung& abbildung)
{
    m_pTransformation = std::make_unique<CAffineAbbildung>(abbildung);
}

// The position is kept in the context itself, so the LineToBlatt calls that follow have to use the
// same one.
void CArbeitsBlatt::MoveToBlatt(const CPunkt2D& p, CDC* pDC)
{
    if (pDC)
        pDC->MoveTo(BlattZuGeraet(pDC, p));
}

// Continues from the context's current position and leaves it at p. It draws straight to the
// context, without the clipping and the plotter record of ZieheGeraeteStrecke.
void CArbeitsBlatt::LineToBlatt(const CPunkt2D& p, CDC* pDC, int nStift, BOOL bInvertieren, COLORREF nFarbe)
{
    const Zeichnen z(*this, pDC, nStift, bInvertieren, nFarbe);
    CDC* pZiel = z.DC();
    if (!pZiel)
        return;
    const int nAlterHintergrund = pZiel->SetBkMode(TRANSPARENT);
    pZiel->LineTo(BlattZuGeraet(pZiel, p));
    pZiel->SetBkMode(nAlterHintergrund);
}

void CArbeitsBlatt::ZeichneRechteck(const CPunkt2D& a, const CPunkt2D& b, CDC* pDC, int nStift,
                                    BOOL bInvertieren, COLORREF nFarbe)
{
    // The sides run round in one direction. LineTo leaves out its last pixel, so with a thin pen
    // each corner belongs to the side that starts there and is inverted once, not twice.
    ZeichneLinie(CPunkt2D(a.x, a.y), CPunkt2D(b.x, a.y), pDC, nStift, bInvertieren, nFarbe);
    ZeichneLinie(CPunkt2D(b.x, a.y), CPunkt2D(b.x, b.y), pDC, nStift, bInvertieren, nFarbe);
    ZeichneLinie(CPunkt2D(b.x, b.y), CPunkt2D(a.x, b.y), pDC, nStift, bInvertieren, nFarbe);
    ZeichneLinie(CPunkt2D(a.x, b.y), CPunkt2D(a.x, a.y), pDC, nStift, bInvertieren, nFarbe);
}

void CArbeitsBlatt::ZeichneMarke(const CPunkt2D& p, CDC* pDC, int nArt, int nStift, BOOL bInvertieren,
                                 COLORREF nFarbe)
{
    // Kinds run from 1 to 16 in groups of three: (nArt - 1) / 3 is the shape and (nArt - 1) % 3
    // the size. Kind 8 gives shape 2, the circle, and size 1, which is 5 pixels on a screen or 3
    // mm in print.
    if (nArt < 1 || nArt > 16)
        return;
    const Zeichnen z(*this, pDC, nStift, bInvertieren, nFarbe);
    CDC* pZiel = z.DC();
    if (!pZiel)
        return;
    // The size of the kind within its group of three.
    static constexpr int kBildschirm[] = {3, 5, 8};
    static constexpr double kDruck[] = {0.002, 0.003, 0.004};
    const int nGroesse = nArt == 16 ? 0 : (nArt - 1) % 3;
    // Half the extent of the mark in pixels. Print sizes are given in metres and converted, so
    // they do not depend on the printer's resolution.
    const int s = z.IsDrucker() ? GetPixelLaenge(pZiel, kDruck[nGroesse], FALSE) : kBildschirm[nGroesse];
    const POINT P = BlattZuGeraet(pZiel, p);
    const int x = P.x;
    const int y = P.y;
    // LineTo omits the end point, so the calls pass an end one pixel further: with s = 3 the
    // horizontal arm covers x - 3 to x + 3, evenly about the centre.
    const auto linie = [&](int x1, int y1, int x2, int y2)
    {
        pZiel->MoveTo(x1, y1);
        pZiel->LineTo(x2, y2);
    };
    // Returns to its starting corner, so no pixel of the outline is missing.
    const auto quadrat = [&](int d)
    {
        pZiel->MoveTo(x - d, y - d);
        pZiel->LineTo(x + d, y - d);
        pZiel->LineTo(x + d, y + d);
        pZiel->LineTo(x - d, y + d);
        pZiel->LineTo(x - d, y - d);
    };
    switch ((nArt - 1) / 3)
    {
    case 0:
        linie(x - s, y - s, x + s + 1, y + s + 1);
        linie(x - s, y + s, x + s + 1, y - s - 1);
        break;
    case 1:
        linie(x, y - s, x, y + s + 1);
        linie(x - s, y, x + s + 1, y);
        break;
    case 2:
        pZiel->Ellipse(x - s, y - s, x + s, y + s);
        break;
    case 3:
        quadrat(s);
        break;
    case 4:
        // Two squares one pixel apart make a heavier frame, and the cross reaches twice as far as
        // the inner square: 10 pixels each way for s = 5.
        quadrat(s);
        quadrat(s + 1);
        linie(x - 2 * s, y, x + 2 * s + 1, y);
        linie(x, y - 2 * s, x, y + 2 * s + 1);
        break;
    default:
        // Kind 16 ignores the size: a cross of 8 device pixels each way in print, a single pixel
        // on the screen.
        if (z.IsDrucker())
        {
            linie(x - 8, y, x + 9, y);
            linie(x, y - 8, x, y + 9);
        }
        else
            linie(x, y, x + 1, y);
        break;
    }
}

void CArbeitsBlatt::ZeichneKreis(const CPunkt2D& mitte, double dRadius, CDC* pDC, int nStift,
                                 BOOL bInvertieren, COLORREF nFarbe)
{
    const Zeichnen z(*this, pDC, nStift, bInvertieren, nFarbe);
    CDC* pZiel = z.DC();
    if (!pZiel)
        return;
    // Ellipse fills its inside with the current brush; the empty brush leaves what lies under the
    // circle visible.
    CGdiObject* pAlterPinsel = pZiel->SelectStockObject(NULL_BRUSH);
    // Sheet y grows upwards and device y downwards, so minus radius in x and plus radius in y is
    // the upper left corner of the box.
    const POINT a = BlattZuGeraet(pZiel, mitte + CPunkt2D(-dRadius, dRadius));
    const POINT b = BlattZuGeraet(pZiel, mitte + CPunkt2D(dRadius, -dRadius));
    pZiel->Ellipse(a.x, a.y, b.x, b.y);
    pZiel->SelectObject(pAlterPinsel);
}

// Angles are in radians, counted from the x axis, and dOeffnung is added to dStart: 0 and pi / 2
// draw the quarter from the right to the top. Arc runs anticlockwise by default and uses the two
// end points only for their directions; if both coincide it draws the full ellipse.
void CArbeitsBlatt::ZeichneBogen(const CPunkt2D& mitte, double dRadius, double dStart, double dOeffnung,
                                 CDC* pDC, int nStift, BOOL bInvertieren, COLORREF nFarbe)
{
    const Zeichnen z(*this, pDC, nStift, bInvertieren, nFarbe);
    CDC* pZiel = z.DC();
    if (!pZiel)
        return;
    const auto polar = [&](double dWinkel) {
        return BlattZuGeraet(pZiel,
                             mitte + CPunkt2D(dRadius * std::cos(dWinkel), dRadius * std::sin(dWinkel)));
    };
    const POINT a = BlattZuGeraet(pZiel, mitte + CPunkt2D(-dRadius, dRadius));
    const POINT b = BlattZuGeraet(pZiel, mitte + CPunkt2D(dRadius, -dRadius));
    const POINT anfang = polar(dStart);
    const POINT ende = polar(dStart + dOeffnung);
    pZiel->Arc(a.x, a.y, b.x, b.y, anfang.x, anfang.y, ende.x, ende.y);
}

void CArbeitsBlatt::TextAusgabeBlatt(const CString& text, const CPunkt2D& p, UINT nAusrichtung, CDC* pDC,
                                     int nStift, BOOL bInvertieren, COLORREF nFarbe)
{
    // The position is mapped with the caller's pDC before TextAusgabe prepares its context.
    TextAusgabe(text, BlattZuGeraet(pDC, p), nAusrichtung, pDC, nStift, bInvertieren, nFarbe);
}

void CArbeitsBlatt::TextAusgabe(const CString& text, const POINT& q, UINT nAusrichtung, CDC* pDC, int nStift,
                                BOOL bInvertieren, COLORREF nFarbe)
{
    const Zeichnen z(*this, pDC, nStift, bInvertieren, nFarbe);
    CDC* pZiel = z.DC();
    if (!pZiel)
        return;
    const int nAlterHintergrund = pZiel->SetBkMode(TRANSPARENT);
    const UINT nAlteAusrichtung = pZiel->SetTextAlign(nAusrichtung);
    pZiel->TextOut(q.x, q.y, text);
    pZiel->SetTextAlign(nAlteAusrichtung);
    pZiel->SetBkMode(nAlterHintergrund);
}

// Width of the first visible additional area in device pixels, or 0 when the sheet shows none.
int CArbeitsBlatt::GetDekorationPixelBreite(CDC* pDC) const
{
    double w = 0.0;
    if (HatDekoration() || IsLayout())
        for (int k = 0; k < GetBereichAnzahl(); ++k)
            if (const CArbeitsBereich* pBereich = GetBereich(k);
                IsSichtbar(*pBereich) && pBereich->IsZusatzBereich())
            {
                w = std::max(pBereich->GetBlattRechteck().GetBreite(), 0.0);
                break;
            }
    // Stays alive until the return, so both conversions below run under it.
    const SeiteFest fest(*this, TRUE);
    // The difference of two mapped points removes the origin's offset and leaves a pure length.
    return std::abs(BlattZuGeraet(pDC, CPunkt2D(w, 0.0)).x - BlattZuGeraet(pDC, CPunkt2D(0.0, 0.0)).x);
}

void CArbeitsBlatt::SetClipBereich(CRgn& region, CDC* pDC, const CRect2D& rechteck, BOOL bDekorationFrei)
{
    const POINT L = BlattZuGeraet(pDC, rechteck.GetMin());
    const POINT U = BlattZuGeraet(pDC, rechteck.GetMax());
    LONG nRechts = U.x;
    // While a generated dialog is open the right edge is not held back from the decoration.
    if (bDekorationFrei && !CBlattUmgebung::Get().IsGenerierterDialogOffen())
    {
        CPunkt2D untenLinks;
        CPunkt2D obenRechts;
        GetSichtbarerBereich(untenLinks, obenRechts);
        const LONG E = BlattZuGeraet(pDC, obenRechts).x;
        const int d = GetDekorationPixelBreite(pDC);
        // With the visible edge at 1000 and a decoration of 120 pixels, a right edge of 950 is
        // pulled back to 880, while one of 850 stays.
        if (nRechts >= E - d)
            nRechts = E - d;
    }
    // The caller's region may still hold a rectangle from an earlier call, and creating a new one
    // needs an empty object. SelectClipRgn works with a copy, so the context does not depend on
    // the region afterwards.
    region.DeleteObject();
    region.CreateRectRgn(L.x, U.y, nRechts, L.y);
    pDC->SelectClipRgn(&region);
}

BOOL CArbeitsBlatt::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(client);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
    // TRUE tells Windows that the background is done, so it does not erase again.
    return TRUE;
}
