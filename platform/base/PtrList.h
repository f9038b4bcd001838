// CPtrList: the framework's doubly linked list of untyped pointers. It does not own what they point to.
#pragma once

#include "platform/base/List.h"

class CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(INT_PTR nBlockSize = 10) : CList(nBlockSize) {}
    // Pointers are not stored.
    void Serialize(CArchive& ar) override { CObject::Serialize(ar); }
};
