// sFirstKante: one ridge line of the building, the shared carrier edges that lie on one
// continuous ridge, and the edge that spans them. The computation keeps the list; the roof layers
// build it after every recomputation of the roof geometry.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerKante.h"

#include <memory>
#include <vector>

struct sFirstKante
{
    // The edges of the line, the one it was started from first; they belong to their planes, and
    // an edge that goes with its plane leaves its place empty.
    std::vector<CPtr<CTraegerKante>> kanten;
    CRefPointer<CTraegerKante> pGesamt;

    BOOL Enthaelt(const CTraegerKante* pKante) const;
};

// The first line of the list that holds the edge, or null.
const sFirstKante* FindeFirstLinie(const std::vector<std::unique_ptr<sFirstKante>>& linien,
                                   const CTraegerKante* pKante);
