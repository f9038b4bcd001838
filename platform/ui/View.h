// CView: a window that shows a document inside a frame.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;
class CDocument;
class CPrintInfo;
class CPreviewView;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // After the frame is laid out; the base version runs OnUpdate(null, 0, null).
    virtual void OnInitialUpdate();
    // A change of the document; the base version repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnDraw(CDC* pDC) = 0;
    // Sets up the context before drawing (mapping, origin). When printing, the base version ends
    // the printout after the first page unless the last page is known.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

    // The printing steps: preparing (the base version answers DoPreparePrinting), then with the
    // printer context the start, each page (OnPrepareDC, OnPrint, which draws with OnDraw) and
    // the end. The preview ends with OnEndPrintPreview, whose base version calls OnEndPrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Commands go to the view, then to its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

protected:
    CView() = default;
    // Views are owned by their window: they go with it.
    void PostNcDestroy() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    // Paints through OnPrepareDC and OnDraw.
    void OnPaint();

    // Shows the print dialog (unless printing directly or previewing) and makes the printer
    // context; FALSE when the user cancels or no printer context can be made.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The handlers of ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW, for the views' message maps. The
    // preview prints to a PDF file that the desktop's viewer shows.
    void OnFilePrint();
    void OnFilePrintPreview();

    CDocument* m_pDocument = nullptr;

    friend class CDocument;
    DECLARE_MESSAGE_MAP()
};
