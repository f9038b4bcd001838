// Double: a typed length, area or volume in metres, square metres or cubic metres.
#pragma once

#include "values/BasisWert.h"

// A value record taken over from an import: a state code (1 unset, 2 entered, 3 set) and a number.
struct SImportWert
{
    LONG m_nStatus = 0;
    double m_dValue = 0.0;
};

class Double : public CBasisWert
{
    DECLARE_DYNCREATE(Double)
public:
    Double() = default;
    // A program-set length (unit 1, state 2).
    Double(const double& dValue);
    Double(const Double& other) = default;
    Double& operator=(const Double& other) = default;

    BOOL IsDouble() const override { return TRUE; }
    DECLARE_WERT_FORMEN()

    operator double&() { return m_Value; }
    operator double() const { return m_Value; }

    // Equal when both are unset, or neither is and their numbers are equal.
    bool operator==(const Double& other) const { return NumbersEqual(*this, m_Value, other, other.m_Value); }

    // Products: state 2, flags clear, unit kind the sum of the factors' kinds (length x length gives
    // an area, area x area the kind 4). A plain number counts as a length.
    Double operator*(const Double& other) const;
    Double operator*(const double& d) const;
    Double operator*(const int& n) const;
    Double& operator*=(const double& d);

    // This length, area or volume in the unit of the input format (unit kind 1, state 2).
    Double InEingabeEinheit() const;
    Double InEingabeEinheitFlaeche() const;
    Double InEingabeEinheitVolumen() const;

    // Takes the number of an imported record and maps its state code.
    void Uebernehmen(const SImportWert& record);

    // ---- Trigonometry of the number V with an angle a in radians ----
    // c = V / cos a, s = V / sin a, cs = c / sin a, k = cos a · s and t = cs − k (V · tan a), each
    // formed from the ones before; 0 and nothing written when cos a or sin a is zero within the
    // geometric tolerance, else 1.
    int WinkelAnteile(double* pC, double* pS, double* pCS, double* pK, double* pT,
                      const double* pWinkel) const;
    // The number a · cos b, or a · cos(b − c), state 2; nobody is told.
    void SetzeCos(double a, double b);
    void SetzeCosDifferenz(double a, double b, double c);

    double m_Value = 0.0;
    LONG m_Unit = 1;
};
DECLARE_RUNTIME_CLASS_OF(Double)
