// The one open information dialog of a member or an opening. Its generated dialog only points at
// its owner, so the dialog object is kept here until the next one opens; opening a new one first
// ends an open generated dialog as OK does.
#pragma once

#include "core/RefPointer.h"

class CDialogTarget;

namespace InfoDialog
{
// Ends the open generated dialog as with OK; false when it stays open (it refused its values).
bool BeendeOffenen();
// Keeps the dialog object (null lets the kept one go).
void Halte(CDialogTarget* pDialog);
CDialogTarget* GetGehaltenen();
} // namespace InfoDialog
