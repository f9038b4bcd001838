// CGOKante: one model edge drawn as a line in a drawing. Members put one per body edge into a
// drawing's graphic objects; the hidden-line removal and the point-picking tool make them too. It
// shows an edge that lives elsewhere, or one it made itself and keeps. Not stored: drawings make
// them from the model as they are built.
#pragma once

#include "core/store/DataBaseObject.h"
#include "geometry/GitterObj.h"
#include "geometry/ObjKante.h"

class CGOKante : public CDataBaseObject, public CKantenGitterObj
{
public:
    // Shows the edge with the owner and status; bEigeneKante: the object keeps the edge alive,
    // otherwise the edge's owner does and the object forgets it when it goes.
    CGOKante(CGraphObj* pOwner, CObjKante* pKante, BOOL bEigeneKante, DWORD dwStatus);
    // Shows a new segment a–b of its own with the pen, layer and status.
    CGOKante(WORD wStift, WORD wLayer, const CPunkt& a, const CPunkt& b, DWORD dwStatus);

    CGraphObj* GetGOKante() override { return this; }
    // The edge part of the model edge, or null.
    CKante* GetMathSet() override { return m_pKante; }

    // A line from start to end, dotted in grey while the combined status has 0x20, inverted with
    // 0x200. Nothing, and TRUE, without an edge; FALSE on a failure.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    BOOL IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus) override;
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // Both stored points as snap points: first the one the direction flag makes the start.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // A new object on the same edge, owned by this one, not keeping the edge.
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    BOOL IstImGeschoss(BOOL bAktivesGeschoss) const override;
    std::optional<int> GetEigenerLinienStil() const override;

    CObjKante* GetKante() const { return m_pKante; }
    BOOL IstEigeneKante() const { return m_pEigeneKante != nullptr; }

private:
    CPtr<CObjKante> m_pKante;
    CRefPointer<CObjKante> m_pEigeneKante;
};
