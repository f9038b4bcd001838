// CHideIntervallKante: an edge of the hidden-line view, the ranges of its line that no face covers,
// with what the view needs of it: the side of its face, whether it is drawn solid (an edge of a
// face turned to the viewer) or broken (one of a face turned away), whether this copy hides and is
// drawn, and the graphic object its face came from.
#pragma once

#include "core/GraphObj.h"
#include "geometry/IntervallKante.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"

class CHideIntervallKante : public CIntervallKante
{
public:
    // Kind of edge: the solid edge of a front face, the broken one of a back face.
    enum : int
    {
        kDurchgezogen = 0,
        kGebrochen = 1,
    };
    CHideIntervallKante(const CPunkt& a, const CPunkt& b, int nArt, const CPunkt& normaleKreuzRichtung,
                        CGraphObj* pObjekt);

    // The face's normal crossed with the edge's direction along its curve: into the face.
    const CPunkt& GetNormaleKreuzRichtung() const { return m_normaleKreuzRichtung; }
    BOOL IsDurchgezogen() const { return m_bDurchgezogen; }
    BOOL IsBesitzer() const { return m_bBesitzer; }
    void SetBesitzer(BOOL bBesitzer) { m_bBesitzer = bBesitzer; }
    // The graphic object the face came from; null once it is gone (the view's own copies of the
    // faces go with the view).
    CGraphObj* GetObjekt() const { return m_pObjekt; }
    // The topmost owner of that object when the edge was made: what the edge belongs to in the
    // drawing; null once it is gone.
    CGraphObj* GetWurzel() const { return m_pWurzel; }
    // The face edge this edge was made from; null for the lines the view adds, and once it is gone.
    CObjKante* GetQuelle() const { return m_pQuelle; }
    void SetQuelle(const CObjKante& kante) { m_pQuelle = const_cast<CObjKante*>(&kante); }
    // The start point of the edge (its first construction point).
    CPunkt GetStart() const { return GetPunkt(GetOffset()); }
    // A cut line of the first section plane through a layer face, along which the layer is drawn
    // as a strip; null for other edges.
    CFlaeche* GetSchichtSchnitt() const { return m_pSchichtSchnitt; }
    void SetSchichtSchnitt(CFlaeche* pFlaeche) { m_pSchichtSchnitt = pFlaeche; }

private:
    CPunkt m_normaleKreuzRichtung;
    BOOL m_bDurchgezogen;
    BOOL m_bBesitzer = FALSE;
    CPtr<CGraphObj> m_pObjekt;
    CPtr<CGraphObj> m_pWurzel;
    CPtr<CObjKante> m_pQuelle;
    CRefPointer<CFlaeche> m_pSchichtSchnitt;
};
