// The holes of a planar boolean's result: the faces that lie inside an odd number of others are
// moved into the faces that contain them, in the working frame, by even-odd tests of one point of
// each face against the others.
#pragma once

class MultiKistenParam;
class KantenFlaechenArray;

// Moves every face that lies inside an odd number of others into the faces containing it, as a hole.
int FehlkurvenZuordnen(const MultiKistenParam& block, KantenFlaechenArray& ergebnis);
