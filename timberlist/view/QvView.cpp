#include "timberlist/view/QvView.h"

#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"

IMPLEMENT_DYNCREATE(CQvView, CView)

BEGIN_MESSAGE_MAP(CQvView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kListId = 1;

CString Metres(double dMeter)
{
    CString text;
    text.Format("%.3f", dMeter);
    text.Replace('.', ',');
    return text;
}
} // namespace

CQvDoc* CQvView::GetDocument() const
{
    return dynamic_cast<CQvDoc*>(m_pDocument);
}

int CQvView::GetLineCount() const
{
    return m_Liste.GetSafeHwnd() ? m_Liste.GetCount() : 0;
}

CString CQvView::GetLine(int nIndex) const
{
    CString line;
    if (nIndex >= 0 && nIndex < GetLineCount())
        m_Liste.GetText(nIndex, line);
    return line;
}

CString CQvView::LineOf(const CRowObject& row)
{
    CString line;
    switch (row.GetRowType())
    {
    case CRowObject::kHolz:
    {
        const auto& holz = static_cast<const CRowHolz&>(row);
        line.Format("%d   %d x   %s   %s   %s x %s   %s m   %s / %s", holz.m_nPositionsNummer, holz.m_nStueck,
                    static_cast<LPCTSTR>(holz.m_strHolzart), static_cast<LPCTSTR>(holz.m_strBezeichnung),
                    static_cast<LPCTSTR>(Metres(holz.m_dBreite)), static_cast<LPCTSTR>(Metres(holz.m_dHoehe)),
                    static_cast<LPCTSTR>(Metres(holz.GetEffectiveLength())),
                    static_cast<LPCTSTR>(holz.m_strSchnittKlasse),
                    static_cast<LPCTSTR>(holz.m_strQualitaetsKlasse));
        break;
    }
    case CRowObject::kText:
        line = static_cast<const CRowText&>(row).m_strText;
        break;
    case CRowObject::kSumme:
        line = static_cast<const CRowZSumme&>(row).IsEndsumme() ? "====" : "----";
        break;
    }
    return line;
}

int CQvView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    return m_Liste.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 0, 0), this, kListId) ? 0 : -1;
}

void CQvView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_Liste.GetSafeHwnd())
        m_Liste.MoveWindow(0, 0, cx, cy);
}

void CQvView::OnInitialUpdate()
{
    ShowRows();
}

void CQvView::OnUpdate(CView*, LPARAM, CObject*)
{
    ShowRows();
}

void CQvView::OnDraw(CDC*) {}

void CQvView::ShowRows()
{
    CQvDoc* pDoc = GetDocument();
    if (!m_Liste.GetSafeHwnd() || !pDoc)
        return;
    m_Liste.ResetContent();
    for (int i = 1; i <= pDoc->GetRowCount(); ++i)
    {
        if (CRowHolz* pHolz = pDoc->GetHolz(i))
            pHolz->Recalculate(&m_Spalten);
        m_Liste.AddString(LineOf(*pDoc->GetRow(i)));
    }
}
