#include "timberlist/view/QvView.h"

#include "dialogs/general/MessageBoxes.h"
#include "dialogs/handmade/DlgTextEdit.h"
#include "dialogs/handmade/DlgValue.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/GlobalMemory.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBeep.h"
#include "shell/filedialog/IODialog.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/DlgLayout.h"
#include "timberlist/columns/SpaltenLayout.h"
#include "timberlist/columns/Zellen.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/listbox/DlgPopupListbox.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/sorting/DlgExtSort.h"
#include "timberlist/sorting/Sortierung.h"
#include "timberlist/sums/DlgSumme.h"
#include "values/Double.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>

IMPLEMENT_DYNCREATE(CQvView, CView)

BEGIN_MESSAGE_MAP(CQvView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_COMMAND(ID_QV_INSERT_TIMBER, &CQvView::OnInsertTimber)
ON_COMMAND(ID_QV_INSERT_COMMENT, &CQvView::OnInsertComment)
ON_COMMAND(ID_QV_INSERT_SUM, &CQvView::OnInsertSum)
ON_COMMAND(ID_QV_DELETE_ROWS, &CQvView::OnDeleteRows)
ON_COMMAND_RANGE(ID_QV_ALLOWANCE_SELECTED, ID_QV_ALLOWANCE_ALL, &CQvView::OnAllowanceOrRounding)
ON_COMMAND_RANGE(ID_QV_ROUND_SELECTED, ID_QV_ROUND_ALL, &CQvView::OnAllowanceOrRounding)
ON_COMMAND(ID_EDIT_COPY, &CQvView::OnCopy)
ON_COMMAND(ID_EDIT_PASTE, &CQvView::OnPaste)
ON_COMMAND(ID_EDIT_CUT, &CQvView::OnCut)
ON_COMMAND(ID_QV_SORT_ASCENDING, &CQvView::OnSortAscending)
ON_COMMAND(ID_QV_SORT_DESCENDING, &CQvView::OnSortDescending)
ON_COMMAND(ID_QV_SORT_BY_CRITERIA, &CQvView::OnSortByCriteria)
ON_COMMAND(ID_QV_SHOW_SUMS, &CQvView::OnShowSums)
ON_COMMAND(ID_QV_UNITS_COLUMNS, &CQvView::OnUnitsColumns)
ON_COMMAND(ID_QV_LOAD_LAYOUT, &CQvView::OnLoadLayout)
ON_COMMAND(ID_QV_SAVE_LAYOUT, &CQvView::OnSaveLayout)
ON_COMMAND(ID_QV_COLUMN_ACTIVE, &CQvView::OnColumnActive)
ON_COMMAND(ID_QV_COLUMN_HEADLINE, &CQvView::OnColumnHeadline)
ON_COMMAND_RANGE(ID_QV_ALIGN_LEFT, ID_QV_ALIGN_RIGHT, &CQvView::OnAlign)
ON_COMMAND(ID_QV_COLUMN_FONT, &CQvView::OnColumnFont)
ON_COMMAND_RANGE(ID_QV_FONT_SENDER, ID_QV_FONT_SUMS, &CQvView::OnListFont)
ON_UPDATE_COMMAND_UI(ID_QV_INSERT_TIMBER, &CQvView::OnUpdateInsertTimber)
ON_UPDATE_COMMAND_UI(ID_QV_INSERT_SUM, &CQvView::OnUpdateInsertSum)
ON_UPDATE_COMMAND_UI(ID_QV_INSERT_COMMENT, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ROUND_SELECTED, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ALLOWANCE_SELECTED, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CQvView::OnUpdateSelectedTimber)
ON_UPDATE_COMMAND_UI(ID_QV_DELETE_ROWS, &CQvView::OnUpdateAnyTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ALLOWANCE_ALL, &CQvView::OnUpdateAnyTimber)
ON_UPDATE_COMMAND_UI(ID_QV_ROUND_ALL, &CQvView::OnUpdateAnyTimber)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_ASCENDING, &CQvView::OnUpdateSortOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_DESCENDING, &CQvView::OnUpdateSortOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_SORT_BY_CRITERIA, &CQvView::OnUpdateSortByCriteria)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CQvView::OnUpdatePaste)
ON_UPDATE_COMMAND_UI(ID_QV_COLUMN_HEADLINE, &CQvView::OnUpdateOneColumn)
ON_UPDATE_COMMAND_UI(ID_QV_COLUMN_ACTIVE, &CQvView::OnUpdateColumnActive)
ON_UPDATE_COMMAND_UI_RANGE(ID_QV_ALIGN_LEFT, ID_QV_ALIGN_RIGHT, &CQvView::OnUpdateAlign)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kGridId = 1;
// The grid's heights: the header's two lines, a row's one.
constexpr double kZeilenHoehe = 20.9;
constexpr COLORREF kFesteFarbe = RGB(0, 128, 128);
constexpr COLORREF kGrau = RGB(192, 192, 192);
constexpr COLORREF kInaktiv = RGB(128, 128, 128);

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

// The dialog of each allowance and rounding command, from ID_QV_ALLOWANCE_SELECTED on.
struct SWertDialog
{
    UINT nBefehl;
    UINT nTitel;
    UINT nText;
    bool bAlle;
    bool bZugabe;
};
constexpr SWertDialog kWertDialoge[] = {
    {ID_QV_ALLOWANCE_SELECTED, IDS_QV_ALLOWANCE_SELECTED_TITLE, IDS_QV_ALLOWANCE_PROMPT, false, true},
    {ID_QV_ALLOWANCE_ALL, IDS_QV_ALLOWANCE_ALL_TITLE, IDS_QV_ALLOWANCE_PROMPT, true, true},
    {ID_QV_ROUND_SELECTED, IDS_QV_ROUND_SELECTED_TITLE, IDS_QV_ROUNDING_PROMPT, false, false},
    {ID_QV_ROUND_ALL, IDS_QV_ROUND_ALL_TITLE, IDS_QV_ROUNDING_PROMPT, true, false},
};

// The grid's cells of a column type: typed text, integers, or read-only. The classes, planing
// sides and the derived values are chosen or computed, not typed.
GridZellArt ZellArt(int nTyp)
{
    switch (nTyp)
    {
    case 1:
    case 4:
    case 5:
    case 6:
    case 12:
    case 17:
    case 21:
    case 23:
        return GridZellArt::kText;
    case 2:
    case 3:
        return GridZellArt::kGanzzahl;
    default:
        return GridZellArt::kNurLesen;
    }
}

bool HatWeissenGrund(int nTyp)
{
    return nTyp <= 6 || (nTyp >= 10 && nTyp <= 13) || nTyp == 17 || nTyp == 21 || nTyp == 23;
}

int Pixel(double dPixel)
{
    return static_cast<int>(std::lround(dPixel));
}

// A grid block taking in every data column: whole rows.
bool IstGanzeZeile(const GridBlock& block)
{
    return block.nErsteSpalte <= 1 && block.nLetzteSpalte >= CSpalte::kTypen - 1;
}

// Whether the clipboard text begins with the timber rows' marker.
bool BeginntMitMarke(const CString& strText)
{
    const CString strMarke = LoadLanguageString(IDS_QV_CLIPBOARD_MARKER) + ",";
    return strMarke.GetLength() > 1 && strText.Left(strMarke.GetLength()) == strMarke;
}

CString ZwischenablageText()
{
    CString text;
    if (HANDLE hText = GetClipboardData(CF_TEXT))
    {
        if (const char* pText = static_cast<const char*>(GlobalLock(hText)))
            text = pText;
        GlobalUnlock(hText);
    }
    return text;
}

void SetzeZwischenablageText(const CString& text)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(text.GetLength()) + 1);
    if (!hMem)
        return;
    std::memcpy(GlobalLock(hMem), text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    GlobalUnlock(hMem);
    if (!SetClipboardData(CF_TEXT, hMem))
        GlobalFree(hMem);
}
} // namespace

CQvView::CQvView() = default;

CQvDoc* CQvView::GetDocument() const
{
    return dynamic_cast<CQvDoc*>(m_pDocument);
}

CQvStammdaten* CQvView::Stammdaten() const
{
    CQorvinApp* pApp = GetQorvinApp();
    CQvMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    return pFrame ? &pFrame->GetStammdaten() : nullptr;
}

// ---- Cells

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

int CQvView::GetZeilenAnzahl() const
{
    const CQvDoc* pDoc = GetDocument();
    return pDoc ? pDoc->GetRowCount() : 0;
}

void CQvView::SetCellText(int nZeile, int nSpalte, const CString& strText)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // An edit typed while a block over several columns is selected would land in one of them.
    if (m_Grid.GetSafeHwnd())
        for (const GridBlock& block : m_Grid.GetAuswahl())
            if (block.nErsteSpalte != block.nLetzteSpalte)
                return;
    if (CRowHolz* pHolz = pDoc->GetHolz(nZeile))
    {
        if (SetTimberCellText(*pHolz, m_Spalten, FindColumnType(nSpalte), strText) && !m_bFuellen)
            OnUpdate(nullptr, kZeileNeuZeichnen | (static_cast<LPARAM>(nZeile) << 16), nullptr);
    }
    else if (CRowText* pText = pDoc->GetKommentar(nZeile); pText && nSpalte == 1)
    {
        pText->m_strText = strText;
        CQvDienste::Get().SetListModified(true);
    }
    if (!m_bFuellen)
        OnUpdate(nullptr, kSummenNeuZeichnen, nullptr);
}

void CQvView::FillSelection(const CString& strText)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc || m_bFuellen || !m_Grid.GetSafeHwnd())
        return;
    m_bFuellen = true;
    for (const GridBlock& block : m_Grid.GetAuswahl())
        for (int nZeile = std::max(block.nErsteZeile, 1);
             nZeile <= std::min(block.nLetzteZeile, pDoc->GetRowCount()); ++nZeile)
            for (int nSpalte = block.nErsteSpalte;
                 nSpalte <= std::min(block.nLetzteSpalte, CSpalte::kTypen - 1); ++nSpalte)
                SetCellText(nZeile, nSpalte, strText);
    m_bFuellen = false;
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

// ---- The selection

std::vector<int> CQvView::SelectedRows() const
{
    std::set<int> zeilen;
    const int nZeilen = GetZeilenAnzahl();
    if (m_Grid.GetSafeHwnd())
        for (const GridBlock& block : m_Grid.GetAuswahl())
            for (int i = std::max(block.nErsteZeile, 1); i <= std::min(block.nLetzteZeile, nZeilen); ++i)
                zeilen.insert(i);
    return {zeilen.begin(), zeilen.end()};
}

std::vector<int> CQvView::SelectedColumns() const
{
    std::set<int> spalten;
    if (m_Grid.GetSafeHwnd())
        for (const GridBlock& block : m_Grid.GetAuswahl())
            for (int i = std::max(block.nErsteSpalte, 1);
                 i <= std::min(block.nLetzteSpalte, CSpalte::kTypen - 1); ++i)
                spalten.insert(i);
    return {spalten.begin(), spalten.end()};
}

std::vector<CRowHolz*> CQvView::CollectSelectedTimber() const
{
    std::vector<CRowHolz*> hoelzer;
    if (const CQvDoc* pDoc = GetDocument())
        for (const int i : SelectedRows())
            if (CRowHolz* pHolz = pDoc->GetHolz(i))
                hoelzer.push_back(pHolz);
    return hoelzer;
}

int CQvView::FirstSelectedTimber() const
{
    const CQvDoc* pDoc = GetDocument();
    for (const int i : SelectedRows())
        if (pDoc->GetHolz(i))
            return i;
    return 0;
}

int CQvView::LastSelectedRow() const
{
    const std::vector<int> zeilen = SelectedRows();
    return zeilen.empty() ? 0 : zeilen.back();
}

bool CQvView::IsOnlyColumnSelected(int nTyp, bool bNur) const
{
    const std::vector<int> spalten = SelectedColumns();
    const int nSpalte = m_Spalten[nTyp].m_nPosition;
    const bool bGewaehlt = std::find(spalten.begin(), spalten.end(), nSpalte) != spalten.end();
    return bGewaehlt && (!bNur || spalten.size() == 1);
}

void CQvView::RestrictSelection()
{
    std::vector<GridBlock> bloecke = m_Grid.GetAuswahl();
    bool bGeaendert = false;
    for (GridBlock& block : bloecke)
    {
        if (IstGanzeZeile(block) || block.nErsteSpalte == block.nLetzteSpalte)
            continue;
        const bool bInnen = m_nAuswahlSpalte >= block.nErsteSpalte && m_nAuswahlSpalte <= block.nLetzteSpalte;
        block.nErsteSpalte = block.nLetzteSpalte = bInnen ? m_nAuswahlSpalte : block.nErsteSpalte;
        bGeaendert = true;
    }
    if (bGeaendert)
        m_Grid.SetAuswahl(bloecke);
    if (bloecke.size() == 1 && bloecke.front().nErsteSpalte == bloecke.front().nLetzteSpalte)
        m_nAuswahlSpalte = bloecke.front().nErsteSpalte;
}

// ---- Sorting, sums, layouts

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
    InitGrid();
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

// ---- Rows

void CQvView::SetzeZugabe(bool bAlle, double dMeter)
{
    SetzeJeZeile(bAlle, dMeter, true);
}

void CQvView::SetzeSchrittweite(bool bAlle, double dMeter)
{
    SetzeJeZeile(bAlle, dMeter, false);
}

void CQvView::SetzeJeZeile(bool bAlle, double dMeter, bool bZugabe)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    std::vector<CRowHolz*> hoelzer;
    if (bAlle)
    {
        for (int i = 1; i <= pDoc->GetRowCount(); ++i)
            if (CRowHolz* pHolz = pDoc->GetHolz(i))
                hoelzer.push_back(pHolz);
    }
    else
        hoelzer = CollectSelectedTimber();
    for (CRowHolz* pHolz : hoelzer)
    {
        if (bZugabe)
            pHolz->SetAllowance(dMeter, nullptr);
        else
            pHolz->SetLengthStep(dMeter, nullptr);
    }
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

CString CQvView::KopierZeilen() const
{
    CString text;
    for (const CRowHolz* pHolz : CollectSelectedTimber())
        text += pHolz->CopyToClipboardLine();
    return text;
}

void CQvView::FuegeZeilenEin(const CString& strText)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    int nVor = SelectedRows().empty() ? -1 : LastSelectedRow();
    int nStart = 0;
    while (nStart < strText.GetLength())
    {
        int nEnde = strText.Find('\n', nStart);
        if (nEnde < 0)
            nEnde = strText.GetLength();
        CString strZeile = strText.Mid(nStart, nEnde - nStart);
        nStart = nEnde + 1;
        strZeile.TrimRight("\r");
        if (strZeile.IsEmpty())
            continue;
        auto pHolz = std::make_unique<CRowHolz>();
        const CRowHolz::Einfuegen ergebnis = pHolz->PasteFromClipboardLine(strZeile, &m_Spalten);
        if (ergebnis == CRowHolz::kKeineHolzZeile)
            ShowMessageIds(this, IDS_QV_CLIPBOARD_INVALID, IDS_QV_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION);
        if (ergebnis != CRowHolz::kEingefuegt)
            break;
        pDoc->InsertRow(std::move(pHolz), nVor);
        if (nVor != -1)
            ++nVor;
    }
    // A pasted row may end a group: its sum follows it.
    pDoc->RebuildSums();
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::OnInsertTimber()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const int n = SelectedRows().empty() ? pDoc->GetRowCount() : LastSelectedRow();
    auto pNeu = std::make_unique<CRowHolz>();
    CRowHolz* pDavor = n > 1 ? pDoc->GetHolz(n - 1) : nullptr;
    // Below the end of a group the new row ends it in the row's place.
    const bool bEndetGruppe = pDavor && pDavor->m_bZwischensumme;
    if (pDavor)
        pDavor->SetIntermediateSum(false);
    if (!bEndetGruppe)
        pNeu->SetPositionNumber(pDoc->TakeNextPositionNumber());
    pNeu->SetIntermediateSum(bEndetGruppe);
    pDoc->InsertRow(std::move(pNeu), n);
    pDoc->RebuildSums();
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

void CQvView::OnInsertComment()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const int nVor = FirstSelectedTimber();
    pDoc->InsertRow(std::make_unique<CRowText>(), nVor ? nVor : -1);
    CQvDienste::Get().SetListModified(true);
    m_Grid.ClearAuswahl();
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

void CQvView::OnInsertSum()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::vector<int> zeilen = SelectedRows();
    for (auto i = zeilen.rbegin(); i != zeilen.rend(); ++i)
        if (CRowHolz* pDavor = pDoc->GetHolz(*i - 1))
            pDavor->SetIntermediateSum(!pDavor->m_bZwischensumme);
    pDoc->RebuildSums();
    m_Grid.ClearAuswahl();
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

void CQvView::OnDeleteRows()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::vector<int> zeilen = SelectedRows();
    // From the second last: the final total stays.
    for (int i = pDoc->GetRowCount() - 1; i >= 1; --i)
    {
        if (!std::binary_search(zeilen.begin(), zeilen.end(), i))
            continue;
        if (pDoc->GetHolz(i))
        {
            // The optimisation's result no longer holds.
            pDoc->ClearStock();
            pDoc->RemoveRow(i);
        }
        else if (pDoc->GetSumme(i))
        {
            if (CRowHolz* pDavor = pDoc->GetHolz(i - 1))
                pDavor->SetIntermediateSum(false);
        }
        else
            pDoc->RemoveRow(i);
    }
    pDoc->RebuildSums();
    m_Grid.ClearAuswahl();
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

void CQvView::OnAllowanceOrRounding(UINT nBefehl)
{
    const auto eintrag =
        std::find_if(std::begin(kWertDialoge), std::end(kWertDialoge),
                     [nBefehl](const SWertDialog& dialog) { return dialog.nBefehl == nBefehl; });
    if (eintrag == std::end(kWertDialoge))
        return;
    // A length: the field shows and reads it in the user's unit, with that unit's label.
    Double dMeter(0.0);
    dMeter.m_Status = CBasisWert::kSet;
    CDlgValue dialog(this, eintrag->nTitel, 0, eintrag->nText, 0, &dMeter);
    if (dialog.DoModal() != IDOK)
        return;
    SetzeJeZeile(eintrag->bAlle, dMeter, eintrag->bZugabe);
}

void CQvView::OnCopy()
{
    if (!OpenClipboard())
        return;
    EmptyClipboard();
    SetzeZwischenablageText(KopierZeilen());
    m_Grid.ClearAuswahl();
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
    CloseClipboard();
}

void CQvView::OnPaste()
{
    if (!OpenClipboard())
        return;
    const CString text = ZwischenablageText();
    CloseClipboard();
    FuegeZeilenEin(text);
}

// ---- The pop-up lists

std::vector<CString> CQvView::SchnittKlassenAuswahl() const
{
    std::vector<CString> klassen;
    if (const CQvStammdaten* pStamm = Stammdaten())
        for (const CString& klasse : pStamm->m_SchnittKlassen)
            if (pStamm->IsKombinationGueltig(&klasse, nullptr))
                klassen.push_back(klasse);
    return klassen;
}

std::vector<CString> CQvView::QualitaetsKlassenAuswahl() const
{
    std::vector<CString> klassen;
    const CQvStammdaten* pStamm = Stammdaten();
    if (!pStamm)
        return klassen;
    std::vector<CString> schnittKlassen;
    for (const CRowHolz* pHolz : CollectSelectedTimber())
        for (const CString& klasse : pStamm->m_SchnittKlassen)
            if (klasse == pHolz->m_strSchnittKlasse &&
                std::find(schnittKlassen.begin(), schnittKlassen.end(), klasse) == schnittKlassen.end())
                schnittKlassen.push_back(klasse);
    for (const CString& qualitaet : pStamm->m_QualitaetsKlassen)
        if (std::all_of(schnittKlassen.begin(), schnittKlassen.end(),
                        [&](const CString& schnitt)
                        { return pStamm->IsKombinationGueltig(&schnitt, &qualitaet); }))
            klassen.push_back(qualitaet);
    return klassen;
}

std::vector<CString> CQvView::HobelSeitenAuswahl() const
{
    std::vector<CString> texte;
    if (const CQvStammdaten* pStamm = Stammdaten())
        for (const CHobelseite& seite : pStamm->m_HobelSeiten)
            texte.push_back(seite.GetText());
    return texte;
}

void CQvView::WaehleSchnittKlasse(const CString& strKlasse)
{
    const CQvStammdaten* pStamm = Stammdaten();
    for (CRowHolz* pHolz : CollectSelectedTimber())
    {
        if (pStamm && !pStamm->IsKombinationGueltig(&strKlasse, &pHolz->m_strQualitaetsKlasse))
            pHolz->SetQualityClass(kKeineKlasse, nullptr);
        pHolz->SetCutClass(strKlasse, &m_Spalten);
    }
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::WaehleQualitaetsKlasse(const CString& strKlasse)
{
    for (CRowHolz* pHolz : CollectSelectedTimber())
        pHolz->SetQualityClass(strKlasse, &m_Spalten);
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::WaehleHobelSeiten(const CString& strText)
{
    for (CRowHolz* pHolz : CollectSelectedTimber())
        pHolz->SetPlaningSidesText(strText, &m_Spalten);
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::RechtsKlick(int nZeile, int nSpalte, CPoint bildschirm)
{
    if (nZeile == 0)
    {
        m_nKopfSpalte = nSpalte;
        ShowContextMenu(IDR_QV_HEADER_MENU, bildschirm);
        return;
    }
    struct SAuswahl
    {
        int nTyp;
        std::vector<CString> (CQvView::*pTexte)() const;
        void (CQvView::*pWaehle)(const CString&);
    };
    static constexpr SAuswahl kAuswahlen[] = {
        {10, &CQvView::SchnittKlassenAuswahl, &CQvView::WaehleSchnittKlasse},
        {11, &CQvView::QualitaetsKlassenAuswahl, &CQvView::WaehleQualitaetsKlasse},
        {13, &CQvView::HobelSeitenAuswahl, &CQvView::WaehleHobelSeiten},
    };
    for (const SAuswahl& auswahl : kAuswahlen)
        if (IsOnlyColumnSelected(auswahl.nTyp))
        {
            CDlgPopupListbox dialog(this, bildschirm, (this->*auswahl.pTexte)());
            if (dialog.DoModal() == CDlgPopupListbox::kGewaehlt)
                (this->*auswahl.pWaehle)(dialog.GetAuswahl());
            return;
        }
    ShowContextMenu(IDR_QV_ROW_MENU, bildschirm);
}

void CQvView::ShowContextMenu(UINT nMenu, CPoint bildschirm)
{
    CMenu menue;
    if (!menue.LoadMenu(nMenu))
        return;
    CMenu* pPopup = menue.GetSubMenu(0);
    if (!pPopup)
        return;
    CQorvinApp* pApp = GetQorvinApp();
    CQvMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (nMenu == IDR_QV_ROW_MENU && pFrame)
    {
        // Positions 6 to 8: the printers of the timber list, the floor battens and the saw mills.
        constexpr int kErstePosition = 6;
        const CPrinterProfileList& profile = pFrame->GetDrucker().GetProfile();
        for (int nWahl = 0; nWahl < static_cast<int>(std::size(CQvDrucker::kErsterBefehl)); ++nWahl)
        {
            CMenu* pDrucker = pPopup->GetSubMenu(kErstePosition + nWahl);
            if (!pDrucker)
                continue;
            const int nProfile = std::min(static_cast<int>(profile.GetSize()), CQvDrucker::kBefehleJeWahl);
            for (int i = 0; i < nProfile; ++i)
            {
                const CPrinterSettings* pProfil = profile.GetAt(i);
                const UINT nHaken = pProfil->m_nFurther[static_cast<std::size_t>(nWahl)] ? MF_CHECKED : 0;
                pDrucker->AppendMenu(MF_STRING | nHaken,
                                     CQvDrucker::kErsterBefehl[nWahl] + static_cast<UINT>(i),
                                     pProfil->GetName());
            }
            if (nProfile > 0)
                pDrucker->DeleteMenu(0, MF_BYPOSITION);
        }
    }
    // The frame routes the choice to this view, the document and itself.
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, bildschirm.x, bildschirm.y,
                           pFrame ? static_cast<CWnd*>(pFrame) : this);
}

// ---- Columns

void CQvView::VerschiebeSpalte(int nVon, int nAuf)
{
    if (nVon < 1 || nVon >= CSpalte::kTypen || nAuf < 1 || nAuf >= CSpalte::kTypen)
    {
        MessageBeep(MB_OK);
        return;
    }
    if (nVon == nAuf)
        return;
    for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
    {
        int& nPosition = m_Spalten[nTyp].m_nPosition;
        if (nPosition == nVon)
            nPosition = nAuf;
        else if (nAuf < nVon && nPosition >= nAuf && nPosition < nVon)
            ++nPosition;
        else if (nAuf > nVon && nPosition > nVon && nPosition <= nAuf)
            --nPosition;
    }
    SetupColumns();
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

void CQvView::SpaltenBreiteGeaendert(int nSpalte, int nBreite)
{
    if (const int nTyp = FindColumnType(nSpalte); nTyp >= 0)
        m_Spalten[nTyp].m_nBreite = nBreite;
}

void CQvView::OnColumnActive()
{
    if (const int nTyp = KopfTyp(); nTyp >= 0)
    {
        m_Spalten[nTyp].m_nAktiv = m_Spalten[nTyp].m_nAktiv ? 0 : 1;
        SetupColumn(nTyp);
    }
}

void CQvView::OnColumnHeadline()
{
    const int nTyp = KopfTyp();
    if (nTyp < 0)
        return;
    CDlgTextEdit dialog(this, IDS_QV_HEADLINE_TITLE);
    dialog.m_strText = m_Spalten[nTyp].m_strTitel;
    if (dialog.DoModal() != IDOK)
        return;
    m_Spalten[nTyp].SetTitle(dialog.m_strText);
    SetupColumn(nTyp);
}

void CQvView::OnAlign(UINT nBefehl)
{
    if (const int nTyp = KopfTyp(); nTyp >= 0)
    {
        m_Spalten[nTyp].m_nAusrichtung = static_cast<int>(nBefehl - ID_QV_ALIGN_LEFT);
        SetupColumn(nTyp);
    }
}

void CQvView::OnColumnFont()
{
    CFontDialog dialog(nullptr, CF_EFFECTS | CF_SCREENFONTS, this);
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONT font{};
    dialog.GetCurrentFont(&font);
    for (const int nSpalte : SelectedColumns())
        if (const int nTyp = FindColumnType(nSpalte); nTyp >= 0)
            m_Spalten[nTyp].SetFont(font, dialog.GetSize(), dialog.GetColor());
    SetupColumns();
}

// ---- The grid

int CQvView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_Grid.Create(CRect(0, 0, 0, 0), this, kGridId, *this, true))
        return -1;
    m_Grid.SetSpaltenAnzahl(CSpalte::kTypen - 1);
    m_Grid.SetRahmenTasten(true);
    m_Grid.SetZugCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CURSOR_QV_COLUMN_DRAG)));
    return 0;
}

void CQvView::InitGrid()
{
    m_ZeilenArten.clear();
    if (!m_Grid.GetSafeHwnd())
        return;
    m_Grid.SetFesteFarbe(kFesteFarbe);
    m_Grid.SetKopfHoehe(Pixel(2 * kZeilenHoehe));
    SetupColumns();
    m_Grid.Aktualisiere();
}

void CQvView::SetupColumns()
{
    for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
        SetupColumn(nTyp);
}

void CQvView::SetupColumn(int nTyp)
{
    if (!m_Grid.GetSafeHwnd())
        return;
    const CSpalte& spalte = m_Spalten[nTyp];
    GridSpaltenStil stil;
    stil.art = ZellArt(nTyp);
    int nPunktGroesse = 0;
    COLORREF farbe = 0;
    spalte.GetFont(stil.schrift, nPunktGroesse, farbe);
    stil.textFarbe = spalte.m_nAktiv ? farbe : kInaktiv;
    stil.hintergrund = HatWeissenGrund(nTyp) ? RGB(255, 255, 255) : kGrau;
    stil.nAusrichtung = spalte.m_nAusrichtung;
    stil.nBreite = spalte.m_nBreite;
    stil.titel = spalte.GetHeader(nTyp);
    m_Grid.SetSpaltenStil(spalte.m_nPosition, stil);
    m_Grid.Aktualisiere();
}

void CQvView::InitGridRow(int nZeile)
{
    const CQvDoc* pDoc = GetDocument();
    m_Grid.SetZeilenHoehe(nZeile, Pixel(kZeilenHoehe));
    // A comment's text spans the row's data columns.
    m_Grid.SetZellSpanne(nZeile, 1, pDoc && pDoc->GetKommentar(nZeile) ? CSpalte::kTypen - 1 : 1);
}

void CQvView::SyncRows()
{
    const CQvDoc* pDoc = GetDocument();
    if (!pDoc || !m_Grid.GetSafeHwnd())
        return;
    m_Grid.Aktualisiere();
    const int nZeilen = pDoc->GetRowCount();
    m_ZeilenArten.resize(static_cast<std::size_t>(nZeilen) + 1, 0);
    for (int i = 1; i <= nZeilen; ++i)
    {
        const int nArt = pDoc->GetRow(i)->GetRowType();
        if (m_ZeilenArten[static_cast<std::size_t>(i)] != nArt)
        {
            InitGridRow(i);
            m_ZeilenArten[static_cast<std::size_t>(i)] = nArt;
        }
    }
}

void CQvView::OnDestroy()
{
    CView::OnDestroy();
    m_Spalten.WriteProfile();
}

void CQvView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_Grid.GetSafeHwnd())
        m_Grid.MoveWindow(0, 0, cx, cy);
}

void CQvView::OnInitialUpdate()
{
    m_Spalten.ReadProfile();
    InitGrid();
    if (CQvDoc* pDoc = GetDocument())
    {
        pDoc->ClearStock();
        CQvDienste::Get().SetListModified(false);
        if (CQvDienste::Get().GetHolzVorgaben().m_nSammelModus != 0)
            pDoc->Collect();
        pDoc->NumberPositions();
    }
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    CQvDoc* pDoc = GetDocument();
    switch (lHint & 0xFFFF)
    {
    case kNeuZeichnen:
    case kZeileNeuZeichnen:
    case kSummenNeuZeichnen:
        if (m_Grid.GetSafeHwnd())
            m_Grid.Aktualisiere();
        return;
    case kNeuAufbauen:
        m_ZeilenArten.clear();
        [[fallthrough]];
    case kNeuBerechnen:
        if (!pDoc)
            return;
        for (int i = 1; i <= pDoc->GetRowCount(); ++i)
            if (CRowHolz* pHolz = pDoc->GetHolz(i))
                pHolz->Recalculate(&m_Spalten);
        SyncRows();
        pDoc->NumberRows();
        if (m_Grid.GetSafeHwnd())
            m_Grid.Aktualisiere();
        return;
    default:
        m_ZeilenArten.clear();
        SyncRows();
        return;
    }
}

void CQvView::OnDraw(CDC*) {}

// ---- Sorting, sums and the column dialogs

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
    std::vector<int> typen;
    for (const int nSpalte : SelectedColumns())
        typen.push_back(FindColumnType(nSpalte));
    if (const int nTyp = SortierTyp(typen); nTyp >= 0)
        SortiereInGruppen(nTyp, bAufsteigend);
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
    {
        SetupColumns();
        OnUpdate(nullptr, kNeuBerechnen, nullptr);
    }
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
    {
        for (int nTyp = 0; nTyp < CSpalte::kTypen; ++nTyp)
            m_Spalten[nTyp].SetFont(schrift.m_Font, schrift.m_nPunktGroesse, schrift.m_Farbe);
        SetupColumns();
    }
    schrift.WriteProfile(eintrag.nSchluessel);
}

// ---- Update rules

void CQvView::OnUpdateInsertTimber(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && !SelectedColumns().empty());
}

void CQvView::OnUpdateInsertSum(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 3 && !SelectedColumns().empty());
}

void CQvView::OnUpdateSelectedTimber(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CountSelectedTimber() > 0);
}

void CQvView::OnUpdateAnyTimber(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 1);
}

void CQvView::OnUpdateSortOneColumn(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 1 && SelectedColumns().size() == 1);
}

void CQvView::OnUpdateSortByCriteria(CCmdUI* pCmdUI)
{
    const CQvDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->CountTimber() >= 2);
}

void CQvView::OnUpdatePaste(CCmdUI* pCmdUI)
{
    bool bHolz = false;
    if (IsClipboardFormatAvailable(CF_TEXT) && OpenClipboard())
    {
        bHolz = BeginntMitMarke(ZwischenablageText());
        CloseClipboard();
    }
    pCmdUI->Enable(bHolz);
}

void CQvView::OnUpdateOneColumn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SelectedColumns().size() == 1);
}

void CQvView::OnUpdateColumnActive(CCmdUI* pCmdUI)
{
    const int nTyp = KopfTyp();
    pCmdUI->SetCheck(nTyp >= 0 && m_Spalten[nTyp].m_nAktiv ? 1 : 0);
}

void CQvView::OnUpdateAlign(CCmdUI* pCmdUI)
{
    const int nTyp = KopfTyp();
    pCmdUI->SetCheck(nTyp >= 0 && m_Spalten[nTyp].m_nAusrichtung ==
                                      static_cast<int>(pCmdUI->m_nID - ID_QV_ALIGN_LEFT)
                         ? 1
                         : 0);
}
