// Eaves nestling: in a jointly intersected roof body, the eaves of one roof that run in the
// overhang of a neighbouring roof are re-intersected so that they nestle against it.
#pragma once

class CDachKoerper;

// Whether faces of the body changed. Not built yet (it needs the local engine and the eaves-chain
// check): the body stays as intersected and the answer is 0.
int TraufenAnschmiegen(CDachKoerper& koerper);
