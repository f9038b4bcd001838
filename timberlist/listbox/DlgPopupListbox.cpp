#include "timberlist/listbox/DlgPopupListbox.h"

#include <utility>

BEGIN_MESSAGE_MAP(CDlgPopupListbox, CDlgBase)
ON_LBN_SELCHANGE(IDC_QV_POPUP_LIST, &CDlgPopupListbox::OnSelChange)
END_MESSAGE_MAP()

CDlgPopupListbox::CDlgPopupListbox(CWnd* pParentWnd, CPoint bildschirm, std::vector<CString> texte)
    : CDlgBase(IDD, pParentWnd), m_Punkt(bildschirm), m_Texte(std::move(texte))
{
}

BOOL CDlgPopupListbox::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    m_Liste.SubclassDlgItem(IDC_QV_POPUP_LIST, this);
    for (const CString& text : m_Texte)
        m_Liste.AddString(text);
    SetWindowPos(nullptr, m_Punkt.x, m_Punkt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

void CDlgPopupListbox::OnSelChange()
{
    const int nIndex = m_Liste.GetCurSel();
    if (nIndex < 0)
        return;
    m_Liste.GetText(nIndex, m_strAuswahl);
    EndDialog(kGewaehlt);
}
