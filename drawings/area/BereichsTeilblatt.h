// What an area asks of the layout section it lies on: the storeys stored with the drawing placed
// there. The layout sections implement it.
#pragma once

#include "core/RefObjectArray.h"

class CArbeitsZeichnung;
class CGeschoss;

class CBereichsTeilblatt
{
public:
    virtual ~CBereichsTeilblatt() = default;
    // Appends the storeys stored with the placed drawing whose copy the drawing is; 0 when the
    // drawing is not placed in this section.
    virtual int GetGeschosse(CRefObjectArray<CGeschoss>& geschosse,
                             const CArbeitsZeichnung* pZeichnung) const = 0;
};
