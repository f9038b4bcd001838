// The corner records of a storey: while a storey rebuilds its floors, it records every floor-wall
// corner of the project that belongs to it with the two end points of the corner's carrier edge,
// and detaches the corner from that edge.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Array.h"

class CEckeBodenWand;
class CGeschoss;

struct CEckInfo
{
    // Not owned.
    CEckeBodenWand* m_pEcke = nullptr;
    // The start of the carrier edge in its own direction, and its other end for a segment (the
    // start again for other edges); both the origin for a corner without carrier edge.
    CPunkt m_Erster;
    CPunkt m_Zweiter;
};

// The records of the storey's corners, in the order the store delivers them. The array does not
// own the records; its user deletes them.
class CEckInfoArray : public CArray<CEckInfo*, CEckInfo*>
{
public:
    explicit CEckInfoArray(const CGeschoss* pGeschoss);
};
