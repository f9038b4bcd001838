// CTeilungsBasis: a division of a carrier plane as the objects that own one see it: a wall its
// stud division, a roof-plane definition its rafter division. They hold, store and read their
// division through this class and bind it to its plane and axis; the division itself (CTeilung and
// its kinds) is laid out by the building computation above them, which also makes it for them
// (model/services/TeilungsDienste.h). CTeilung is the one class derived from it, so a typed read
// of a CTeilungsBasis accepts exactly the objects a read of a CTeilung did; no object is of this
// class itself, so the store files none under it and no stored byte names it.
#pragma once

#include "core/RuntimeClassOf.h"
#include "values/identity/KennungsObject.h"

class CPfostenTeilung;
class CTeilung;
class CTraegerFlaeche;
class CWand;

class CTeilungsBasis : public CKennungsObject
{
    DECLARE_DYNAMIC(CTeilungsBasis)
public:
    // The division as the computation knows it.
    virtual CTeilung& AlsTeilung() = 0;
    // The division when it is a stud division (of any kind), else null.
    virtual CPfostenTeilung* AlsPfostenTeilung() { return nullptr; }
    // Takes the plane and the axis from it; nothing for null.
    virtual void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche) = 0;
    // A stud division takes its axis from the wall it divides; every other division keeps its own.
    virtual void SetAchseVonWand(CWand& wand) { (void)wand; }

protected:
    CTeilungsBasis() = default;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsBasis)
