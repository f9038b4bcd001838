// TamString: the system's string class, the framework's 8-bit string under the system's name.
#pragma once

#include "platform/base/String.h"

class TamString : public CString
{
public:
    using CString::CString;
    TamString() = default;
    TamString(const CString& s) : CString(s) {}
};
