// The planar polygon booleans: intersection, union and difference of sets of coplanar areas, with
// the result as faces of cut edges. Operand A is the region inside an area of set 0 and inside no
// area of set 1, operand B likewise from sets 2 and 3; any set may be null.
#pragma once

#include "core/RefObjectArray.h"

#include <functional>

class CEbene;
class CFlaeche;
class CPunkt;
class KantenFlaechenArray;
class MultiKistenParam;

using CFlaechenListe = CRefObjectArray<CFlaeche>;

// Each returns 1 on success and 0 on failure. The plane is taken from the areas when null; points
// are projected along the direction, or along the plane's normal when it is null or unusable.
int FlaechenSchnitt(KantenFlaechenArray& ergebnis, CFlaechenListe* pSet0, CFlaechenListe* pSet1,
                    CFlaechenListe* pSet2, CFlaechenListe* pSet3, const CEbene* pEbene,
                    const CPunkt* pRichtung);
int FlaechenVereinigung(KantenFlaechenArray& ergebnis, CFlaechenListe* pSet0, CFlaechenListe* pSet1,
                        CFlaechenListe* pSet2, CFlaechenListe* pSet3, const CEbene* pEbene,
                        const CPunkt* pRichtung);
int FlaechenDifferenz(KantenFlaechenArray& ergebnis, CFlaechenListe* pSet0, CFlaechenListe* pSet1,
                      CFlaechenListe* pSet2, CFlaechenListe* pSet3, const CEbene* pEbene,
                      const CPunkt* pRichtung);

// The four input sets of one operation.
struct FlaechenSets
{
    CFlaechenListe* p[4];
};

// The driver: attempts the sweep, and after a failure turns the working frame and from the seventh
// attempt on changes the tolerance; the caller's tolerance record is in force again when it returns.
int FlaechenOperation(MultiKistenParam& block, KantenFlaechenArray& ergebnis, const FlaechenSets& sets,
                      const CEbene* pEbene, const CPunkt* pRichtung);
// The working frame and the input edges; 0 when no plane can be found.
int FlaechenVorbereiten(MultiKistenParam& block, const FlaechenSets& sets, const CEbene* pEbene,
                        const CPunkt* pRichtung);
// Turns the working frame so that the edge directions lie as far as possible from the vertical.
void ProjektionDrehen(MultiKistenParam& block, const FlaechenSets& sets);

// Called with the attempt's number (1-based) at the start of every attempt; an exception it throws
// fails that attempt. Lets tests reach the retries; empty in the product.
void SetFlaechenVersuchsHaken(std::function<void(int nVersuch)> haken);
