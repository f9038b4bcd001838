// CGOFlaeche: one planar area of the model shown in a drawing. It may cover what lies below it in
// white, draw its edges, fill itself solid or with a hatch pattern or the insulation symbol, and it
// is picked by a click inside it. Bodies, planes and openings hand these out as their faces, and
// drawings make them with a pen and a layer.
#pragma once

#include "core/GraphObj.h"
#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "geometry/areas/Flaeche.h"

#include <memory>

class CFlaechenPickRegion;

class CGOFlaeche : public CGraphObj
{
public:
    // The own status bit that covers the face in white before it is painted; an owner's bit does not.
    static constexpr DWORD kWeissHinterlegt = 0x2000;

    // The face shared, with a pen and a layer; the data is kept for the creator.
    CGOFlaeche(WORD wStift, WORD wLayer, CFlaeche* pFlaeche, void* pDaten = nullptr);
    // The face shared, part of the owner's drawing, its points of the coordinate kind.
    CGOFlaeche(CGraphObj* pOwner, CFlaeche* pFlaeche, int nKoordinatenArt);
    // A new face through the points in their order, repeats dropped; the points are moved into
    // their common plane.
    CGOFlaeche(CGraphObj* pOwner, CPunkt** ppPunkte, WORD nAnzahl);
    CGOFlaeche(WORD wStift, WORD wLayer, CPunkt** ppPunkte, WORD nAnzahl);
    // A new face through the point objects in their order, repeats dropped (from the array too).
    CGOFlaeche(CGraphObj* pOwner, CRefObjectArray<CObjPunkt>& punkte);
    CGOFlaeche(WORD wStift, WORD wLayer, CRefObjectArray<CObjPunkt>& punkte);
    // An empty face on a point/edge set of its own.
    CGOFlaeche(WORD wStift, WORD wLayer);
    ~CGOFlaeche() override;

    CFlaeche* GetFlaeche() const { return m_pFlaeche; }
    void* GetDaten() const { return m_pDaten; }

    // Hatch kinds: none, solid, the insulation symbol; any other is a pattern of the hatch table.
    // The parameter is kept for the creator. A change drops the hatch computed so far.
    void SetSchraffur(int nArt, double dParameter);
    int GetSchraffur() const { return m_nSchraffur; }
    double GetSchraffurParameter() const { return m_dSchraffurParameter; }
    // The layer that must be visible in the area for the fill to be drawn.
    void SetSchraffurLayer(int nLayer) { m_nSchraffurLayer = nLayer; }
    // Whether the edges are drawn and handed out as points and edges.
    void SetUmriss(BOOL bUmriss) { m_bUmriss = bUmriss; }
    BOOL HatUmriss() const { return m_bUmriss; }
    // Whether a face turned away from the viewer cannot be picked.
    void SetRueckseitenTest(BOOL bTest) { m_bRueckseitenTest = bTest; }

    // Covered in white (own bit 0x2000), the edges, then the fill when the hatch layer is visible.
    // Failures are dropped; always TRUE.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The rectangle of the face's corners in the area's drawing; throws the null-pointer text
    // without a face.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    // Picked inside its outer curve (holes count as inside), not from behind while the back-face
    // test is on; the distance is the least from the pick point to the lines through the outer
    // curve's edges, in sheet units.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    // A point marker on every edge's start, and every edge itself (its owner made this face's
    // topmost owner); none without the outline.
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // The arcs of the insulation symbol once it has been computed, however few periods it has.
    WORD SammleKreise(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // A new face object of the same face, owned by the face.
    WORD SammleFlaechen(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    // The face's own 3D data, else the topmost owner's, else data of its own.
    COGLDaten* GetOGLDaten() override;

private:
    void Initialisiere();
    // The hatch of the face, computed on first need.
    const CRefObjectArray<CObjPunkt>& Schraffur(const CZeichenBereich* pBereich) const;
    void ZeichneFuellung(const CZeichenBereich* pBereich, CDC* pDC) const;

    CRefPointer<CFlaeche> m_pFlaeche;
    void* m_pDaten = nullptr;
    std::unique_ptr<CFlaechenPickRegion> m_pPick;
    BOOL m_bRueckseitenTest = TRUE;
    int m_nSchraffur = 0;
    int m_nSchraffurLayer = 1;
    double m_dSchraffurParameter = 0.0;
    mutable std::unique_ptr<CRefObjectArray<CObjPunkt>> m_pSchraffur;
    BOOL m_bUmriss = TRUE;
};
