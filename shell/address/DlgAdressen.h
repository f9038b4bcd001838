// CDlgAdressen: the address book (dialog 111). It edits the addresses of "ADRESSEN.DAT" one at a
// time; OK writes the whole book back. The project description picks its firm's and its client's
// address from it.
#pragma once

#include "dialogs/handmade/DlgDialogTargetBase.h"
#include "model/lists/TransferAdresse.h"
#include "sprache/common/ids/ServiceIds.h"

#include <vector>

// An address as an entry of the book's list: it is listed by first name and name.
class CAdressRecord : public CDlgRecord
{
public:
    explicit CAdressRecord(const CTransferAdresse& adresse = CTransferAdresse()) : m_Adresse(adresse) {}
    CString GetName(CString* pOut = nullptr) const override;

    CTransferAdresse m_Adresse;
};

// The book's addresses as the dialog's records, and back.
CDlgRecordList AddressRecords(const std::vector<CTransferAdresse>& book);
// The book of the file as the dialog's records; a failure to read it is told, and what was read
// stays.
CDlgRecordList ReadAddressRecords(const CString& strBookPath);
std::vector<CTransferAdresse> AddressesOf(const CDlgRecordList& records);

class CDlgAdressen : public CDlgDialogTargetBase
{
public:
    static constexpr UINT IDD = IDD_ADRESSEN;
    // The text edits in the order of CTransferAdresse::Text.
    static constexpr int kTextEdits[CTransferAdresse::kTexte] = {
        IDC_ADR_CUSTOMER_NUMBER, IDC_ADR_COMPANY_FORM, IDC_ADR_NAME,  IDC_ADR_FIRST_NAME,
        IDC_ADR_STREET,          IDC_ADR_ZIP,          IDC_ADR_CITY,  IDC_ADR_PHONE1,
        IDC_ADR_PHONE2,          IDC_ADR_FAX,          IDC_ADR_EMAIL, IDC_ADR_CONTACT};
    // The check boxes of the shown lines in the order of CTransferAdresse::Anzeige.
    static constexpr int kShowChecks[CTransferAdresse::kAnzeigen] = {
        IDC_ADR_SHOW_COMPANY_FORM, IDC_ADR_SHOW_NAME, IDC_ADR_SHOW_STREET, IDC_ADR_SHOW_CITY};

    // The records (loaded by the caller) outlive the dialog; OK writes them to the book's file. A
    // derived dialog shows the book in a layout of its own.
    CDlgAdressen(CDlgRecordList* pRecords, const CString& strBookPath, CWnd* pParentWnd,
                 UINT nIDTemplate = IDD);

    CDlgRecord* CreateRecord() override;
    void ShowRecord(CDlgRecord* pRecord) override;
    void UpdateButtons() override;
    // The address shown, or null.
    const CTransferAdresse* GetAdresse() const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    CTransferAdresse* CurrentAdresse() const;

    CDlgRecordList* m_pRecords;
    CString m_strBookPath;
};
