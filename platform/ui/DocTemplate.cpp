/*
 * Ties a document class, a frame class and a view class to one resource id, and makes and tracks
 * the documents built from them. OpenDocumentFile makes the document, then the frame around it,
 * then reads the file, and updates the frame and its views only after the reading succeeded.
 * m_docList and each document's m_pDocTemplate mirror each other, so AddDocument and
 * RemoveDocument change both sides together. The list does not own its documents, while the shared
 * menu does belong to the template.
 */
#include "platform/ui/DocTemplate.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MDIWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    // A virtual call from a constructor stops at this class: an override of LoadTemplate in a
    // derived template is not reached from here.
    LoadTemplate();
}

CDocTemplate::~CDocTemplate()
{
    // A document can outlive its template. With the back pointer cleared, its destructor does not
    // call RemoveDocument on a template that is gone.
    for (CDocument* pDoc : m_docList)
        pDoc->m_pDocTemplate = nullptr;
    delete m_pMenuShared;
}

void CDocTemplate::LoadTemplate()
{
    m_strDocStrings.LoadString(m_nIDResource);
    auto* pMenu = new CMenu;
    if (pMenu->LoadMenu(m_nIDResource))
        SetSharedMenu(pMenu);
    else
        delete pMenu;
}

void CDocTemplate::SetSharedMenu(CMenu* pMenu)
{
    // The template takes over the menu and deletes the one it held. Setting the same menu again
    // must not delete it, and null merely drops the old one.
    if (pMenu != m_pMenuShared)
        delete m_pMenuShared;
    m_pMenuShared = pMenu;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // Skips one separator per field. With "Jobs\nHall\nNew hall" and docName (1), the first '\n'
    // is at 4, so start becomes 5; the next is at 9, and Mid(5, 4) gives "Hall". A missing field
    // and an empty one both answer FALSE.
    int nField = 0;
    int start = 0;
    while (nField < index)
    {
        const int nl = m_strDocStrings.Find('\n', start);
        if (nl < 0)
        {
            rString.Empty();
            return FALSE;
        }
        start = nl + 1;
        ++nField;
    }
    const int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* pObject = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* pDoc = dynamic_cast<CDocument*>(pObject);
    // An object that is no document is deleted here; when there was no class or no object, the
    // delete gets null and does nothing.
    if (!pDoc)
    {
        delete pObject;
        return nullptr;
    }
    AddDocument(pDoc);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* pObject = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    if (!pFrame)
    {
        delete pObject;
        return nullptr;
    }
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
    {
        // A frame whose window never came is not deleted by it.
        if (!pFrame->m_hWnd)
            delete pFrame;
        return nullptr;
    }
    // The child frame only borrows the menu; it stays the template's to delete.
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(pFrame))
        pChild->m_pMenuShared = m_pMenuShared;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    m_docList.push_back(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
    // The document's destructor calls RemoveDocument only while this pointer is set, so a document
    // taken off by hand is not removed a second time.
    pDoc->m_pDocTemplate = nullptr;
}

POSITION CDocTemplate::GetFirstDocPosition() const
{
    return m_docList.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CDocument* CDocTemplate::GetNextDoc(POSITION& rPos) const
{
    // A position is an index counted from 1, so that null can mean the end: two documents give 1,
    // 2, null. Pass in only a position from GetFirstDocPosition or from the step before, and stop
    // at null.
    const auto index = reinterpret_cast<std::uintptr_t>(rPos);
    CDocument* pDoc = index <= m_docList.size() ? m_docList[index - 1] : nullptr;
    rPos = index < m_docList.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return pDoc;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    while (!m_docList.empty())
        m_docList.back()->OnCloseDocument();
}

CString CDocTemplate::GetDefaultName() const
{
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = AfxLoadFrameworkString(AFX_IDS_UNTITLED, "Untitled");
    return title;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString numbered;
    // The count rises before it is used and does not fall when a document closes, so the names run
    // "Untitled1", "Untitled2" without reuse.
    numbered.Format("%s%d", static_cast<LPCTSTR>(GetDefaultName()), ++m_nUntitledCount);
    pDocument->SetTitle(numbered);
}

CFrameWnd* CDocTemplate::CreateFrameKeeping(CDocument* pDoc)
{
    // When frame creation fails after a view was attached, the loss of that view would make
    // OnChangedViewList close and delete the document. Holding m_bAutoDelete off leaves pDoc
    // valid, so that the caller can delete it itself.
    const BOOL bAutoDelete = pDoc->m_bAutoDelete;
    pDoc->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    pDoc->m_bAutoDelete = bAutoDelete;
    return pFrame;
}

BOOL CDocTemplate::ReadDocument(CDocument* pDoc, LPCTSTR lpszPathName)
{
    if (!(lpszPathName ? pDoc->OnOpenDocument(lpszPathName) : pDoc->OnNewDocument()))
        return FALSE;
    if (lpszPathName)
        pDoc->SetPathName(lpszPathName);
    else
        SetDefaultTitle(pDoc);
    return TRUE;
}

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = CreateNewDocument();
    if (!pDoc)
        return nullptr;
    CFrameWnd* pFrame = CreateFrameKeeping(pDoc);
    if (!pFrame)
    {
        delete pDoc;
        return nullptr;
    }
    if (!ReadDocument(pDoc, lpszPathName))
    {
        // No delete of pDoc here: m_bAutoDelete is back in force, so the document closes and
        // deletes itself once its last view is removed.
        pFrame->DestroyWindow();
        return nullptr;
    }
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CFrameWnd* CSingleDocTemplate::FrameOf(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos ? pDoc->GetNextView(pos) : nullptr;
    return pView ? pView->GetParentFrame() : nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    pDocument->SetTitle(GetDefaultName());
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = m_docList.empty() ? nullptr : m_docList.front();
    CFrameWnd* pFrame = pDoc ? FrameOf(pDoc) : nullptr;
    const bool bNewFrame = !pFrame;
    // Asked before anything is changed: a cancelled or failed save leaves document, frame and
    // title as they were.
    if (pDoc && !pDoc->SaveModified())
        return nullptr;
    if (!pDoc)
    {
        pDoc = CreateNewDocument();
        if (!pDoc)
            return nullptr;
    }
    if (bNewFrame)
    {
        pFrame = CreateFrameKeeping(pDoc);
        if (!pFrame)
        {
            // Clears the document's template pointer as well, so the destructor run by the delete
            // has nothing left to take off the list.
            RemoveDocument(pDoc);
            delete pDoc;
            return nullptr;
        }
        // The one frame is the program's main window, the parent of what the reading tells.
        if (CWinApp* pApp = AfxGetApp(); pApp && !pApp->m_pMainWnd)
            pApp->m_pMainWnd = pFrame;
    }
    if (!ReadDocument(pDoc, lpszPathName))
    {
        // Only a frame made by this call is taken down; one from an earlier call stays open with
        // its document.
        if (bNewFrame)
            pFrame->DestroyWindow();
        return nullptr;
    }
    if (bNewFrame)
        InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    else
    {
        // The kept frame had its initial update long ago, so its views are told of the new
        // contents directly; the null sender leaves no view out.
        pDoc->UpdateAllViews(nullptr);
        pFrame->OnUpdateFrameTitle(TRUE);
    }
    return pDoc;
}
