// Sorting the rows and the sums dialog.
#include "timberlist/view/QvView.h"

#include "timberlist/document/QvDoc.h"
#include "timberlist/sorting/DlgExtSort.h"
#include "timberlist/sorting/SortKriterien.h"
#include "timberlist/sorting/Sortierung.h"
#include "timberlist/sums/DlgSumme.h"

// Sorts the given range without a refresh, which is left to the caller. The :: is needed because
// the member's name hides the free function's.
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
void CQvView::OnSortAscending()
{
    Sortiere(true);
}

void CQvView::OnSortDescending()
{
    Sortiere(false);
}

// SortierTyp reduces the selected columns' types to one type to sort by; a negative result leaves
// the rows as they are.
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
    // The dialog hands over nothing directly: the criteria come from the profile, so it must have
    // stored them there by the time it returns IDOK.
    CSortKriterien kriterien;
    kriterien.ReadProfile();
    kriterien.Sortiere(*pDoc);
    OnUpdate(nullptr, kNeuAufbauen, nullptr);
}

// The sums are computed when the dialog opens, from the rows as they stand then.
void CQvView::OnShowSums()
{
    CDlgSumme dialog(SummenZeilen(BerechneSummen()), this);
    dialog.DoModal();
}
