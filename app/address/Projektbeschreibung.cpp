/*
 * Carries the project description from the project into a dialog and back. The constructor copies
 * the project's texts and addresses into members, DoDataExchange moves the texts between members
 * and controls, and OnOK stores them in the project and tells the views. Both address buttons end
 * in WaehleAdresse, which changes only the dialog's copies, so a chosen address reaches the
 * project with OK and is dropped on Cancel.
 */
#include "app/address/Projektbeschreibung.h"

#include "app/shell/MainFrame.h"
#include "core/store/DataBase.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WinApp.h"
#include "shell/address/AddressBook.h"
#include "shell/address/DlgAdressen.h"
#include "sprache/common/ids/ServiceIds.h"

namespace
{
// The views are told that the project description changed.
constexpr LPARAM kHintProjektbeschreibung = 11;
} // namespace

BEGIN_MESSAGE_MAP(CProjektbeschreibung, CDlgTamrol)
ON_BN_CLICKED(IDC_PB_EDIT_COMPANY, &CProjektbeschreibung::OnFirmaAendern)
ON_BN_CLICKED(IDC_PB_EDIT_CLIENT, &CProjektbeschreibung::OnKundeAendern)
END_MESSAGE_MAP()

CProjektbeschreibung::CProjektbeschreibung(CWnd* pParentWnd)
    : CDlgTamrol(IDD, pParentWnd), m_pProjekt(GetBauvorhaben())
{
    // Without a project the members keep their defaults, and OnOK tests the same pointer before it
    // stores anything.
    if (!m_pProjekt)
        return;
    CBauvorhaben& projekt = *m_pProjekt;
    // The file name and a missing date of creation go straight into the project, not just into the
    // copies, so they stay there even after Cancel.
    if (const CDataBase* pStore = GetDataBase())
        pStore->GetProjektName(projekt.m_Beschreibung[CBauvorhaben::kDatei], FALSE);
    // A project gets its date of creation the first time its description is opened.
    if (projekt.m_Beschreibung[CBauvorhaben::kErstelltAm].IsEmpty())
        projekt.m_Beschreibung[CBauvorhaben::kErstelltAm] = CTime::GetCurrentTime().Format("%d.%m.%Y");
    m_strDatei = projekt.m_Beschreibung[CBauvorhaben::kDatei];
    m_strText = projekt.m_Beschreibung[CBauvorhaben::kText];
    m_strProjektInfo = projekt.m_Beschreibung[CBauvorhaben::kProjektInfo];
    m_strGeaendertAm = projekt.m_Beschreibung[CBauvorhaben::kGeaendertAm];
    m_strGeaendertVon = projekt.m_Beschreibung[CBauvorhaben::kGeaendertVon];
    m_strErstelltAm = projekt.m_Beschreibung[CBauvorhaben::kErstelltAm];
    m_strErstelltVon = projekt.m_Beschreibung[CBauvorhaben::kErstelltVon];
    m_strTermin = projekt.m_Beschreibung[CBauvorhaben::kTermin];
    m_FirmenAdresse = projekt.m_FirmenAdresse;
    m_bFirmenAdresse = projekt.m_bFirmenAdresse;
    m_KundenAdresse = projekt.m_KundenAdresse;
    m_bKundenAdresse = projekt.m_bKundenAdresse;
    // The two address fields show text built from the records; OnOK stores the records and not
    // this text.
    m_strFirma = m_FirmenAdresse.GetAddressText();
    m_strKunde = m_KundenAdresse.GetAddressText();
}

BOOL CProjektbeschreibung::OnInitDialog()
{
    // The base class comes first: it fills the controls through DoDataExchange, and the edit
    // fields are then there to be limited.
    CDlgTamrol::OnInitDialog();
    for (const int nName : {IDC_PB_CREATED_NAME, IDC_PB_CHANGED_NAME})
        if (auto* pEdit = dynamic_cast<CEdit*>(GetDlgItem(nName)))
            pEdit->SetLimitText(kNamenLaenge);
    return TRUE;
}

void CProjektbeschreibung::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PB_FILE, m_strDatei);
    DDX_Text(pDX, IDC_PB_TEXT, m_strText);
    DDX_Text(pDX, IDC_PB_INFO, m_strProjektInfo);
    DDX_Text(pDX, IDC_PB_CREATED_DATE, m_strErstelltAm);
    DDX_Text(pDX, IDC_PB_CREATED_NAME, m_strErstelltVon);
    DDX_Text(pDX, IDC_PB_CHANGED_DATE, m_strGeaendertAm);
    DDX_Text(pDX, IDC_PB_CHANGED_NAME, m_strGeaendertVon);
    DDX_Text(pDX, IDC_PB_APPOINTMENT, m_strTermin);
    DDX_Text(pDX, IDC_PB_COMPANY, m_strFirma);
    DDX_Text(pDX, IDC_PB_CLIENT, m_strKunde);
}

INT_PTR CProjektbeschreibung::RunAddressBook(CDlgAdressen& dialog)
{
    return dialog.DoModal();
}

void CProjektbeschreibung::WaehleAdresse(CTransferAdresse& rAdresse, LONG& rbGesetzt)
{
    // Takes in what the user has typed so far. The UpdateData(FALSE) at the end refills every
    // field from the members and would otherwise bring back the old texts.
    UpdateData(TRUE);
    CString strBook;
    if (!GetAddressBookPath(&strBook))
        return;
    CDlgRecordList records = ReadAddressRecords(strBook);
    CDlgAdressen dialog(&records, strBook, this);
    // Cancel, or OK without a chosen address, leaves both the copy and its mark as they were.
    if (RunAddressBook(dialog) != IDOK || !dialog.GetAdresse())
        return;
    rbGesetzt = 1;
    rAdresse = *dialog.GetAdresse();
    // rAdresse is a reference to one of the two member records, so both texts are built anew after
    // the assignment without asking which button was pressed.
    m_strFirma = m_FirmenAdresse.GetAddressText();
    m_strKunde = m_KundenAdresse.GetAddressText();
    UpdateData(FALSE);
}

void CProjektbeschreibung::OnOK()
{
    if (!m_pProjekt)
    {
        CDlgTamrol::OnOK();
        return;
    }
    // When the exchange fails the dialog stays open and the project is left untouched.
    if (!UpdateData(TRUE))
        return;
    CBauvorhaben& projekt = *m_pProjekt;
    projekt.SetModified(TRUE);
    projekt.m_FirmenAdresse = m_FirmenAdresse;
    projekt.m_bFirmenAdresse = m_bFirmenAdresse;
    projekt.m_KundenAdresse = m_KundenAdresse;
    projekt.m_bKundenAdresse = m_bKundenAdresse;
    // Called only after the addresses and their marks are in the project, so it meets the new
    // values there.
    projekt.SchreibeFirmenAdresse();
    projekt.m_Beschreibung[CBauvorhaben::kDatei] = m_strDatei;
    // The file name is kept in two places of the project, and both get the same text.
    projekt.m_strDateiName = m_strDatei;
    projekt.m_Beschreibung[CBauvorhaben::kText] = m_strText;
    projekt.m_Beschreibung[CBauvorhaben::kProjektInfo] = m_strProjektInfo;
    projekt.m_Beschreibung[CBauvorhaben::kGeaendertAm] = m_strGeaendertAm;
    projekt.m_Beschreibung[CBauvorhaben::kGeaendertVon] = m_strGeaendertVon;
    projekt.m_Beschreibung[CBauvorhaben::kErstelltAm] = m_strErstelltAm;
    projekt.m_Beschreibung[CBauvorhaben::kErstelltVon] = m_strErstelltVon;
    projekt.m_Beschreibung[CBauvorhaben::kTermin] = m_strTermin;
    // The views are told after the last field is stored, so that one that reads the project at
    // once finds the new description.
    if (auto* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        pFrame->UpdateAllViews(nullptr, kHintProjektbeschreibung, nullptr);
    CDlgTamrol::OnOK();
}
