// Eaves nestling: in a jointly intersected roof body, the eaves of one roof that run in the
// overhang of a neighbouring roof are re-intersected so that they nestle against it.
#pragma once

class CDachKoerper;

// Whether faces of the body changed. Not built yet: the local engine (LocalEngine.h) re-intersects
// a run of eaves edges, but the eaves-chain check that picks the runs and the rebuilding of the
// faces from the engine's edges come with the roof intersection's own share; until then the body
// stays as intersected and the answer is 0.
int TraufenAnschmiegen(CDachKoerper& koerper);
