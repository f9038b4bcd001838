// The command targets of the sheet's shared commands that live beside its own message map.
#include "sheets/ArbeitsBlatt.h"

#include "platform/ui/Document.h"
#include "sheets/cad/CadBefehle.h"
#include "sheets/companions/Fremdprogramme.h"
#include "sheets/texts/TextBefehle.h"

BOOL CArbeitsBlatt::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The commands of a running tool's own context menu.
    if (nCode == CN_COMMAND && !pHandlerInfo && m_AktWerkzeug)
    {
        const CRefPointer<CWZBase> tool(m_AktWerkzeug);
        if (tool->OnCommand(nID))
            return TRUE;
    }
    CBlattCadBefehle cad(*this);
    if (cad.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CBlattTextBefehle texte(*this);
    if (texte.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CBlattFremdprogramme programme(*this);
    if (programme.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return GetDocument() && GetDocument()->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
