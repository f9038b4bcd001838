// The state of one printout, handed through the view's printing steps: the dialog with the
// printer and its context, the pages to print and the page being printed.
#pragma once

#include "platform/base/Rect.h"
#include "platform/base/String.h"

class CPrintDialog;

class CPrintInfo
{
public:
    // The last page of a printout whose view does not tell its length.
    static constexpr UINT kUnknownLastPage = 0xFFFF;

    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The dialog, its blocks and the printer context, which go with the print info: blocks put
    // into it are the printout's to free.
    CPrintDialog* m_pPD;
    // Print without showing the dialog, on the printer already chosen.
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    // Cleared by OnPrepareDC to end the printout before the page.
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr;
    // The page's printable part in logical units, set before each page.
    CRect m_rectDraw;

    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    // The pages chosen in the dialog, or all pages.
    UINT GetFromPage() const;
    UINT GetToPage() const;
};
