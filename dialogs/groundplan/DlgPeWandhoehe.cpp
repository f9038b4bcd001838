#include "dialogs/groundplan/DlgPeWandhoehe.h"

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
    ReadEdit(&m_UntereHoeheEdit, &m_UntereHoehe);
    ReadEdit(&m_WandhoeheEdit, &m_Wandhoehe);
    ReadEdit(&m_DachWandAbstandEdit, &m_DachWandAbstand);
    CDlgTamrol::OnOK();
}
