#include "dialogs/settings/PropertyMassenermittlung.h"

#include "model/settings/GlobalSettings.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/ListIds.h"
#include "values/text/ListenName.h"

namespace
{
using S = CGlobalSettings;

// A row of the units: its label's control and item text, its first button (the unit of the value
// 1) and second button, and the setting.
struct SEinheit
{
    int nZeile;
    UINT nTextId;
    int nErster;
    int nZweiter;
    int S::*pWert;
};
constexpr SEinheit kEinheiten[] = {
    {IDC_ME_ZEILE_IMPRAEGNIERUNG, IDS_MENGE_IMPRAEGNIERUNG, IDC_ME_IMPRAEGNIERUNG_M3,
     IDC_ME_IMPRAEGNIERUNG_LFM, &S::m_ME_Einheiten_1},
    {IDC_ME_ZEILE_ABBUND, IDS_MENGE_ABBUND, IDC_ME_ABBUND_M3, IDC_ME_ABBUND_LFM, &S::m_ME_Einheiten_5},
    {IDC_ME_ZEILE_SCHIFTER, IDS_MENGE_SCHIFTER, IDC_ME_SCHIFTER_LFM, IDC_ME_SCHIFTER_STUECK,
     &S::m_ME_Einheiten_2},
    {IDC_ME_ZEILE_GAUPEN, IDS_MENGE_GAUPEN, IDC_ME_GAUPEN_LFM, IDC_ME_GAUPEN_STUECK, &S::m_ME_Einheiten_3},
    {IDC_ME_ZEILE_STELLBRETT, IDS_MENGE_STELLBRETTER, IDC_ME_STELLBRETT_LFM, IDC_ME_STELLBRETT_STUECK,
     &S::m_ME_Einheiten_4},
};

template <class TWert, class TZahl> TWert Gesetzt(TZahl zahl)
{
    TWert wert(zahl);
    wert.m_Status = CBasisWert::kSet;
    return wert;
}
} // namespace

CPropertyMassenermittlung::CPropertyMassenermittlung(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_MASSENERMITTLUNG, IDS_MASSEN_TITEL), m_Settings(settings)
{
}

BOOL CPropertyMassenermittlung::OnInitDialog()
{
    const BOOL bErgebnis = CPropTamrol::OnInitDialog();
    m_AnkerProZange.BindIntEdit(IDC_ME_ANKER_PRO_ZANGE, this, Gesetzt<Int>(m_Settings.m_ME_AnkerproZange),
                                nullptr);
    Double betonanker = Gesetzt<Double>(m_Settings.m_ME_Betonanker);
    betonanker.m_Unit = 1;
    m_Betonanker.AttachToDlgItem(IDC_ME_BETONANKER, this, betonanker, nullptr);
    m_SparrenProAnker.BindIntEdit(IDC_ME_SPARREN_PRO_ANKER, this,
                                  Gesetzt<Int>(m_Settings.m_ME_SparrenproAnker), nullptr);
    Double verankerung = Gesetzt<Double>(m_Settings.m_ME_Schwellenverankerung);
    verankerung.m_Unit = 1;
    m_Schwellenverankerung.AttachToDlgItem(IDC_ME_SCHWELLENVERANKERUNG, this, verankerung, nullptr);
    for (const SEinheit& einheit : kEinheiten)
    {
        SetDlgItemText(einheit.nZeile, GetListenName(einheit.nTextId));
        const bool bErster = m_Settings.*einheit.pWert == 1;
        SetCheck(einheit.nErster, bErster ? BST_CHECKED : BST_UNCHECKED);
        SetCheck(einheit.nZweiter, bErster ? BST_UNCHECKED : BST_CHECKED);
    }
    return bErgebnis;
}

BOOL CPropertyMassenermittlung::OnKillActive()
{
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    m_Settings.m_ME_AnkerproZange = GetIntFromEdit(m_AnkerProZange);
    m_Settings.m_ME_Betonanker = GetNumberFromEdit(m_Betonanker);
    m_Settings.m_ME_Schwellenverankerung = GetNumberFromEdit(m_Schwellenverankerung);
    m_Settings.m_ME_SparrenproAnker = GetIntFromEdit(m_SparrenProAnker);
    for (const SEinheit& einheit : kEinheiten)
        m_Settings.*einheit.pWert = IsChecked(einheit.nErster) ? 1 : 0;
    m_Settings.WriteMassenermittlung();
    return TRUE;
}
