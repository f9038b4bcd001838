// CTypedHolzList: the program's list of members that it does not own (the computation's queue of
// members waiting for their machinings, the members of a machining). A member that dies leaves an
// empty node, which EntferneTote removes. Stored as a 32-bit count and the members' references,
// empty nodes as the null reference.
#pragma once

#include "core/ListPtr.h"
#include "model/members/Holz.h"

class CTypedHolzList : public CList_Ptr<CHolz>
{
public:
    CTypedHolzList() = default;
    // Whether a node names the member.
    BOOL Enthaelt(const CHolz* pHolz) const
    {
        for (POSITION position = GetHeadPosition(); position;)
            if (*GetNext(position) == pHolz)
                return TRUE;
        return FALSE;
    }
};
