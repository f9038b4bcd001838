// CWand_Info: the information of a wall, its layer build-up as text in the "Timber Info" list
// (without the member buttons): the build-up's name, each layer's number, thickness and name, and
// the total thickness. It shows the list while it is made and keeps nothing.
#pragma once

#include "platform/base/String.h"

#include <vector>

class CSchichten;
class CWand;
class CWnd;

class CWand_Info
{
public:
    // Nothing without a wall, a layer build-up or a parent; a failure is shown in catch mode only.
    CWand_Info(CWand* pWand, CWnd* pParent, BOOL bEntwickler);

    // The lines of the list; the digits of the layer numbers line up.
    static std::vector<CString> Zeilen(CSchichten& schichten);
};
