/*
 * Passes the extra buttons on to the linked dialog and drops them without one.
 */
#include "values/target/DialogMapper.h"

#include "values/target/DialogTarget.h"

CDialogMapper::CDialogMapper(CDialogTarget* pOwner) : m_pOwner(pOwner) {}

void CDialogMapper::SetButtons(const ExtraButtons& buttons, CWnd* pCommandTarget)
{
    if (m_pDialog)
        m_pDialog->SetButtons(buttons, pCommandTarget);
}
