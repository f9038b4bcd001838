// CSimpleSet: the empty set or the whole space, as set intersections and images return them.
#pragma once

#include "geometry/MathSet.h"

class CSimpleSet : public CMathSet
{
public:
    explicit CSimpleSet(short nVoll) : m_nVoll(nVoll) {}

    BOOL IsValid() const override { return TRUE; }
    BOOL IsEmpty() const override { return m_nVoll == 0; }
    int GetDimension() const override { return m_nVoll != 0 ? DimensionRaum : DimensionLeer; }
    CMathSet* CreateAbbild(const CAbbildung& abbildung) const override;

    static CSimpleSet* NeueLeereMenge() { return new CSimpleSet(0); }
    static CSimpleSet* NeuerRaum() { return new CSimpleSet(1); }

private:
    short m_nVoll;
};
