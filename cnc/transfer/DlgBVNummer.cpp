/*
 * Takes its number from the transfer object, fits the controls to the machine family and to the
 * highest earlier number, and writes the result back on confirming. OnInitDialog has to fetch that
 * highest number before it may call OnOK, which decides by it whether the append box counts.
 */
#include "cnc/transfer/DlgBVNummer.h"

#include "cnc/transfer/MaschinenUebergabe.h"
#include "platform/base/ShowCommands.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

CDlgBV_Nummer::CDlgBV_Nummer(CMaschinenUebergabe& uebergabe)
    : CDlgTamrol(IDD, AfxGetMainWnd()), m_Uebergabe(uebergabe)
{
    SetzeGesetzt(m_Nummer, uebergabe.m_nProgrammNummer);
}

BOOL CDlgBV_Nummer::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_NummerEdit.BindIntEdit(IDC_BV_NUMMER, this, m_Nummer, nullptr);
    SetCheck(IDC_BV_ANHAENGEN, 1);
    const int nFamilie = m_Uebergabe.GetFamilie();
    const bool bMitNummer = nFamilie == kFamilieK1 || nFamilie == kFamilieP10;
    if (!bMitNummer)
    {
        ShowItem(IDC_BV_NUMMER, SW_HIDE);
        ShowItem(IDC_BV_NUMMER_TEXT, SW_HIDE);
    }
    m_nHoechsterLauf = CMaschinenUebergabe::ErmittleHoechsteNummer();
    if (m_nHoechsterLauf > 0)
        return TRUE;
    if (!bMitNummer)
    {
        OnOK();
        return TRUE;
    }
    ShowItem(IDC_BV_ANHAENGEN, SW_HIDE);
    ShowItem(IDC_BV_UEBERGEBEN_TEXT, SW_HIDE);
    return TRUE;
}

void CDlgBV_Nummer::OnOK()
{
    // Without an edit window the number set by the constructor goes back unchanged.
    if (m_NummerEdit.GetSafeHwnd())
        m_NummerEdit.ReadWert(&m_Nummer);
    m_Uebergabe.m_nProgrammNummer = m_Nummer;
    if (m_nHoechsterLauf > 0)
        m_Uebergabe.m_bAnhaengen = IsDlgButtonChecked(IDC_BV_ANHAENGEN) ? 1 : 0;
    CDlgTamrol::OnOK();
}
