/*
 * Takes three heights as one unit: they are shown in edits, read into local copies on OK, checked
 * in turn and moved into the public members only when all of them pass. The members start unset,
 * and the opener fills them before the dialog runs.
 */
#include "dialogs/groundplan/DlgPeWandhoehe.h"

#include "dialogs/groundplan/DlgPeBase.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"

namespace
{
// Unset until the opener fills it, as the value dialogs' lengths are.
Double UnsetLength()
{
    Double value(0.0);
    value.m_Status = CBasisWert::kUnset;
    return value;
}
} // namespace

CDlgPe_Wandhoehe::CDlgPe_Wandhoehe(CWnd* pParentWnd)
    : CDlgTamrol(IDD_PE_WANDHOEHE, pParentWnd), m_UntereHoehe(UnsetLength()), m_Wandhoehe(UnsetLength()),
      m_DachWandAbstand(UnsetLength())
{
}

BOOL CDlgPe_Wandhoehe::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_UntereHoeheEdit.AttachToDlgItem(IDC_PE_WH_UNTEN, this, m_UntereHoehe, nullptr);
    m_WandhoeheEdit.AttachToDlgItem(IDC_PE_WH_WAND, this, m_Wandhoehe, nullptr);
    m_DachWandAbstandEdit.AttachToDlgItem(IDC_PE_WH_ABSTAND, this, m_DachWandAbstand, nullptr);
    return TRUE;
}

void CDlgPe_Wandhoehe::OnOK()
{
    // The copies start from the members and take the entries, so a refusal at the third height
    // cannot leave the first two already changed.
    Double untereHoehe(m_UntereHoehe);
    Double wandhoehe(m_Wandhoehe);
    Double dachWandAbstand(m_DachWandAbstand);
    ReadEdit(&m_UntereHoeheEdit, &untereHoehe);
    ReadEdit(&m_WandhoeheEdit, &wandhoehe);
    ReadEdit(&m_DachWandAbstandEdit, &dachWandAbstand);
    // The chain stops at the first refusal, so the user gets one message and the focus stays in
    // that field.
    if (!PruefeHoehe(untereHoehe, EHoehe::kNiveau, m_UntereHoeheEdit) ||
        !PruefeHoehe(wandhoehe, EHoehe::kAbNull, m_WandhoeheEdit) ||
        !PruefeHoehe(dachWandAbstand, EHoehe::kNiveau, m_DachWandAbstandEdit))
        return;
    m_UntereHoehe = untereHoehe;
    m_Wandhoehe = wandhoehe;
    m_DachWandAbstand = dachWandAbstand;
    CDlgTamrol::OnOK();
}
