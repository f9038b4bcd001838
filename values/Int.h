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
    void Serialize(CArchive& ar) override;

    BOOL NeedsIniValue() const override;
    BOOL GetIniText(CString& text) const override;
    BOOL SetFromIniText(const CString& text) override;
    void TakeIniDefault(const CBasisWert& defaultValue) override;
    void GetVariant(VARIANT& v) const override;
    void SetVariant(const VARIANT& v) override;

    operator int&() { return m_Value; }
    operator int() const { return m_Value; }

    int m_Value = 0;
};
