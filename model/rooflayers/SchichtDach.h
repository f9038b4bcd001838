// CSchichtDach: the roof of the building at the level of one layer of the roof build-up, its
// planes raised by the levels of its level map. The least the building computation needs of it:
// the project's roof body with every sloped face moved by its level and the eaves and verges moved
// along the map's cut direction. The chain of layered roofs, their openings, their stored form and
// the roof solved again at the layer's level come with the layer sheet.
#pragma once

#include "core/RefPointer.h"
#include "model/rooflayers/LevelMap.h"

class CDachKoerper;

class CSchichtDach
{
public:
    // The code BerechneKoerper is given by the building computation.
    static constexpr int kKoerperCode = 121;

    explicit CSchichtDach(CLevelMap* pEbenen) : m_pEbenen(pEbenen) {}

    // The project's roof body at the map's levels, copied into the target; 0, the target left
    // empty, without a roof object, a roof body or a level map.
    int BerechneKoerper(CDachKoerper& ziel, int nCode) const;

private:
    CRefPointer<CLevelMap> m_pEbenen;
};

// The faces of the source moved to the map's levels into the target, each with its identity. A face
// that is neither vertical nor level moves by the displacement the map gives its first identity
// object; vertical and level faces stay. Every corner moves so that it stays in the moved planes of
// its faces and, on a boundary edge, in the plane that the edge sweeps along its face's
// displacement; where more planes meet than a point can lie in, the first faces win. 0 when a face
// could not be made (the faces made so far stay).
int VersetzeDachKoerper(const CDachKoerper& quelle, const CLevelMap& ebenen, CDachKoerper& ziel);
