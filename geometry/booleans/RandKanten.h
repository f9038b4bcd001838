// The result edges of the strip sweep: the sides of the kept boxes that separate result from
// non-result, one edge over the pieces of an input edge that passes several strip borders alone, and
// the vertical pieces of the strip borders that kept boxes cover on one side only, into the block's
// pool, where the loop tracing (ErgebnisAufbau.h) picks them up.
#pragma once

class MultiKistenParam;
class CSchnittKante2D;

// The result boundary edges of the kept boxes into the pool.
bool RandKantenErzeugen(MultiKistenParam& block);
// Links a made edge with the vertical input edges of the lists lying under it: it takes their
// direction when it has no source of its own and lists them among its coinciding edges.
void SenkrechteZuordnen(CSchnittKante2D& kante, MultiKistenParam& block);
