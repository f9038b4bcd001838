// CDachKoerper: a roof body of the building computation, the roofs at one offset from their
// planes. The walls only hand the computation's array of them back to its roof cut; the building
// computation gives the bodies their faces.
#pragma once

#include "core/RefObjectArray.h"

class CDachKoerper : public CRefObject
{
    DECLARE_DYNAMIC(CDachKoerper)
};
DECLARE_RUNTIME_CLASS_OF(CDachKoerper)

using typeDachArr = CRefObjectArray<CDachKoerper>;
