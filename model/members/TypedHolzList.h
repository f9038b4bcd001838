// CTypedHolzList: the program's list of members that it does not own (the computation's queue of
// members waiting for their machinings, the members of a machining).
#pragma once

#include "core/ListPtr.h"
#include "model/members/Holz.h"

class CTypedHolzList : public CList_Ptr<CHolz>
{
};
