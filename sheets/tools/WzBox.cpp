/*
 * Tracks a mouse-drawn box in three optional points: the pointer, the first corner and the corner
 * that follows the pointer. The second corner is set only once the first exists, and UpdateXOR
 * relies on this when it dereferences both.
 */
#include "sheets/tools/WzBox.h"

#include "dialogs/general/Cursor.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/ViewIds.h"

#include <algorithm>
#include <cmath>

CWzBox::CWzBox(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback)
    : CWZBase(nToolId, pBlatt, pBlatt ? pBlatt->GetAktiverBereich() : nullptr, pCallback)
{
    m_pCursor = std::make_unique<CCursor>(IDC_ZOOM_RAHMEN, FALSE);
}

BOOL CWzBox::GetRechteck(CPunkt2D& minimum, CPunkt2D& maximum) const
{
    if (!m_Ecke1 || !m_Ecke2)
        return FALSE;
    // The drag may run in any direction: from (5, 1) to (2, 4) gives (2, 1) and (5, 4).
    minimum = CPunkt2D(std::min(m_Ecke1->x, m_Ecke2->x), std::min(m_Ecke1->y, m_Ecke2->y));
    maximum = CPunkt2D(std::max(m_Ecke1->x, m_Ecke2->x), std::max(m_Ecke1->y, m_Ecke2->y));
    return TRUE;
}

BOOL CWzBox::GetGeraeteRechteck(POINT& minimum, POINT& maximum) const
{
    CPunkt2D a;
    CPunkt2D b;
    if (!GetRechteck(a, b))
        return FALSE;
    CClientDC dc(m_pBlatt);
    minimum = m_pBlatt->BlattZuGeraet(&dc, a);
    maximum = m_pBlatt->BlattZuGeraet(&dc, b);
    return TRUE;
}

double CWzBox::GetPixelDiagonale() const
{
    POINT a{};
    POINT b{};
    if (!GetGeraeteRechteck(a, b))
        return 0.0;
    // The signs of the differences do not matter; 30 by 40 pixels give 50.
    return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
}

void CWzBox::UpdateXOR(CDC* pDC)
{
    if (m_Ecke2)
        XorRechteck(*m_Ecke1, *m_Ecke2, FALSE, pDC);
    else if (m_Zeiger)
        XorFadenkreuz(*m_Zeiger, nullptr);
}

int CWzBox::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int, CDC* pDC)
{
    // XOR drawing erases by repeating, so the old figure is redrawn before the points change and
    // the new one after.
    UpdateXOR(pDC);
    m_Zeiger = p;
    if (m_Ecke1)
        m_Ecke2 = p;
    UpdateXOR(pDC);
    return kBehandelt;
}

int CWzBox::OnPktLDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC*)
{
    // A later press keeps the first corner.
    if (!m_Ecke1)
        m_Ecke1 = p;
    return kBehandelt;
}

int CWzBox::OnPktLUp(const CPunkt2D&, const CPunkt2D&, UINT, CDC*)
{
    return End();
}
