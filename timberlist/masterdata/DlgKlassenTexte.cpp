#include "timberlist/masterdata/DlgKlassenTexte.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/ShellIds.h"
#include "timberlist/masterdata/Klassen.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "values/text/LanguageStrings.h"

using CKlassenRecord = CDlgValueRecord<CString>;

// The base keeps only the address of the records, which are made right after it.
CDlgKlassenTexte::CDlgKlassenTexte(Art art, UINT nIDTemplate, UINT nTextEdit, CQvStammdaten& daten,
                                   CQvDoc* pListe, const CString& strDatenOrdner, CWnd* pParentWnd)
    : CDlgDialogTargetBase(&m_Klassen, nIDTemplate, pParentWnd), m_Art(art), m_nTextEdit(nTextEdit),
      m_Klassen(
          MakeValueRecords(art == Art::kQualitaet ? daten.m_QualitaetsKlassen : daten.m_SchnittKlassen)),
      m_Daten(daten), m_pListe(pListe), m_strDatenOrdner(strDatenOrdner)
{
}

CDlgRecord* CDlgKlassenTexte::CreateRecord()
{
    // A new cutting class comes with its pair with the quality class "-".
    const CString strText =
        LoadLanguageString(m_Art == Art::kQualitaet ? IDS_QV_NEW_QUALITY_CLASS : IDS_QV_NEW_CUT_CLASS);
    const bool bNeu =
        m_Art == Art::kQualitaet ? m_Daten.AddQualitaetsKlasse(strText) : m_Daten.AddSchnittKlasse(strText);
    return bNeu ? new CKlassenRecord(strText) : nullptr;
}

void CDlgKlassenTexte::ShowRecord(CDlgRecord* pRecord)
{
    SetItemText(static_cast<int>(m_nTextEdit), pRecord ? pRecord->GetName() : CString());
}

void CDlgKlassenTexte::DeleteRecord(CDlgRecord* pRecord)
{
    const CString strText = pRecord->GetName();
    CDlgDialogTargetBase::DeleteRecord(pRecord);
    if (m_Art == Art::kQualitaet)
        m_Daten.DeleteGKlasse(strText, m_pListe);
    else
        m_Daten.DeleteSKlasse(strText, m_pListe);
}

void CDlgKlassenTexte::UpdateButtons()
{
    CDlgDialogTargetBase::UpdateButtons();
    const CDlgRecord* pRecord = GetCurrentRecord();
    const BOOL bAenderbar = !pRecord || pRecord->GetName() != kKeineKlasse;
    EnableItem(kDeleteRecord, bAenderbar && pRecord);
    EnableItem(static_cast<int>(m_nTextEdit), bAenderbar);
}

void CDlgKlassenTexte::Umbenennen()
{
    auto* pRecord = static_cast<CKlassenRecord*>(GetCurrentRecord());
    if (!pRecord)
        return;
    const CString strNeu = GetItemText(static_cast<int>(m_nTextEdit));
    if (strNeu == pRecord->m_Value)
        return;
    const bool bUmbenannt = m_Art == Art::kQualitaet
                                ? m_Daten.RenameGKlasse(pRecord->m_Value, strNeu, m_pListe)
                                : m_Daten.RenameSKlasse(pRecord->m_Value, strNeu, m_pListe);
    if (!bUmbenannt)
    {
        MessageBox(GetSafeHwnd(), LoadLanguageString(IDS_QV_CLASS_TEXT_USED),
                   LoadLanguageString(IDS_PATH_NOT_FOUND_TITLE), MB_OK | MB_ICONWARNING);
        SetItemText(static_cast<int>(m_nTextEdit), pRecord->m_Value);
        return;
    }
    pRecord->m_Value = strNeu;
    RefreshCurrentName();
}

BOOL CDlgKlassenTexte::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == m_nTextEdit && HIWORD(wParam) == EN_KILLFOCUS)
    {
        if (!m_bAbgebrochen)
            Umbenennen();
        return TRUE;
    }
    return CDlgDialogTargetBase::OnCommand(wParam, lParam);
}

void CDlgKlassenTexte::OnOK()
{
    Umbenennen();
    m_Daten.SpeichereStammdaten(m_strDatenOrdner);
    CDlgDialogTargetBase::OnOK();
}

void CDlgKlassenTexte::OnCancel()
{
    m_bAbgebrochen = true;
    CDlgDialogTargetBase::OnCancel();
}
