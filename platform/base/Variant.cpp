/*
 * Keeps length-prefixed strings on the C heap and the variants that own them. A string pointer
 * leads past its length prefix, so it must be released by SysFreeString and not by free.
 * COleVariant clears itself before it takes a new value and copies strings deeply, so no two
 * variants share one.
 */
#include "platform/base/Variant.h"

#include "platform/base/Exceptions.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{

constexpr std::size_t kLengthPrefix = sizeof(UINT);

}

BSTR SysAllocStringByteLen(const char* bytes, UINT len)
{
    // For "abc" the block has 4 + 3 + 1 = 8 bytes, and the caller gets the address of the fifth.
    auto* block = static_cast<char*>(std::malloc(kLengthPrefix + len + 1));
    if (block == nullptr)
        AfxThrowMemoryException();
    std::memcpy(block, &len, kLengthPrefix);
    char* text = block + kLengthPrefix;
    if (bytes != nullptr)
        std::memcpy(text, bytes, len);
    else
        std::memset(text, 0, len);
    text[len] = '\0';
    return text;
}

void SysFreeString(BSTR s)
{
    if (s != nullptr)
        std::free(s - kLengthPrefix);
}

UINT SysStringByteLen(BSTR s)
{
    if (s == nullptr)
        return 0;
    UINT len = 0;
    // The stored length counts zero bytes inside the text, where strlen would stop.
    std::memcpy(&len, s - kLengthPrefix, kLengthPrefix);
    return len;
}

void VariantInit(VARIANT* v)
{
    v->vt = VT_EMPTY;
    v->dblVal = 0.0;
}

void VariantClear(VARIANT* v)
{
    if (v->vt == VT_BSTR)
        SysFreeString(v->bstrVal);
    VariantInit(v);
}

COleVariant::COleVariant()
{
    VariantInit(this);
}

COleVariant::COleVariant(const COleVariant& other)
{
    // The assignment clears its target first, so the type must be valid before it runs.
    VariantInit(this);
    *this = other;
}

COleVariant::COleVariant(const CString& text)
{
    vt = VT_BSTR;
    bstrVal = SysAllocStringByteLen(text.GetString(), static_cast<UINT>(text.GetLength()));
}

COleVariant::COleVariant(LONG value)
{
    VariantInit(this);
    vt = VT_I4;
    lVal = value;
}

COleVariant::COleVariant(SHORT value)
{
    VariantInit(this);
    vt = VT_I2;
    iVal = value;
}

COleVariant::COleVariant(double value)
{
    vt = VT_R8;
    dblVal = value;
}

COleVariant::COleVariant(float value)
{
    VariantInit(this);
    vt = VT_R4;
    fltVal = value;
}

COleVariant::~COleVariant()
{
    VariantClear(this);
}

COleVariant& COleVariant::operator=(const COleVariant& other)
{
    // Clearing first would free the very string that is to be copied.
    if (this == &other)
        return *this;
    VariantClear(this);
    if (other.vt == VT_BSTR)
    {
        vt = VT_BSTR;
        bstrVal = other.bstrVal == nullptr
                      ? nullptr
                      : SysAllocStringByteLen(other.bstrVal, SysStringByteLen(other.bstrVal));
    }
    else
    {
        // Goes through the base's assignment, which copies type and value without calling this
        // operator again.
        static_cast<VARIANT&>(*this) = other;
    }
    return *this;
}
