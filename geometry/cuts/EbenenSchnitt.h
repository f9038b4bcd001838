// The cut of a face and of a body by one plane, keeping the part on the plane's negative side (the
// side its normal points away from). Faces and bodies given are not changed. Edges of the cut that
// do not close into loops, from faces that enclose no body, throw the construction failure
// IDS_KONSTRUKTION_KOERPERSCHNITT.
#pragma once

#include "core/RefObjectArray.h"

class CEbene;
class CFlaeche;
class CGeoSet;
class CMultiPlane;

// The pieces of the face on the negative side of the plane, new faces of its kind on the set, holes
// kept with the piece that holds them.
CRefObjectArray<CFlaeche> SchneideFlaecheMitEbene(CFlaeche* pFlaeche, const CEbene* pEbene, CGeoSet* pSet);
// One new body of the body's kind: its part on the negative side of the plane, closed by a cap in
// the plane made like the template face (like the body's own faces when there is none).
CRefObjectArray<CMultiPlane> SchneideKoerperMitEbene(CMultiPlane* pKoerper, const CEbene* pEbene,
                                                     CFlaeche* pVorlage);
