// CStringArray: the framework's array of strings.
#pragma once

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CStringArray : public CArray<CString, const CString&>
{
    DECLARE_SERIAL(CStringArray)
};
