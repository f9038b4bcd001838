// CPfostenTeilung: the stud distribution of a timber-frame wall, as far as the timber-macro page
// reads it: the studs' strength and spacing, the division kind, where the division starts, and the
// stud pattern's cross-section and connection. The wall-division subsystem fills it in full later.
#pragma once

#include "core/RefPointer.h"
#include "model/members/Querschnitt.h"

class CPfostenTeilung
{
public:
    double m_dStaerke = 0.0;
    double m_dAbstand = 0.0;
    // The division kind of the distribution (0 to 4).
    int m_nArt = 0;
    // 0 outer plate, 1 outer construction, 2 inner construction, 3 inner plate.
    int m_nStart = 0;
    double m_dErsterPfostenAbstand = 0.0;
    // The stud pattern's cross-section and connection code.
    CRefPointer<Dimension> m_pQuerschnitt;
    int m_nAnschluss = 0;
};
