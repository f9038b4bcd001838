// CBinderGeschoss: the truss storey, named "Binder", which holds a project's trusses as its ground
// plans and is appended after the real storeys on first use. This is the least the project
// record needs of it: the storey with its name and stored form; the truss subsystem adds the
// trusses' carrier planes, plates and posts.
#pragma once

#include "model/groundplan/Geschoss.h"

class CBinderGeschoss : public CGeschoss
{
    DECLARE_SERIAL(CBinderGeschoss)
public:
    CBinderGeschoss();

    // The storey, then version 1; versions 1 to 4 are read.
    void Serialize(CArchive& ar) override;
    BOOL IsBinderGeschoss() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CBinderGeschoss)
