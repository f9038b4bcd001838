// The roof bodies at offsets under the roof planes, on which walls end, and the cut of a wall's
// carrier planes by them: a wall stops at its roof-wall offset under the roof and under purlins
// that run through it. The closed roof body of the architecture view is built from two of them.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/roof/DachKoerper.h"

class CObject;
class CObjKante;
class CTraegerFlaeche;
class CWand;

// Two bodies closer than this are one.
inline constexpr double kGleicherAbstand = 0.001;

// The roof body at the offset under the roof planes (the object's roof-wall offset when an object
// is given), the section mode deciding how eaves and verges follow (0 plumb, 1 horizontal, 2
// square to the plane): the nearest body of the array when it lies within kGleicherAbstand,
// else a new one appended to it. Empty when the offset cannot be had or the body not be made.
CRefPointer<CDachKoerper> GetDachKoerperZuAbstand(const CObject* pObjekt, typeDachArr& koerper,
                                                  double dAbstand, int nAbschnitt);

// The cut mode of a wall cut and the layer whose thickness enters it, decoded from the layer code:
// -99 to 99 mode 1 with that layer, 901 to 1099 mode 2 with the code less 1000, 1901 to 2099
// mode 3 with the code less 2000; -999 with the layer switch mode 1 with the wall's load-bearing
// layer (mode 0 for an object without layers); any other code mode 0 with the code itself.
struct CWandSchnittModus
{
    int nModus = 0;
    int nSchicht = 0;
};
CWandSchnittModus DecodiereWandSchnitt(int nCode, BOOL bSchicht, const CObject* pObjekt);

// The input planes cut by the roof body at the object's roof-wall offset into the output (emptied
// first): each plane loses what lies above the body's faces, and with the layer switch what lies
// above the purlins that the cut mode lets through it. A piece that still reaches the uncut plane's
// top with four edges is dropped when other pieces remain. A failure ends the cut with what was
// made so far and is noted with the run's failures.
void SchneideWandAmDach(typeDachArr& dach, const CRefObjectArray<CTraegerFlaeche>& ein,
                        CRefObjectArray<CTraegerFlaeche>& aus, const CObject* pObjekt, BOOL bSchicht,
                        int nCode);

// The face that closes the gap between the boundary edge of the body at the roof thickness and
// the boundary edge of the roof body b0 that runs the same way with the least distance of their
// ends, provided that lies between 0.001 and 1.5; null when there is none.
CRefPointer<CDachFlaeche> ErzeugeSchlussFlaeche(const CObjKante& kante, const CDachKoerper& b0);
