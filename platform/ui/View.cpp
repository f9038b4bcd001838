/*
 * Ties a window to a document and draws it on the screen and, by default, on printed pages through
 * the same OnDraw. The view joins the document named in its creation parameters, tells its frame
 * when it gains the focus or goes away, and deletes itself once its window is destroyed. Both
 * print commands prepare a printer context, run OnBeginPrinting, send the pages through PrintPages
 * and then run the end step; the preview writes to a temporary file and opens it.
 */
#include "platform/ui/View.h"

#include "platform/base/MessageBox.h"
#include "platform/base/Process.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WxBridge.h"

#include <wx/filename.h>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    // The creation parameter has to be a CCreateContext or null, since the cast cannot check it.
    // Without a document the view is still created, so the code here tests m_pDocument before
    // using it.
    if (auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
        pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // The frame must not keep pointing at a view that is going away; if another view is active, it
    // stays so.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    Default();
}

void CView::PostNcDestroy()
{
    // Leaving the document may close it; the view goes afterwards.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    // Requires a view made with new, and nothing may touch it afterwards.
    delete this;
}

void CView::OnSetFocus(CWnd*)
{
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() != this)
        pFrame->SetActiveView(this, FALSE);
    Default();
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

// PrintPages calls this before each page and stops when the flag is false. With an unknown last
// page, page 1 sets it true and page 2 sets it false before StartPage, so one page comes out. On
// the screen pInfo is null and nothing is done.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A view that does not tell its last page prints one page.
    if (pInfo)
        pInfo->m_bContinuePrinting =
            pInfo->GetMaxPage() != CPrintInfo::kUnknownLastPage || pInfo->m_nCurPage == 1;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- printing

namespace
{
CString Title(const CDocument* pDocument)
{
    return pDocument ? pDocument->GetTitle() : CString();
}
} // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

// OnDraw is not told the page, so a view of several pages overrides this or moves the origin for
// each page in OnPrepareDC.
void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView*)
{
    OnEndPrinting(pDC, pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CPrintDialog& dialog = *pInfo->m_pPD;
    dialog.m_pd.hwndOwner = m_hWnd;
    if (pInfo->m_bPreview || pInfo->m_bDirect)
    {
        // A printer already named is kept, and so is a context already made.
        if (!dialog.m_pd.hDevNames && !dialog.GetDefaults())
            return FALSE;
        if (!dialog.m_pd.hDC)
            dialog.CreatePrinterDC();
    }
    else
    {
        dialog.m_pd.Flags |= PD_RETURNDC;
        if (dialog.DoModal() != IDOK)
            return FALSE;
    }
    return dialog.m_pd.hDC != nullptr;
}

namespace
{
// Prints the chosen pages on the prepared context into the job; false, with the user told, when
// the job cannot be started or finished.
bool PrintPages(CView& view, CDC* pDC, CPrintInfo& info, const CString& output)
{
    const CString title = Title(view.GetDocument());
    DOCINFO doc;
    doc.lpszDocName = title;
    doc.lpszOutput = output.IsEmpty() ? nullptr : output.GetString();
    if (pDC->StartDoc(&doc) == SP_ERROR)
    {
        AfxMessageBox(
            AfxLoadFrameworkString(AFX_IDP_FAILED_TO_START_PRINT, "The print job could not be started."));
        return false;
    }
    bool bPagesDone = true;
    // The last page is asked for again on each turn, so a change made to it while printing takes
    // effect.
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= info.GetToPage(); ++info.m_nCurPage)
    {
        view.OnPrepareDC(pDC, &info);
        if (!info.m_bContinuePrinting)
            break;
        // The whole page in device units, then turned into logical ones. That depends on the
        // mapping, so it has to follow OnPrepareDC.
        info.m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        pDC->DPtoLP(&info.m_rectDraw);
        if (pDC->StartPage() == SP_ERROR)
        {
            bPagesDone = false;
            break;
        }
        view.OnPrint(pDC, &info);
        if (pDC->EndPage() == SP_ERROR)
        {
            bPagesDone = false;
            break;
        }
    }
    // A stop through m_bContinuePrinting is no failure: the job ends normally with the pages
    // printed so far. Only a failed StartPage or EndPage aborts it.
    if (!bPagesDone)
        pDC->AbortDoc();
    else if (pDC->EndDoc() != SP_ERROR)
        return true;
    AfxMessageBox(
        AfxLoadFrameworkString(AFX_IDP_FAILED_TO_FINISH_PRINT, "The printout could not be completed."));
    return false;
}
} // namespace

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return;
    CString output;
    if (info.m_pPD->PrintToFile())
    {
        CFileDialog chooser(FALSE, "pdf", Title(m_pDocument) + ".pdf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                            AfxLoadFrameworkString(AFX_IDS_PRINT_FILTER, "PDF files (*.pdf)|*.pdf||"), this);
        if (chooser.DoModal() != IDOK)
            return;
        output = chooser.GetPathName();
    }
    CDC* pDC = CDC::FromHandle(info.m_pPD->m_pd.hDC);
    OnBeginPrinting(pDC, &info);
    // The result is not needed: PrintPages has told the user of a failure, and OnEndPrinting runs
    // either way to match OnBeginPrinting.
    PrintPages(*this, pDC, info, output);
    OnEndPrinting(pDC, &info);
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    // Set before preparing, because DoPreparePrinting skips the dialog for a preview.
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    // The pages go to a new file of the user's own temporary folder, whatever the printer.
    const CString output = TamFromWx(wxFileName::CreateTempFileName("tampreview"));
    if (output.IsEmpty())
    {
        AfxMessageBox(
            AfxLoadFrameworkString(AFX_IDP_FAILED_TO_START_PRINT, "The print job could not be started."));
        return;
    }
    CDC* pDC = CDC::FromHandle(info.m_pPD->m_pd.hDC);
    OnBeginPrinting(pDC, &info);
    const bool bPrinted = PrintPages(*this, pDC, info, output);
    OnEndPrintPreview(pDC, &info, POINT{0, 0}, nullptr);
    // PrintPages has already told the user. Below, ShellExecute answers a value above 32 on
    // success.
    if (!bPrinted)
        return;
    // Without a viewer the user is told where the pages are, not left without an answer.
    if (reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", output, nullptr, nullptr, SW_SHOWNORMAL)) <=
        32)
    {
        CString text = AfxLoadFrameworkString(
            AFX_IDP_PREVIEW_NOT_SHOWN, "The print preview was written to %1.\nNo program could show it.");
        text.Replace("%1", output);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
}
