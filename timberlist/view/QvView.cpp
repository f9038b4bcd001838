#include "timberlist/view/QvView.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/FontDialog.h"
#include "shell/filedialog/IODialog.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/DlgLayout.h"
#include "timberlist/columns/SpaltenLayout.h"
#include "timberlist/columns/Zellen.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/sorting/DlgExtSort.h"
#include "timberlist/sorting/DlgSortSpalte.h"
#include "timberlist/sorting/Sortierung.h"
#include "timberlist/sums/DlgSumme.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CQvView, CView)

BEGIN_MESSAGE_MAP(CQvView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_COMMAND(ID_QV_SORT_ASCENDING, &CQvView::OnSortAscending)
ON_COMMAND(ID_QV_SORT_DESCENDING, &CQvView::OnSortDescending)
ON_COMMAND(ID_QV_SORT_BY_CRITERIA, &CQvView::OnSortByCriteria)
ON_COMMAND(ID_QV_SHOW_SUMS, &CQvView::OnShowSums)
ON_COMMAND(ID_QV_UNITS_COLUMNS, &CQvView::OnUnitsColumns)
ON_COMMAND(ID_QV_LOAD_LAYOUT, &CQvView::OnLoadLayout)
ON_COMMAND(ID_QV_SAVE_LAYOUT, &CQvView::OnSaveLayout)
ON_COMMAND_RANGE(ID_QV_FONT_SENDER, ID_QV_FONT_SUMS, &CQvView::OnListFont)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_ASCENDING, &CQvView::OnUpdateSortOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_DESCENDING, &CQvView::OnUpdateSortOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_BY_CRITERIA, &CQvView::OnUpdateSortByCriteria)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kListId = 1;
constexpr const char* kTrenner = " | ";

// The profile's key and default of each list font, by command from ID_QV_FONT_SENDER on.
struct SListenSchrift
{
    UINT nSchluessel;
    UINT nVorgabe;
};
constexpr SListenSchrift kListenSchriften[] = {
    {IDS_QV_KEY_SENDER_FONT, IDS_QV_DEFAULT_SENDER_FONT},
    {IDS_QV_KEY_ADDRESS_FONT, IDS_QV_DEFAULT_ADDRESS_FONT},
    {IDS_QV_KEY_HEADER_FONT, IDS_QV_DEFAULT_HEADER_FONT},
    {IDS_QV_KEY_TAB_HEADER_FONT, IDS_QV_DEFAULT_TAB_HEADER_FONT},
    {IDS_QV_KEY_LIST_ITEM_FONT, IDS_QV_DEFAULT_LIST_ITEM_FONT},
    {IDS_QV_KEY_COMMENT_FONT, IDS_QV_DEFAULT_COMMENT_FONT},
    {IDS_QV_KEY_SUM_FONT, IDS_QV_DEFAULT_SUM_FONT},
};
static_assert(std::size(kListenSchriften) == ID_QV_FONT_SUMS - ID_QV_FONT_SENDER + 1);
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

std::vector<CHolzSumme> CQvView::BerechneSummen() const
{
    const CQvDoc* pDoc = GetDocument();
    return pDoc ? ::BerechneSummen(*pDoc) : std::vector<CHolzSumme>(1);
}

CString CQvView::GetCellText(int nZeile, int nSpalte) const
{
    return CellText(nZeile, nSpalte, BerechneSummen());
}

CString CQvView::CellText(int nZeile, int nSpalte, const std::vector<CHolzSumme>& summen) const
{
    const int nTyp = FindColumnType(nSpalte);
    const CQvDoc* pDoc = GetDocument();
    if (nTyp < 0)
        return CString();
    if (nZeile == 0)
        return m_Spalten[nTyp].GetHeader(nTyp);
    if (!pDoc)
        return CString();
    if (const CRowHolz* pHolz = pDoc->GetHolz(nZeile))
        return GetTimberCellText(*pHolz, m_Spalten, nTyp);
    if (const CRowText* pText = pDoc->GetKommentar(nZeile))
        return GetCommentCellText(*pText, nSpalte);
    if (pDoc->GetSumme(nZeile))
        return nTyp == 0 ? CString() : GetSumCellText(*pDoc, summen, m_Spalten, nZeile, nTyp);
    return CString();
}

void CQvView::SetCellText(int nZeile, int nSpalte, const CString& strText)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    if (CRowHolz* pHolz = pDoc->GetHolz(nZeile))
        SetTimberCellText(*pHolz, m_Spalten, FindColumnType(nSpalte), strText);
    else if (CRowText* pText = pDoc->GetKommentar(nZeile); pText && nSpalte == 1)
    {
        pText->m_strText = strText;
        CQvDienste::Get().SetListModified(true);
    }
    ShowRows();
}

void CQvView::SortiereZeilen(int nTyp, bool bAufsteigend, int nErste, int nLetzte)
{
    if (CQvDoc* pDoc = GetDocument())
        ::SortiereZeilen(*pDoc, nTyp, bAufsteigend, nErste, nLetzte);
}

void CQvView::SortiereInGruppen(int nTyp, bool bAufsteigend)
{
    if (CQvDoc* pDoc = GetDocument())
    {
        ::SortiereInGruppen(*pDoc, nTyp, bAufsteigend);
        OnUpdate(nullptr, kNeuAufbauen, nullptr);
    }
}

bool CQvView::LadeLayout(const CString& strPfad)
{
    CQvSpalten profil;
    if (!LeseLayout(strPfad, profil, m_Spalten))
    {
        ShowMessageIds(this, IDS_QV_LAYOUT_ERROR, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    QorvinWriteProfileString(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_LAST_FILE, strPfad);
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
    return true;
}

bool CQvView::SpeichereLayout(const CString& strPfad)
{
    if (SchreibeLayout(strPfad, m_Spalten))
        return true;
    ShowMessageIds(this, IDS_QV_LAYOUT_ERROR, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

int CQvView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    return m_Liste.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 0, 0), this, kListId)
               ? 0
               : -1;
}

void CQvView::OnDestroy()
{
    CView::OnDestroy();
    m_Spalten.WriteProfile();
}

void CQvView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_Liste.GetSafeHwnd())
        m_Liste.MoveWindow(0, 0, cx, cy);
}

void CQvView::OnInitialUpdate()
{
    m_Spalten.ReadProfile();
    ShowRows();
}

void CQvView::OnUpdate(CView*, LPARAM, CObject*)
{
    ShowRows();
}

void CQvView::OnDraw(CDC*) {}

void CQvView::OnSortAscending()
{
    Sortiere(true);
}

void CQvView::OnSortDescending()
{
    Sortiere(false);
}

void CQvView::Sortiere(bool bAufsteigend)
{
    // No column can be selected in the list yet: the user names the one to sort by.
    CDlgSortSpalte dialog(bAufsteigend, this);
    if (dialog.DoModal() == IDOK)
        SortiereInGruppen(SortierTyp({dialog.GetTyp()}), bAufsteigend);
}

void CQvView::OnSortByCriteria()
{
    CDlgExtSort dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CSortKriterien kriterien;
    kriterien.ReadProfile();
    kriterien.Sortiere(*pDoc);
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

void CQvView::OnShowSums()
{
    CDlgSumme dialog(SummenZeilen(BerechneSummen()), this);
    dialog.DoModal();
}

void CQvView::OnUnitsColumns()
{
    CDlgLayout dialog(m_Spalten, this);
    if (dialog.DoModal() == IDOK)
        OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::OnLoadLayout()
{
    CIODialog dialog(TRUE, 0, IDS_QV_LAYOUT_FILTER, CQvMainFrame::DatenOrdner(), nullptr, this);
    if (dialog.DoModal() == IDOK)
        LadeLayout(dialog.GetPathName());
}

void CQvView::OnSaveLayout()
{
    CIODialog dialog(FALSE, 0, IDS_QV_LAYOUT_FILTER, CQvMainFrame::DatenOrdner(), nullptr, this);
    if (dialog.DoModal() == IDOK)
        SpeichereLayout(dialog.GetPathName());
}

void CQvView::OnListFont(UINT nBefehl)
{
    const SListenSchrift& eintrag = kListenSchriften[nBefehl - ID_QV_FONT_SENDER];
    CQvSchrift schrift;
    schrift.ReadProfile(eintrag.nSchluessel, eintrag.nVorgabe);
    CFontDialog dialog(&schrift.m_Font, CF_EFFECTS | CF_SCREENFONTS, this);
    dialog.m_cf.iPointSize = schrift.m_nPunktGroesse;
    dialog.m_cf.rgbColors = schrift.m_Farbe;
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetCurrentFont(&schrift.m_Font);
    schrift.m_nPunktGroesse = dialog.GetSize();
    schrift.m_Farbe = dialog.GetColor();
    // The list items' font is every column's too.
    if (nBefehl == ID_QV_FONT_ALL_COLUMNS)
        for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
            m_Spalten[nTyp].SetFont(schrift.m_Font, schrift.m_nPunktGroesse, schrift.m_Farbe);
    schrift.WriteProfile(eintrag.nSchluessel);
}

void CQvView::OnUpdateSortOneColumn(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 1);
}

void CQvView::OnUpdateSortByCriteria(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 2);
}

CString CQvView::LineOf(int nZeile, const std::vector<CHolzSumme>& summen) const
{
    std::vector<CString> zellen;
    for (int nSpalte = 0; nSpalte < CSpalte::kTypen; ++nSpalte)
    {
        zellen.push_back(CellText(nZeile, nSpalte, summen));
        zellen.back().Replace("\n", " ");
    }
    // A comment or sum row leaves the columns after its last text empty.
    while (!zellen.empty() && zellen.back().IsEmpty())
        zellen.pop_back();
    CString line;
    for (std::size_t i = 0; i < zellen.size(); ++i)
        line += (i ? kTrenner : "") + zellen[i];
    return line;
}

void CQvView::ShowRows()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    for (int i = 1; i <= pDoc->GetRowCount(); ++i)
        if (CRowHolz* pHolz = pDoc->GetHolz(i))
            pHolz->Recalculate(&m_Spalten);
    pDoc->NumberRows();
    if (!m_Liste.GetSafeHwnd())
        return;
    const std::vector<CHolzSumme> summen = BerechneSummen();
    m_Liste.ResetContent();
    for (int i = 0; i <= pDoc->GetRowCount(); ++i)
        m_Liste.AddString(LineOf(i, summen));
}
