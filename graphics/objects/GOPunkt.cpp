#include "graphics/objects/GOPunkt.h"

#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "platform/gdi/DC.h"

#include <limits>

namespace
{
// Half the arm of the drawn cross, in device pixels.
constexpr int kKreuzPixel = 3;

DWORD StatusDerWurzel(const CGraphObj* pOwner)
{
    return pOwner ? pOwner->GetRootObjekt()->GetStatus() : CGraphObjDaten::GO_SICHTBAR;
}
} // namespace

CGOPunkt::CGOPunkt(CGraphObj* pOwner, CObjPunkt* pPunkt, WORD wArt)
    : CGraphObj(pOwner, StatusDerWurzel(pOwner), 0), m_pPunkt(pPunkt), m_wArt(wArt)
{
}

CGOPunkt::CGOPunkt(const CGOPunkt& quelle, CObjPunkt* pPunkt)
    : m_pPunkt(pPunkt), m_wArt(quelle.m_wArt)
{
    UebernimmDarstellung(quelle);
    SetStatus(CGraphObjDaten::GO_SICHTBAR);
}

WORD CGOPunkt::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    pArray->Add(this);
    return 1;
}

int CGOPunkt::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || !pDC || !m_pPunkt)
        return 0;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    const POINT p = pBereich->ModellZuGeraet(*m_pPunkt);
    pDC->MoveTo(p.x - kKreuzPixel, p.y);
    pDC->LineTo(p.x + kKreuzPixel + 1, p.y);
    pDC->MoveTo(p.x, p.y - kKreuzPixel);
    pDC->LineTo(p.x, p.y + kKreuzPixel + 1);
    if (bGewaehlt)
        ResetStift(pDC);
    return 1;
}

BOOL CGOPunkt::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich || !m_pPunkt)
        return FALSE;
    CPunkt2D p;
    pBereich->Projiziere(p, m_pPunkt);
    pRect->Set(p, p);
    return TRUE;
}

BOOL CGOPunkt::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich || !m_pPunkt)
        return FALSE;
    CPunkt2D p;
    pBereich->Projiziere(p, m_pPunkt);
    *pAbstand = p.Abstand(*pPunkt);
    return TRUE;
}
