/*
 * Maps criterion texts to column types and back for the sort dialogs. FuelleKriterien stores the
 * type with each combo box entry, and the other two functions go by that stored value and not by
 * the entry's index, so the lists may be filled with or without "None".
 */
#include "timberlist/sorting/SortKriterien.h"

#include "platform/ui/Controls.h"
#include "sprache/common/ids/TimberListIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
struct SKriterium
{
    UINT nText;
    int nTyp;
};

// The texts follow "None" in type order, but "Weight" and "Timber type" swapped and one id left out.
constexpr SKriterium kKriterien[] = {
    {IDS_QV_CRITERION_NONE, -1},      {IDS_QV_CRITERION_NONE + 1, 1},   {IDS_QV_CRITERION_NONE + 2, 2},
    {IDS_QV_CRITERION_NONE + 3, 3},   {IDS_QV_CRITERION_NONE + 4, 4},   {IDS_QV_CRITERION_NONE + 5, 5},
    {IDS_QV_CRITERION_NONE + 6, 6},   {IDS_QV_CRITERION_NONE + 7, 7},   {IDS_QV_CRITERION_NONE + 8, 8},
    {IDS_QV_CRITERION_NONE + 9, 9},   {IDS_QV_CRITERION_NONE + 10, 10}, {IDS_QV_CRITERION_NONE + 11, 11},
    {IDS_QV_CRITERION_NONE + 12, 12}, {IDS_QV_CRITERION_NONE + 13, 13}, {IDS_QV_CRITERION_NONE + 14, 14},
    {IDS_QV_CRITERION_NONE + 15, 15}, {IDS_QV_CRITERION_NONE + 16, 16}, {IDS_QV_CRITERION_NONE + 17, 17},
    {IDS_QV_CRITERION_NONE + 18, 18}, {IDS_QV_CRITERION_NONE + 19, 19}, {IDS_QV_CRITERION_NONE + 22, 20},
    {IDS_QV_CRITERION_NONE + 21, 21}, {IDS_QV_CRITERION_NONE + 23, 22}, {IDS_QV_CRITERION_NONE + 24, 23},
    {IDS_QV_CRITERION_NONE + 25, 24},
};
} // namespace

// Each entry stores its type plus one, since item data is unsigned: "None" (-1) becomes 0 and type
// 24 becomes 25. The two functions below subtract the one again, so all three must change
// together.
void FuelleKriterien(CComboBox& liste, bool bMitKeinem)
{
    liste.ResetContent();
    for (const SKriterium& kriterium : kKriterien)
        if (bMitKeinem || kriterium.nTyp != -1)
            liste.SetItemData(liste.AddString(LoadLanguageString(kriterium.nText)),
                              static_cast<DWORD_PTR>(kriterium.nTyp + 1));
}

// When no entry has the type, the selection stays as it was.
bool WaehleKriterium(CComboBox& liste, int nTyp)
{
    for (int i = 0; i < liste.GetCount(); ++i)
        if (static_cast<int>(liste.GetItemData(i)) - 1 == nTyp)
        {
            liste.SetCurSel(i);
            return true;
        }
    return false;
}

int GewaehltesKriterium(const CComboBox& liste)
{
    const int nAuswahl = liste.GetCurSel();
    return nAuswahl < 0 ? -1 : static_cast<int>(liste.GetItemData(nAuswahl)) - 1;
}
