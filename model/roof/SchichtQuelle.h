// CSchichtQuelle: the roof layers over the roof planes as a derived roof sees them, through the
// thickness they add to a plane and the shift they give it. The layered roof fills it from its
// levels.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

class CKennungsObject;

class CSchichtQuelle
{
public:
    virtual ~CSchichtQuelle() = default;

    // Whether the source has any layers at all.
    virtual BOOL HatSchichten() const = 0;
    // Adds the thickness of every layer over the plane to dDicke and their shift vectors to
    // verschiebung; the normal is the plane's unit normal. Whether the plane had layers.
    virtual BOOL Schichten(const CKennungsObject* pEbene, const CPunkt& normale, double& dDicke,
                           CPunkt& verschiebung) const = 0;
};
