// The family of geometric sets: points, edges, planes and the two trivial sets are mapped and
// intersected through one interface; a result's dimension tells what came out.
#pragma once

#include "platform/base/Types.h"

class CAbbildung;

// The system's empty root class.
class CBase
{
};

class CMathSet : public CBase
{
public:
    static constexpr int DimensionLeer = -1;
    static constexpr int DimensionPunkt = 0;
    static constexpr int DimensionLinie = 1;
    static constexpr int DimensionEbene = 2;
    static constexpr int DimensionRaum = 3;

    virtual ~CMathSet() = default;

    virtual BOOL IsValid() const = 0;
    virtual BOOL IsEmpty() const = 0;
    // -1 empty, 0 point, 1 line, 2 plane, 3 space.
    virtual int GetDimension() const = 0;
    // A new set, the image of this one under the map; the caller owns it (null: no image).
    virtual CMathSet* CreateAbbild(const CAbbildung& abbildung) const = 0;

protected:
    CMathSet() = default;
    CMathSet(const CMathSet&) = default;
    CMathSet& operator=(const CMathSet&) = default;
};
