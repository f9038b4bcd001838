// The roof body of a layered roof: the project's roof at the levels of a level map. Until the roof
// is solved again at a layer's level, the building's roof body is copied with every sloped face
// moved by its level (VersetzeDachKoerper), the eaves and verges moved along the map's cut
// direction.
#pragma once

class CDachKoerper;
class CLevelMap;

// The project's roof at the map's levels into the target; 0, the target left empty, without a
// roof object or a roof body, or when a face could not be made.
int BerechneSchichtDachKoerper(CDachKoerper& ziel, const CLevelMap& ebenen);

// The faces of the source moved to the map's levels into the target, each with its identity. A face
// that is neither vertical nor level moves by the displacement the map gives its first identity
// object; vertical and level faces stay. Every corner moves so that it stays in the moved planes of
// its faces and, on a boundary edge, in the plane that the edge sweeps along its face's
// displacement; where more planes meet than a point can lie in, the first faces win. 0 when a face
// could not be made (the faces made so far stay).
int VersetzeDachKoerper(const CDachKoerper& quelle, const CLevelMap& ebenen, CDachKoerper& ziel);
