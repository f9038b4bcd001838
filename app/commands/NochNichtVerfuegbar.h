// The commands that the menus and tool bars offer although the part of the program they serve comes
// in a later version: each answers with the one "not available yet" message instead of doing
// nothing (the message is the shell's), so that no entry the user can choose stays silent.
#pragma once

#include "shell/commands/NochNichtVerfuegbar.h"

// Whether the command is one of them: named on its own, or a view command (or the layout insert of
// one) whose sheet is still an empty page.
bool IsNochNichtVerfuegbar(UINT nCommand);
