/*
 * Shows and edits an angle as a needle through a fixed point, with a barb at each end and a mark
 * at the tip. Dragging turns a cursor position into whole degrees, and the drag drawing adds a
 * degree text that lives until the drag ends. Taking over an angle stores it and passes it on to
 * the receiver, if there is one. Painting, dragging and picking share one figure computation, so
 * the tip that is picked is the tip that is drawn.
 */
#include "graphics/objects/GoiWinkel.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/ZeichneMitStift.h"

#include <cmath>
#include <limits>

CGoiWinkel::CGoiWinkel(const CZeichenBereich* pBereich, CWinkelEmpfaenger* pEmpfaenger, const CPunkt& punkt,
                       double dWinkel, WORD wStift, WORD wLayer, DWORD dwStatus)
    : m_pBereich(pBereich), m_pEmpfaenger(pEmpfaenger), m_Punkt(punkt), m_dWinkel(dWinkel)
{
    SetStift(wStift);
    SetLayer(wLayer);
    SetStatus(dwStatus);
}

CGoiWinkel::~CGoiWinkel() = default;

CGoiWinkel::SFigur CGoiWinkel::GetFigur(const CZeichenBereich& bereich) const
{
    // Drawing units of one pixel of the sheet's window.
    const double dPixel = 1.0 / bereich.GetPixelLaenge(nullptr, 1.0);
    // With 50 pixels to a drawing unit, dPixel is 0.02; lengths set in pixels thus keep their size
    // on the screen at any scale.
    const double l1 = kWiderhakenPixel * dPixel, l2 = kNadelPixel * dPixel;
    CPunkt2D v;
    bereich.Projiziere(v, &m_Punkt);
    const double a = m_dWinkel;
    const CPunkt2D richtung(std::cos(a), std::sin(a));
    SFigur figur;
    figur.spitze = v + l2 * richtung;
    figur.ende = v - l2 * richtung;
    // At angle 0 the tip's barb points to 150°, back and upwards, and the end's barb to -30°,
    // forward and downwards.
    figur.spitzenHaken = figur.spitze + l1 * CPunkt2D(std::cos(a + kPi - kPi / 6), std::sin(a + kPi - kPi / 6));
    figur.endHaken = figur.ende + l1 * CPunkt2D(std::cos(a - kPi / 6), std::sin(a - kPi / 6));
    return figur;
}

void CGoiWinkel::ZeichneFigur(CZeichenBereich& bereich, CDC* pDC, int nMarkenStift, BOOL bInvertieren) const
{
    const SFigur f = GetFigur(bereich);
    const auto modell = [&](const CPunkt2D& p) { return bereich.RueckProjektion(p, 0.0); };
    // The four points form one open line: barb, needle, barb.
    const CPunkt2D linie[] = {f.spitzenHaken, f.spitze, f.ende, f.endHaken};
    for (int i = 0; i + 1 < 4; ++i)
        bereich.ZeichneLinie(modell(linie[i]), modell(linie[i + 1]), pDC, CZeichenBereich::kKeinStift, bInvertieren,
                             CZeichenBereich::kStiftfarbe);
    bereich.ZeichnePunkt(modell(f.spitze), kMarke, pDC, nMarkenStift, bInvertieren, CZeichenBereich::kStiftfarbe);
}

int CGoiWinkel::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich)
        return TRUE;
    auto& bereich = const_cast<CZeichenBereich&>(*pBereich);
    ZeichneMitStift(*this, pDC, bStift, "CGoiWinkel::Paint",
                    [&] { ZeichneFigur(bereich, pDC, kMarkenStift, FALSE); });
    return TRUE;
}

void CGoiWinkel::ZeichneZiehFigur(CDC* pDC)
{
    if (!m_pBereich)
        return;
    auto& bereich = const_cast<CZeichenBereich&>(*m_pBereich);
    ZeichneFigur(bereich, pDC, CZeichenBereich::kKeinStift, TRUE);
    // The text is built at the first drawing of a drag and then only gets a new string, so its
    // pixel height is converted once, for that first device context.
    if (m_pText)
        m_pText->SetText(WinkelText(m_dWinkel));
    else
    {
        m_pText = std::make_unique<CGOText>(m_pBereich, 0, WORD{0}, WORD{1}, WinkelText(m_dWinkel), m_Punkt, 0.0, 0,
                                            kTextFlags, 0);
        m_pText->SetFesteHoehe(pDC, kTextPixel);
        m_pText->SetBkMode(kDeckend);
    }
    m_pText->Paint(m_pBereich, pDC, TRUE);
}

void CGoiWinkel::BeendeZiehen()
{
    m_pText.reset();
}

// The point is expected in sheet coordinates, into which the tip is converted. The distance is
// written even when it is too large for a hit.
BOOL CGoiWinkel::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    if (!pBereich || !pPunkt || !pAbstand)
        return FALSE;
    const CPunkt2D spitze = pBereich->WeltZuBlatt(GetFigur(*pBereich).spitze);
    *pAbstand = (spitze - *pPunkt).Betrag();
    return pBereich->IsInPickAbstand(*pAbstand, kPickPixel);
}

// Only x and y count. An offset of (2, 1) gives 26.57° and is cut to 26°; (-1, 0) gives 180°. A
// cursor exactly on the point gives 0.
void CGoiWinkel::Ziehe(const CPunkt& cursor)
{
    CPunkt d = cursor - m_Punkt;
    const double dWinkel = d.x == 0.0 && d.y == 0.0 ? 0.0 : NormalizeAngle(std::atan2(d.y, d.x));
    m_dWinkel = DegToRad(std::trunc(RadToDeg(dWinkel)));
}

// The angle is taken as given, without the rounding to whole degrees that dragging applies.
void CGoiWinkel::Uebernimm(double dWinkel)
{
    m_dWinkel = dWinkel;
    if (m_pEmpfaenger)
        m_pEmpfaenger->SetWinkel(dWinkel);
}

CString CGoiWinkel::WinkelText(double dWinkel)
{
    CString text;
    // Fractions are cut off and the number is padded to three digits: 7.9° is written as 007°.
    text.Format("%03d°", static_cast<int>(RadToDeg(dWinkel)));
    return text;
}
