// CMaschinenBearbeitung: the machine-neutral machining record of the machine transfer, as far as
// its makers and the writers read it so far: its machining code, the side it lies on or is measured
// from (1 top, 2 right, 3 bottom, 4 left, 5 start end, 6 far end) and its two position points. The
// machine transfer subsystem fills in the rest. A member's records of one transfer run are a
// CMaschinenSaetze, which owns them.
#pragma once

#include "core/RefObject.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"

#include <array>
#include <vector>

class CMaschinenBearbeitung : public CRefObject
{
public:
    int GetCode() const { return m_nCode; }
    int GetSeite() const { return m_nSeite; }
    // A copy of the first position point.
    CPunkt GetErsterPunkt() const { return m_position[0]; }
    void SetPosition(const CPunkt& erster, const CPunkt& zweiter) { m_position = {erster, zweiter}; }

protected:
    int m_nCode = 0;
    int m_nSeite = 0;

private:
    std::array<CPunkt, 2> m_position;
};

using CMaschinenSaetze = std::vector<CRefPointer<CMaschinenBearbeitung>>;
