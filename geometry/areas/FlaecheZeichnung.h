// The drawing side of areas and bodies: the rectangle their corners cover in a drawing, an area's
// edges drawn into a work area, and the pick distance of an area through the face graphic object
// that the graphic objects make for it.
#pragma once

#include "core/RefObject.h"
#include "geometry/Rect2D.h"

class CDC;
class CFlaeche;
class CGraphObj;
class CMultiPlane;
class CObjPunkt;
class CZeichenBereich;

// The face graphic object of an area, as far as picking asks of it.
class CFlaechenGrafik : public CRefObject
{
public:
    // The distance of the pick point from the face in the area's drawing; whether it was picked.
    virtual BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) = 0;
};

// Makes the face graphic object for an area with a pen, a layer and display data (none here); the
// graphic objects install it.
using FlaechenGrafikFabrik = CFlaechenGrafik* (*)(int nStift, int nLayer, CFlaeche* pFlaeche, void* pDaten);
void SetFlaechenGrafikFabrik(FlaechenGrafikFabrik fabrik);

// The graphic objects that bodies hand out to snapping and picking tools; the graphic objects
// install them. Without them a body hands out its edges only.
class CKoerperGrafik
{
public:
    virtual ~CKoerperGrafik() = default;
    // A new face object of the face, part of the body's drawing.
    virtual CGraphObj* Flaeche(CGraphObj* pKoerper, CFlaeche* pFlaeche) const = 0;
    // A new point marker on the shared point with the status of the source's topmost owner.
    virtual CGraphObj* Punkt(const CGraphObj& quelle, CObjPunkt* pPunkt) const = 0;

    // Installs the objects' maker (null: none) and answers the one before.
    static const CKoerperGrafik* Install(const CKoerperGrafik* pGrafik);
    static const CKoerperGrafik* Get();
};

// The rectangle of the body's vertices in the area's drawing; whether it is not empty.
BOOL GetProjektionsRechteckKoerper(const CMultiPlane& koerper, const CZeichenBereich& bereich,
                                   CRect2D& rechteck);
// The rectangle of the area's corners; emptied when its larger extent exceeds 100. Without the area
// or the work area the rectangle stays and only its emptiness is told.
BOOL GetProjektionsRechteckFlaeche(const CFlaeche* pFlaeche, const CZeichenBereich* pBereich,
                                   CRect2D& rechteck);
// Draws every edge of every curve with the work area's own pen and colour; 1.
int ZeichneFlaechenKanten(const CFlaeche& flaeche, CZeichenBereich& bereich, CDC* pDC);
// The pick distance of a face graphic object (pen 5, layer 1) made for the area; false while the
// graphic objects have installed none.
BOOL GetPickAbstandFlaeche(CFlaeche& flaeche, const CZeichenBereich* pBereich, const CPunkt2D* pPunkt,
                           double* pAbstand);
