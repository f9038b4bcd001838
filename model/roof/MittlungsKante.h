// CMittlungsKante: a boundary segment of a roof face between two shared points of the roof's point
// set, with the plane node of the face it bounds; a connecting edge has no plane.
#pragma once

#include "geometry/Kante.h"
#include "platform/base/Object.h"

class CEbenenKnoten;

class CMittlungsKante : public CObject, public CKante
{
public:
    // The segment holds the shared point objects themselves; their flags are left as they are.
    CMittlungsKante(CObjPunkt* pVon, CObjPunkt* pBis, CEbenenKnoten* pEbene);

    CEbenenKnoten* GetEbenenKnoten() const { return m_pEbene; }

    // Whether this edge and the other run back over each other in the same plane: one ends where
    // the other starts and they run in opposite directions. Then neither bounds a face any more,
    // and both lose their plane.
    BOOL HebtAuf(CMittlungsKante& andere);

private:
    CEbenenKnoten* m_pEbene;
};
