/*
 * Edits the price display settings passed in by the caller. The radio buttons drive
 * AktiviereWaehrung, which runs once at set-up and after a click on either of them; the currency
 * edit feeds the label that repeats it. The settings are written in OnOK alone, after the rate has
 * been accepted.
 */
#include "timberlist/dialogs/DlgSettings.h"

#include "timberlist/dialogs/DialogZahlen.h"
#include "timberlist/frame/QvProfilWerte.h"

namespace
{
constexpr int kWaehrungsFelder[] = {IDC_QV_RATE_LABEL, IDC_QV_CURRENCY_LABEL, IDC_QV_CURRENCY_ECHO,
                                    IDC_QV_CURRENCY, IDC_QV_RATE};
} // namespace

CDlgSettings::CDlgSettings(CQvPreisEinstellung& preise, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_Preise(preise)
{
}

BOOL CDlgSettings::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // Any mode other than euro is shown as local currency.
    CheckRadioButton(IDC_QV_EURO, IDC_QV_LOCAL_CURRENCY,
                     m_Preise.m_nModus != CQvPreisEinstellung::kEuro ? IDC_QV_LOCAL_CURRENCY : IDC_QV_EURO);
    SetItemText(IDC_QV_RATE, ZahlText(m_Preise.m_dKurs, kWertSelbst));
    SetItemText(IDC_QV_CURRENCY, m_Preise.m_strWaehrung);
    SetItemText(IDC_QV_CURRENCY_ECHO, m_Preise.m_strWaehrung);
    // Runs after CheckRadioButton, as it reads the choice from the button.
    AktiviereWaehrung();
    return TRUE;
}

void CDlgSettings::AktiviereWaehrung()
{
    const BOOL bLandesWaehrung = IsChecked(IDC_QV_LOCAL_CURRENCY);
    for (const int nId : kWaehrungsFelder)
        EnableItem(nId, bLandesWaehrung);
}

BOOL CDlgSettings::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDC_QV_EURO:
    case IDC_QV_LOCAL_CURRENCY:
        if (HIWORD(wParam) == BN_CLICKED)
        {
            // The base class sees the click before the button's state is read.
            CDlgBase::OnCommand(wParam, lParam);
            AktiviereWaehrung();
            return TRUE;
        }
        break;
    case IDC_QV_CURRENCY:
        if (HIWORD(wParam) == EN_CHANGE)
        {
            SetItemText(IDC_QV_CURRENCY_ECHO, GetItemText(IDC_QV_CURRENCY));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgSettings::OnOK()
{
    const bool bEuro = IsChecked(IDC_QV_EURO) != FALSE;
    // The last argument excludes the bound, so 0 is refused while 0,01 passes. Returning on a
    // refusal keeps mode and currency from being stored without a valid rate.
    const std::optional<double> dKurs = GetZahl(*this, IDC_QV_RATE, 0.0, kWertSelbst, false);
    if (!dKurs)
        return;
    m_Preise.m_nModus = bEuro ? CQvPreisEinstellung::kEuro : CQvPreisEinstellung::kLandesWaehrung;
    m_Preise.m_strWaehrung = GetItemText(IDC_QV_CURRENCY);
    m_Preise.m_dKurs = *dKurs;
    CDlgBase::OnOK();
}
