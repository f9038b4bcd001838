// The toolkit's bare main frame with a menu bar and a status bar, shown at once: the reference that
// the start benchmark measures the program's start against. Runs until it is ended.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace
{
class CReferenzApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Reference", wxDefaultPosition, wxSize(1024, 768));
        auto* pDatei = new wxMenu;
        pDatei->Append(wxID_NEW, "&New");
        pDatei->Append(wxID_OPEN, "&Open...");
        pDatei->Append(wxID_SAVE, "&Save");
        pDatei->AppendSeparator();
        pDatei->Append(wxID_EXIT, "E&xit");
        auto* pHilfe = new wxMenu;
        pHilfe->Append(wxID_ABOUT, "&About");
        auto* pLeiste = new wxMenuBar;
        pLeiste->Append(pDatei, "&File");
        pLeiste->Append(pHilfe, "&Help");
        pFrame->SetMenuBar(pLeiste);
        pFrame->CreateStatusBar();
        pFrame->Show();
        return true;
    }
};
} // namespace

wxIMPLEMENT_APP(CReferenzApp);
