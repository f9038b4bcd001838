// The crossing points that the trim and extend tools of the drawings look for: where a drawing's
// edges and circles meet a reference line or circle, in the drawing coordinates of one work area.
// Found points are appended to the caller's array as new shared 2D points. The two switches keep
// only points on the reference's segment or arc (bAufReferenz) and on the tested object's
// (bAufObjekt).
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt2D.h"

#include <vector>

class CKante;
class CKreis;
class CZeichenBereich;

using CPunkt2DFeld = CRefObjectArray<CObjPunkt2D>;

// What the tools ask of a drawing object: the edge it shows (a model edge, a CAD line's segment)
// or its circle. The graphic objects answer it; an object with neither is passed over.
class CZeichnungsObjekt
{
public:
    // The edge, or null.
    virtual const CKante* GetKante() const = 0;
    // The circle or arc, or null.
    virtual const CKreis* GetKreis() const = 0;

protected:
    ~CZeichnungsObjekt() = default;
};

// The crossings of the circle with the edge's line; answers how many were appended.
int SchnittpunkteKanteKreis(const CZeichenBereich& bereich, const CKante& kante, const CKreis& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt);
// The crossings of the two circles; answers how many there are, appended or not.
int SchnittpunkteKreisKreis(const CZeichenBereich& bereich, const CKreis& kreis, const CKreis& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt);
// The crossing of the two lines; answers 1 when it was appended, else 0.
int SchnittpunkteKanteLinie(const CZeichenBereich& bereich, const CKante& kante, const CKante& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt);
// The crossings of the circle with the reference's line; answers how many there are, appended or
// not.
int SchnittpunkteKreisLinie(const CZeichenBereich& bereich, const CKreis& kreis, const CKante& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt);

// One search of the trim and extend tools: the objects of a drawing against its reference object.
struct CZeichnungsSchnittAuftrag
{
    const CZeichenBereich& bereich;
    const std::vector<const CZeichnungsObjekt*>& objekte;
    const CZeichnungsObjekt& referenz;
    CPunkt2DFeld& punkte;
    BOOL bAufReferenz;
    BOOL bAufObjekt;
};

// Tests every object that has an edge or a circle against a reference line or circle; answers the
// sum of the single answers (0 also for a reference that is neither).
int SchnittpunkteInZeichnung(const CZeichnungsSchnittAuftrag& auftrag);
