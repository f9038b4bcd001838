// Document templates: which document, frame and view classes make up one kind of window, with its
// menu and its document strings from the resource of the template's id.
#pragma once

#include "platform/base/Position.h"
#include "platform/ui/CmdTarget.h"

#include <vector>

class CDocument;
class CFrameWnd;
class CMenu;
class CView;

// What a frame being created needs to make its view.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    class CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // The fields of the document string, separated by '\n' in the string resource.
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
    // The document string; templates whose resource has none are given one here.
    void SetDocString(LPCTSTR lpszDocString) { m_strDocStrings = lpszDocString; }

    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    POSITION GetFirstDocPosition() const;
    CDocument* GetNextDoc(POSITION& rPos) const;
    void CloseAllDocuments(BOOL bEndSession);
    virtual void SetDefaultTitle(CDocument* pDocument);

    // The menu that the template's frames show while active; null when the resource has none.
    CMenu* GetSharedMenu() const { return m_pMenuShared; }
    void SetSharedMenu(CMenu* pMenu);

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);
    // Loads the shared menu and the document string of the template's id.
    virtual void LoadTemplate();
    // A new frame for the document, which stays alive while the frame is made even when that fails;
    // null when it fails.
    CFrameWnd* CreateFrameKeeping(CDocument* pDoc);
    // Reads the file into the document (no path: starts it anew) and names the document by the path
    // or its default title; whether the reading succeeded (a document that failed stays unnamed).
    BOOL ReadDocument(CDocument* pDoc, LPCTSTR lpszPathName);
    // The document name of the template's string, else the framework's "Untitled".
    CString GetDefaultName() const;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    CMenu* m_pMenuShared = nullptr;
    std::vector<CDocument*> m_docList;
    int m_nUntitledCount = 0;
};

class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    // A new document (no path) or the document read from the path, in a new frame.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
};

// The template of a single-document program: one document in one frame, made by the first call and
// kept for the program's life. A later call offers to save the document's changes, then reads the
// file into the same document or starts it anew; the frame stays.
class CSingleDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // The document name without a number: there is only ever one.
    void SetDefaultTitle(CDocument* pDocument) override;

private:
    // The frame of the document's first view; null while it has none.
    static CFrameWnd* FrameOf(CDocument* pDoc);
};
