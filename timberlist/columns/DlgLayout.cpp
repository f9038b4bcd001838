/*
 * Copies unit and decimals between the buttons of three groups and the column records the dialog
 * holds by reference. One table ties each group's button ids to the column types it governs;
 * opening the dialog and pressing OK both walk that table. The records change only on OK and only
 * in memory: nothing here writes them to the profile.
 */
#include "timberlist/columns/DlgLayout.h"

#include "timberlist/columns/Spalten.h"

#include <array>
#include <vector>

namespace
{
struct SGruppe
{
    // By unit code 1 to 4 and by decimals 0 to 3.
    std::array<int, 4> einheiten;
    std::array<int, 4> dezimalen;
    // The first shows its settings.
    std::vector<int> typen;
};

const std::array<SGruppe, 3> kGruppen = {{
    {{IDC_QV_WIDTH_M, IDC_QV_WIDTH_CM, IDC_QV_WIDTH_MM, IDC_QV_WIDTH_INCH},
     {IDC_QV_WIDTH_DEC0, IDC_QV_WIDTH_DEC1, IDC_QV_WIDTH_DEC2, IDC_QV_WIDTH_DEC3},
     {4, 5}},
    {{IDC_QV_LENGTH_M, IDC_QV_LENGTH_CM, IDC_QV_LENGTH_MM, IDC_QV_LENGTH_INCH},
     {IDC_QV_LENGTH_DEC0, IDC_QV_LENGTH_DEC1, IDC_QV_LENGTH_DEC2, IDC_QV_LENGTH_DEC3},
     {6, 7, 12, 14}},
    {{IDC_QV_AREA_M, IDC_QV_AREA_CM, IDC_QV_AREA_MM, IDC_QV_AREA_INCH},
     {IDC_QV_AREA_DEC0, IDC_QV_AREA_DEC1, IDC_QV_AREA_DEC2, IDC_QV_AREA_DEC3},
     {9, 8, 15}},
}};

// The index of the ticked button, -1 when none is.
int Gewaehlt(const CDlgBase& dialog, const std::array<int, 4>& knoepfe)
{
    for (std::size_t i = 0; i < knoepfe.size(); ++i)
        if (dialog.IsChecked(knoepfe[i]))
            return static_cast<int>(i);
    return -1;
}
} // namespace

CDlgLayout::CDlgLayout(CQvSpalten& spalten, CWnd* pParentWnd) : CDlgBase(IDD, pParentWnd), m_Spalten(spalten)
{
}

BOOL CDlgLayout::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    for (const SGruppe& gruppe : kGruppen)
    {
        const CSpalte& erste = m_Spalten[gruppe.typen.front()];
        for (std::size_t i = 0; i < 4; ++i)
        {
            // Unit codes start at kMeter = 1 and buttons at 0, so button 1 is ticked for unit 2,
            // centimetres. Each button is set or cleared, and a value without a button, such as 5
            // decimals, leaves its row unticked.
            CheckDlgButton(gruppe.einheiten[i], erste.m_nEinheit == static_cast<int>(i) + CSpalte::kMeter);
            CheckDlgButton(gruppe.dezimalen[i], erste.m_nDezimalen == static_cast<int>(i));
        }
    }
    return TRUE;
}

void CDlgLayout::OnOK()
{
    for (const SGruppe& gruppe : kGruppen)
    {
        const int nEinheit = Gewaehlt(*this, gruppe.einheiten);
        const int nDezimalen = Gewaehlt(*this, gruppe.dezimalen);
        for (const int nTyp : gruppe.typen)
        {
            // Without a ticked unit the columns keep their own, which may differ within the group.
            // The record's dimension is not touched; it decides whether unit 2 reads as cm, cm² or
            // cm³.
            if (nEinheit >= 0)
                m_Spalten[nTyp].m_nEinheit = nEinheit + CSpalte::kMeter;
            m_Spalten[nTyp].m_nDezimalen = nDezimalen;
        }
    }
    CDlgBase::OnOK();
}
