#include "app/views/ArbeitsBlatt.h"

#include "app/shell/BlattFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDoc.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CArbeitsBlatt, CView)

BEGIN_MESSAGE_MAP(CArbeitsBlatt, CView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
CMainFrame* MainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}
} // namespace

void CArbeitsBlatt::OnInitialUpdate()
{
    // The new sheet replaces the one that was open.
    if (CMainFrame* pFrame = MainFrame())
        pFrame->RegisterBlatt(this);
    // Until the sheet sets up its areas it shows the main menu alone.
    if (auto* pBlattFrame = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        pBlattFrame->CreateDynaMenu(0);
    CView::OnInitialUpdate();
}

void CArbeitsBlatt::OnDestroy()
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->UnregisterBlatt(this);
    CView::OnDestroy();
}

void CArbeitsBlatt::OnDraw(CDC*) {}

CBauvorhaben* CArbeitsBlatt::GetBauvorhaben()
{
    auto* pDoc = dynamic_cast<CTamrolDoc*>(GetDocument());
    return pDoc ? pDoc->GetBauvorhaben() : nullptr;
}

CArbeitsBereich* CArbeitsBlatt::GetBereich(int k)
{
    return k >= 0 && k < kBereiche ? &m_Bereiche[static_cast<size_t>(k)] : nullptr;
}
