/*
 * Shows one model edge as a line and answers rectangle, pick and collecting queries for it,
 * leaving the geometry of picking to the edge itself. The methods work through m_pKante, which may
 * be null, so each tests it before use. m_pEigeneKante is set only for an edge the object keeps,
 * and there it points to the same edge.
 */
#include "graphics/objects/GOKante.h"

#include "core/GraphObjArray.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/KantenDarstellung.h"
#include "graphics/objects/ZeichneMitStift.h"

#include <limits>

CGOKante::CGOKante(CGraphObj* pOwner, CObjKante* pKante, BOOL bEigeneKante, DWORD dwStatus) : m_pKante(pKante)
{
    SetOwner(pOwner);
    SetStatus(dwStatus);
    // m_pKante does not keep the edge alive, so an edge made for this object needs the counting
    // pointer too; without it nothing here would hold the new segment.
    if (bEigeneKante)
        m_pEigeneKante = pKante;
}

CGOKante::CGOKante(WORD wStift, WORD wLayer, const CPunkt& a, const CPunkt& b, DWORD dwStatus)
    : CGOKante(nullptr, new CObjKante(a, b), TRUE, dwStatus)
{
    SetStift(wStift);
    SetLayer(wLayer);
}

int CGOKante::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    const CObjPunkt* pAnfang = m_pKante ? m_pKante->GetAnfangsPunkt() : nullptr;
    // An edge without a start point is treated like a missing one. Painting then answers TRUE, as
    // there is nothing to draw, while GetRect answers FALSE, as it has no rectangle to give.
    if (!pBereich || !pAnfang)
        return TRUE;
    const CObjPunkt* pEnde = m_pKante->GetEndPunkt();
    return ZeichneMitStift(
        *this, pDC, bStift,
        "BOOL CGOKante::Paint(const CArbeitsBereich* _pBereich, CDC* _pDC, BOOL _bStift) const",
        [&]
        {
            // Dotted wins over inverted: with both bits set the line is dotted and the inversion
            // is not passed on.
            if (GetGesamtStatus(CGraphObjDaten::GO_PUNKTIERT))
                ZeichnePunktiert(*pBereich, pDC, *pAnfang, *pEnde);
            else
                const_cast<CZeichenBereich*>(pBereich)->ZeichneLinie(
                    *pAnfang, *pEnde, pDC, CZeichenBereich::kKeinStift,
                    GetGesamtStatus(CGraphObjDaten::GO_INVERTIERT), CZeichenBereich::kStiftfarbe);
        });
}

BOOL CGOKante::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    const CObjPunkt* pAnfang = m_pKante ? m_pKante->GetAnfangsPunkt() : nullptr;
    if (!pBereich || !pAnfang)
        return FALSE;
    CPunkt2D a, b;
    pRect->Set(pBereich->Projiziere(a, pAnfang), a);
    // The rectangle starts as the start point alone and is stretched to the end point, so the
    // direction of the edge does not matter: (5, 1) and (2, 4) span (2, 1) to (5, 4).
    pRect->Erweitere(pBereich->Projiziere(b, m_pKante->GetEndPunkt()));
    return TRUE;
}

BOOL CGOKante::IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus)
{
    return m_pKante && m_pKante->IstImRechteck(pBereich, pRect, nModus);
}

BOOL CGOKante::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    // Without an edge or an area IsGetroffen is not called and the distance stays at the maximum.
    return m_pKante && pBereich && m_pKante->IsGetroffen(*pBereich, *pPunkt, *pAbstand);
}

WORD CGOKante::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!m_pKante || !m_pKante->GetAnfangsPunkt() || !m_pKante->GetZweitesObjekt())
        return 0;
    // The stored order with the direction flag alone, whatever the edge's kind.
    CObjPunkt* pErster = m_pKante->GetAnfangsPunkt();
    CObjPunkt* pZweiter = m_pKante->GetZweitesObjekt();
    pArray->Add(new CGOPunkt(*this, pErster, CGOPunkt::kArtGesammelt));
    pArray->Add(new CGOPunkt(*this, pZweiter, CGOPunkt::kArtGesammelt));
    return 2;
}

WORD CGOKante::SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray)
{
    if (!m_pKante)
        return 0;
    // The new object starts with the visible bit alone, not with a copy of this object's own
    // status.
    pArray->Add(new CGOKante(this, m_pKante, FALSE, CGraphObjDaten::GO_SICHTBAR));
    return 1;
}

BOOL CGOKante::IstImGeschoss(BOOL bAktivesGeschoss) const
{
    return IstKanteImGeschoss(*this, bAktivesGeschoss);
}

std::optional<int> CGOKante::GetEigenerLinienStil() const
{
    return PunktierterStil(*this);
}
