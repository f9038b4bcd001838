// The automation variant that database field values travel in. Its strings hold 8-bit text byte
// for byte (the form the database layer uses), with their byte length in front as the platform
// keeps it.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Types.h"

using VARTYPE = WORD;
using SHORT = std::int16_t;
using FLOAT = float;
using DOUBLE = double;
// Points at the first byte; the byte length is stored in the four bytes before it.
using BSTR = char*;

enum VARENUM : VARTYPE
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
};

struct VARIANT
{
    VARTYPE vt;
    union
    {
        SHORT iVal;
        LONG lVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        BSTR bstrVal;
    };
};

// A string of len bytes copied from bytes (null: zero-filled), followed by a zero byte.
BSTR SysAllocStringByteLen(const char* bytes, UINT len);
void SysFreeString(BSTR s);
UINT SysStringByteLen(BSTR s);

void VariantInit(VARIANT* v);
// Frees what the variant owns and makes it empty.
void VariantClear(VARIANT* v);

// A variant that frees its string when it dies or changes.
class COleVariant : public VARIANT
{
public:
    COleVariant();
    COleVariant(const COleVariant& other);
    explicit COleVariant(const CString& text);
    COleVariant(LONG value);
    COleVariant(SHORT value);
    COleVariant(double value);
    COleVariant(float value);
    ~COleVariant();
    COleVariant& operator=(const COleVariant& other);

    void Clear() { VariantClear(this); }
};
