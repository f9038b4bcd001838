// The small steps shared by the value solvers of the roof-plane definitions, which work in the
// section across a side (x horizontal into the building, y the height): which values the user
// entered, writing a computed value, and refusing a figure that is not finite so that a level plane
// or parallel lines keep the old values instead of storing NaN or infinity.
#pragma once

#include "geometry/GeradenFunktionen.h"
#include "values/Double.h"

#include <cmath>
#include <initializer_list>

inline bool Eingegeben(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

inline bool Endlich(std::initializer_list<double> werte)
{
    for (double d : werte)
        if (!std::isfinite(d))
            return false;
    return true;
}

inline void SetzeBerechnet(Double& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kSet;
}

// Where the section lines through (x1, y1) at angle a1 and through (x2, y2) at angle a2 cross;
// false when they are parallel.
inline bool SchnittpunktImSchnitt(double x1, double y1, double a1, double x2, double y2, double a2, double& x,
                                  double& y)
{
    return SchnittpunktGeradenXY(x1, y1, x1 + std::cos(a1), y1 + std::sin(a1), x2, y2, x2 + std::cos(a2),
                                 y2 + std::sin(a2), x, y) &&
           Endlich({x, y});
}
