// CStringList: the framework's doubly linked list of strings.
#pragma once

#include "platform/base/List.h"
#include "platform/base/String.h"

class CStringList : public CList<CString, const CString&>
{
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
};
