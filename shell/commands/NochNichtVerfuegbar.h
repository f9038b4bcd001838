// The answer of a command that a menu or tool bar offers although the part of the program it serves
// comes in a later version: one "not available yet" message instead of nothing, so that no entry
// the user can choose stays silent. Each program keeps its own list of such commands.
#pragma once

#include "platform/base/String.h"

class CMenu;

// The message for the command, named by the short text of its string (the part after its prompt),
// else by its entry in the menu, without the mnemonic and the accelerator.
CString NochNichtVerfuegbarText(UINT nCommand, CMenu* pMenu);

// Shows the message in the program's message box.
void MeldeNochNichtVerfuegbar(UINT nCommand, CMenu* pMenu);
