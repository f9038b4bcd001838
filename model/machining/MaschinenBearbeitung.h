// CMaschinenBearbeitung: the machine-neutral machining record of the machine transfer, as far as
// the writers read it: its two position points. The machine transfer subsystem fills it in.
#pragma once

#include "core/RefObject.h"
#include "geometry/Punkt.h"

#include <array>

class CMaschinenBearbeitung : public CRefObject
{
public:
    // A copy of the first position point.
    CPunkt GetErsterPunkt() const { return m_position[0]; }
    void SetPosition(const CPunkt& erster, const CPunkt& zweiter) { m_position = {erster, zweiter}; }

private:
    std::array<CPunkt, 2> m_position;
};
