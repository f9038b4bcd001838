/*
 * Draws arrows of fixed pixel size on a sheet and hit-tests them, and builds on that an arrow that
 * marks the house side being edited and carries text labels. Shapes are described in a frame with
 * the tip at the origin and the shaft along the second axis; one conversion scales, turns and
 * moves them to device pixels. Painting stores the factor, cosine and sine that this conversion,
 * the hit test and the label placement read afterwards, so the arrow has to be painted before the
 * others match the picture. The house side comes from a source installed in a single file-wide
 * pointer.
 */
#include "graphics/objects/GOPfeil.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/BlattZeichnen.h"
#include "graphics/objects/ZeichneMitStift.h"
#include "platform/gdi/DC.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Not owned: nothing here deletes the source, so it must outlive its installation or be replaced
// first.
CHausseitenQuelle* s_pHausseiten = nullptr;

// The arrow's factor with the zoom of a view that shows the sheet 1:1 in both directions.
constexpr double kZoomBezug = 1.4142136;

// A pixel coordinate truncated towards zero; a value a rounding error short of a whole pixel is
// that pixel, so that an arrow turned by a quarter keeps its shape.
LONG GanzePixel(double d)
{
    // The nudge of 1e-9 goes away from zero on both sides: 15.9999999999 becomes 16 and
    // -15.9999999999 becomes -16, where plain truncation would give 15 and -15. A value such as
    // 15.7 still becomes 15.
    return static_cast<LONG>(std::trunc(d + std::copysign(1e-9, d)));
}
} // namespace

CPfeilBlatt::SMasse CPfeilBlatt::Von(const CZeichenBereich& bereich)
{
    // A sheet without these measures, or no sheet at all, makes the cast yield null, which selects
    // the defaults of SMasse.
    const auto* pBlatt = dynamic_cast<const CPfeilBlatt*>(bereich.GetBlatt());
    return pBlatt ? pBlatt->GetPfeilMasse() : SMasse{};
}

// With every size 0 this arrow has no extent until a derived class fills m_Lage, as the
// ground-plan arrow does in its Paint.
CGOPfeil::CGOPfeil()
{
    SetLayer(1);
}

// A null angle pointer means an unturned arrow. The angle is copied, so the caller's variable need
// not live on.
CGOPfeil::CGOPfeil(WORD wStift, WORD wLayer, int nHalbeSchaftbreite, int nLaenge, int nHalbeSpitzenbreite,
                   int nSpitzenlaenge, POINT anker, const double* pWinkel, WORD wForm)
    : m_Lage{nHalbeSchaftbreite, nLaenge, nHalbeSpitzenbreite,
             nSpitzenlaenge,     anker,   pWinkel ? *pWinkel : 0.0},
      m_wForm(wForm)
{
    SetStift(wStift);
    SetLayer(wLayer);
}

// The minimum must not exceed the maximum, because std::clamp is undefined otherwise, and it
// should be above 0, since the label offset is divided by the factor. New limits take effect with
// the next Paint.
void CGOPfeil::SetFaktorGrenzen(double dMinimum, double dMaximum)
{
    m_dMinFaktor = dMinimum;
    m_dMaxFaktor = dMaximum;
}

// Turns (x, y) by the angle after scaling, then adds the anchor. With factor 1 and a quarter turn
// (cosine 0, sine 1) the shaft point (0, 32) lands at anchor + (-32, 0). The offset is truncated
// before the anchor is added, so the shape is the same at every anchor position.
POINT CGOPfeil::Geraet(double x, double y) const
{
    const double f = m_dFaktor;
    return {m_Lage.anker.x + GanzePixel(x * f * m_dCos - y * f * m_dSin),
            m_Lage.anker.y + GanzePixel(x * f * m_dSin + y * f * m_dCos)};
}

int CGOPfeil::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || !pDC)
        return FALSE;
    return ZeichneMitStift(*this, pDC, bStift, "CGOPfeil::Paint",
                           [&]
                           {
                               const CPfeilBlatt::SMasse masse = CPfeilBlatt::Von(*pBereich);
                               const double dZoom = std::hypot(masse.dZoomX, masse.dZoomY);
                               // Zooms of 2 and 2 give √8 ≈ 2.83 and thus a factor of 0.5, which
                               // the limits then bound; with both limits at their default of 1 the
                               // arrow never changes size. A zoom of 0 takes the upper limit
                               // instead of dividing by zero.
                               m_dFaktor = std::clamp(dZoom > 0.0 ? kZoomBezug / dZoom : m_dMaxFaktor,
                                                      m_dMinFaktor, m_dMaxFaktor);
                               // Kept in members because Geraet, GetAbstand and Beschriftungen
                               // need the same turn; they must be set before the first call of
                               // Geraet below.
                               m_dCos = std::cos(m_Lage.dWinkel);
                               m_dSin = std::sin(m_Lage.dWinkel);
                               const double sw = m_Lage.nHalbeSchaftbreite, L = m_Lage.nLaenge,
                                            hw = m_Lage.nHalbeSpitzenbreite, hl = m_Lage.nSpitzenlaenge;
                               // The corners are computed in device pixels but the line drawing
                               // takes sheet points, hence the way back through the work area.
                               const auto linie = [&](POINT a, POINT b) {
                                   ZeichneLinieBlatt(*pBereich, pDC, pBereich->GeraetZuBlatt(a.x, a.y),
                                                     pBereich->GeraetZuBlatt(b.x, b.y));
                               };
                               CBrush pinsel(GetAktStiftFarbe(pDC));
                               CBrush* pAlterPinsel = pDC->SelectObject(&pinsel);
                               switch (m_wForm)
                               {
                               case kGefuellt:
                               {
                                   // Runs round the outline from the tip: one barb, in to the
                                   // shaft, down to its end, across, and back up the other side.
                                   // The order matters, since Polygon joins neighbours and closes
                                   // the last corner to the first.
                                   const POINT ecken[] = {Geraet(0, 0),   Geraet(hw, hl), Geraet(sw, hl),
                                                          Geraet(sw, L),  Geraet(-sw, L), Geraet(-sw, hl),
                                                          Geraet(-hw, hl)};
                                   pDC->Polygon(ecken, 7);
                                   break;
                               }
                               case kLinien:
                                   linie(Geraet(0, 0), Geraet(0, L));
                                   linie(Geraet(0, 0), Geraet(-hw, hl));
                                   linie(Geraet(0, 0), Geraet(hw, hl));
                                   break;
                               case kSpitze:
                               {
                                   const POINT ecken[] = {Geraet(0, 0), Geraet(hw, hl), Geraet(-hw, hl)};
                                   pDC->Polygon(ecken, 3);
                                   // The shaft stops at the base of the head, so it does not run
                                   // through the filled triangle.
                                   linie(Geraet(0, L), Geraet(0, hl));
                                   break;
                               }
                               // An unknown shape draws nothing, but still passes through the
                               // restoring of the brush below.
                               default:
                                   break;
                               }
                               // The local brush must be out of the device context before its
                               // destructor deletes the GDI object at the end of this block.
                               pDC->SelectObject(pAlterPinsel);
                           });
}

BOOL CGOPfeil::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = DBL_MAX;
    // The distance is already at its maximum here, so each FALSE return leaves a value that cannot
    // win a search for the nearest object.
    if (!pBereich)
        return FALSE;
    const POINT p = BlattZuGeraet(*pBereich, *pPunkt);
    const double dx = p.x - m_Lage.anker.x, dy = p.y - m_Lage.anker.y;
    // The inverse turn of Geraet, using the cosine and sine of the last paint. After a quarter
    // turn a point at anchor + (-10, 0) comes back as (0, 10), ten pixels along the shaft from the
    // tip.
    const double x = m_dCos * dx + m_dSin * dy, y = m_dCos * dy - m_dSin * dx;
    const RECT rahmen{-m_Lage.nHalbeSpitzenbreite, 0, m_Lage.nHalbeSpitzenbreite, m_Lage.nLaenge};
    if (!PtInRect(&rahmen, POINT{GanzePixel(x), GanzePixel(y)}))
        return FALSE;
    *pAbstand = 0.0;
    return TRUE;
}

// The previous source is handed back so that a caller can put it in again when its own ends.
CHausseitenQuelle* CHausseitenQuelle::Install(CHausseitenQuelle* pQuelle)
{
    return std::exchange(s_pHausseiten, pQuelle);
}

const CHausseitenQuelle* CHausseitenQuelle::Get()
{
    return s_pHausseiten;
}

// A non-zero m_wMitText is what makes ZeichneMitText go on to the labels after the arrow.
CGrundeingabePfeil::CGrundeingabePfeil()
{
    SetLayer(9);
    m_wMitText = 1;
    m_wTextAbstand = 10;
}

int CGrundeingabePfeil::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    const CHausseitenQuelle* pQuelle = CHausseitenQuelle::Get();
    CHausseitenQuelle::SSeite seite;
    // The tests rely on their order: the side is filled by GetAktuelleSeite before its length is
    // looked at. A side of length zero has no direction to derive the angle from.
    if (!pBereich || !pQuelle || !pQuelle->GetAktuelleSeite(seite) || IsZero(seite.dLaenge))
        return FALSE;
    const POINT a = pBereich->ModellZuGeraet(seite.anfang), b = pBereich->ModellZuGeraet(seite.ende);
    m_Lage.anker = {a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2};
    // The angle is taken from the device points, so it follows the view. For a side running to the
    // right atan2 gives 0 and the angle is π, which puts the shaft end at (0, -length) from the
    // anchor: the arrow stands square on the side with its tip at the middle.
    double dWinkel = std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x)) + kPi;
    // Keeps the angle in the range above 0 up to 2π, which the choice of the label side by
    // comparison with π depends on.
    if (dWinkel <= 0.0)
        dWinkel += 2 * kPi;
    m_Lage.dWinkel = dWinkel;
    const CPfeilBlatt::SMasse masse = CPfeilBlatt::Von(*pBereich);
    // The sizes must be in m_Lage before ZeichneMitText, which paints from them. Standard icons
    // give a length of 32, a half head width of 16, a half shaft width of 8 and a head length of
    // 16.
    m_Lage.nLaenge = masse.nSymbolHoehe;
    m_Lage.nHalbeSpitzenbreite = masse.nKleinesSymbolBreite;
    m_Lage.nHalbeSchaftbreite = masse.nKleinesSymbolBreite / 2;
    m_Lage.nSpitzenlaenge = masse.nKleinesSymbolHoehe;
    return ZeichneMitText(pBereich, pDC, seite.nNummer, 0, seite.bFolgeflaechen, seite.bAufschieblinge,
                          bStift, seite.bUngesetzt);
}

// Places the texts without drawing them; the width function supplies the measuring. It reads the
// angle, factor, cosine and sine left by the last paint, so it belongs after CGOPfeil::Paint.
std::vector<CGrundeingabePfeil::SText>
CGrundeingabePfeil::Beschriftungen(const std::function<int(const CString&)>& breite, int nNummer,
                                   int nNummer2, BOOL bFolgeflaechen, BOOL bAufschieblinge,
                                   BOOL bUngesetzt) const
{
    const auto nummer = [&](int n)
    {
        CString text;
        if (bUngesetzt)
            text = " !";
        else
            text.Format(" %d", n);
        return text;
    };
    std::vector<CString> zahlen, flaggen;
    if (nNummer != 0 || bUngesetzt)
        zahlen.push_back(nummer(nNummer));
    if (nNummer2 != 0)
        zahlen.push_back(nummer(nNummer2));
    if (bFolgeflaechen)
        flaggen.push_back(LoadLanguageString(IDS_PFEIL_FOLGEFLAECHEN));
    if (bAufschieblinge)
        flaggen.push_back(LoadLanguageString(IDS_PFEIL_AUFSCHIEBLINGE));

    // The numbers on the side of the shaft's normal while the arrow points into the lower half
    // turn, the flags opposite them.
    const double dZahlenSeite = m_Lage.dWinkel <= kPi ? 1.0 : -1.0;
    // Halfway between the base of the head and the end of the shaft: (16 + 32) / 2 = 24 with the
    // standard icons.
    const double dMitte = (m_Lage.nSpitzenlaenge + m_Lage.nLaenge) / 2.0;
    std::vector<SText> texte;
    const auto setze = [&](const std::vector<CString>& seite, double dSeite)
    {
        int nBreite = 0;
        for (const CString& text : seite)
            nBreite = std::max(nBreite, breite(text));
        // Geraet multiplies by the factor again, so the division leaves the text width unscaled
        // while the gap shrinks with the arrow. With gap 10, factor 0.5 and width 20 this is (5 +
        // 10) / 0.5 = 30, which Geraet turns into 15 pixels: 5 of gap and 10 of half the text.
        const double dAbstand = dSeite * (m_wTextAbstand * m_dFaktor + nBreite / 2.0) / m_dFaktor;
        const POINT punkt = Geraet(dAbstand, dMitte);
        // All texts of a side share one point and only the alignment separates them, so a side
        // holds two at most; a third would be drawn over the second.
        for (std::size_t i = 0; i < seite.size(); ++i)
            texte.push_back({seite[i], punkt, i == 0 ? UINT(TA_CENTER) : UINT(TA_BOTTOM | TA_CENTER)});
    };
    setze(zahlen, dZahlenSeite);
    setze(flaggen, -dZahlenSeite);
    return texte;
}

int CGrundeingabePfeil::ZeichneMitText(const CZeichenBereich* pBereich, CDC* pDC, int nNummer, int nNummer2,
                                       BOOL bFolgeflaechen, BOOL bAufschieblinge, BOOL bStift,
                                       BOOL bUngesetzt) const
{
    // The qualified call is needed: a plain Paint would dispatch to the override, which calls this
    // method again without end. It comes first because the labels use the turn and factor it
    // stores.
    CGOPfeil::Paint(pBereich, pDC, bStift);
    if (!pDC || !m_wMitText)
        return TRUE;
    const auto texte = Beschriftungen([&](const CString& text) { return pDC->GetTextExtent(text).cx; },
                                      nNummer, nNummer2, bFolgeflaechen, bAufschieblinge, bUngesetzt);
    for (const SText& text : texte)
    {
        const UINT nVorher = pDC->SetTextAlign(text.nAusrichtung);
        pDC->TextOut(text.punkt.x, text.punkt.y, text.text);
        pDC->SetTextAlign(nVorher);
    }
    return TRUE;
}
