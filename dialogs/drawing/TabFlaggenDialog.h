// CTabFlaggenDialog: "Settings construction drawing" (dialog 112), which kinds of objects a drawing
// shows: per drawing layer, on eight tabs, whether it is drawn, dimensioned and labelled. It edits a
// copy of the area's layer switches; a switch whose lock bit is set stays as it is. On OK the
// result holds the choice, with layer 22 (hidden lines) never drawn from here.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "graphics/layers/Layer.h"
#include "platform/ui/CommonControls.h"
#include "sprache/common/ids/DialogIds.h"

#include <array>

class CArbeitsBereich;

class CTabFlaggenDialog : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_ZEICHNUNGS_EINSTELLUNGEN;
    static constexpr int kTabs = 8;
    static constexpr int kZeilen = 20;
    static constexpr int kReiter = IDC_ZE_REITER;
    // The three columns: Draw, Measure, Label.
    static constexpr int kSpalten = 3;
    static constexpr std::array<DWORD, kSpalten> kSpaltenBits = {CLayer::ZEICHNEN, CLayer::BEMASSEN,
                                                                 CLayer::BESCHRIFTEN};
    static constexpr std::array<DWORD, kSpalten> kSperrBits = {CLayer::ZEICHNEN_FEST, CLayer::BEMASSEN_FEST,
                                                               CLayer::BESCHRIFTEN_FEST};
    // The buttons "All on" and "All off" of each column.
    static constexpr std::array<int, kSpalten> kAlleAn = {1215, 1213, 1225};
    static constexpr std::array<int, kSpalten> kAlleAus = {1216, 1214, 1226};
    // The layer whose Draw switch the dialog always clears.
    static constexpr int kLayerVerdeckt = 22;

    // The controls of row r: its label and its check box of each column.
    static int LabelId(int nZeile);
    static int CheckId(int nSpalte, int nZeile);
    // The layer of a row of a tab; -1 for an empty slot.
    static int LayerAn(int nTab, int nZeile);
    // The help context of a tab; 0 where the tab keeps the previous one.
    static UINT HilfeId(int nTab);

    CTabFlaggenDialog(CWnd* pParent, CArbeitsBereich* pBereich, const CLayer& layer);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The result after OK.
    const CLayer& GetErgebnis() const { return m_Ergebnis; }
    const CLayer& GetLayer() const { return m_Layer; }
    int GetTab() const { return m_nTab; }
    CArbeitsBereich* GetBereich() const { return m_pBereich; }
    UINT GetHilfeId() const { return m_nIDHelp; }
    // Shows the tab's rows, as a change of tab does.
    void WaehleTab(int nTab);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void OnTabGewechselt(NMHDR* pNotify, LRESULT* pResult);
    void FuelleZeilen();
    void Aktualisiere();
    void LiesZurueck();
    void SetzeSpalte(int nSpalte, bool bAn);

    CLayer m_Layer;
    CLayer m_Ergebnis;
    CTabCtrl m_Reiter;
    CArbeitsBereich* m_pBereich;
    int m_nTab = 1;
};
