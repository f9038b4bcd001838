/*
 * Lets the user edit a point's three coordinates and pick one of three adjustment kinds. Index 0
 * to 2 ties together coordinate, edit and unit field, and in the same way a kind and its radio
 * button. The caller's variables are written in OnOK only.
 */
#include "dialogs/roof/OptPunktDialog.h"

#include "dialogs/general/DialogFrame.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/numbers/NumberText.h"
#include "values/target/DialogTarget.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr UINT kKoordinaten[] = {IDC_OPT_LAENGS, IDC_OPT_QUER, IDC_OPT_HOEHE};
constexpr UINT kEinheiten[] = {IDC_OPT_LAENGS_EINHEIT, IDC_OPT_QUER_EINHEIT, IDC_OPT_HOEHE_EINHEIT};
// The adjustment radios in the order of their kinds.
constexpr UINT kArten[] = {IDC_OPT_RAEHM, IDC_OPT_UEBERSTAND, IDC_OPT_TRAUFE};
} // namespace

COptPunktDialog::COptPunktDialog(CPunkt* pPunkt, int* pArt, CWnd* pParentWnd)
    : CDlgTamrol(IDD_OPT_PUNKT, pParentWnd), m_pPunkt(pPunkt), m_pArt(pArt)
{
}

BOOL COptPunktDialog::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    const double werte[] = {m_pPunkt->x, m_pPunkt->y, m_pPunkt->z};
    for (int i = 0; i < 3; ++i)
    {
        m_Edits[i].AttachToDlgItem(kKoordinaten[i], this, Double(werte[i]), nullptr);
        // The template has a unit field of its own beside each edit: it shows the edit's unit.
        if (CStatic* pEigene = m_Edits[i].GetUnitLabel(); pEigene && pEigene->m_hWnd)
        {
            // The text must be read before the edit's own label is destroyed; the label goes so
            // that the unit does not appear twice.
            CString einheit;
            pEigene->GetWindowText(einheit);
            einheit.TrimRight();
            pEigene->DestroyWindow();
            if (CWnd* pFeld = GetDlgItem(kEinheiten[i]))
                pFeld->SetWindowText(einheit);
        }
    }
    // Values other than 1 and 2 select kind 0, so a stored 7 cannot index past the end of kArten.
    const int nArt = *m_pArt == 1 || *m_pArt == 2 ? *m_pArt : 0;
    CheckRadioButton(IDC_OPT_RAEHM, IDC_OPT_TRAUFE, kArten[nArt]);
    return TRUE;
}

BOOL COptPunktDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the control's id; everything but the help button goes on to the base class.
    if (LOWORD(wParam) == IDC_OPT_HILFE)
    {
        CDialogFrame::Get().ShowHelp(m_nIDHelp);
        return TRUE;
    }
    return CDlgTamrol::OnCommand(wParam, lParam);
}

void COptPunktDialog::OnOK()
{
    double* ziele[] = {&m_pPunkt->x, &m_pPunkt->y, &m_pPunkt->z};
    for (int i = 0; i < 3; ++i)
        ReadDoubleEdit(&m_Edits[i], ziele[i]);
    *m_pArt = 0;
    // Kind 0 is already set as the fallback, so only 1 and 2 need a look.
    for (int nArt = 1; nArt < 3; ++nArt)
        if (IsDlgButtonChecked(kArten[nArt]) == BST_CHECKED)
            *m_pArt = nArt;
    CDlgTamrol::OnOK();
}

CString OptKoordinatenText(const CPunkt& p)
{
    constexpr int kNachkomma = 4;
    CString text;
    // Format takes variable arguments, so each text is cast to a plain character pointer. The
    // temporary strings live until the call ends. The language text must take three strings, in
    // the order x, y, z.
    text.Format(LoadLanguageString(IDS_OPT_KOORDINATEN), static_cast<LPCTSTR>(DoubleToText(p.x, kNachkomma)),
                static_cast<LPCTSTR>(DoubleToText(p.y, kNachkomma)),
                static_cast<LPCTSTR>(DoubleToText(p.z, kNachkomma)));
    return text;
}
