/*
 * Holds a document's title, path and modified flag and keeps the list of views that show it.
 * AddView and RemoveView keep that list and each view's m_pDocument in step and report to
 * OnChangedViewList, which refreshes the frame titles or, after the last view, closes the
 * document. With m_bAutoDelete set, closing ends in delete this, so RemoveView, OnChangedViewList
 * and OnCloseDocument can each leave the caller with a dead pointer.
 */
#include "platform/ui/Document.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    // Views still attached lose their document rather than point at a dead one.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName;
    CString title = m_strPathName;
    // The later of the two separators wins, and both searches give -1 when there is none.
    // "C:\Jobs\hall.hlz" has its last one at 7, so the title is Mid(8), "hall.hlz", extension
    // included.
    const int slash = std::max(title.ReverseFind('/'), title.ReverseFind('\\'));
    SetTitle(slash >= 0 ? title.Mid(slash + 1) : title);
}

void CDocument::AddView(CView* pView)
{
    if (std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    // Cleared before the notice below, which may delete this document; nothing after that call may
    // touch a member.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

// View positions are indices counted from 1, so that null ends the walk.
POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    const auto index = reinterpret_cast<std::uintptr_t>(rPosition);
    CView* pView = index <= m_viewList.size() ? m_viewList[index - 1] : nullptr;
    rPosition = index < m_viewList.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return pView;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may close others while it updates: walk a copy, skipping views gone meanwhile.
    const std::vector<CView*> views = m_viewList;
    for (CView* pView : views)
        if (pView != pSender && std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
            pView->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR)
{
    // The flag is cleared after the contents, so a DeleteContents override that marks the document
    // modified leaves no trace.
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR)
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    const BOOL bAutoDelete = m_bAutoDelete;
    // Closing the last frame would close the document again: it must stay alive meanwhile.
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty())
    {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        // Destroying the frame is expected to take its views off the list. A view without a live
        // frame is detached by hand, as the loop ends only when the list is empty.
        if (pFrame && pFrame->m_hWnd)
            pFrame->DestroyWindow();
        else
            RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString prompt = AfxLoadFrameworkString(AFX_IDP_ASK_TO_SAVE, "Save changes to %1?");
    prompt.Replace("%1",
                   m_strTitle.IsEmpty() ? AfxLoadFrameworkString(AFX_IDS_UNTITLED, "Untitled") : m_strTitle);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A document without a path makes the base DoSave answer FALSE, which callers treat like
        // Cancel.
        return DoSave(m_strPathName);
    default:
        return TRUE;
    }
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    // Saving without a name needs the file dialog, which the program's document supplies.
    if (!lpszPathName || !*lpszPathName)
        return FALSE;
    if (!OnSaveDocument(lpszPathName))
        return FALSE;
    // The new path and title are taken only after a successful save; with bReplace FALSE the
    // document keeps its old name, as for a saved copy.
    if (bReplace)
        SetPathName(lpszPathName);
    return TRUE;
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete)
    {
        OnCloseDocument();
        // The document may have deleted itself in the call above, so no member is read from here
        // on.
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    // Frames are reached through their views, so a frame holding two views is refreshed twice. One
    // without a window yet is passed over.
    for (CView* pView : m_viewList)
        if (CFrameWnd* pFrame = pView->GetParentFrame(); pFrame && pFrame->m_hWnd)
            pFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
