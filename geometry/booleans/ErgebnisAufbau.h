// Loop tracing: the result edges that the sweep left in the block's pool are chained into closed
// loops, collinear neighbours merged, each loop turned into a face of cut edges naming their model
// edges, hole loops moved into the faces that contain them, and everything mapped back onto the plane.
#pragma once

class MultiKistenParam;
class KantenFlaechenArray;
class CSchnittKante2D;
class CPunkt2D;

// 1 on success, 0 when a loop cannot be closed or a result edge has no source.
int ErgebnisAufbauen(MultiKistenParam& block, KantenFlaechenArray& ergebnis);
// Moves every face that lies inside an odd number of others into the faces containing it, as a hole.
int FehlkurvenZuordnen(const MultiKistenParam& block, KantenFlaechenArray& ergebnis);
// Order of two edges by start point, x first, each coordinate within the tolerance.
int VergleicheStartpunkt(const CSchnittKante2D& a, const CSchnittKante2D& b);
