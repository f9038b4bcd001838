// The handles with which the user moves and resizes an area on its sheet.
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <vector>

namespace
{
// Handle numbers of the squares in the order GetGriffRechtecke gives them, which is the test order.
constexpr int kGriffReihenfolge[8] = {8, 1, 2, 7, 3, 6, 5, 4};

// Right and bottom edges lie outside, so a square from 3 to 11 takes the pixels 3 to 10.
bool Enthaelt(const RECT& r, const POINT& pt)
{
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

// The mark of a handle: the sides of its square that do not face the area's border, as a path; a
// line leaves out its last pixel, which the ends allow for.
std::vector<POINT> Marke(int nGriff, const RECT& q)
{
    const LONG l = q.left, t = q.top, r = q.right, b = q.bottom;
    switch (nGriff)
    {
    case 8:
        return {{l, b}, {r, b}, {r, t - 1}};
    case 1:
        return {{l, t}, {l, b}, {r, b}, {r, t - 1}};
    case 2:
        return {{l, t}, {l, b}, {r + 1, b}};
    case 7:
        return {{l, t}, {r, t}, {r, b}, {l - 1, b}};
    case 3:
        return {{r, t}, {l, t}, {l, b}, {r + 1, b}};
    case 6:
        return {{l, t}, {r, t}, {r, b + 1}};
    case 5:
        return {{l, b}, {l, t}, {r, t}, {r, b + 1}};
    default:
        return {{r, t}, {l, t}, {l, b + 1}};
    }
}

// Opposite handles share a pointer, since both pull along the same line; 0 and unknown numbers get
// the default one.
int MauszeigerFuer(int nGriff)
{
    switch (nGriff)
    {
    case 1:
    case 5:
        return 5426;
    case 2:
    case 6:
        return 5423;
    case 3:
    case 7:
        return 5425;
    case 4:
    case 8:
        return 5424;
    case CArbeitsBereich::kGriffVerschieben:
        return 5427;
    default:
        return 5412;
    }
}
} // namespace

// The squares are 8 pixels wide and start 3 pixels inside the rectangle, clear of the frame that
// ZeichneGriffe draws 3 pixels thick. Their order must match kGriffReihenfolge, because drawing
// and hit test look up the handle number by index. With left 100 and right 200, mx is 150 and the
// upper middle square spans 146 to 154.
std::array<RECT, 8> CArbeitsBereich::GetGriffRechtecke() const
{
    const RECT& g = m_rGeraet;
    const LONG mx = (g.left + g.right) / 2, my = (g.top + g.bottom) / 2;
    return {{{g.left + 3, g.top + 3, g.left + 11, g.top + 11},
             {mx - 4, g.top + 3, mx + 4, g.top + 11},
             {g.right - 11, g.top + 3, g.right - 3, g.top + 11},
             {g.left + 3, my - 4, g.left + 11, my + 4},
             {g.right - 11, my - 4, g.right - 3, my + 4},
             {g.left + 3, g.bottom - 11, g.left + 11, g.bottom - 3},
             {mx - 4, g.bottom - 11, mx + 4, g.bottom - 3},
             {g.right - 11, g.bottom - 11, g.right - 3, g.bottom - 3}}};
}

// A handle number other than 0 starts a drag and shows the outline; 0 ends it and takes the
// outline away. The outline is inverted, so a shown one has to be ended with 0 before another is
// started, or its pixels stay on the screen.
void CArbeitsBereich::ZeigeGriffe(CDC* pDC, const POINT& maus, int nGriff)
{
    if (!m_pBlatt)
        return;
    if (nGriff != 0)
    {
        m_pMausPunkt = std::make_unique<POINT>(maus);
        const CRect2D r = GetBlattRechteck();
        const POINT lo = m_pBlatt->BlattZuGeraet(r.GetLinksOben());
        const POINT ru = m_pBlatt->BlattZuGeraet(r.GetRechtsUnten());
        m_rGeraet = {lo.x, lo.y, ru.x, ru.y};
        m_nZiehGriff = nGriff;
        ZeichneGriffe(pDC);
    }
    else
    {
        m_pMausPunkt.reset();
        // This second drawing erases the outline. It must come before m_nZiehGriff becomes 0,
        // because ZeichneGriffe draws nothing at 0.
        ZeichneGriffe(pDC);
        m_nZiehGriff = 0;
    }
    OnSetSelected(nGriff);
}

void CArbeitsBereich::ZeichneGriffe(CDC* pDC) const
{
    if (!pDC || pDC->IsPrinting() || !m_pBlatt || !(m_dwFlags & BEREICH_GROESSE_AENDERBAR) ||
        m_nZiehGriff == 0)
        return;
    CGdiObject* pAlterStift = pDC->SelectStockObject(BLACK_PEN);
    CGdiObject* pAlterPinsel = pDC->SelectStockObject(NULL_BRUSH);
    const int nAlterHintergrund = pDC->SetBkMode(TRANSPARENT);
    // R2_NOT inverts the pixels below the pen, so drawing the same outline again restores the
    // picture. The calls must therefore come in pairs with an unchanged m_rGeraet between them.
    const int nAlteVerknuepfung = pDC->SetROP2(R2_NOT);
    const RECT& g = m_rGeraet;
    // Three rectangles, one pixel further in at a time, make the thick frame; they share no pixel,
    // as one inverted twice would vanish.
    for (LONG i = 0; i < 3; ++i)
        pDC->Rectangle(g.left + i, g.top + i, g.right - i, g.bottom - i);
    const std::array<RECT, 8> quadrate = GetGriffRechtecke();
    for (std::size_t i = 0; i < quadrate.size(); ++i)
    {
        const int nGriff = kGriffReihenfolge[i];
        // Handle n has bit n - 1 in the mask, so handle 8 is tested with 128.
        if (!(m_nGriffMaske & (1 << (nGriff - 1))))
            continue;
        const std::vector<POINT> marke = Marke(nGriff, quadrate[i]);
        pDC->MoveTo(marke.front());
        for (std::size_t n = 1; n < marke.size(); ++n)
            pDC->LineTo(marke[n]);
    }
    pDC->SetROP2(nAlteVerknuepfung);
    pDC->SetBkMode(nAlterHintergrund);
    pDC->SelectObject(pAlterPinsel);
    pDC->SelectObject(pAlterStift);
}

// The squares are tested before the interior, so a resize handle wins over moving. Where the
// squares of a small area overlap, the first in kGriffReihenfolge wins. They come from m_rGeraet,
// while the interior test maps the point to the drawing's world and compares it with the shown
// section.
int CArbeitsBereich::GetGriffAn(const POINT& pt) const
{
    const std::array<RECT, 8> quadrate = GetGriffRechtecke();
    for (std::size_t i = 0; i < quadrate.size(); ++i)
    {
        const int nGriff = kGriffReihenfolge[i];
        if ((m_nGriffMaske & (1 << (nGriff - 1))) && Enthaelt(quadrate[i], pt))
            return nGriff;
    }
    if (!(m_nGriffMaske & (1 << (kGriffVerschieben - 1))))
        return 0;
    return m_rAusschnitt.Enthaelt(BlattZuWelt(GeraetZuBlatt(pt.x, pt.y)), TRUE) ? kGriffVerschieben : 0;
}

int CArbeitsBereich::GetMauszeigerId(const POINT& pt) const
{
    return MauszeigerFuer((m_dwFlags & BEREICH_GROESSE_AENDERBAR) ? GetGriffAn(pt) : 0);
}

void CArbeitsBereich::ZieheGriff(CDC* pDC, const POINT& pt, int nGriff)
{
    if (!m_pBlatt || !m_pMausPunkt)
        return;
    // Erases the outline at its old place; this has to happen before m_rGeraet changes.
    ZeichneGriffe(pDC);
    const LONG dx = pt.x - m_pMausPunkt->x, dy = pt.y - m_pMausPunkt->y;
    RECT& g = m_rGeraet;
    // A corner handle appears in two of the four conditions and so moves two sides: handle 2 moves
    // the top and the right. The move handle is in none of them.
    const bool bOben = nGriff == 1 || nGriff == 2 || nGriff == 8;
    const bool bRechts = nGriff == 2 || nGriff == 3 || nGriff == 4;
    const bool bUnten = nGriff == 4 || nGriff == 5 || nGriff == 6;
    const bool bLinks = nGriff == 6 || nGriff == 7 || nGriff == 8;
    if (nGriff == kGriffVerschieben)
        g = {g.left + dx, g.top + dy, g.right + dx, g.bottom + dy};
    if (bOben)
        g.top = std::min(g.top + dy, g.bottom - kMindestPixel);
    if (bRechts)
        g.right = std::max(g.right + dx, g.left + kMindestPixel);
    if (bUnten)
        g.bottom = std::max(g.bottom + dy, g.top + kMindestPixel);
    if (bLinks)
        g.left = std::min(g.left + dx, g.right - kMindestPixel);
    *m_pMausPunkt = pt;
    ZeichneGriffe(pDC);
}

void CArbeitsBereich::EndeGriffZiehen(int nGriff)
{
    if (m_pBlatt && nGriff >= 1 && nGriff <= kGriffVerschieben)
    {
        // Device y runs downwards, so the device's bottom edge gives the lower sheet corner. The
        // new corners must be set before the views update, since the sheet still holds the old
        // frame until then.
        const CPunkt2D untenLinks = m_pBlatt->GeraetZuBlatt(m_rGeraet.left, m_rGeraet.bottom);
        const CPunkt2D obenRechts = m_pBlatt->GeraetZuBlatt(m_rGeraet.right, m_rGeraet.top);
        SetBlattEcken(&untenLinks, &obenRechts);
        m_pBlatt->Aktualisiere(CBereichsBlatt::kHinweisRahmen);
    }
    OnRahmenGeaendert();
}
