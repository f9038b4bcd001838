#include "timberlist/masterdata/DlgGKlasse.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/ShellIds.h"
#include "timberlist/masterdata/Klassen.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "values/text/LanguageStrings.h"

namespace
{
class CKlassenRecord : public CDlgRecord
{
public:
    explicit CKlassenRecord(const CString& strText) : m_strText(strText) {}
    CString GetName(CString* pOut) const override
    {
        if (pOut)
            *pOut = m_strText;
        return m_strText;
    }
    CString m_strText;
};

CDlgRecordList Records(const std::vector<CString>& klassen)
{
    CDlgRecordList records;
    for (const CString& strKlasse : klassen)
        records.push_back(std::make_unique<CKlassenRecord>(strKlasse));
    return records;
}
} // namespace

// The base keeps only the address of the records, which are made right after it.
CDlgGKlasse::CDlgGKlasse(CQvStammdaten& daten, CQvDoc* pListe, const CString& strDatenOrdner,
                         CWnd* pParentWnd)
    : CDlgDialogTargetBase(&m_Klassen, IDD, pParentWnd), m_Klassen(Records(daten.m_QualitaetsKlassen)),
      m_Daten(daten), m_pListe(pListe), m_strDatenOrdner(strDatenOrdner)
{
}

CDlgRecord* CDlgGKlasse::CreateRecord()
{
    const CString strText = LoadLanguageString(IDS_QV_NEW_QUALITY_CLASS);
    return m_Daten.AddQualitaetsKlasse(strText) ? new CKlassenRecord(strText) : nullptr;
}

void CDlgGKlasse::ShowRecord(CDlgRecord* pRecord)
{
    SetItemText(IDC_QV_CLASS_TEXT, pRecord ? pRecord->GetName() : CString());
}

void CDlgGKlasse::DeleteRecord(CDlgRecord* pRecord)
{
    const CString strText = pRecord->GetName();
    CDlgDialogTargetBase::DeleteRecord(pRecord);
    m_Daten.DeleteGKlasse(strText, m_pListe);
}

void CDlgGKlasse::UpdateButtons()
{
    CDlgDialogTargetBase::UpdateButtons();
    const CDlgRecord* pRecord = GetCurrentRecord();
    const BOOL bAenderbar = !pRecord || pRecord->GetName() != kKeineKlasse;
    EnableItem(kDeleteRecord, bAenderbar && pRecord);
    EnableItem(IDC_QV_CLASS_TEXT, bAenderbar);
}

void CDlgGKlasse::Umbenennen()
{
    auto* pRecord = static_cast<CKlassenRecord*>(GetCurrentRecord());
    if (!pRecord)
        return;
    const CString strNeu = GetItemText(IDC_QV_CLASS_TEXT);
    if (strNeu == pRecord->m_strText)
        return;
    if (!m_Daten.RenameGKlasse(pRecord->m_strText, strNeu, m_pListe))
    {
        MessageBox(GetSafeHwnd(), LoadLanguageString(IDS_QV_CLASS_TEXT_USED),
                   LoadLanguageString(IDS_PATH_NOT_FOUND_TITLE), MB_OK | MB_ICONWARNING);
        SetItemText(IDC_QV_CLASS_TEXT, pRecord->m_strText);
        return;
    }
    pRecord->m_strText = strNeu;
    RefreshCurrentName();
}

BOOL CDlgGKlasse::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_QV_CLASS_TEXT && HIWORD(wParam) == EN_KILLFOCUS)
    {
        if (!m_bAbgebrochen)
            Umbenennen();
        return TRUE;
    }
    return CDlgDialogTargetBase::OnCommand(wParam, lParam);
}

void CDlgGKlasse::OnOK()
{
    Umbenennen();
    m_Daten.SpeichereStammdaten(m_strDatenOrdner);
    CDlgDialogTargetBase::OnOK();
}

void CDlgGKlasse::OnCancel()
{
    m_bAbgebrochen = true;
    CDlgDialogTargetBase::OnCancel();
}
