// CTypedBearbeitungsList: a member's machinings in the order they are applied; it does not own them.
#pragma once

#include "core/ListPtr.h"
#include "model/machining/BaseBearbeitung.h"

class CTypedBearbeitungsList : public CList_Ptr<CBaseBearbeitung>
{
public:
    void AddBearbeitung(CBaseBearbeitung* pBearbeitung) { AddTail(pBearbeitung); }
};
