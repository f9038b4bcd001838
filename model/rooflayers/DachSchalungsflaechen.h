// CDachSchalungsflaechen: the roof-boarding areas of a roof plane. The roof layers subsystem fills
// the class in; here it is stored with its plane and told to drop what it computed.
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
