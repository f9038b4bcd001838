// The outline of a wall opening moved out to its rough opening: each edge is moved square to itself
// by the frame offset of its side, and a side that lies on the outline's outermost first
// coordinate is moved out to the span's bound there instead, so that the rough opening reaches the
// members beside the opening.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"

#include <vector>

class CTraegerArray;
class CTraegerFlaeche;

// The frame offsets of a wall opening's four sides.
struct SRahmenAbstaende
{
    double dOben = 0.0;
    double dUnten = 0.0;
    double dLinks = 0.0;
    double dRechts = 0.0;
};

// The points are a closed outline in a frame whose first axis is horizontal and whose third axis
// is vertical (the second is kept as it is); dLinks and dRechts bound the span along the first
// axis. An edge running straight up is the right side: it moves to dRechts when its start lies on
// the outline's largest first coordinate, else by the right offset; one running straight down is
// the left side, moved to dLinks from the smallest first coordinate, else by the left offset; an
// edge running forward along the first axis is a bottom edge, one running back a top edge, each
// moved by its offset; any other edge stays. An edge moved by k goes by k·(d.z, 0, −d.x), d its
// unit direction, and each vertex becomes the crossing of its two moved edges (the moved vertex
// where they run parallel). Fewer than three points stay as they are.
void VersetzeUmriss(std::vector<CPunkt>& punkte, double dLinks, double dRechts,
                    const SRahmenAbstaende& abstaende);

// Of the pieces a rough opening was cut into, the one that holds the outline: the piece whose area
// holds the outline's centre, else the largest; null for no piece.
CRefPointer<CTraegerFlaeche> StueckMitUmriss(const CTraegerArray& stuecke, const std::vector<CPunkt>& umriss);
