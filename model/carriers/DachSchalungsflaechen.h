// CDachSchalungsflaechen: the roof-boarding areas of a roof plane, which the plane owns and stores
// with itself and tells to drop what was computed. The roof layers will compute the areas; so far
// the record holds none.
#pragma once

#include "core/RefObject.h"

class CDachSchalungsflaechen : public CRefObject
{
    DECLARE_SERIAL(CDachSchalungsflaechen)
public:
    // Drops the computed boarding areas; they are computed again on demand.
    virtual void VerwerfeErgebnisse() {}
    // Version word 1.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CDachSchalungsflaechen)
