// CSchichtQuelle: the roof layers over the roof planes as a derived roof sees them, through the
// thickness they add to a plane and the shift they give it, and the options of the roof computed
// at their level. The layered roof fills it from its levels.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

class CKennungsObject;

class CSchichtQuelle
{
public:
    // Bits of the computation options.
    enum : unsigned
    {
        // The cleaning of the faces' eaves (CDachKoerper::Bereinigen).
        OptionBereinigung = 0x3,
        // The solver's errors are reported to the user.
        OptionFehlerMelden = 0x4,
        // The roofs are intersected jointly and their eaves are not nestled.
        OptionVerbund = 0x8
    };

    virtual ~CSchichtQuelle() = default;

    // Whether the source has any layers at all.
    virtual BOOL HatSchichten() const = 0;
    // Adds the thickness of every layer over the plane to dDicke and their shift vectors to
    // verschiebung; the normal is the plane's unit normal. Whether the plane had layers.
    virtual BOOL Schichten(const CKennungsObject* pEbene, const CPunkt& normale, double& dDicke,
                           CPunkt& verschiebung) const = 0;
    // The option bits above.
    virtual unsigned GetOptionen() const = 0;
};
