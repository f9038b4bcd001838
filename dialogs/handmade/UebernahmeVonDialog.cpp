/*
 * Offers the places of the current storey whose values can be taken over and passes the chosen one
 * to the take-over source. SammleKandidaten walks the ground plans, their house sides and, for the
 * two plane kinds, the planes of each side, filling m_Kandidaten and the returned texts in step.
 * OnOK uses the selected row as an index into m_Kandidaten, so the list box has to keep the order
 * in which the texts were added.
 */
#include "dialogs/handmade/UebernahmeVonDialog.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/GenericDialog.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

BEGIN_MESSAGE_MAP(CUebernahmeVonDialog, CDlgTamrol)
ON_LBN_DBLCLK(CUebernahmeVonDialog::kList, &CUebernahmeVonDialog::OnDoubleClick)
END_MESSAGE_MAP()

CUebernahmeVonDialog::CUebernahmeVonDialog(int nArt) : CDlgTamrol(IDD, AfxGetMainWnd()), m_nArt(nArt)
{
    SammleKandidaten();
}

std::vector<CString> CUebernahmeVonDialog::SammleKandidaten()
{
    // The constructor and OnInitDialog both run this; without clearing, the second run would
    // double the candidates and the rows would no longer match them.
    m_Kandidaten.clear();
    std::vector<CString> texte;
    const CUebernahmeQuelle* pQuelle = CDialogFrame::Get().GetUebernahmeQuelle();
    if (!pQuelle)
        return texte;
    const SUebernahmeOrt aktuell = pQuelle->GetAktuell(m_nArt);
    const auto add = [&](const SUebernahmeOrt& ort, const CString& text)
    {
        m_Kandidaten.push_back(std::make_unique<_uSearch>(ort));
        texte.push_back(text);
    };
    for (int i = 1; i <= pQuelle->GetGrundrissAnzahl(); ++i)
        for (int j = 1; j <= pQuelle->GetHausseitenAnzahl(i); ++j)
        {
            // Without a current side the ground plan is 0, which no i reaches, so nothing is left
            // out.
            const bool bAktuelleSeite = i == aktuell.nGrundriss && j == aktuell.nSeite;
            if (m_nArt == CUebernahmeQuelle::kHausseite)
            {
                if (!bAktuelleSeite)
                    add({i, j, 0}, LoadLanguageString(IDS_GEBAEUDESEITE) + " " +
                                       pQuelle->GetBezeichnung(m_nArt, {i, j, 0}));
                continue;
            }
            const int nAnzahl = pQuelle->GetElementAnzahl(m_nArt, i, j);
            for (int m = 1; m <= nAnzahl; ++m)
            {
                // A following plane is not its own source; a sprocket plane is left out only
                // when it is the side's one.
                const bool bWeglassen =
                    bAktuelleSeite &&
                    (m_nArt == CUebernahmeQuelle::kFolgeflaeche ? m == aktuell.nElement : nAnzahl == 1);
                // With following plane 2 of 3 current, planes 1 and 3 are listed. With three
                // sprocket planes on the current side all three are listed, with a single one
                // none.
                if (!bWeglassen)
                    add({i, j, m}, pQuelle->GetBezeichnung(m_nArt, {i, j, m}));
            }
        }
    return texte;
}

BOOL CUebernahmeVonDialog::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    const std::vector<CString> texte = SammleKandidaten();
    if (auto* pList = dynamic_cast<CListBox*>(GetDlgItem(kList)))
    {
        for (const CString& text : texte)
            pList->AddString(text);
        // Preselects the last row; in an empty list this is -1, no selection, which OnOK turns
        // into no copy.
        pList->SetCurSel(pList->GetCount() - 1);
    }
    return TRUE;
}

void CUebernahmeVonDialog::OnOK()
{
    const auto* pList = dynamic_cast<CListBox*>(GetDlgItem(kList));
    const int nRow = pList ? pList->GetCurSel() : -1;
    CUebernahmeQuelle* pQuelle = CDialogFrame::Get().GetUebernahmeQuelle();
    if (pQuelle && nRow >= 0 && nRow < static_cast<int>(m_Kandidaten.size()))
    {
        pQuelle->Uebernimm(m_nArt, *m_Kandidaten[static_cast<std::size_t>(nRow)]);
        // An open generated dialog would otherwise go on showing computed values from before the
        // take-over.
        if (auto* pDialog = dynamic_cast<CGenericDialog*>(CDialogFrame::Get().GetGenericDialog()))
            pDialog->UpdateComputedControls();
    }
    EndDialog(IDOK);
}

void CUebernahmeVonDialog::OnDoubleClick()
{
    OnOK();
}
