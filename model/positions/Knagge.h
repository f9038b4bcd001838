// CKnagge: the cleat pattern. This is the least that the roof-plane definitions need of it: the
// search for the divisions on a plane that cleats sit on; the member-kinds subsystem fills it in.
#pragma once

#include "core/FeldPtr.h"
#include "model/positions/HolzMuster.h"

class CKennungsObject;
class CTeilung;

class CKnagge : public CHolzMuster
{
    DECLARE_DYNAMIC(CKnagge)
public:
    // Appends every plain rafter division of the project store whose carrier plane belongs to the
    // identity object, each once. A failure ends the search and keeps what was found.
    static void GetKnaggenTeilung(Feld_Ptr<CTeilung>& knaggenTeilung, const CKennungsObject* pKennungsObject);
};
DECLARE_RUNTIME_CLASS_OF(CKnagge)
