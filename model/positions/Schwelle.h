// CSchwelle: the sill pattern of a timber-frame wall. This is the least that the member keys read
// of it; the timber-frame subsystem fills it in.
#pragma once

#include "model/positions/HolzMuster.h"
#include "model/timberframe/WandVersaetze.h"

class CSchwelle : public CHolzMuster
{
    DECLARE_DYNAMIC(CSchwelle)
public:
    // The kind-name id the sill keeps ("Bottom Plate1" and the like): 1209, unknown timber, until set.
    virtual UINT GetSchwellenNameID() const { return 1209; }

    CWandVersaetze m_WandVersaetze;
};
DECLARE_RUNTIME_CLASS_OF(CSchwelle)
