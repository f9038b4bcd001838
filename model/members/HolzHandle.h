// A member handed on through a posted window message. The message carries a number, never the
// member's address: a member deleted (or taken out of the project) before the message is handled
// is not found, so the receiver never touches a dead one.
#pragma once

#include "platform/base/Types.h"

class CHolz;

namespace HolzHandle
{
// A new number for the member; 0 for none.
LPARAM Vergib(CHolz* pHolz);
// The member of the number, once: null when it is gone, no longer in the project or the number was
// never handed out or already redeemed.
CHolz* Einloesen(LPARAM nHandle);
} // namespace HolzHandle
