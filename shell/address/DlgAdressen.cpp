/*
 * Edits the address book as a list of records. The book is read into CAdressRecord objects, the
 * dialog shows one at a time and stores input directly in it, and OK turns the records back into
 * addresses and writes the whole book. Controls and address fields are paired by position: entry i
 * of kTextEdits belongs to m_Texte[i], entry i of kShowChecks to m_nAnzeige[i], so the orders must
 * change together.
 */
#include "shell/address/DlgAdressen.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "shell/address/AddressBook.h"
#include "sprache/common/ids/ServiceIds.h"

#include <algorithm>
#include <iterator>

CString CAdressRecord::GetName(CString* pOut) const
{
    const CString name = m_Adresse.GetDisplayText();
    if (pOut)
        *pOut = name;
    return name;
}

CDlgRecordList AddressRecords(const std::vector<CTransferAdresse>& book)
{
    CDlgRecordList records;
    for (const CTransferAdresse& adresse : book)
        records.push_back(std::make_unique<CAdressRecord>(adresse));
    return records;
}

CDlgRecordList ReadAddressRecords(const CString& strBookPath)
{
    std::vector<CTransferAdresse> book;
    // A failure is reported but does not empty the result: the addresses read before it still
    // become records.
    if (const UINT nFailure = LoadAdressen(strBookPath, book))
        TamrolMessageBoxIds(nFailure, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION, 0);
    return AddressRecords(book);
}

std::vector<CTransferAdresse> AddressesOf(const CDlgRecordList& records)
{
    std::vector<CTransferAdresse> book;
    // Null entries and records of another type are left out; the others keep their order.
    for (const auto& pRecord : records)
        if (const auto* pAdresse = dynamic_cast<const CAdressRecord*>(pRecord.get()))
            book.push_back(pAdresse->m_Adresse);
    return book;
}

CDlgAdressen::CDlgAdressen(CDlgRecordList* pRecords, const CString& strBookPath, CWnd* pParentWnd,
                           UINT nIDTemplate)
    : CDlgDialogTargetBase(pRecords, nIDTemplate, pParentWnd), m_pRecords(pRecords),
      m_strBookPath(strBookPath)
{
}

CDlgRecord* CDlgAdressen::CreateRecord()
{
    return new CAdressRecord;
}

CTransferAdresse* CDlgAdressen::CurrentAdresse() const
{
    // The cast gives null both without a current record and for one of another type, so callers
    // have to test the result.
    auto* pRecord = dynamic_cast<CAdressRecord*>(GetCurrentRecord());
    return pRecord ? &pRecord->m_Adresse : nullptr;
}

const CTransferAdresse* CDlgAdressen::GetAdresse() const
{
    return CurrentAdresse();
}

void CDlgAdressen::ShowRecord(CDlgRecord* pRecord)
{
    // A null record, or one of another type, clears all the texts and checks instead of leaving
    // the previous address on show.
    const auto* pAdresse = dynamic_cast<CAdressRecord*>(pRecord);
    for (int i = 0; i < CTransferAdresse::kTexte; ++i)
        SetItemText(kTextEdits[i],
                    pAdresse ? pAdresse->m_Adresse.m_Texte[static_cast<size_t>(i)] : CString());
    for (int i = 0; i < CTransferAdresse::kAnzeigen; ++i)
        CheckDlgButton(kShowChecks[i], pAdresse && pAdresse->m_Adresse.m_nAnzeige[static_cast<size_t>(i)]
                                           ? BST_CHECKED
                                           : BST_UNCHECKED);
}

void CDlgAdressen::UpdateButtons()
{
    CDlgDialogTargetBase::UpdateButtons();
    // Without records there is no address to take the input, so the edits and checks are disabled.
    const BOOL bRecords = m_pRecords && !m_pRecords->empty();
    for (const int nEdit : kTextEdits)
        EnableItem(nEdit, bRecords);
    for (const int nCheck : kShowChecks)
        EnableItem(nCheck, bRecords);
}

BOOL CDlgAdressen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int nId = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (CTransferAdresse* pAdresse = CurrentAdresse())
    {
        // The position found doubles as the field's index: a match on the third entry of
        // kTextEdits writes m_Texte[2].
        const auto* pEdit = std::find(std::begin(kTextEdits), std::end(kTextEdits), nId);
        const bool bNameEdit =
            nId == kTextEdits[CTransferAdresse::kName] || nId == kTextEdits[CTransferAdresse::kVorname];
        // An edit keeps its text in the address when it loses the focus; the name and first name,
        // which the list shows, on every change.
        if (pEdit != std::end(kTextEdits) && (nCode == EN_KILLFOCUS || (nCode == EN_CHANGE && bNameEdit)))
        {
            pAdresse->m_Texte[static_cast<size_t>(pEdit - std::begin(kTextEdits))] = GetItemText(nId);
            // The record builds its name from the stored address, so the text has to be stored
            // before the name is refreshed.
            if (bNameEdit)
                RefreshCurrentName();
        }
        const auto* pCheck = std::find(std::begin(kShowChecks), std::end(kShowChecks), nId);
        if (pCheck != std::end(kShowChecks) && nCode == BN_CLICKED)
            pAdresse->m_nAnzeige[static_cast<size_t>(pCheck - std::begin(kShowChecks))] = IsChecked(nId);
    }
    // The base gets every command, including those already handled above.
    return CDlgDialogTargetBase::OnCommand(wParam, lParam);
}

void CDlgAdressen::OnOK()
{
    // The edit with the focus has not yet given up its text.
    if (CTransferAdresse* pAdresse = CurrentAdresse())
        for (int i = 0; i < CTransferAdresse::kTexte; ++i)
            pAdresse->m_Texte[static_cast<size_t>(i)] = GetItemText(kTextEdits[i]);
    // AddressesOf reads the records, so the shown texts had to be stored in the current one first.
    // Without a list nothing is saved.
    if (m_pRecords)
        if (const UINT nFailure = SaveAdressen(m_strBookPath, AddressesOf(*m_pRecords)))
            TamrolMessageBoxIds(nFailure, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION, 0);
    CDlgDialogTargetBase::OnOK();
}
