// Loop tracing: the result edges that the sweep left in the block's pool are chained into closed
// loops, collinear neighbours merged, each loop turned into a face of cut edges naming their model
// edges, hole loops moved into the faces that contain them (LochZuordnung.h), and everything mapped
// back onto the plane.
#pragma once

class MultiKistenParam;
class KantenFlaechenArray;

// 1 on success, 0 when a loop cannot be closed or a result edge has no source.
int ErgebnisAufbauen(MultiKistenParam& block, KantenFlaechenArray& ergebnis);
