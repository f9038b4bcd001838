// The crossings the point pick snaps to: where two drawn objects of a work area meet, each a drawn
// model edge (a graphic edge answers its model edge) or a graphic circle, in the area's drawing
// coordinates. Each kept point is appended to the caller's array as a new 2D point object; the
// answer is an Int of state 2.
//
// The two switches limit what is appended: bAufZweitem keeps only points on the second object
// (its segment, ends included, or its arc), bAufErstem only points on the first. Without them an
// edge is its unbounded line and a circle the whole circle. Where circles take part the answer is
// the number of crossings found, appended or not, so a caller learns that the objects meet outside
// the parts it asked for; two edges answer whether their crossing was appended.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt2D.h"
#include "values/Int.h"

class CArbeitsBereich;
class CGOKreis;
class CObjKante;

using CPunkt2DFeld = CRefObjectArray<CObjPunkt2D>;

Int SchnittpunkteKreisKante(const CArbeitsBereich& bereich, const CGOKreis& kreis, const CObjKante& kante,
                            CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem);
Int SchnittpunkteKreisKreis(const CArbeitsBereich& bereich, const CGOKreis& erster, const CGOKreis& zweiter,
                            CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem);
Int SchnittpunktKanteKante(const CArbeitsBereich& bereich, const CObjKante& erste, const CObjKante& zweite,
                           CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem);
Int SchnittpunkteKanteKreis(const CArbeitsBereich& bereich, const CObjKante& kante, const CGOKreis& kreis,
                            CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem);
