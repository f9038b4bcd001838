/*
 * Shows the list's project data and writes it back on OK. Both directions walk the same table from
 * Texte, which pairs each edit with a pointer to its text, so a further text field needs an entry
 * there and a larger array size.
 */
#include "timberlist/dialogs/DlgProjekt.h"

#include "timberlist/document/QvDoc.h"
#include "timberlist/services/QvDienste.h"

#include <array>
#include <utility>

namespace
{
// The texts of the list by their edits.
std::array<std::pair<int, CString*>, 5> Texte(CQvDoc& liste)
{
    // The reference matters: the pointers returned lead into the list's own data, while those into
    // a local copy would dangle once the function returns.
    CTransferInfo& projekt = liste.m_Projekt;
    return {{{IDC_QV_PROJECT_NAME, &projekt.m_strName},
             {IDC_QV_PROJECT_DATE, &projekt.m_Daten[CTransferInfo::kListenDatum].m_strText},
             {IDC_QV_PROJECT_DELIVERY, &projekt.m_Daten[CTransferInfo::kLieferDatum].m_strText},
             {IDC_QV_PROJECT_SHORT, &projekt.m_strKurztext},
             {IDC_QV_PROJECT_LONG, &projekt.m_strLangtext}}};
}
} // namespace

CDlgProjekt::CDlgProjekt(CQvDoc& liste, CWnd* pParentWnd) : CDlgBase(IDD, pParentWnd), m_Liste(liste) {}

BOOL CDlgProjekt::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    for (const auto& [nId, pText] : Texte(m_Liste))
        SetItemText(nId, *pText);
    CheckDlgButton(IDC_QV_PROJECT_TAMROL_MEASURES, m_Liste.m_bTamrolMasse ? 1 : 0);
    return TRUE;
}

void CDlgProjekt::OnOK()
{
    bool bGeaendert = false;
    for (const auto& [nId, pText] : Texte(m_Liste))
    {
        const CString strNeu = GetItemText(nId);
        // Compared before the assignment below, which would make both texts equal.
        bGeaendert = bGeaendert || strNeu != *pText;
        *pText = strNeu;
    }
    const bool bTamrolMasse = IsChecked(IDC_QV_PROJECT_TAMROL_MEASURES) != FALSE;
    bGeaendert = bGeaendert || bTamrolMasse != m_Liste.m_bTamrolMasse;
    m_Liste.m_bTamrolMasse = bTamrolMasse;
    // The mark is only set here; unchanged data leaves an earlier one standing.
    if (bGeaendert)
        CQvDienste::Get().SetListModified(true);
    CDlgBase::OnOK();
}
