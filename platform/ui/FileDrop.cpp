#include "platform/ui/FileDrop.h"

#include "platform/ui/WxBridge.h"

#include <wx/dnd.h>
#include <wx/window.h>

#include <utility>

namespace
{
class CFileDropTarget : public wxFileDropTarget
{
public:
    explicit CFileDropTarget(DroppedFilesHandler handler) : m_Handler(std::move(handler)) {}

    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override
    {
        std::vector<CString> files;
        files.reserve(names.size());
        for (const wxString& name : names)
            files.push_back(TamFromWx(name));
        // The handler may show boxes that run the message loop: the drop is over for the desktop
        // only when it returns.
        m_Handler(files);
        return true;
    }

private:
    DroppedFilesHandler m_Handler;
};
} // namespace

BOOL AcceptDroppedFiles(CWnd& window, DroppedFilesHandler handler)
{
    wxWindow* pWindow = TamWxWindow(&window);
    if (!pWindow)
        return FALSE;
    // The window owns its drop target and deletes the one it replaces.
    pWindow->SetDropTarget(handler ? new CFileDropTarget(std::move(handler)) : nullptr);
    return TRUE;
}

BOOL DropFilesOn(CWnd& window, const std::vector<CString>& files)
{
    wxWindow* pWindow = TamWxWindow(&window);
    auto* pTarget = pWindow ? dynamic_cast<CFileDropTarget*>(pWindow->GetDropTarget()) : nullptr;
    if (!pTarget || files.empty())
        return FALSE;
    wxArrayString names;
    for (const CString& file : files)
        names.push_back(TamToWx(file));
    return pTarget->OnDropFiles(0, 0, names);
}
