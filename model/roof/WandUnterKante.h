// The wall under a roof plane's carrier edge, as the roof boarding measures it.
#pragma once

class CTraegerKante;

// The wall thickness of the house side whose constructed roof plane lies on the edge's forward
// side (the plane's identity object); 0 without a project, a plane there or a constructed roof
// plane behind it.
double GetWandstaerkeUnterKante(const CTraegerKante& kante);
