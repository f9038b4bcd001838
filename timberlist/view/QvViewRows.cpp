// The row commands: insert, delete, allowance and rounding.
#include "timberlist/view/QvView.h"

#include "dialogs/handmade/DlgValue.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/DlgArtikel.h"
#include "timberlist/masterdata/Hobelseite.h"
#include "timberlist/rows/RowHolz.h"
#include "values/Double.h"

#include <algorithm>
#include <iterator>

namespace
{
// The dialog of each allowance and rounding command, from ID_QV_ALLOWANCE_SELECTED on.
struct SWertDialog
{
    // The table is searched by command, so its order is free. bAlle takes all timber rows instead
    // of the selected ones; bZugabe sets the allowance, otherwise the length step for rounding.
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
} // namespace

void CQvView::SetzeZugabe(bool bAlle, double dMeter)
{
    SetzeJeZeile(bAlle, dMeter, true);
}

void CQvView::SetzeSchrittweite(bool bAlle, double dMeter)
{
    SetzeJeZeile(bAlle, dMeter, false);
}

// Sets one length in metres on the chosen timber rows. The setters get no columns; the refresh at
// the end recalculates the rows with m_Spalten in one pass.
void CQvView::SetzeJeZeile(bool bAlle, double dMeter, bool bZugabe)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    std::vector<CRowHolz*> hoelzer;
    if (bAlle)
    {
        // Rows count from 1; GetHolz gives null for comments and sums, which are passed over.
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
// Inserts at the last selected row or, without a selection, at the last row, so ahead of the final
// total. If the row before ends a group, the mark moves on to the new row. With timber in 1 and 2,
// the group's sum in 3 and row 3 selected, row 2 loses the mark, the new row 3 takes it, and the
// sum follows below.
void CQvView::OnInsertTimber()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const int n = SelectedRows().empty() ? pDoc->GetRowCount() : LastSelectedRow();
    auto pNeu = std::make_unique<CRowHolz>();
    // Row 1 has no row before it, so the lookup starts at n = 2.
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

// The article's name serves as both timber type and description. The row goes in at the first
// selected timber; without one FirstSelectedTimber gives 0, and InsertRow gets -1 instead of a row
// number.
void CQvView::FuegeArtikelEin(const CArtikel& artikel)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    auto pNeu = std::make_unique<CRowHolz>();
    pNeu->SetTimberType(artikel.m_strName);
    pNeu->SetDescription(artikel.m_strName);
    pNeu->SetCutClass(artikel.m_strSchnittKlasse, &m_Spalten);
    pNeu->SetQualityClass(artikel.m_strQualitaetsKlasse, &m_Spalten);
    pNeu->SetPlaningSidesText(CHobelseite::PlaningSidesText(artikel.m_nHobelSeiten), &m_Spalten);
    const int nVor = FirstSelectedTimber();
    pDoc->InsertRow(std::move(pNeu), nVor ? nVor : -1);
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}

void CQvView::OnInsertFromStock()
{
    CQvStammdaten* pDaten = Stammdaten();
    if (!pDaten)
        return;
    CDlgArtikelInsert dialog(pDaten->m_Artikel, this);
    // OK without a chosen article inserts nothing.
    if (dialog.DoModal() == IDOK && dialog.GetErgebnis())
        FuegeArtikelEin(*dialog.GetErgebnis());
}

void CQvView::OnUpdateInsertFromStock(CCmdUI* pCmdUI)
{
    const CQvStammdaten* pDaten = Stammdaten();
    pCmdUI->Enable(pDaten && !pDaten->m_Artikel.empty());
}

void CQvView::OnInsertComment()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const int nVor = FirstSelectedTimber();
    pDoc->InsertRow(std::make_unique<CRowText>(), nVor ? nVor : -1);
    CQvDienste::Get().SetListModified(true);
    // The rows below have moved on by one, so the old selection would mark other rows.
    m_Grid.ClearAuswahl();
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

// Toggles the group end on the timber row above each selected row. Selecting row 3 marks row 2,
// and its sum appears as the new row 3; selecting that sum and calling again clears the mark, and
// the sum goes.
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

// Runs backwards because a removal renumbers the rows behind it, while the selection holds the old
// numbers. With 2 and 4 selected, 4 goes first and 2 is still row 2; the other way round, old row
// 4 would already be row 3.
void CQvView::OnDeleteRows()
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const std::vector<int> zeilen = SelectedRows();
    // From the second last: the final total stays.
    for (int i = pDoc->GetRowCount() - 1; i >= 1; --i)
    {
        // The binary search needs SelectedRows in ascending order.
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
            // A sum is not removed itself: the row above loses its mark, and RebuildSums then
            // leaves the sum out.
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
    // Marks the zero as an entered value, so the dialog starts with 0 and not with an unset field.
    dMeter.m_Status = CBasisWert::kSet;
    CDlgValue dialog(this, eintrag->nTitel, 0, eintrag->nText, 0, &dMeter);
    if (dialog.DoModal() != IDOK)
        return;
    // The dialog has written its result through the pointer, in metres whatever unit was shown.
    SetzeJeZeile(eintrag->bAlle, dMeter, eintrag->bZugabe);
}
