/*
 * Moves the stock's records into list rows and back by way of a copy held in the dialog.
 * ZeigeZeilen builds the rows from m_Hoelzer, and Zeilen reads them back from the controls. In
 * between, typed values exist only in the controls, so code that rebuilds the rows has to call
 * Zeilen first. OnOK and the new-row command both go through Pruefe before they take values over.
 */
#include "timberlist/stock/DlgLagerholz.h"

#include "dialogs/general/MessageBoxes.h"
#include "sprache/common/ids/DialogIds.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/stock/LagerholzBestand.h"

#include <utility>

// Holds the stock by reference, so it has to outlive the dialog.
CDlgLagerholz::CDlgLagerholz(CLagerholzBestand& bestand, std::vector<CString> schnittKlassen,
                             std::vector<CString> qualitaetsKlassen, CWnd* pParentWnd)
    : CDlgListBoxEx(IDD, pParentWnd), m_Bestand(bestand), m_Hoelzer(bestand.m_Hoelzer),
      m_SchnittKlassen(std::move(schnittKlassen)), m_QualitaetsKlassen(std::move(qualitaetsKlassen))
{
}

BOOL CDlgLagerholz::OnInitDialog()
{
    CDlgListBoxEx::OnInitDialog();
    m_Liste.SubclassDlgItem(IDC_QV_FLOOR_BATTEN_LIST, this);
    // Has to come before ZeigeZeilen: a row fills its class lists from these when it is created,
    // and rows already there would not receive them.
    m_Liste.SetKlassen(m_SchnittKlassen, m_QualitaetsKlassen);
    CString strSchnitt;
    strSchnitt.Format("%.2lf", m_Bestand.m_dSaegeblatt * 1000.0);
    SetItemText(IDC_QV_SAW_KERF, strSchnitt);
    CheckDlgButton(IDC_QV_SWAP_WIDTHS, m_Bestand.m_bBreitenTauschen ? BST_CHECKED : BST_UNCHECKED);
    PlatziereUeberschriften();
    ZeigeZeilen();
    return TRUE;
}

void CDlgLagerholz::PlatziereUeberschriften()
{
    CRect liste;
    m_Liste.GetWindowRect(liste);
    ScreenToClient(liste);
    // Heading and unit ids run on consecutively from their first one, in the order of kSpaltenX;
    // an id without a control is skipped.
    for (UINT nErste : {IDC_QV_FB_HEADING_FIRST, IDC_QV_FB_UNIT_FIRST})
        for (std::size_t i = 0; i < CLbLagerholz::kSpaltenX.size(); ++i)
            if (CWnd* pText = GetDlgItem(static_cast<int>(nErste + i)))
            {
                CRect text;
                pText->GetWindowRect(text);
                ScreenToClient(text);
                // Only x changes. With the list's left edge at 10, the text of column 1 (x 81)
                // goes to 91.
                text.OffsetRect(liste.left + CLbLagerholz::kSpaltenX[i] - text.left, 0);
                pText->MoveWindow(text);
            }
}

void CDlgLagerholz::ZeigeZeilen()
{
    m_Liste.RemoveRows();
    for (const CLagerholz& holz : m_Hoelzer)
        m_Liste.AddLagerholz(holz);
}

std::vector<CLagerholz> CDlgLagerholz::Zeilen() const
{
    std::vector<CLagerholz> hoelzer;
    for (int i = 0; i < m_Liste.GetRowCount(); ++i)
        hoelzer.push_back(m_Liste.GetLagerholz(i));
    return hoelzer;
}

double CDlgLagerholz::Schnitt() const
{
    const CWnd* pEdit = GetDlgItem(IDC_QV_SAW_KERF);
    // Without the edit the stock's kerf counts, already in metres and so not scaled.
    return pEdit ? LeseZahl(*pEdit) * 0.001 : m_Bestand.m_dSaegeblatt;
}

UINT CDlgLagerholz::PruefeZeilen() const
{
    if (Schnitt() < 0)
        return IDS_QV_NO_NEGATIVE;
    for (const CLagerholz& holz : Zeilen())
    {
        const auto& l = holz.m_Laengen;
        // Tested before the missing sizes, so that a width of -5 is told as negative and not as
        // missing.
        if (holz.m_dBreite < 0 || holz.m_dHoehe < 0 || l[0] < 0 || l[1] < 0 || l[2] < 0)
            return IDS_QV_NO_NEGATIVE;
        if (holz.m_dBreite <= 0)
            return IDS_QV_NEED_WIDTH;
        if (holz.m_dHoehe <= 0)
            return IDS_QV_NEED_STRENGTH;
        // One positive length in any place is enough: 0, 4, 0 passes.
        if (l[0] <= 0 && l[1] <= 0 && l[2] <= 0)
            return IDS_QV_NEED_LENGTH;
        // Its line would not read back.
        if (!holz.PasstInZeile())
            return IDS_QV_CLASS_TOO_LONG;
    }
    return 0;
}

bool CDlgLagerholz::Pruefe()
{
    const UINT nFehler = PruefeZeilen();
    if (nFehler)
        ShowMessageIds(this, nFehler, IDS_INPUT_ERROR_ALERT, MB_OK | MB_ICONEXCLAMATION);
    return nFehler == 0;
}

void CDlgLagerholz::OnOK()
{
    if (!Pruefe())
        return;
    m_Bestand.m_dSaegeblatt = Schnitt();
    m_Bestand.m_Hoelzer = Zeilen();
    m_Bestand.m_bBreitenTauschen = IsDlgButtonChecked(IDC_QV_SWAP_WIDTHS) == BST_CHECKED;
    CDlgListBoxEx::OnOK();
}

BOOL CDlgLagerholz::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDC_QV_NEW_FLOOR_BATTEN:
        if (Pruefe())
        {
            // Fetches the typed values before ZeigeZeilen discards the rows. The appended record
            // has width 0 and fails the check itself, so a second one cannot be added until the
            // first is filled in.
            m_Hoelzer = Zeilen();
            m_Hoelzer.emplace_back();
            ZeigeZeilen();
        }
        return TRUE;
    case IDC_LIST_HELP:
        // The help command of a dialog's own page.
        if (CQorvinApp* pApp = GetQorvinApp())
            pApp->WinHelp(IDD, 1);
        return TRUE;
    default:
        return CDlgListBoxEx::OnCommand(wParam, lParam);
    }
}
