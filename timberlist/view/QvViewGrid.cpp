// The grid's set-up from the columns and the refresh hints.
#include "timberlist/view/QvView.h"

#include "platform/ui/Cursor.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/dialogs/Voreinstellungen.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"

#include <cmath>

namespace
{
constexpr UINT kGridId = 1;
// The column type of the prices.
constexpr int kPreisSpalte = 19;
// The grid's heights: the header's two lines, a row's one.
constexpr double kZeilenHoehe = 20.9;
constexpr COLORREF kFesteFarbe = RGB(0, 128, 128);
constexpr COLORREF kGrau = RGB(192, 192, 192);
constexpr COLORREF kInaktiv = RGB(128, 128, 128);

// The grid's cells of a column type: typed text, integers, or read-only. The classes, planing
// sides and the derived values are chosen or computed, not typed.
GridZellArt ZellArt(int nTyp)
{
    // The default takes in 10, 11 and 13, whose values come from the pop-up lists of RechtsKlick.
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

// White marks the columns a user can fill: those ZellArt lets be typed, and 10, 11 and 13, which
// are chosen from lists. Column 0 is white too. A type made editable in ZellArt needs its place
// here as well, or it stays grey.
bool HatWeissenGrund(int nTyp)
{
    return nTyp <= 6 || (nTyp >= 10 && nTyp <= 13) || nTyp == 17 || nTyp == 21 || nTyp == 23;
}

// Rounds to the nearest pixel: a row's 20.9 gives 21, the header's 41.8 gives 42, where a plain
// cast would give 20 and 41.
int Pixel(double dPixel)
{
    return static_cast<int>(std::lround(dPixel));
}
} // namespace

int CQvView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_Grid.Create(CRect(0, 0, 0, 0), this, kGridId, *this, true))
        return -1;
    // Column 0 is not counted; the data columns are 1 to kTypen - 1.
    m_Grid.SetSpaltenAnzahl(CSpalte::kTypen - 1);
    m_Grid.SetRahmenTasten(true);
    m_Grid.SetZugCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CURSOR_QV_COLUMN_DRAG)));
    return 0;
}

void CQvView::InitGrid()
{
    // Cleared even without a grid window, so that the next SyncRows sets up the rows anew.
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

// Reads the settings by type but sets the style at the column's current position. After a move,
// the columns that gave way need this call too, not just the moved one.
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
    // The grey replaces the colour in the grid only; the column keeps its own for when it is
    // active again.
    stil.textFarbe = spalte.m_nAktiv ? farbe : kInaktiv;
    stil.hintergrund = HatWeissenGrund(nTyp) ? RGB(255, 255, 255) : kGrau;
    stil.nAusrichtung = spalte.m_nAusrichtung;
    stil.nBreite = spalte.m_nBreite;
    stil.titel = spalte.GetHeader(nTyp);
    m_Grid.SetSpaltenStil(spalte.m_nPosition, stil);
    m_Grid.Aktualisiere();
}

void CQvView::SetupPriceColumn()
{
    SetupColumn(kPreisSpalte);
}

void CQvView::InitGridRow(int nZeile)
{
    const CQvDoc* pDoc = GetDocument();
    m_Grid.SetZeilenHoehe(nZeile, Pixel(kZeilenHoehe));
    // A comment's text spans the row's data columns.
    m_Grid.SetZellSpanne(nZeile, 1, pDoc && pDoc->GetKommentar(nZeile) ? CSpalte::kTypen - 1 : 1);
}

// Sets up only rows whose type differs from the one remembered in m_ZeilenArten. The vector is
// indexed by the 1-based row number, hence the extra entry. A new entry is 0, meaning not set up
// yet, so a row type must not be 0.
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
    // The counterpart of ReadProfile in OnInitialUpdate; moves, widths and column fonts reach the
    // profile here.
    m_Spalten.WriteProfile();
}

void CQvView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_Grid.GetSafeHwnd())
        m_Grid.MoveWindow(0, 0, cx, cy);
}

// The profile is read before InitGrid, which takes the styles from the columns. Collecting comes
// before numbering, so that the positions are numbered on the rows that remain. The closing
// refresh then computes and shows them.
void CQvView::OnInitialUpdate()
{
    m_Spalten.ReadProfile();
    InitGrid();
    if (CQvDoc* pDoc = GetDocument())
    {
        pDoc->ClearStock();
        CQvDienste::Get().SetListModified(false);
        if (CQvStammdaten* pDaten = Stammdaten(); pDaten && pDoc->CountTimber() > 0)
            BearbeiteVoreinstellungen(*pDaten, pDoc, &m_Spalten, this);
        if (CQvDienste::Get().GetHolzVorgaben().m_nSammelModus != 0)
            pDoc->Collect();
        pDoc->NumberPositions();
    }
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    CQvDoc* pDoc = GetDocument();
    // The low word alone chooses the refresh. The commands call this method directly with a hint,
    // which refreshes this view.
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
        // Values first, then the rows' set-up and numbers, and the repaint last, so that it shows
        // the finished state.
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

// The grid's own window paints the screen and OnPrint does the printing; CView still demands this
// override.
void CQvView::OnDraw(CDC*) {}
