// Painting a drawing area: the device map composed once per painting, and the steps around the
// drawing's own paint (background, clip, frame, scale text).
#include "drawings/area/ArbeitsBereich.h"

#include "drawings/area/BereichsBlatt.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Matrix.h"
#include "graphics/objects/GOText.h"
#include "graphics/pens/Stift.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "sprache/common/ids/DrawingIds.h"
#include "values/Zahl.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>

namespace
{
// An inch is 0.0254 m, and this is its reciprocal.
constexpr double kZollJeMeter = 39.37007874015748;
constexpr int kRahmenStift = 0;
constexpr WORD kMassstabStift = 17;
constexpr WORD kMassstabLayer = 1;
constexpr DWORD kClipSeiten = CArbeitsBereich::BEREICH_CLIP_LINKS | CArbeitsBereich::BEREICH_CLIP_RECHTS |
                              CArbeitsBereich::BEREICH_CLIP_OBEN | CArbeitsBereich::BEREICH_CLIP_UNTEN;

// x scaled by sx, y by sy, then moved by t.
CAffineAbbildung Skalierung(double sx, double sy, const CPunkt2D& t)
{
    const CPunkt verschiebung(t.x, t.y, 0.0);
    return CAffineAbbildung(CMatrix(CPunkt(sx, 0.0, 0.0), CPunkt(0.0, sy, 0.0), CPunkt(0.0, 0.0, 1.0), TRUE),
                            &verschiebung);
}

CPunkt2D Bild2D(const CAffineAbbildung& a, const CPunkt2D& p)
{
    const CPunkt d = a.GetBild(CPunkt(p.x, p.y, 0.0));
    return CPunkt2D(d.x, d.y);
}

// The pixels of a length in metres at a resolution in pixels per inch, cut to whole pixels.
int Pixel(int nPixelJeZoll, double dMeter)
{
    // The cast drops the fraction: 0.21 m at 600 pixels per inch is 4960.6 and gives 4960.
    return static_cast<int>(nPixelJeZoll * dMeter * kZollJeMeter);
}
} // namespace

CArbeitsBereich::GeraeteSeite CArbeitsBereich::DruckSeite(int nPixelJeZollX, int nPixelJeZollY,
                                                          double dBreite, double dHoehe,
                                                          const CPunkt2D& raender)
{
    return {Pixel(nPixelJeZollX, dBreite), Pixel(nPixelJeZollY, dHoehe), Pixel(nPixelJeZollX, raender.x),
            Pixel(nPixelJeZollY, raender.y)};
}

// Builds the map from world to device for one painting. Without a sheet, or with a page size or
// scale that is unusable, the map stays null, and Paint then skips the steps that need it.
void CArbeitsBereich::SetzeAbbildung(CDC* pDC)
{
    m_pGeraeteAbbildung.reset();
    if (!m_pBlatt)
        return;
    const double dBreite = m_pBlatt->GetBlattBreite();
    const double dHoehe = m_pBlatt->GetBlattHoehe();
    const double dMassstab = GetMassstab();
    // Written as a negated "greater than zero" so that NaN fails as well.
    if (!(dBreite > 0.0 && dHoehe > 0.0 && dMassstab > 0.0 && std::isfinite(dMassstab)))
        return;
    const bool bDruck = pDC && pDC->IsPrinting();
    GeraeteSeite seite;
    if (bDruck)
        seite = DruckSeite(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY), dBreite, dHoehe,
                           m_pBlatt->GetDruckRaender());
    else
    {
        const SIZE pixel = m_pBlatt->GetSeitenPixel();
        seite.nBreite = pixel.cx;
        seite.nHoehe = pixel.cy;
    }
    // An area that follows the zoom shows the zoom point at the centre, enlarged; the others, and
    // every area of a whole-page print, centre the page at its own size.
    const bool bZoom =
        (m_dwFlags & BEREICH_ZOOM) && m_pBlatt->IsZoomAn() && !(bDruck && m_pBlatt->IsGanzeSeite());
    const double dZoom = bZoom ? m_pBlatt->GetZoomFaktor() : 1.0;
    const CPunkt2D mitte = bZoom ? m_pBlatt->GetZoomPunkt() : CPunkt2D(dBreite / 2.0, dHoehe / 2.0);
    const double sx = seite.nBreite / dBreite * dZoom;
    const double sy = seite.nHoehe / dHoehe * dZoom;
    // On screen the sheet decides where the zoom point lies; a print puts it at the middle of the
    // page's printer pixels.
    const CPunkt2D pixelMitte =
        bZoom && !bDruck ? m_pBlatt->GetZoomPunktPixel() : CPunkt2D(seite.nBreite / 2.0, seite.nHoehe / 2.0);
    // Device y runs downwards.
    const CAffineAbbildung blatt = Skalierung(
        sx, -sy,
        CPunkt2D(pixelMitte.x + seite.nLinks - sx * mitte.x, pixelMitte.y + seite.nOben + sy * mitte.y));
    // At scale 50 a metre of the world takes 0.02 m on the sheet. The shift lays the section's
    // lower left corner on that of the area: with 10 in the world and 0.05 on the sheet it is 0.05
    // - 0.2 = -0.15, so 15 comes to 0.15.
    const double k = 1.0 / dMassstab;
    const CAffineAbbildung weltZuBlatt =
        Skalierung(k, k, GetBlattRechteck().GetMin() - m_rAusschnitt.GetMin() * k);
    m_pGeraeteAbbildung.reset(new GeraeteAbbildung{blatt, blatt, GetBlattRechteck().GetMin(),
                                                   m_rAusschnitt.GetMin(), 1.0 / dMassstab});
    // The world map starts as sheet to device, and what is chained later applies earlier: a world
    // point goes to the sheet, is turned there and then goes to the device. Swapping the two calls
    // would turn it in world coordinates.
    if (m_pLayoutDrehung)
        m_pGeraeteAbbildung->welt.Verketten(*m_pLayoutDrehung);
    m_pGeraeteAbbildung->welt.Verketten(weltZuBlatt);
}

// Maps just two opposite corners, so the result is an upright rectangle that fits the turned area
// for quarter turns.
CRect2D CArbeitsBereich::GetBlattRechteckGedreht() const
{
    const CRect2D r = GetBlattRechteck();
    if (!m_pLayoutDrehung)
        return r;
    return CRect2D(Bild2D(*m_pLayoutDrehung, r.GetMin()), Bild2D(*m_pLayoutDrehung, r.GetMax()));
}

// Needs the map that SetzeAbbildung built. The y axis flips on the way, hence the sorting: with
// 2000 pixels per metre on a 600 pixel page, y from 0.05 to 0.1 becomes 500 and 400, and 400 is
// the top.
RECT CArbeitsBereich::ZuGeraet(const CRect2D& blatt) const
{
    const CPunkt2D a = Bild2D(m_pGeraeteAbbildung->blatt, blatt.GetMin());
    const CPunkt2D b = Bild2D(m_pGeraeteAbbildung->blatt, blatt.GetMax());
    return {static_cast<LONG>(std::lround(std::min(a.x, b.x))),
            static_cast<LONG>(std::lround(std::min(a.y, b.y))),
            static_cast<LONG>(std::lround(std::max(a.x, b.x))),
            static_cast<LONG>(std::lround(std::max(a.y, b.y)))};
}

// Picks the clip in sheet coordinates: the area's frame, the visible range cut at single sides, or
// the visible range as it is. A whole-page print without clip flags gets no clip.
void CArbeitsBereich::SetzeClip(CDC* pDC) const
{
    CPunkt2D linksUnten, rechtsOben;
    m_pBlatt->GetSichtbarerBereich(linksUnten, rechtsOben);
    const CRect2D sichtbar(linksUnten, rechtsOben);
    CRect2D r = sichtbar;
    if (m_dwFlags & BEREICH_CLIP)
    {
        r = GetBlattRechteckGedreht();
        // An enlarged area can reach past the visible range, so the clip is the part common to
        // both.
        if (m_pBlatt->IsZoomAn() || (m_dwFlags & BEREICH_ZOOM))
            r.Schneide(CRect2D(r), sichtbar);
    }
    else if (m_dwFlags & kClipSeiten)
    {
        // The visible range, cut at the area's own sides where the flags ask for it.
        const CRect2D b = GetBlattRechteck();
        r = CRect2D((m_dwFlags & BEREICH_CLIP_LINKS) ? b.GetMin().x : linksUnten.x,
                    (m_dwFlags & BEREICH_CLIP_UNTEN) ? b.GetMin().y : linksUnten.y,
                    (m_dwFlags & BEREICH_CLIP_RECHTS) ? b.GetMax().x : rechtsOben.x,
                    (m_dwFlags & BEREICH_CLIP_OBEN) ? b.GetMax().y : rechtsOben.y);
        if (m_pLayoutDrehung)
            r = CRect2D(Bild2D(*m_pLayoutDrehung, r.GetMin()), Bild2D(*m_pLayoutDrehung, r.GetMax()));
    }
    else if (m_pBlatt->IsGanzeSeite())
    {
        pDC->SelectClipRgn(nullptr);
        return;
    }
    // On screen the drawing keeps clear of the strip that the shown extra areas take.
    CPunkt2D frei, freiOben;
    double dBreite = 0.0, dHoehe = 0.0;
    // The outer maximum keeps the width from going negative: for an area from 0.1 to 0.4, a free
    // edge at 0.3 cuts the right side to 0.3, one at 0.05 leaves an empty clip at 0.1.
    if (!IsZusatzBereich() && !m_pBlatt->IsDruckAusgabe() &&
        GetSichtbarerBlattBereich(this, frei, freiOben, dBreite, dHoehe) && freiOben.x < r.GetMax().x)
        r = CRect2D(r.GetMin().x, r.GetMin().y, std::max(r.GetMin().x, freiOben.x), r.GetMax().y);
    const RECT geraet = ZuGeraet(r);
    CRgn clip;
    clip.CreateRectRgnIndirect(&geraet);
    // GDI keeps its own copy of the region, so the local one may go at the end of the method.
    pDC->SelectClipRgn(&clip);
}

void CArbeitsBereich::PaintMassstab(CDC* pDC) const
{
    CString zahl;
    ZahlToText(zahl, Zahl(GetMassstab()), 3);
    CPunkt2D ecke = m_rAusschnitt.GetMin();
    if (m_pLayoutDrehung)
        ecke = Bild2D(*m_pLayoutDrehung, ecke);
    const CRefPointer<CGOText> pText(new CGOText(nullptr, LoadLanguageString(IDS_MASSSTAB_VORSATZ) + zahl,
                                                 RueckProjektion(ecke, 0.0), 0.0, 1, 0));
    pText->SetStift(kMassstabStift);
    pText->SetLayer(kMassstabLayer);
    pText->Paint(this, pDC, TRUE);
}

// The device map lives for this call only and is dropped on every way out. Background comes before
// the drawing, frame and scale text after it, so that the drawing covers neither.
BOOL CArbeitsBereich::Paint(CDC* pDC)
{
    SetzeAbbildung(pDC);
    // A map exists only when the area has a sheet, so this condition also covers the m_pBlatt
    // calls below.
    const bool bMitDC = pDC && m_pGeraeteAbbildung;
    const bool bDruck = pDC && pDC->IsPrinting();
    auto Aufraeumen = [&]
    {
        if (bMitDC)
            pDC->SelectClipRgn(nullptr);
    };
    BOOL bAntwort = TRUE;
    try
    {
        if (bMitDC)
        {
            if ((m_dwFlags & BEREICH_HINTERGRUND) && !(bDruck && m_pBlatt->IsStiftPlotter()))
            {
                const RECT r = ZuGeraet(GetBlattRechteckGedreht());
                pDC->FillSolidRect(&r, m_pBlatt->GetHintergrundFarbe());
            }
            SetzeClip(pDC);
        }
        // The drawing is called even without a context or map, and its answer becomes the result;
        // an area without a drawing answers TRUE.
        if (m_pZeichnung)
            bAntwort = m_pZeichnung->Paint(this, pDC);
        // The clip goes before the frame and scale text, which lie at the area's edge and would be
        // cut by it.
        Aufraeumen();
        if (bMitDC && ((m_dwFlags & BEREICH_RAHMEN) || ((m_dwFlags & BEREICH_RAHMEN_BILDSCHIRM) && !bDruck) ||
                       m_pBlatt->IsAlleRahmen()))
        {
            const CStift stift(pDC, kRahmenStift);
            // Without the empty brush, Rectangle would fill the area and cover the drawing.
            CGdiObject* pAlterPinsel = pDC->SelectStockObject(NULL_BRUSH);
            const RECT r = ZuGeraet(GetBlattRechteckGedreht());
            pDC->Rectangle(&r);
            pDC->SelectObject(pAlterPinsel);
        }
        if (bMitDC && (m_dwFlags & BEREICH_MASSSTAB_TEXT))
            PaintMassstab(pDC);
    }
    catch (...)
    {
        // A failed painting must not leave its clip on the caller's context or a stale map in the
        // area.
        Aufraeumen();
        ResetAbbildung();
        throw;
    }
    ResetAbbildung();
    return bAntwort;
}
