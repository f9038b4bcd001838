// Zahl: a typed number without unit.
#pragma once

#include "values/BasisWert.h"

class Zahl : public CBasisWert
{
    DECLARE_DYNCREATE(Zahl)
public:
    // Leaves the state to the base class, unlike the constructor below, which sets it.
    Zahl() = default;
    // A program-set number (state 2).
    explicit Zahl(double dValue);
    Zahl(const Zahl& other) = default;
    Zahl& operator=(const Zahl& other) = default;

    BOOL IsZahl() const override { return TRUE; }
    DECLARE_WERT_FORMEN()

    operator double&() { return m_Value; }
    operator double() const { return m_Value; }
    bool operator==(const Zahl& other) const { return NumbersEqual(*this, m_Value, other, other.m_Value); }

    // Writing through the reference operator changes this number alone; the state stays as it was.
    double m_Value = 0.0;
};
