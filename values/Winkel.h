// Winkel: a typed angle in radians with the same angle in degrees beside it.
#pragma once

#include "values/BasisWert.h"
#include "values/Double.h"

class Winkel : public CBasisWert
{
    DECLARE_DYNCREATE(Winkel)
public:
    Winkel() = default;
    // A program-set angle (state 2).
    explicit Winkel(double dRadians);
    Winkel(const Winkel& other);
    Winkel& operator=(const Winkel& other);

    BOOL IsWinkel() const override { return TRUE; }
    DECLARE_WERT_FORMEN()

    // The radians; a caller that writes through it keeps the degrees in step (SetRadians).
    operator double&() { return m_Value; }
    operator double() const { return m_Value; }
    bool operator==(const Winkel& other) const { return NumbersEqual(*this, m_Value, other, other.m_Value); }

    void SetRadians(double dRadians);
    // The angle in radians as given (not brought into a turn), its degrees beside it, state 2.
    Winkel& SetBogenmass(const double& dRadians);
    // Brings the angle into [0, period); answers whether it changed.
    BOOL Normalisieren(double dPeriod);
    void Uebernehmen(const SImportWert& record);

    double m_Value = 0.0;
    double m_Degrees = 0.0;
};

// The degree number of w held in the radian field (the angle edit shows it so), and back.
Winkel ToDegreeValue(const Winkel& w);
Winkel FromDegreeValue(const Winkel& w);
