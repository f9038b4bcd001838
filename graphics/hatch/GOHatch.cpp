/*
 * Computes the hatch of a face and either hands it out as points or paints it as lines. Geometrie
 * chooses the calculation by kind, and both BerechneLinien and Paint get their points from it.
 * Both also remember the area in m_pBereich, which Paint uses to decide whether to compute and
 * whether to draw.
 */
#include "graphics/hatch/GOHatch.h"

#include "geometry/ZeichenBereich.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/hatch/HatchFlaeche.h"
#include "graphics/hatch/SchraffurTabelle.h"

CGOHatch::CGOHatch(int nArt, CFlaeche* pFlaeche, WORD wStift, WORD wLayer, int nWert1, int nWert2)
    : m_nArt(nArt), m_pFlaeche(pFlaeche), m_nWert1(nWert1), m_nWert2(nWert2)
{
    SetStift(wStift);
    SetLayer(wLayer);
}

std::vector<CPunkt> CGOHatch::Geometrie() const
{
    std::vector<CPunkt> punkte;
    if (!m_pFlaeche)
        return punkte;
    // The insulation symbol has its own construction and does not consult the pattern table.
    if (m_nArt == CSchraffurTabelle::kDaemmung)
        HatchDaemmung(*m_pFlaeche, punkte);
    else
        HatchLinien(*m_pFlaeche, CSchraffurTabelle::Get().GetSchraffur(m_nArt), punkte);
    return punkte;
}

void CGOHatch::BerechneLinien(const CZeichenBereich* pBereich, CRefObjectArray<CObjPunkt>* pOut)
{
    m_pBereich = pBereich;
    for (const CPunkt& p : Geometrie())
        pOut->Add(new CObjPunkt(p));
}

int CGOHatch::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    // The insulation symbol's points come in eights and are not line ends, so joining them
    // pairwise would draw a wrong figure.
    if (!pBereich || m_nArt == CSchraffurTabelle::kDaemmung)
        return FALSE;
    // Runs once, in a const method, hence the mutable members. A later change to the face does not
    // refresh m_Linien.
    if (!m_pBereich)
    {
        m_pBereich = pBereich;
        m_Linien = Geometrie();
    }
    if (pBereich != m_pBereich)
        return FALSE;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    auto* pZiel = const_cast<CZeichenBereich*>(pBereich);
    for (std::size_t i = 0; i + 1 < m_Linien.size(); i += 2)
        pZiel->ZeichneLinie(m_Linien[i], m_Linien[i + 1], pDC, CZeichenBereich::kKeinStift, FALSE,
                            CZeichenBereich::kStiftfarbe);
    // ResetStift must pair with a successful SelectStift; without a pen there is nothing to put
    // back.
    if (bGewaehlt)
        ResetStift(pDC);
    return TRUE;
}
