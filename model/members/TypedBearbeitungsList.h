// CTypedBearbeitungsList: a member's machinings in the order they are applied; it does not own them.
#pragma once

#include "model/machining/BaseBearbeitung.h"
#include "model/members/GepruefteListe.h"

class CTypedBearbeitungsList : public CGepruefteListe<CBaseBearbeitung>
{
public:
    void AddBearbeitung(CBaseBearbeitung* pBearbeitung) { AddTail(pBearbeitung); }
};
