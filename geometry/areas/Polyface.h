// The face records of a polyface mesh as the DXF export writes them: up to four 1-based vertex
// indices, 0 in the fourth place for a triangle, an index negative when the edge that starts at
// that vertex is not drawn. The data exchange writes the array; the area decomposition fills it.
#pragma once

#include "platform/base/Array.h"

#include <cstdint>

struct PolyfaceFlaeche
{
    std::int32_t Index[4];
};

using CPolyfaceArray = CArray<PolyfaceFlaeche>;
