// CBlattFrame: the child frame of a sheet inside the main frame.
#pragma once

#include "platform/ui/MDIWnd.h"

class CBlattFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CBlattFrame)
};
