// CObList: the framework's doubly linked list of object pointers. It does not own the objects.
#pragma once

#include "platform/base/List.h"

class CObList : public CList<CObject*, CObject*>
{
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
};
