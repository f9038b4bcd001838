/*
 * Edits the flag words of layers through one set of rows of check boxes that all tabs share. A tab
 * change reads the boxes back into the working copy m_Layer, switches m_nTab, and fills the rows
 * with the new tab's layers. The boxes hold the user's latest clicks until LiesZurueck runs, so it
 * has to come before anything that redraws them or changes the tab. m_Ergebnis keeps the layers
 * passed to the constructor until OnOK copies the working copy over it.
 */
#include "dialogs/drawing/TabFlaggenDialog.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/HelpIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <iterator>

namespace
{
// Indexed by tab, as kTabLayer and kHilfe are, so a tab that is moved must move in all three.
constexpr UINT kTabTexte[CTabFlaggenDialog::kTabs] = {IDS_FLAGGEN_TAB_ALLGEMEIN,  IDS_FLAGGEN_TAB_DACH,
                                                      IDS_FLAGGEN_TAB_DACHAUFBAU, IDS_FLAGGEN_TAB_WAND_BODEN,
                                                      IDS_FLAGGEN_TAB_HRB,        IDS_FLAGGEN_TAB_ARCHITEKTUR,
                                                      IDS_FLAGGEN_TAB_STATIK,     IDS_FLAGGEN_TAB_FLAECHEN};
// The layers of each tab's rows; the slots after the last are empty.
constexpr int kTabLayer[CTabFlaggenDialog::kTabs][CTabFlaggenDialog::kZeilen] = {
    {2, 3, 4, 63, 9, 17, 14, 23, 21, 43, 44, 71, 72, -1, -1, -1, -1, -1, -1, -1},
    {5, 62, 6, 7, 46, 8, 12, 13, 18, 31, 19, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {65, 37, 66, 36, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {20, 32, 24, 25, 26, 27, 38, 39, 28, 30, 29, 45, 67, 68, -1, -1, -1, -1, -1, -1},
    {41, 48, 42, 47, 57, 58, 59, 60, 61, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {50, 49, 64, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {51, 52, 53, 54, 55, 56, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {10, 70, 69, 33, 34, 40, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
};
// Shorter than the list of tabs: HilfeId answers 0 for tabs 6 and 7, and WaehleTab then keeps the
// help page of the tab before.
constexpr UINT kHilfe[] = {IDH_FLAGGEN_ALLGEMEIN,  IDH_FLAGGEN_DACH, IDH_FLAGGEN_DACHAUFBAU,
                           IDH_FLAGGEN_WAND_BODEN, IDH_FLAGGEN_HRB,  IDH_FLAGGEN_ARCHITEKTUR};
constexpr UINT kHilfeStart = IDH_FLAGGEN_DACH;

// The controls of the rows that do not follow a run of numbers.
constexpr int kLabelsAb15[] = {1236, 1239, 1244, 1248, 1252};
constexpr int kZeichnenAb15[] = {1234, 1237, 1242, 1246, 1250};
constexpr int kBemassenAb12[] = {1228, 1230, 1232, 1235, 1238, 1243, 1247, 1251};
constexpr int kBeschriften[CTabFlaggenDialog::kZeilen] = {1210, 1211, 1212, 1217, 1218, 1219, 1220,
                                                          1221, 1222, 1223, 1224, 1227, 1229, 1231,
                                                          1233, 1240, 1241, 1245, 1249, 1253};
} // namespace

BEGIN_MESSAGE_MAP(CTabFlaggenDialog, CDlgTamrol)
ON_NOTIFY(TCN_SELCHANGE, CTabFlaggenDialog::kReiter, &CTabFlaggenDialog::OnTabGewechselt)
END_MESSAGE_MAP()

int CTabFlaggenDialog::LabelId(int nZeile)
{
    // The ids run on up to row 14 (1168 + 14 = 1182); row 15 takes the first table entry, 1236.
    // The row is not checked here, so callers keep it from 0 to kZeilen - 1.
    return nZeile < 15 ? 1168 + nZeile : kLabelsAb15[nZeile - 15];
}

int CTabFlaggenDialog::CheckId(int nSpalte, int nZeile)
{
    switch (nSpalte)
    {
    case 0:
        return nZeile < 15 ? 1183 + nZeile : kZeichnenAb15[nZeile - 15];
    case 1:
        // This column leaves its run earlier: row 11 is 1209, row 12 is 1228 from the table.
        return nZeile < 12 ? 1198 + nZeile : kBemassenAb12[nZeile - 12];
    default:
        return kBeschriften[nZeile];
    }
}

int CTabFlaggenDialog::LayerAn(int nTab, int nZeile)
{
    if (nTab < 0 || nTab >= kTabs || nZeile < 0 || nZeile >= kZeilen)
        return -1;
    return kTabLayer[nTab][nZeile];
}

UINT CTabFlaggenDialog::HilfeId(int nTab)
{
    return nTab >= 0 && nTab < static_cast<int>(std::size(kHilfe)) ? kHilfe[nTab] : 0;
}

namespace
{
// Each row of the tab that shows a layer, with that layer.
template <class ProZeile> void JedeLayerZeile(int nTab, ProZeile&& proZeile)
{
    // Passes over empty slots instead of stopping at the first, so a gap in a tab's table would do
    // no harm.
    for (int nZeile = 0; nZeile < CTabFlaggenDialog::kZeilen; ++nZeile)
        if (const int nLayer = CTabFlaggenDialog::LayerAn(nTab, nZeile); nLayer >= 0)
            proZeile(nZeile, nLayer);
}
} // namespace

CTabFlaggenDialog::CTabFlaggenDialog(CWnd* pParent, CArbeitsBereich* pBereich, const CLayer& layer)
    : CDlgTamrol(IDD, pParent), m_pBereich(pBereich)
{
    m_Layer.Kopiere(layer);
    m_Ergebnis.Kopiere(layer);
}

BOOL CTabFlaggenDialog::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Reiter.SubclassDlgItem(kReiter, this);
    for (int nTab = 0; nTab < kTabs; ++nTab)
        m_Reiter.InsertItem(nTab, LoadLanguageString(kTabTexte[nTab]));
    m_Reiter.SetCurSel(m_nTab);
    FuelleZeilen();
    m_nIDHelp = kHilfeStart;
    return TRUE;
}

void CTabFlaggenDialog::OnTabGewechselt(NMHDR*, LRESULT* pResult)
{
    WaehleTab(m_Reiter.GetCurSel());
    *pResult = 0;
}

void CTabFlaggenDialog::WaehleTab(int nTab)
{
    if (nTab < 0 || nTab >= kTabs)
        return;
    // Has to run while m_nTab still names the old tab; afterwards the old tab's check marks would
    // be written to the new tab's layers.
    LiesZurueck();
    m_nTab = nTab;
    // Differs only when the call did not come from a click on the tab. SetCurSel sends no
    // TCN_SELCHANGE, so this does not come back here.
    if (m_Reiter.GetCurSel() != nTab)
        m_Reiter.SetCurSel(nTab);
    FuelleZeilen();
    if (const UINT nHilfe = HilfeId(nTab))
        m_nIDHelp = nHilfe;
}

void CTabFlaggenDialog::FuelleZeilen()
{
    // Goes through the empty rows too, to clear what a longer tab left: from tab 0 with 13 layers
    // to tab 2 with 4, rows 4 to 12 lose their names and boxes.
    for (int nZeile = 0; nZeile < kZeilen; ++nZeile)
    {
        const int nLayer = LayerAn(m_nTab, nZeile);
        SetDlgItemText(LabelId(nZeile),
                       nLayer < 0 ? CString() : CLayer::GetLayerName(static_cast<WORD>(nLayer)));
        for (int nSpalte = 0; nSpalte < kSpalten; ++nSpalte)
            ShowItem(CheckId(nSpalte, nZeile), nLayer < 0 ? SW_HIDE : SW_SHOW);
    }
    Aktualisiere();
}

void CTabFlaggenDialog::Aktualisiere()
{
    JedeLayerZeile(m_nTab,
                   [&](int nZeile, int nLayer)
                   {
                       const DWORD dwWort = m_Layer.GetWort(nLayer);
                       for (int nSpalte = 0; nSpalte < kSpalten; ++nSpalte)
                       {
                           const int nId = CheckId(nSpalte, nZeile);
                           // A lock bit in the layer's word only disables the box; its mark still
                           // shows the flag's state.
                           EnableItem(nId, (dwWort & kSperrBits[nSpalte]) == 0);
                           CheckDlgButton(nId,
                                          (dwWort & kSpaltenBits[nSpalte]) ? BST_CHECKED : BST_UNCHECKED);
                       }
                   });
}

void CTabFlaggenDialog::LiesZurueck()
{
    JedeLayerZeile(m_nTab,
                   [&](int nZeile, int nLayer)
                   {
                       // Starts from the stored word and changes just the column bits, so the lock
                       // bits and other flags in it survive. Locked boxes are read as well, but
                       // they still show what Aktualisiere set.
                       DWORD dwWort = m_Layer.GetWort(nLayer);
                       for (int nSpalte = 0; nSpalte < kSpalten; ++nSpalte)
                       {
                           if (IsDlgButtonChecked(CheckId(nSpalte, nZeile)) == BST_CHECKED)
                               dwWort |= kSpaltenBits[nSpalte];
                           else
                               dwWort &= ~kSpaltenBits[nSpalte];
                       }
                       m_Layer.SetWort(nLayer, dwWort);
                   });
    // Comes after the loop so that a ticked box cannot bring the bit back, and applies whichever
    // tab is open.
    m_Layer.SetWort(kLayerVerdeckt, m_Layer.GetWort(kLayerVerdeckt) & ~CLayer::ZEICHNEN);
}

void CTabFlaggenDialog::SetzeSpalte(int nSpalte, bool bAn)
{
    // Saves single clicks first, since Aktualisiere below sets every box of the tab from m_Layer
    // and would undo them.
    LiesZurueck();
    JedeLayerZeile(m_nTab,
                   [&](int nZeile, int nLayer)
                   {
                       const DWORD dwWort = m_Layer.GetWort(nLayer);
                       const CWnd* pCheck = GetDlgItem(CheckId(nSpalte, nZeile));
                       // Locked layers and disabled boxes keep their flag when the whole column is
                       // switched.
                       if ((dwWort & kSperrBits[nSpalte]) || !pCheck || !pCheck->IsWindowEnabled())
                           return;
                       m_Layer.SetWort(nLayer, bAn ? dwWort | kSpaltenBits[nSpalte]
                                                   : dwWort & ~kSpaltenBits[nSpalte]);
                   });
    Aktualisiere();
}

BOOL CTabFlaggenDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nId = LOWORD(wParam);
    // The buttons that switch a column on or off are handled here for the open tab only; other
    // commands go to the base class.
    if (HIWORD(wParam) == BN_CLICKED)
        for (int nSpalte = 0; nSpalte < kSpalten; ++nSpalte)
            if (nId == kAlleAn[nSpalte] || nId == kAlleAus[nSpalte])
            {
                SetzeSpalte(nSpalte, nId == kAlleAn[nSpalte]);
                return TRUE;
            }
    return CDlgTamrol::OnCommand(wParam, lParam);
}

void CTabFlaggenDialog::OnOK()
{
    // The open tab's clicks are still only in the boxes, so they are fetched before the result is
    // copied.
    LiesZurueck();
    m_Ergebnis.Kopiere(m_Layer);
    EndDialog(IDOK);
}
