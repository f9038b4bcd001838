// The rules of the open-in command that stand on their own: which project files may be inserted
// into the open project, how an inserted storey is renamed when its name is taken, and which
// storeys the user chose.
#pragma once

#include "platform/base/String.h"
#include "sprache/common/ids/ShellIds.h"

#include <functional>
#include <vector>

class CDBHeader;

// Whether a file with this header may be inserted into a project of the construction mode (0 not
// chosen, 1 one layer, 2 several layers): a version above 19.0.0, and a one-layer flag that matches
// the mode unless the mode is not chosen.
bool OpenInAccepts(const CDBHeader& header, int nConstructionMode);

enum class EOpenInCheck
{
    Accepted,
    Refused,   // told with IDS_OPEN_IN_REFUSED
    Unreadable // told with nothing
};
EOpenInCheck CheckOpenInFile(const CString& strPath, int nConstructionMode);

// The name under which a storey joins a project in which bTaken says which names are in use:
// "01- " in front, or the next number of a two-digit prefix "NN- ".
CString RenameOnClash(const CString& name, const std::function<bool(const CString&)>& bTaken);

// One storey of the inserted project in the insertion dialog's list.
struct StoreyChoice
{
    CString name;
    int nCheck = 1;
};
// Whether the first entry of that name, byte for byte, is checked; a storey without an entry is not.
bool IsStoreySelected(const std::vector<StoreyChoice>& choices, const CString& name);
