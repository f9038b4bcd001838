#include "timberlist/frame/QvMainFrame.h"

#include "shell/filedialog/IODialog.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/DlgGKlasse.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/view/QvView.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CQvMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CQvMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_COMMAND(ID_QV_QUALITY_CLASSES, &CQvMainFrame::OnQualityClasses)
ON_COMMAND(ID_VIEW_TOOLBAR, &CQvMainFrame::OnViewToolBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CQvMainFrame::OnUpdateViewToolBar)
END_MESSAGE_MAP()

// The master data as the window's services: what only the window knows, the list's modified mark
// and the file dialog, beside the master data's own answers.
class CQvMainFrame::CRahmenStammdaten : public CQvStammdaten
{
public:
    explicit CRahmenStammdaten(CQvMainFrame& frame) : m_Frame(frame) {}

    void SetListModified(bool bGeaendert) override
    {
        if (CQvDoc* pDoc = m_Frame.GetQvDoc())
            pDoc->SetModifiedFlag(bGeaendert);
        if (m_Frame.m_hWnd)
            m_Frame.OnUpdateFrameTitle(TRUE);
    }

    bool AskFileName(bool bSpeichern, const CString& strVorschlag, CString& strPfad) override
    {
        CIODialog dialog(!bSpeichern, 0, IDS_TYPE_TIMBER_LIST, DatenOrdner(),
                         strVorschlag.IsEmpty() ? nullptr : static_cast<LPCTSTR>(strVorschlag), &m_Frame);
        if (dialog.DoModal() != IDOK)
            return false;
        strPfad = dialog.GetPathName();
        return true;
    }

private:
    CQvMainFrame& m_Frame;
};

namespace
{
constexpr UINT kIndicators[] = {ID_SEPARATOR};
} // namespace

CQvMainFrame::CQvMainFrame() : m_pStammdaten(std::make_unique<CRahmenStammdaten>(*this)) {}

CQvMainFrame::~CQvMainFrame() = default;

CQvStammdaten& CQvMainFrame::GetStammdaten()
{
    return *m_pStammdaten;
}

CString CQvMainFrame::DatenOrdner()
{
    return GetPfad(PFAD_QORVINDATEN, TRUE);
}

CQvView* CQvMainFrame::GetQvView() const
{
    return dynamic_cast<CQvView*>(GetActiveView());
}

CQvDoc* CQvMainFrame::GetQvDoc() const
{
    CQvView* pView = GetQvView();
    return pView ? pView->GetDocument() : nullptr;
}

int CQvMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY,
                               CRect(4, 4, 4, 4), ID_TOOLBAR_GENERAL) ||
        !m_wndToolBar.LoadToolBar(IDR_QORVIN))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // Each reading tells its own failure and keeps what it read.
    m_pStammdaten->LadeStammdaten(DatenOrdner());
    m_pStammdaten->LadeArtikel(DatenOrdner());
    m_Installiert.emplace(m_pStammdaten.get());
    return 0;
}

void CQvMainFrame::OnDestroy()
{
    CFrameWnd::OnDestroy();
    m_Installiert.reset();
    m_pStammdaten->SpeichereStammdaten(DatenOrdner());
    m_pStammdaten->SpeichereArtikel(DatenOrdner());
}

void CQvMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    if (!bAddToTitle || !pDoc)
    {
        CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
        return;
    }
    SetWindowText(
        TitelMitAenderungsMarke(pDoc->GetTitle() + " - " + m_strTitle, pDoc->IsModified() != FALSE));
}

void CQvMainFrame::OnQualityClasses()
{
    // The dialog writes the master data on OK.
    CDlgGKlasse dialog(*m_pStammdaten, GetQvDoc(), DatenOrdner(), this);
    if (dialog.DoModal() == IDOK)
        if (CQvDoc* pDoc = GetQvDoc())
            pDoc->UpdateAllViews(nullptr, kQvHinweisNeuBerechnen);
}

void CQvMainFrame::OnViewToolBar()
{
    ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsWindowVisible(), FALSE);
}

void CQvMainFrame::OnUpdateViewToolBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndToolBar.IsWindowVisible());
}
