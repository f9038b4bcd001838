// Int: a typed 32-bit integer.
#pragma once

#include "values/BasisWert.h"

class Int : public CBasisWert
{
    DECLARE_DYNCREATE(Int)
public:
    Int() = default;
    // A program-set integer (state 2).
    explicit Int(int nValue);
    Int(const Int& other) = default;
    Int& operator=(const Int& other) = default;

    BOOL IsInt() const override { return TRUE; }
    DECLARE_WERT_FORMEN()

    operator int&() { return m_Value; }
    operator int() const { return m_Value; }

    int m_Value = 0;
};
