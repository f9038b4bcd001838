// The chain of the project's layered roof bodies behind one global head: finding a layer's body,
// unlinking, and the messages of the building (a changed roof carrier plane, an opening made,
// changed or deleted, changed carrier identities) passed to every body of the chain.
#pragma once

#include "platform/base/Types.h"

class CAuswechslung;
class CTraegerMultiPlane;
class CSchicht;
class CSchichtDach;
class CTraegerFlaeche;

// The head of the chain; null when it is empty.
CSchichtDach* GetSchichtDachKopf();

// The body of the layer: the first in the chain whose layer has the same index in its set (0 in
// none); without a layer the first body that is no tile layer. Made, linked and stored when asked
// and none is found; a body without a layer is bound to the given one. Layers of different build-
// ups at one index share one body: a second offset for that index is reported.
CSchichtDach* GetSchichtDach(BOOL bErzeugen, CSchicht* pSchicht);
// The tile layer at the head of the chain, bound to the layer as above; made, linked and stored
// when asked and there is none, else null.
CSchichtDach* GetPfannenSchicht(BOOL bErzeugen, CSchicht* pSchicht);
// The carrier body at the layer's level: the building's for an offset of zero, else the first
// bound body whose default level is the offset; null for none, no layer or a failure.
CTraegerMultiPlane* FindeSchichtDach(CSchicht* pSchicht);
// Unlinks the body; whether a body now stands where it stood.
BOOL EntferneSchichtDach(CSchichtDach* pDach);
// Unlinks the tile layer, then every other body (the building's carrier body goes).
void EntferneSchichtDaecher();
// Every body of the chain resets and regroups its levels.
void SetzeSchichtDaecherZurueck();
// A roof carrier plane of the building's carrier body changed.
void MeldeTraegerFlaecheGeaendert(CTraegerFlaeche* pFlaeche);
// A chimney or roof window was made or changed (modes 1, 2) or deleted (3); 0 for any other
// opening, else 1.
int MeldeOeffnungGeaendert(CAuswechslung* pOeffnung, int nModus);
