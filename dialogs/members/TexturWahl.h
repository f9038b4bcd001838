// Texture names in the information dialogs. A texture name decides which local file the 3D view
// opens and decodes, so only names inside the program's texture folder are shown or taken: a name
// from a pen or a loaded file outside it is not offered, and a file the user picks outside it is
// refused with a message.
#pragma once

#include "platform/base/String.h"

class CDialogTarget;
class PfadString;

namespace TexturWahl
{
// The name as the dialog shows it: empty when it does not lie in the texture folder.
CString ImOrdner(const CString& strPfad);
// Takes the path the value holds as a name inside the folder into strAngenommen; a path outside
// is told through the target and the name taken before stays. Either way the value shows the name
// in force afterwards. Answers whether the path was taken.
bool Uebernimm(CDialogTarget& ziel, PfadString& wert, CString& strAngenommen);
} // namespace TexturWahl
