// CPfostenKonstruktion: the stud settings the construction sheet hands to a timber-frame wall's stud
// division: the stud pattern's cross-section and thickness, the spacing and division type, how the
// stud at the wall end is placed, and the pattern's connection code.
#pragma once

#include "core/RefPointer.h"
#include "model/crosssections/Querschnitt.h"

struct CPfostenKonstruktion
{
    CRefPointer<Dimension> m_pQuerschnitt;
    // The stud thickness; 0 takes the wall's bearing layer.
    double m_dStaerke = 0.0;
    double m_dAbstand = 0.0;
    // The division type (0 to 4).
    int m_nArt = 0;
    // The wall-end method: 0 outer plate, 1 outer construction, 2 inner construction, 3 inner
    // plate; and the distance of the first stud from there.
    int m_nWandEndeMethode = 0;
    double m_dWandEndeAbstand = 0.0;
    // The connection code, which the division keeps as its third value and hands to its pattern.
    int m_nAnschluss = 0;
};
