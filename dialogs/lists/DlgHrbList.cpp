#include "dialogs/lists/DlgHrbList.h"

#include "sprache/common/ids/ListIds.h"

CDlgHrbList::CDlgHrbList(CWnd* pParent, STextAusgabe ausgabe)
    : CPropertySheet(IDS_HRBLISTE_TITEL, pParent), m_Boden(*this, ausgabe), m_Wand(*this, ausgabe)
{
    // The pages store their choices on OK alone.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_Boden);
    AddPage(&m_Wand);
}

void CDlgHrbList::VersteckeOK()
{
    ShowButton(IDOK, FALSE);
}
