#include "app/shell/BlattFrame.h"

IMPLEMENT_DYNCREATE(CBlattFrame, CMDIChildWnd)
