/*
 * Edits the price records of the master data one class pair at a time. The two class members name
 * the pair whose values are on screen, and both LadeKombination and SpeichereKombination look the
 * record up through them. A change of class therefore runs in a fixed order: store, take over the
 * new names, load. The checkboxes decide which edits are enabled and which numbers are stored as
 * 0.
 */
#include "timberlist/dialogs/DlgPreise.h"

#include "platform/ui/Controls.h"
#include "timberlist/masterdata/Klassen.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/utility/Zahlen.h"

namespace
{
CString PreisText(double dWert)
{
    // SpeichereKombination parses these texts again, so a pair that was merely shown is stored
    // with two decimals: 0.126 appears as 0,13 and comes back as 0.13.
    return FormatDecimalComma("%.2lf", dWert);
}
} // namespace

CDlgPreise::CDlgPreise(CQvStammdaten& daten, const CString& strWaehrung, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_Daten(daten), m_strWaehrung(strWaehrung), m_strSchnittKlasse(kKeineKlasse),
      m_strQualitaetsKlasse(kKeineKlasse)
{
}

BOOL CDlgPreise::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    for (const int nId : {IDC_QV_PRICE_UNIT, IDC_QV_LENGTH_PRICE_UNIT, IDC_QV_WIDTH_PRICE_UNIT})
        SetItemText(nId, m_strWaehrung + "/m³");
    auto* pQualitaet = static_cast<CComboBox*>(GetDlgItem(IDC_QV_PRICES_QUALITY_CLASS));
    for (const CString& strKlasse : m_Daten.m_QualitaetsKlassen)
        pQualitaet->AddString(strKlasse);
    auto* pSchnitt = static_cast<CComboBox*>(GetDlgItem(IDC_QV_PRICES_CUT_CLASS));
    for (const CString& strKlasse : m_Daten.m_SchnittKlassen)
        pSchnitt->AddString(strKlasse);
    SelectComboItemString(IDC_QV_PRICES_QUALITY_CLASS, m_strQualitaetsKlasse);
    SelectComboItemString(IDC_QV_PRICES_CUT_CLASS, m_strSchnittKlasse);
    LadeKombination();
    return TRUE;
}

void CDlgPreise::LadeKombination()
{
    const CSkGkInfo& info = m_Daten.Kombination(m_strSchnittKlasse, m_strQualitaetsKlasse);
    EnableItem(IDC_QV_VALID_COMBINATION, m_strQualitaetsKlasse != kKeineKlasse);
    CheckDlgButton(IDC_QV_VALID_COMBINATION, info.IsGueltig() ? 1 : 0);
    CheckDlgButton(IDC_QV_OVERSIZE, info.IsUeberlaenge() ? 1 : 0);
    CheckDlgButton(IDC_QV_EXCESS_WIDTH, info.IsUeberbreite() ? 1 : 0);
    SetItemText(IDC_QV_OVERSIZE_LENGTH, PreisText(info.GetUeberlaenge()));
    SetItemText(IDC_QV_EXCESS_WIDTH_AREA, PreisText(info.GetUeberbreite()));
    double dPreis = 0.0;
    double dUeberlaenge = 0.0;
    double dUeberbreite = 0.0;
    info.GetPreise(dPreis, dUeberlaenge, dUeberbreite);
    SetItemText(IDC_QV_PRICE, PreisText(dPreis));
    SetItemText(IDC_QV_OVERSIZE_PRICE, PreisText(dUeberlaenge));
    SetItemText(IDC_QV_EXCESS_WIDTH_PRICE, PreisText(dUeberbreite));
    SetItemText(IDC_QV_WEIGHT, PreisText(info.GetGewicht()));
    // Comes after the checkboxes are set, because it reads their state from the controls and not
    // from the record.
    AktiviereZuschlaege();
}

void CDlgPreise::AktiviereZuschlaege()
{
    // Only enables or disables: a number typed before a switch is turned off stays in its edit and
    // counts again if the switch is turned on before the next store.
    const BOOL bUeberlaenge = IsChecked(IDC_QV_OVERSIZE);
    EnableItem(IDC_QV_OVERSIZE_LENGTH, bUeberlaenge);
    EnableItem(IDC_QV_OVERSIZE_PRICE, bUeberlaenge);
    const BOOL bUeberbreite = IsChecked(IDC_QV_EXCESS_WIDTH);
    EnableItem(IDC_QV_EXCESS_WIDTH_AREA, bUeberbreite);
    EnableItem(IDC_QV_EXCESS_WIDTH_PRICE, bUeberbreite);
}

void CDlgPreise::SpeichereKombination()
{
    CSkGkInfo& info = m_Daten.Kombination(m_strSchnittKlasse, m_strQualitaetsKlasse);
    const auto wert = [this](int nId) { return ParseDecimalComma(GetItemText(nId)); };
    const bool bGueltig = IsChecked(IDC_QV_VALID_COMBINATION) != FALSE;
    const bool bUeberlaenge = IsChecked(IDC_QV_OVERSIZE) != FALSE;
    const bool bUeberbreite = IsChecked(IDC_QV_EXCESS_WIDTH) != FALSE;
    info.SetGueltig(bGueltig);
    // With the switch off the edit is not read: a threshold left at 6,00 is stored as 0, and so is
    // its surcharge, which makes the next load show 0,00 in both.
    info.SetUeberlaenge(bUeberlaenge, bUeberlaenge ? wert(IDC_QV_OVERSIZE_LENGTH) : 0.0);
    info.SetUeberbreite(bUeberbreite, bUeberbreite ? wert(IDC_QV_EXCESS_WIDTH_AREA) : 0.0);
    info.SetPreise(wert(IDC_QV_PRICE), bUeberlaenge ? wert(IDC_QV_OVERSIZE_PRICE) : 0.0,
                   bUeberbreite ? wert(IDC_QV_EXCESS_WIDTH_PRICE) : 0.0);
    info.SetGewicht(bGueltig ? wert(IDC_QV_WEIGHT) : 0.0);
}

BOOL CDlgPreise::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nId = LOWORD(wParam);
    if ((nId == IDC_QV_PRICES_CUT_CLASS || nId == IDC_QV_PRICES_QUALITY_CLASS) &&
        HIWORD(wParam) == CBN_SELCHANGE)
    {
        // Must precede the two assignments: the edits still hold the old pair's values, and under
        // the new names they would overwrite the new pair's record.
        SpeichereKombination();
        m_strQualitaetsKlasse = GetItemText(IDC_QV_PRICES_QUALITY_CLASS);
        m_strSchnittKlasse = GetItemText(IDC_QV_PRICES_CUT_CLASS);
        LadeKombination();
        return TRUE;
    }
    if ((nId == IDC_QV_OVERSIZE || nId == IDC_QV_EXCESS_WIDTH) && HIWORD(wParam) == BN_CLICKED)
    {
        CDlgBase::OnCommand(wParam, lParam);
        AktiviereZuschlaege();
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgPreise::OnOK()
{
    // Pairs left earlier were stored when the choice changed, so just the one on screen remains.
    SpeichereKombination();
    CDlgBase::OnOK();
}
