// CQvView: the timber list's window, a read-only list of its rows until the grid comes: one line per
// row with its position, pieces, type, description, cross-section and length in metres (three
// decimals, the default columns' rounding), its classes and, for sums and comments, their text.
// Every update of the document shows the list anew, recalculated with the default columns.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/View.h"
#include "timberlist/rows/QvAnsicht.h"

class CQvDoc;
class CRowObject;

class CQvView : public CView
{
    DECLARE_DYNCREATE(CQvView)
public:
    CQvView() = default;

    CQvDoc* GetDocument() const;
    // The list's lines as shown, one per row.
    int GetLineCount() const;
    CString GetLine(int nIndex) const;
    // The line a row shows.
    static CString LineOf(const CRowObject& row);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void ShowRows();

    CListBox m_Liste;
    CQvStandardSpalten m_Spalten;
};
