/*
 * Edits the saw-mill lists as records in m_Listen, with m_pGezeigt marking the one on screen.
 * Name, class pairs and address go into the shown record as soon as they change, while the saw
 * tooth strength and the address switch stay in their controls until SpeichereGezeigte fetches
 * them. ShowRecord therefore calls it before it moves to another record, and Zurueck calls it
 * before it replaces the lists of the master data. OnOK and OnCancel both run through Zurueck.
 */
#include "timberlist/masterdata/DlgSwListen.h"

#include "platform/ui/Controls.h"
#include "shell/address/AddressBook.h"
#include "timberlist/frame/DlgHlAdressen.h"
#include "timberlist/listbox/ExControls.h"
#include "timberlist/masterdata/Stammdaten.h"

static CString RecordName(const CSwListe& liste)
{
    return liste.m_strName;
}

namespace
{
using CSwListenRecord = CDlgValueRecord<CSwListe>;

// The cast is not checked at run time, so each record put into m_Listen has to be a
// CSwListenRecord, as CreateRecord makes them.
CSwListe& Liste(CDlgRecord& record)
{
    return static_cast<CSwListenRecord&>(record).m_Value;
}
} // namespace

// The base keeps only the address of the records, which are made right after it.
CDlgSwListen::CDlgSwListen(CQvStammdaten& daten, CWnd* pParentWnd)
    : CDlgDialogTargetBase(&m_Listen, IDD, pParentWnd), m_Listen(MakeValueRecords(daten.m_SwListen)),
      m_Daten(daten)
{
}

BOOL CDlgSwListen::OnInitDialog()
{
    return CDlgDialogTargetBase::OnInitDialog();
}

// Null while no record is shown, for instance after the shown one was deleted, so callers test the
// result.
CSwListe* CDlgSwListen::Gezeigt() const
{
    return m_pGezeigt ? &Liste(*m_pGezeigt) : nullptr;
}

CDlgRecord* CDlgSwListen::CreateRecord()
{
    return new CSwListenRecord(CSwListe());
}

void CDlgSwListen::SpeichereGezeigte()
{
    CSwListe* pListe = Gezeigt();
    if (!pListe)
        return;
    // Typed millimetres are stored as metres: 4.5 becomes 0.0045. Without the control the stored
    // strength stays as it is.
    if (const CWnd* pSchnitt = GetDlgItem(IDC_QV_SW_SAW_KERF))
        pListe->m_dSaegeblatt = LeseZahl(*pSchnitt) * 0.001;
    pListe->m_bAdresseDrucken = IsChecked(IDC_QV_SW_PRINT_ADDRESS) != FALSE;
}

void CDlgSwListen::ShowRecord(CDlgRecord* pRecord)
{
    // The list shown before keeps what the dialog shows of it.
    SpeichereGezeigte();
    // Set only after SpeichereGezeigte, or the old list's control values would land in the new
    // list. It also has to come before the name is set, since an edit control can report EN_CHANGE
    // for that and OnCommand writes the text to the shown list.
    m_pGezeigt = pRecord;
    CSwListe* pListe = Gezeigt();
    SetItemText(IDC_QV_SW_NAME, pListe ? pListe->m_strName : CString());
    if (auto* pPaare = static_cast<CListBox*>(GetDlgItem(IDC_QV_SW_PAIRS)))
    {
        pPaare->ResetContent();
        for (const CSkGkInfo& info : m_Daten.m_Kombinationen)
            if (info.IsGueltig())
            {
                CSkGkKombination paar;
                paar.m_strSchnittKlasse = info.GetSchnittKlasse();
                paar.m_strQualitaetsKlasse = info.GetQualitaetsKlasse();
                // AddString returns the position the text got, which in a sorted box need not be
                // the end, so the selection goes by n.
                const int n = pPaare->AddString(paar.GetText());
                if (pListe && pListe->HasKombination(paar.m_strSchnittKlasse, paar.m_strQualitaetsKlasse))
                    pPaare->SetSel(n, TRUE);
            }
    }
    CString strSchnitt;
    strSchnitt.Format("%.2lf", pListe ? pListe->m_dSaegeblatt * 1000.0 : 0.0);
    SetItemText(IDC_QV_SW_SAW_KERF, strSchnitt);
    CheckDlgButton(IDC_QV_SW_PRINT_ADDRESS,
                   pListe && pListe->m_bAdresseDrucken ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgSwListen::DeleteRecord(CDlgRecord* pRecord)
{
    // Forgetting the record before the base deletes it keeps the next SpeichereGezeigte from
    // writing into a record that is gone.
    if (pRecord == m_pGezeigt)
        m_pGezeigt = nullptr;
    CDlgDialogTargetBase::DeleteRecord(pRecord);
}

void CDlgSwListen::UpdateButtons()
{
    CDlgDialogTargetBase::UpdateButtons();
    const BOOL bListen = !m_Listen.empty();
    EnableItem(IDC_QV_SW_NAME, bListen);
    EnableItem(IDC_QV_SW_PAIRS, bListen);
}

void CDlgSwListen::UebernehmeKombinationen()
{
    CSwListe* pListe = Gezeigt();
    auto* pPaare = static_cast<CListBox*>(GetDlgItem(IDC_QV_SW_PAIRS));
    if (!pListe || !pPaare)
        return;
    // The whole box is applied, not just the entry that changed, so pairs no longer selected leave
    // the shown list too.
    for (int i = 0; i < pPaare->GetCount(); ++i)
    {
        CString strPaar;
        pPaare->GetText(i, strPaar);
        const bool bGewaehlt = pPaare->GetSel(i) > 0;
        pListe->SetKombination(strPaar, bGewaehlt, m_Daten);
        if (!bGewaehlt)
            continue;
        // A pair belongs to one list only.
        for (auto it = m_Listen.rbegin(); it != m_Listen.rend(); ++it)
            if (&Liste(**it) != pListe)
                Liste(**it).SetKombination(strPaar, false, m_Daten);
    }
}

void CDlgSwListen::WaehleAdresse()
{
    CSwListe* pListe = Gezeigt();
    CString strBook;
    if (!pListe || !GetAddressBookPath(&strBook))
        return;
    // The dialog gets the address of these records, so they are declared first and outlive it.
    CDlgRecordList adressen = ReadAddressRecords(strBook);
    CDlgHlAdressen dialog(&adressen, strBook, this);
    if (dialog.DoModal() == IDOK && dialog.IsUebernommen())
        pListe->m_Adresse = dialog.GetErgebnis();
}

BOOL CDlgSwListen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDC_QV_SW_NAME:
        if (HIWORD(wParam) == EN_CHANGE)
            if (CSwListe* pListe = Gezeigt())
            {
                pListe->m_strName = GetItemText(IDC_QV_SW_NAME);
                RefreshCurrentName();
            }
        return TRUE;
    case IDC_QV_SW_PAIRS:
        // Windows sends LBN_SELCHANGE for the user's selections but not for SetSel, so ShowRecord
        // can fill the box without this running.
        if (HIWORD(wParam) == LBN_SELCHANGE)
            UebernehmeKombinationen();
        return TRUE;
    case IDC_QV_SW_ADDRESS:
        WaehleAdresse();
        return TRUE;
    default:
        return CDlgDialogTargetBase::OnCommand(wParam, lParam);
    }
}

void CDlgSwListen::Zurueck()
{
    SpeichereGezeigte();
    // Refilled in record order, which counts because GetSwListeName takes the first list that
    // matches.
    m_Daten.m_SwListen.clear();
    for (const auto& pRecord : m_Listen)
        m_Daten.m_SwListen.push_back(Liste(*pRecord));
}

void CDlgSwListen::OnOK()
{
    Zurueck();
    CDlgDialogTargetBase::OnOK();
}

void CDlgSwListen::OnCancel()
{
    Zurueck();
    CDlgDialogTargetBase::OnCancel();
}
