#include "graphics/objects/GOText.h"

#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/pens/SchriftArt.h"
#include "platform/gdi/DC.h"

#include <limits>

namespace
{
// The heights of the three size choices, in metres on the sheet.
constexpr double kHoehen[] = {0.0045, 0.0035, 0.0025};
} // namespace

CGOText::CGOText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel, int nGroesse,
                 int nAnker)
    : CGraphObj(pOwner, CGraphObjDaten::GO_SICHTBAR, 0), m_Text(text), m_Position(position), m_dWinkel(dWinkel),
      m_nGroesse(nGroesse), m_nAnker(nAnker)
{
}

double CGOText::GetHoeheAufBlatt() const
{
    return kHoehen[m_nGroesse >= 0 && m_nGroesse < 3 ? m_nGroesse : 1];
}

WORD CGOText::SammleTexte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    pArray->Add(this);
    return 1;
}

int CGOText::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || !pDC)
        return 0;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    const double dPixel = pBereich->GetPixelLaenge(pDC, pBereich->BlattZuWeltLaenge(GetHoeheAufBlatt()));
    CSchriftArt schrift(static_cast<int>(m_nGroesse), static_cast<WORD>(dPixel), &m_dWinkel, pBereich, 1);
    const POINT anker = pBereich->ModellZuGeraet(m_Position);
    if (schrift.Select(pDC))
        pDC->TextOut(anker.x, anker.y, m_Text);
    if (bGewaehlt)
        ResetStift(pDC);
    return 1;
}

BOOL CGOText::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich)
        return FALSE;
    CPunkt2D anker;
    pBereich->Projiziere(anker, &m_Position);
    pRect->Set(anker, anker);
    return TRUE;
}

BOOL CGOText::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich)
        return FALSE;
    CPunkt2D anker;
    pBereich->Projiziere(anker, &m_Position);
    *pAbstand = anker.Abstand(*pPunkt);
    return TRUE;
}
