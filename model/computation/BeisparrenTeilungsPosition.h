// CBeisparrenTeilungsPosition: the extra-rafter position of a division, as far as the member relations
// ask of it: that a member sits on one (IstSonderPosition1). The member-kind subsystem fills it in.
#pragma once

#include "model/computation/TeilungsPosition.h"

class CBeisparrenTeilungsPosition : public CTeilungsPosition
{
    DECLARE_DYNAMIC(CBeisparrenTeilungsPosition)
public:
    using CTeilungsPosition::CTeilungsPosition;
    BOOL IstSonderPosition1() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CBeisparrenTeilungsPosition)
