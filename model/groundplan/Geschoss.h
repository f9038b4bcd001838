// CGeschoss: a storey of the project. This is the least that storey links and selections need of
// it; the ground-plan subsystem fills it in with its ground plans, heights and stored form.
#pragma once

#include "core/store/DataBaseObject.h"

class CGeschoss : public CDataBaseObject
{
    DECLARE_DYNAMIC(CGeschoss)
};
DECLARE_RUNTIME_CLASS_OF(CGeschoss)
