// CProjektbeschreibung: the project description (dialog 116, Edit > Project Info...): the project's
// texts, who made and changed it and when, an appointment, and the firm's and the client's address
// picked from the address book. It works on copies; OK writes them into the project.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "model/lists/TransferAdresse.h"
#include "sprache/common/ids/ServiceIds.h"

class CBauvorhaben;
class CDlgAdressen;

class CProjektbeschreibung : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_PROJEKTBESCHREIBUNG;
    // The longest name of who made or changed the project.
    static constexpr int kNamenLaenge = 16;

    // The copies are taken from the project of the active document; without one they stay empty.
    explicit CProjektbeschreibung(CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    CString m_strDatei;
    CString m_strText;
    CString m_strProjektInfo;
    CString m_strErstelltAm;
    CString m_strErstelltVon;
    CString m_strGeaendertAm;
    CString m_strGeaendertVon;
    CString m_strTermin;
    CString m_strFirma;
    CString m_strKunde;
    CTransferAdresse m_FirmenAdresse;
    LONG m_bFirmenAdresse = 0;
    CTransferAdresse m_KundenAdresse;
    LONG m_bKundenAdresse = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Shows the address book; tests answer it without a modal loop.
    virtual INT_PTR RunAddressBook(CDlgAdressen& dialog);
    DECLARE_MESSAGE_MAP()

private:
    void OnFirmaAendern() { WaehleAdresse(m_FirmenAdresse, m_bFirmenAdresse); }
    void OnKundeAendern() { WaehleAdresse(m_KundenAdresse, m_bKundenAdresse); }
    // The address chosen in the address book replaces the copy and marks it as set.
    void WaehleAdresse(CTransferAdresse& rAdresse, LONG& rbGesetzt);

    CBauvorhaben* m_pProjekt;
};
