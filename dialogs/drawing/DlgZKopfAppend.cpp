/*
 * Binds three fields to their values and limits when the dialog opens; OK reaches the base class
 * only if CheckControlItems accepts the entries, otherwise the dialog stays open.
 */
#include "dialogs/drawing/DlgZKopfAppend.h"

CDlgZKopfAppend::CDlgZKopfAppend(CWnd* pParent) : CDlgTamrol(IDD, pParent) {}

BOOL CDlgZKopfAppend::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    AddDblControl(kHoehe, &m_HoeheEdit, &m_Hoehe, Double(0.3), Double(5.0));
    AddIntControl(kAnzahl, &m_AnzahlEdit, &m_Anzahl, Int(1), Int(10));
    AddDblControl(kBreite, &m_BreiteEdit, &m_Breite, Double(1.0), Double(50.0));
    return TRUE;
}

void CDlgZKopfAppend::OnOK()
{
    if (CheckControlItems(TRUE))
        CDlgTamrol::OnOK();
}
