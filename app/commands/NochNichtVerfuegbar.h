// The commands that the menus and tool bars offer although the part of the program they serve comes
// in a later version: each answers with the one "not available yet" message instead of doing
// nothing, so that no entry the user can choose stays silent.
#pragma once

#include "platform/base/String.h"

class CMenu;

// Whether the command is one of them: named on its own, or a view command (or the layout insert of
// one) whose sheet is still an empty page.
bool IsNochNichtVerfuegbar(UINT nCommand);

// The message for the command, named by the short text of its string (the part after its prompt),
// else by its entry in the menu, without the mnemonic and the accelerator.
CString NochNichtVerfuegbarText(UINT nCommand, CMenu* pMenu);

// Shows the message in the program's message box.
void MeldeNochNichtVerfuegbar(UINT nCommand, CMenu* pMenu);
