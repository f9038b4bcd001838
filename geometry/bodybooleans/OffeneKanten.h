// The open edges of a cut body: edges that bound a face on one side only. Each is turned so that
// its face lies on its forward side; edges of the set that bound no face are left out.
#pragma once

#include <vector>

class CMultiPlane;
class CObjKante;

std::vector<CObjKante*> SammleOffeneKanten(CMultiPlane& koerper);
