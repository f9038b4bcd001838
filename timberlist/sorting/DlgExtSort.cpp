/*
 * Carries three sort criteria between the profile and the dialog's controls. Opening reads a
 * CSortKriterien and sets each list and its direction buttons from it; OK collects the controls
 * into a fresh one and writes that back. One index runs through kFelder, m_Typ and m_Aufsteigend,
 * so entry 0 is the most significant criterion in all three.
 */
#include "timberlist/sorting/DlgExtSort.h"

#include "platform/ui/Controls.h"
#include "timberlist/sorting/SortKriterien.h"
#include "timberlist/sorting/Sortierung.h"

#include <array>

namespace
{
struct SKriteriumFelder
{
    int nListe;
    int nAufsteigend;
    int nAbsteigend;
};

constexpr std::array<SKriteriumFelder, 3> kFelder = {{
    {IDC_QV_CRITERION1, IDC_QV_ASCENDING1, IDC_QV_DESCENDING1},
    {IDC_QV_CRITERION2, IDC_QV_ASCENDING2, IDC_QV_DESCENDING2},
    {IDC_QV_CRITERION3, IDC_QV_ASCENDING3, IDC_QV_DESCENDING3},
}};
} // namespace

CDlgExtSort::CDlgExtSort(CWnd* pParentWnd) : CDlgBase(IDD, pParentWnd) {}

BOOL CDlgExtSort::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    CSortKriterien kriterien;
    kriterien.ReadProfile();
    for (std::size_t i = 0; i < kFelder.size(); ++i)
    {
        auto* pListe = static_cast<CComboBox*>(GetDlgItem(kFelder[i].nListe));
        if (!pListe)
            continue;
        FuelleKriterien(*pListe, true);
        // The entries must exist before one can be selected. A stored type the list lacks leaves
        // nothing selected, which reads back as -1, like "None".
        WaehleKriterium(*pListe, kriterien.m_Typ[i]);
        CheckDlgButton(kFelder[i].nAufsteigend, kriterien.m_Aufsteigend[i] == 1);
        CheckDlgButton(kFelder[i].nAbsteigend, kriterien.m_Aufsteigend[i] == 0);
        // Selecting in code sends no CBN_SELCHANGE, so the buttons' state is set here.
        PruefeRichtung(i);
    }
    return TRUE;
}

BOOL CDlgExtSort::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE)
        for (std::size_t i = 0; i < kFelder.size(); ++i)
            if (LOWORD(wParam) == kFelder[i].nListe)
                PruefeRichtung(i);
    return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgExtSort::PruefeRichtung(std::size_t nKriterium)
{
    const auto* pListe = static_cast<const CComboBox*>(GetDlgItem(kFelder[nKriterium].nListe));
    const bool bGewaehlt = pListe && GewaehltesKriterium(*pListe) != -1;
    EnableItem(kFelder[nKriterium].nAufsteigend, bGewaehlt);
    EnableItem(kFelder[nKriterium].nAbsteigend, bGewaehlt);
}

void CDlgExtSort::OnOK()
{
    CSortKriterien kriterien;
    for (std::size_t i = 0; i < kFelder.size(); ++i)
    {
        const auto* pListe = static_cast<const CComboBox*>(GetDlgItem(kFelder[i].nListe));
        kriterien.m_Typ[i] = pListe ? GewaehltesKriterium(*pListe) : -1;
        // A disabled button keeps its check, so a direction is stored even for "None".
        kriterien.m_Aufsteigend[i] = IsChecked(kFelder[i].nAufsteigend) ? 1 : 0;
    }
    kriterien.WriteProfile();
    CDlgBase::OnOK();
}
