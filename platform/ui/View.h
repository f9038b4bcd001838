// CView: a window that shows a document inside a frame.
#pragma once

#include "platform/ui/Wnd.h"

class CDC;
class CDocument;
class CPrintInfo;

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
    // Sets up the context before drawing (mapping, origin); the base version does nothing.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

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

    CDocument* m_pDocument = nullptr;

    friend class CDocument;
    DECLARE_MESSAGE_MAP()
};
