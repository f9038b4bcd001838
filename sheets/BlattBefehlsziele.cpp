// The command targets of the sheet's shared commands that live beside its own message map.
#include "sheets/ArbeitsBlatt.h"

#include "platform/ui/Document.h"
#include "sheets/cad/CadBefehle.h"

BOOL CArbeitsBlatt::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CBlattCadBefehle cad(*this);
    if (cad.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return GetDocument() && GetDocument()->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
