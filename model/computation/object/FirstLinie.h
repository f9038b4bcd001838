// sFirstKante: one ridge line of the building, the shared carrier edges that lie on one
// continuous ridge, and the edge that spans them. The computation keeps the list and rebuilds it
// after every recomputation of the roof geometry.
//
// A line starts at a shared edge t (kind 3, in edge-set order) and takes in every later shared
// edge that is collinear with t, starts at the height of t's start and overlaps t's reach: how far
// t's two roof planes run along the ridge, measured on probe lines 0.05 m inside each plane. The
// reach is t's alone, so a ridge of a separate building on the same line stays a line of its own.
// Heights are compared at the start points, so that collinear pieces of one sloped line with
// different start heights never join.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerKante.h"

#include <memory>
#include <vector>

class CTraegerMultiPlane;

struct sFirstKante
{
    // The edges of the line, the one it was started from first; they belong to their planes, and
    // an edge that goes with its plane leaves its place empty.
    std::vector<CPtr<CTraegerKante>> kanten;
    // From the lowest to the highest end of the members along the first one, kind 3, in no plane.
    CRefPointer<CTraegerKante> pGesamt;

    BOOL Enthaelt(const CTraegerKante* pKante) const;
};

using CFirstLinien = std::vector<std::unique_ptr<sFirstKante>>;

// Rebuilds the list from the shared edges of the carrier body; the number of lines. Without a body
// the list stays empty.
int BildeFirstKanten(CFirstLinien& linien, const CTraegerMultiPlane* pKoerper);
void LoescheFirstKanten(CFirstLinien& linien);

// The first line of the list that holds the edge, or null.
const sFirstKante* FindeFirstLinie(const CFirstLinien& linien, const CTraegerKante* pKante);
// Appends the member edges of the line that holds the edge, in line order, without emptying the
// array first; the array's count. An edge in no line leaves it as it was.
int GetZugehoerigeFirste(std::vector<CTraegerKante*>& firste, const CTraegerKante* pKante,
                         const CFirstLinien& linien);
// The first member of the line whose combined edge this is, or null.
CTraegerKante* FindeErsteFirstKante(const CTraegerKante* pGesamt, const CFirstLinien& linien);
