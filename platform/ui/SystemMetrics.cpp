#include "platform/ui/SystemMetrics.h"

#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/popupwin.h>

namespace
{
// The toolkit draws the border of a pop-up window itself; its width is measured once on a window
// that is never shown.
wxSize DialogFrame()
{
    static wxSize frame(-1, -1);
    if (frame.x < 0 && TamToolkitReady() && wxTheApp->GetTopWindow())
    {
        auto* pProbe = new wxPopupWindow(wxTheApp->GetTopWindow(), wxBORDER_RAISED);
        pProbe->SetSize(0, 0, 40, 40);
        const wxSize outer = pProbe->GetSize();
        const wxSize client = pProbe->GetClientSize();
        frame = wxSize((outer.x - client.x) / 2, (outer.y - client.y) / 2);
        pProbe->Destroy();
    }
    return frame.x < 0 ? wxSize(0, 0) : frame;
}
} // namespace

int GetSystemMetrics(int nIndex)
{
    switch (nIndex)
    {
    case SM_CXDLGFRAME:
        return DialogFrame().x;
    case SM_CYDLGFRAME:
        return DialogFrame().y;
    default:
        return 0;
    }
}
