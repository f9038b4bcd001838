// The handles with which the user moves and resizes an area on its sheet.
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/area/BereichsBlatt.h"

#include <algorithm>

namespace
{
// Handle numbers of the squares in the order GetGriffRechtecke gives them, which is the test order.
constexpr int kGriffReihenfolge[8] = {8, 1, 2, 7, 3, 6, 5, 4};

bool Enthaelt(const RECT& r, const POINT& pt)
{
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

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

void CArbeitsBereich::ZeigeGriffe(const POINT& maus, int nGriff)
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
    }
    else
        m_pMausPunkt.reset();
    m_nZiehGriff = nGriff;
    OnSetSelected(nGriff);
}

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

void CArbeitsBereich::ZieheGriff(const POINT& pt, int nGriff)
{
    if (!m_pBlatt || !m_pMausPunkt)
        return;
    const LONG dx = pt.x - m_pMausPunkt->x, dy = pt.y - m_pMausPunkt->y;
    RECT& g = m_rGeraet;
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
}

void CArbeitsBereich::EndeGriffZiehen(int nGriff)
{
    if (m_pBlatt && nGriff >= 1 && nGriff <= kGriffVerschieben)
    {
        const CPunkt2D untenLinks = m_pBlatt->GeraetZuBlatt(m_rGeraet.left, m_rGeraet.bottom);
        const CPunkt2D obenRechts = m_pBlatt->GeraetZuBlatt(m_rGeraet.right, m_rGeraet.top);
        SetBlattEcken(&untenLinks, &obenRechts);
    }
    OnRahmenGeaendert();
}
