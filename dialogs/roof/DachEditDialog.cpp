/*
 * Edits a roof profile record through three number fields and a gable check box. The fields are
 * filled from the record when the dialog opens, OnChange checks the pitch, and OnOK hands all
 * values to the record in one call. Until then the record stays unchanged.
 */
#include "dialogs/roof/DachEditDialog.h"

#include "geometry/NumberFunctions.h"
#include "model/roof/ProfilDaten.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"

namespace
{
// Angles are in radians and both limits are excluded: a gable's kPi / 2 passes, 0 and kPi do not.
bool IstNeigungZulaessig(double dNeigung)
{
    return dNeigung > 0.0 && dNeigung < kPi;
}
} // namespace

BEGIN_MESSAGE_MAP(CDachEditDialog, CDlgTamrol)
ON_BN_CLICKED(IDC_PD_GIEBEL, &CDachEditDialog::OnGiebel)
END_MESSAGE_MAP()

CDachEditDialog::CDachEditDialog(CProfilDaten& daten, CWnd* pParentWnd)
    : CDlgTamrol(IDD_DACH_PROFILDATEN, pParentWnd), m_Daten(daten)
{
}

BOOL CDachEditDialog::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_NeigungEdit.AttachToDlgItem(IDC_PD_NEIGUNG, this, m_Daten.m_Alpha, this);
    m_UeberstandEdit.AttachToDlgItem(IDC_PD_UEBERSTAND, this, m_Daten.m_U, this);
    m_TraufhoeheEdit.AttachToDlgItem(IDC_PD_TRAUFHOEHE, this, m_Daten.m_E, this);
    if (m_Daten.IstGiebel())
    {
        CheckDlgButton(IDC_PD_GIEBEL, BST_CHECKED);
        // CheckDlgButton sends no click message, so the handler is called directly. It writes to
        // the edits, which must be attached by then.
        OnGiebel();
    }
    return TRUE;
}

void CDachEditDialog::OnGiebel()
{
    const bool bGiebel = IsDlgButtonChecked(IDC_PD_GIEBEL) == BST_CHECKED;
    if (bGiebel)
    {
        // A gable stands upright and has no eaves.
        m_NeigungEdit.SetWert(Winkel(kPi / 2), TRUE);
        Double leer;
        m_TraufhoeheEdit.SetWert(leer, TRUE);
    }
    // Unchecking only enables the fields again; the earlier pitch and eaves height are not brought
    // back.
    m_NeigungEdit.EnableEdit(!bGiebel);
    m_TraufhoeheEdit.EnableEdit(!bGiebel);
}

int CDachEditDialog::OnChange(UINT nId)
{
    if (nId != IDC_PD_NEIGUNG)
        return 1;
    Winkel neigung;
    m_NeigungEdit.GetWert(&neigung);
    return IstNeigungZulaessig(neigung.m_Value) ? 1 : 0;
}

void CDachEditDialog::OnOK()
{
    Winkel neigung;
    Double ueberstand;
    Double traufhoehe;
    m_NeigungEdit.GetWert(&neigung);
    m_UeberstandEdit.GetWert(&ueberstand);
    m_TraufhoeheEdit.GetWert(&traufhoehe);
    // Setze takes pointers, where null stands for an unset value as distinct from 0.0.
    const double dUeberstand = ueberstand.m_Value;
    const double dTraufhoehe = traufhoehe.m_Value;
    // The record refuses a pitch outside (0, pi); the dialog then stays open.
    if (!IstNeigungZulaessig(neigung.m_Value) ||
        !m_Daten.Setze(neigung.m_Value, ueberstand.IsUnset() ? nullptr : &dUeberstand,
                       traufhoehe.IsUnset() ? nullptr : &dTraufhoehe))
        return;
    CDlgTamrol::OnOK();
}
