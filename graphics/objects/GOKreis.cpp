#include "graphics/objects/GOKreis.h"

#include "core/GraphObjArray.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Five degrees a segment at most.
constexpr double kSegmentWinkel = kPi / 36.0;
} // namespace

CGOKreis::CGOKreis(CGraphObj* pOwner, const CPunkt& mitte, double dStartWinkel, double dOeffnung, double dRadius)
    : CGraphObj(pOwner, CGraphObjDaten::GO_SICHTBAR, 0), m_Mitte(mitte), m_dStartWinkel(dStartWinkel),
      m_dOeffnung(dOeffnung), m_dRadius(dRadius)
{
}

WORD CGOKreis::SammleKreise(const CZeichenBereich*, CGraphObjArray* pArray)
{
    pArray->Add(this);
    return 1;
}

std::vector<CPunkt2D> CGOKreis::Bogenpunkte(const CZeichenBereich* pBereich) const
{
    CPunkt2D mitte;
    pBereich->Projiziere(mitte, &m_Mitte);
    const int nSegmente = std::max(2, static_cast<int>(std::ceil(std::fabs(m_dOeffnung) / kSegmentWinkel)));
    std::vector<CPunkt2D> punkte;
    for (int i = 0; i <= nSegmente; ++i)
    {
        const double dWinkel = m_dStartWinkel + m_dOeffnung * i / nSegmente;
        punkte.emplace_back(mitte.x + m_dRadius * std::cos(dWinkel), mitte.y + m_dRadius * std::sin(dWinkel));
    }
    return punkte;
}

int CGOKreis::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich)
        return 0;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    const std::vector<CPunkt2D> punkte = Bogenpunkte(pBereich);
    auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
    for (std::size_t i = 1; i < punkte.size(); ++i)
        pZiel->ZeichneLinie(pBereich->RueckProjektion(punkte[i - 1], 0.0), pBereich->RueckProjektion(punkte[i], 0.0),
                            pDC, CZeichenBereich::kKeinStift, FALSE, CZeichenBereich::kStiftfarbe);
    if (bGewaehlt)
        ResetStift(pDC);
    return 1;
}

BOOL CGOKreis::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich)
        return FALSE;
    const std::vector<CPunkt2D> punkte = Bogenpunkte(pBereich);
    pRect->Set(punkte.front(), punkte.front());
    for (const CPunkt2D& p : punkte)
        pRect->Erweitere(p);
    return TRUE;
}

BOOL CGOKreis::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich)
        return FALSE;
    CPunkt2D mitte;
    pBereich->Projiziere(mitte, &m_Mitte);
    const CPunkt2D d(pPunkt->x - mitte.x, pPunkt->y - mitte.y);
    const double dImBogen = NormalizeAngle(std::atan2(d.y, d.x) - m_dStartWinkel);
    if (dImBogen > m_dOeffnung + GeoEps())
        return FALSE;
    *pAbstand = std::fabs(d.Betrag() - m_dRadius);
    return TRUE;
}
