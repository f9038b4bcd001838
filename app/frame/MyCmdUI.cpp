/*
 * Records a handler's decision in the members, then passes it on to CCmdUI.
 */
#include "app/frame/MyCmdUI.h"

void CMyCmdUI::Enable(BOOL bOn)
{
    m_nHandled = 1;
    m_nEnabled = bOn ? 1 : 0;
    CCmdUI::Enable(bOn);
}

void CMyCmdUI::SetCheck(int nCheck)
{
    m_nHandled = 1;
    // Values other than 1, such as the indeterminate 2, are recorded as unchecked.
    m_nChecked = nCheck == 1 ? 1 : 0;
    CCmdUI::SetCheck(nCheck);
}
