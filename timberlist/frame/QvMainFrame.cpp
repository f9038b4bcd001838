/*
 * Ties the timber list's window to the data its commands work on. The printer profiles are held
 * from constructor to destructor; the master data and the profile settings are read in OnCreate
 * and written in OnDestroy. A typical command runs a dialog on that data and, after OK, tells the
 * document's views to recalculate. Rows and document reach the master data through the services
 * object installed at the end of OnCreate. View and document are looked up when a command needs
 * them, and either can be missing.
 */
#include "timberlist/frame/QvMainFrame.h"

#include "dialogs/general/MessageBoxes.h"
#include "dialogs/printer/DlgDruckerverwaltung.h"
#include "shell/address/AddressBook.h"
#include "shell/commands/NochNichtVerfuegbar.h"
#include "shell/filedialog/IODialog.h"
#include "shell/start/FileHelpers.h"
#include "shell/start/ProgramFolders.h"
#include "shell/web/WebPages.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/ServiceIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/dialogs/DlgPreise.h"
#include "timberlist/dialogs/DlgProjekt.h"
#include "timberlist/dialogs/DlgSettings.h"
#include "timberlist/dialogs/Voreinstellungen.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/AdressImport.h"
#include "timberlist/frame/DlgHlAdressen.h"
#include "timberlist/masterdata/DlgKlassenTexte.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/printing/DlgSeite.h"
#include "timberlist/program/QorvinApp.h"
#include "timberlist/stock/DlgLagerholz.h"
#include "timberlist/view/QvView.h"
#include "values/text/LanguageStrings.h"

#include <iterator>

// The document template creates the window through its runtime class, which needs the constructor
// without arguments.
IMPLEMENT_DYNCREATE(CQvMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CQvMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_COMMAND(ID_FILE_SAVE, &CQvMainFrame::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CQvMainFrame::OnFileSaveAs)
ON_COMMAND(ID_QV_QUALITY_CLASSES, &CQvMainFrame::OnQualityClasses)
ON_COMMAND(ID_QV_CUT_CLASSES, &CQvMainFrame::OnCutClasses)
ON_COMMAND(ID_QV_TIMBER_SETTINGS, &CQvMainFrame::OnTimberSettings)
ON_COMMAND(ID_QV_COMBINATIONS, &CQvMainFrame::OnCombinations)
ON_COMMAND(ID_QV_PROJECT_INFO, &CQvMainFrame::OnProjectInfo)
ON_COMMAND(ID_SETTINGS_GENERAL, &CQvMainFrame::OnGeneralSettings)
ON_COMMAND(ID_QV_SENDER, &CQvMainFrame::OnSender)
ON_COMMAND(ID_QV_ADDRESS, &CQvMainFrame::OnAddress)
ON_COMMAND(ID_QV_ADDRESS_IMPORT, &CQvMainFrame::OnAddressImport)
ON_COMMAND(ID_VIEW_TOOLBAR, &CQvMainFrame::OnViewToolBar)
ON_COMMAND_RANGE(ID_WEB_SITE, ID_WEB_SITE, &CQvMainFrame::OnWebPage)
ON_COMMAND_RANGE(ID_WEB_UPDATES, ID_WEB_UPDATES, &CQvMainFrame::OnWebPage)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CQvMainFrame::OnUpdateViewToolBar)
ON_COMMAND(ID_PRINTER_MANAGER, &CQvMainFrame::OnPrinterSetup)
ON_COMMAND_RANGE(ID_QV_TIMBER_LIST_PRINTER, ID_QV_PRINTER_LAST, &CQvMainFrame::OnChoosePrinter)
// The floor-batten stock and the printed page.
ON_COMMAND(ID_QV_FLOOR_BATTEN, &CQvMainFrame::OnFloorBatten)
ON_COMMAND(ID_FILE_PAGE_SETUP, &CQvMainFrame::OnPageSetup)
// Their dialogs come in a later version.
ON_COMMAND_RANGE(ID_QV_ITEMS, ID_QV_ITEMS, &CQvMainFrame::OnNochNichtVerfuegbar)
ON_COMMAND_RANGE(ID_QV_SAW_MILL_LISTS, ID_QV_SAW_MILL_LISTS, &CQvMainFrame::OnNochNichtVerfuegbar)
ON_COMMAND_RANGE(ID_QV_INSERT_FROM_STOCK, ID_QV_INSERT_FROM_STOCK, &CQvMainFrame::OnNochNichtVerfuegbar)
END_MESSAGE_MAP()

// The master data as the window's services: what only the window knows, the list's modified mark
// and the file dialog, beside the master data's own answers.
class CQvMainFrame::CRahmenStammdaten : public CQvStammdaten
{
public:
    // The frame is still being constructed when it is passed in, so only the reference is kept
    // here.
    explicit CRahmenStammdaten(CQvMainFrame& frame) : m_Frame(frame) {}

    void SetListModified(bool bGeaendert) override
    {
        // Without a document there is nothing to mark, but the title is still brought up to date.
        if (CQvDoc* pDoc = m_Frame.GetQvDoc())
            pDoc->SetModifiedFlag(bGeaendert);
        // The title can be set only while the window exists.
        if (m_Frame.m_hWnd)
            m_Frame.OnUpdateFrameTitle(TRUE);
    }

    // Points at the frame's own member, so a change made by the settings dialog is seen here at
    // once.
    const CQvPreisEinstellung* GetPreise() const override { return &m_Frame.m_Preise; }

    // A cancelled dialog returns false and leaves strPfad as it was. The kHundegger branch always
    // opens an existing file; bSpeichern and strVorschlag count for the other kinds.
    bool AskFileName(bool bSpeichern, Dateiart art, const CString& strVorschlag, CString& strPfad) override
    {
        if (art == Dateiart::kHundegger)
        {
            // The framework's plain dialog: its pattern lists the machines' numbered files.
            const CString strFilter = LoadLanguageString(IDS_QV_HUNDEGGER_FILTER);
            CFileDialog dialog(TRUE, nullptr, LoadLanguageString(IDS_QV_HUNDEGGER_FILE_NAME),
                               OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, strFilter, &m_Frame);
            // The dialog structure keeps the bare pointer, so the folder text needs a variable
            // that lives until DoModal has returned.
            const CString strOrdner = DatenOrdner();
            dialog.m_ofn.lpstrInitialDir = strOrdner;
            if (dialog.DoModal() != IDOK)
                return false;
            strPfad = dialog.GetPathName();
            return true;
        }
        // A kind not named here gets the timber-list type.
        const UINT nTyp = art == Dateiart::kHws    ? IDS_QV_TYPE_HWS
                          : art == Dateiart::kHtml ? IDS_QV_TYPE_HTML
                                                   : IDS_TYPE_TIMBER_LIST;
        // The first argument is true for opening, hence the negation. An empty suggestion is
        // passed as null.
        CIODialog dialog(!bSpeichern, 0, nTyp, DatenOrdner(),
                         strVorschlag.IsEmpty() ? nullptr : static_cast<LPCTSTR>(strVorschlag), &m_Frame);
        if (dialog.DoModal() != IDOK)
            return false;
        strPfad = dialog.GetPathName();
        return true;
    }

private:
    CQvMainFrame& m_Frame;
};

namespace
{
// The order is that of the panes; the separator in front makes the pane for the message texts.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
} // namespace

// The services object gets the frame before the frame is complete, which works because it merely
// stores the reference. The printer profiles need no window and are read here already.
CQvMainFrame::CQvMainFrame() : m_pStammdaten(std::make_unique<CRahmenStammdaten>(*this))
{
    m_Drucker.Lade(DruckerDatei());
}

CQvMainFrame::~CQvMainFrame()
{
    // OnChoosePrinter changes the profiles in memory alone; this brings them into the file.
    m_Drucker.Speichere(DruckerDatei());
}

CString CQvMainFrame::DruckerDatei()
{
    // The file name is appended directly, so the folder has to end with its separator.
    return GetPfad(PFAD_INITS, TRUE) + PrinterProfileFileName(kPrinterKindLists);
}

CQvStammdaten& CQvMainFrame::GetStammdaten()
{
    return *m_pStammdaten;
}

double CQvMainFrame::GetSaegeblattStaerke() const
{
    return m_pStammdaten->m_Lagerholz.m_dSaegeblatt;
}

CString CQvMainFrame::DatenOrdner()
{
    return GetPfad(PFAD_QORVINDATEN, TRUE);
}

CQvView* CQvMainFrame::GetQvView() const
{
    // Null both when no view is active and when the active view is of another class.
    return dynamic_cast<CQvView*>(GetActiveView());
}

CQvDoc* CQvMainFrame::GetQvDoc() const
{
    CQvView* pView = GetQvView();
    return pView ? pView->GetDocument() : nullptr;
}

int CQvMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A return value of -1, here and below, makes the creation of the window fail, and none of the
    // data is read then.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY,
                               CRect(4, 4, 4, 4), ID_TOOLBAR_GENERAL) ||
        !m_wndToolBar.LoadToolBar(IDR_QORVIN))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    // The bar and the frame must both allow docking before the bar can be docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // Each reading tells its own failure and keeps what it read.
    m_pStammdaten->LadeStammdaten(DatenOrdner());
    m_pStammdaten->LadeArtikel(DatenOrdner());
    m_pStammdaten->m_Lagerholz.Lade(DatenOrdner());
    // Follows the three readings: it adds the default classes to the class lists just read and
    // sets the saw-blade thickness on the stock, so that the profile's value is the one that
    // stands.
    LiesVorgaben();
    // Installed last, so that the rows' questions meet data already read.
    m_Installiert.emplace(m_pStammdaten.get());
    return 0;
}

// The services are uninstalled before the data is written, so nobody asks the master data through
// them during the writing. The master data object itself lives on until the frame is deleted.
void CQvMainFrame::OnDestroy()
{
    CFrameWnd::OnDestroy();
    m_Installiert.reset();
    m_pStammdaten->SpeichereStammdaten(DatenOrdner());
    m_pStammdaten->SpeichereArtikel(DatenOrdner());
    m_pStammdaten->m_Lagerholz.Speichere(DatenOrdner());
    SchreibeVorgaben();
}

void CQvMainFrame::LiesVorgaben()
{
    const CQorvinApp* pApp = GetQorvinApp();
    // Without the application object the settings keep their present values, and no default
    // classes are added below.
    if (!pApp)
        return;
    CHolzVorgaben& vorgaben = m_pStammdaten->m_Vorgaben;
    vorgaben.m_strSchnittKlasse =
        pApp->GetProfileStringId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PRESET_SK, IDS_QV_DEFAULT_NONE);
    vorgaben.m_strQualitaetsKlasse =
        pApp->GetProfileStringId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PRESET_GK, IDS_QV_DEFAULT_NONE);
    vorgaben.m_strHobelSeiten =
        pApp->GetProfileStringId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PLANING_SIDES, IDS_QV_DEFAULT_NONE);
    vorgaben.m_dRundung =
        pApp->GetProfileDoubleId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_ROUNDING, IDS_QV_DEFAULT_ZERO);
    vorgaben.m_dZugabe =
        pApp->GetProfileDoubleId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_ALLOWANCE, IDS_QV_DEFAULT_ZERO);
    vorgaben.m_nSammelModus =
        pApp->GetProfileIntId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_COLLECT, IDS_QV_DEFAULT_ONE);
    // Stored as a number; any value but 0 means true, and SchreibeVorgaben writes 1 or 0.
    vorgaben.m_bHobelLaengen =
        pApp->GetProfileIntId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PLANING_LENGTHS, IDS_QV_DEFAULT_ZERO) != 0;
    // Mode, rate and currency share one profile text, which AusText takes apart and AlsText puts
    // together again.
    m_Preise = CQvPreisEinstellung::AusText(
        pApp->GetProfileStringId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_PRICES, IDS_QV_DEFAULT_PRICES));
    m_pStammdaten->m_Lagerholz.m_dSaegeblatt =
        pApp->GetProfileDoubleId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_SAW_BLADE, IDS_QV_DEFAULT_SAW_BLADE);
    // The default classes are classes of the master data.
    m_pStammdaten->AddQualitaetsKlasse(vorgaben.m_strQualitaetsKlasse);
    m_pStammdaten->AddSchnittKlasse(vorgaben.m_strSchnittKlasse);
}

// The counterpart of LiesVorgaben with the same sections and keys. A key changed in one of the two
// must be changed in the other, or the setting is lost at the next start.
void CQvMainFrame::SchreibeVorgaben() const
{
    CQorvinApp* pApp = GetQorvinApp();
    if (!pApp)
        return;
    const CHolzVorgaben& vorgaben = m_pStammdaten->m_Vorgaben;
    pApp->WriteProfileStringId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PRESET_SK, vorgaben.m_strSchnittKlasse);
    pApp->WriteProfileStringId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PRESET_GK, vorgaben.m_strQualitaetsKlasse);
    pApp->WriteProfileStringId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PLANING_SIDES, vorgaben.m_strHobelSeiten);
    pApp->WriteProfileDoubleId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_ROUNDING, vorgaben.m_dRundung);
    pApp->WriteProfileDoubleId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_ALLOWANCE, vorgaben.m_dZugabe);
    pApp->WriteProfileIntId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_COLLECT, vorgaben.m_nSammelModus);
    pApp->WriteProfileIntId(IDS_QV_SECTION_PRESET, IDS_QV_KEY_PLANING_LENGTHS,
                            vorgaben.m_bHobelLaengen ? 1 : 0);
    pApp->WriteProfileStringId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_PRICES, m_Preise.AlsText());
    pApp->WriteProfileDoubleId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_SAW_BLADE,
                               m_pStammdaten->m_Lagerholz.m_dSaegeblatt);
}

// Nothing is kept between calls, so a change through SetSeitenEinstellung shows at the next call.
// Without the application object the result is the default settings.
CQvSeitenEinstellung CQvMainFrame::GetSeitenEinstellung()
{
    const CQorvinApp* pApp = GetQorvinApp();
    if (!pApp)
        return {};
    // The page settings are spread over two keys: the margins' text with several numbers, and the
    // sender's number alone.
    return CQvSeitenEinstellung::AusText(
        pApp->GetProfileStringId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_MARGINS, IDS_QV_DEFAULT_MARGINS),
        pApp->GetProfileStringId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_SENDER, IDS_QV_DEFAULT_ONE));
}

void CQvMainFrame::SetSeitenEinstellung(const CQvSeitenEinstellung& seite)
{
    if (CQorvinApp* pApp = GetQorvinApp())
    {
        pApp->WriteProfileStringId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_MARGINS, seite.RaenderText());
        pApp->WriteProfileStringId(IDS_QV_SECTION_SETTINGS, IDS_QV_KEY_SENDER, seite.AbsenderText());
    }
}

void CQvMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    // The base class handles a title without the document's name and a window without a document.
    if (!bAddToTitle || !pDoc)
    {
        CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
        return;
    }
    // A list titled "Dach" in a program titled "Holz" gives "Dach - Holz", to which the mark is
    // added while the list is modified.
    SetWindowText(
        TitelMitAenderungsMarke(pDoc->GetTitle() + " - " + m_strTitle, pDoc->IsModified() != FALSE));
}

// Passing null makes DoSave ask for a name. The path is fetched again after saving, because DoSave
// may have given the list a new one; a cancelled or failed save adds no recent file.
void CQvMainFrame::Speichere(bool bUnterNeuemNamen)
{
    CQvDoc* pDoc = GetQvDoc();
    // A list without a path (new, or read only in part) is saved under a name the user chooses.
    if (pDoc && pDoc->DoSave(bUnterNeuemNamen ? nullptr : static_cast<LPCTSTR>(pDoc->GetPathName())))
        if (CQorvinApp* pApp = GetQorvinApp())
            pApp->NoteRecentFile(pDoc->GetPathName());
}

void CQvMainFrame::OnFileSave()
{
    Speichere(false);
}

void CQvMainFrame::OnFileSaveAs()
{
    Speichere(true);
}

void CQvMainFrame::OnQualityClasses()
{
    CDlgGKlasse dialog(*m_pStammdaten, GetQvDoc(), DatenOrdner(), this);
    ZeigeKlassenTexte(dialog);
}

void CQvMainFrame::OnCutClasses()
{
    CDlgSKlasse dialog(*m_pStammdaten, GetQvDoc(), DatenOrdner(), this);
    ZeigeKlassenTexte(dialog);
}

// Takes either class dialog through their common base. The null sender makes the hint reach all
// views of the list, none being left out as the origin of the change.
void CQvMainFrame::ZeigeKlassenTexte(CDlgKlassenTexte& dialog)
{
    // The dialog writes the master data on OK.
    if (dialog.DoModal() == IDOK)
        if (CQvDoc* pDoc = GetQvDoc())
            pDoc->UpdateAllViews(nullptr, CQvDoc::kHinweisNeuBerechnen);
}

void CQvMainFrame::OnFloorBatten()
{
    CDlgLagerholz dialog(m_pStammdaten->m_Lagerholz, m_pStammdaten->m_SchnittKlassen,
                         m_pStammdaten->m_QualitaetsKlassen, this);
    // Nothing follows the dialog here, neither a refresh nor a write; OnDestroy writes the stock
    // in any case.
    dialog.DoModal();
}

void CQvMainFrame::OnPageSetup()
{
    // The dialog works on a local value, so leaving it without OK drops the changes and the
    // profile stays as it was.
    CQvSeitenEinstellung seite = GetSeitenEinstellung();
    CDlgSeite dialog(seite, this);
    if (dialog.DoModal() == IDOK)
        SetSeitenEinstellung(seite);
}

void CQvMainFrame::OnTimberSettings()
{
    CQvView* pView = GetQvView();
    // The dialog also runs without a view or a document; the columns are then passed as null.
    BearbeiteVoreinstellungen(*m_pStammdaten, GetQvDoc(), pView ? &pView->GetSpalten() : nullptr, this);
}

void CQvMainFrame::OnGeneralSettings()
{
    // OK refreshes the column but writes nothing to the profile; SchreibeVorgaben does that when
    // the window goes.
    CDlgSettings dialog(m_Preise, this);
    if (dialog.DoModal() == IDOK)
        if (CQvView* pView = GetQvView())
            pView->SetupPriceColumn();
}

void CQvMainFrame::OnCombinations()
{
    CDlgPreise dialog(*m_pStammdaten, GetWaehrung(), this);
    if (dialog.DoModal() != IDOK)
        return;
    CQvDoc* pDoc = GetQvDoc();
    // Runs before the views recalculate, so that they no longer meet pairs that have become
    // invalid. It is called even without a document, with null.
    m_pStammdaten->PruefeKombinationen(pDoc);
    if (pDoc)
        pDoc->UpdateAllViews(nullptr, CQvDoc::kHinweisNeuBerechnen);
}

void CQvMainFrame::OnProjectInfo()
{
    if (CQvDoc* pDoc = GetQvDoc())
    {
        CDlgProjekt dialog(*pDoc, this);
        dialog.DoModal();
    }
}

void CQvMainFrame::OnSender()
{
    WaehleAdresse(CTransferListe::kAbsender);
}

void CQvMainFrame::OnAddress()
{
    WaehleAdresse(CTransferListe::kEmpfaenger);
}

// nAdresse is the index into the document's addresses, given by OnSender or OnAddress. The list
// takes an address only after "Apply"; closing the book with plain OK leaves the list's address
// alone.
void CQvMainFrame::WaehleAdresse(int nAdresse)
{
    CString strBook;
    if (!GetAddressBookPath(&strBook))
        return;
    // Declared before the dialog, which works on these records through a pointer and must go
    // first.
    CDlgRecordList records = ReadAddressRecords(strBook);
    CDlgHlAdressen dialog(&records, strBook, this);
    if (dialog.DoModal() != IDOK || !dialog.IsUebernommen())
        return;
    CQvDoc* pDoc = GetQvDoc();
    if (!pDoc)
        return;
    pDoc->m_Adressen[static_cast<std::size_t>(nAdresse)] = dialog.GetErgebnis();
    // Assigning the member does not mark the document by itself; without this call the title would
    // show no change.
    m_pStammdaten->SetListModified(true);
}

// Reads the whole book, appends the imported addresses in memory and writes the book back. The
// book file is written only after both readings went well, so a failure before that leaves it
// untouched.
void CQvMainFrame::OnAddressImport()
{
    CString strBook;
    if (!GetAddressBookPath(&strBook))
        return;
    CIODialog dialog(TRUE, 0, 0, DatenOrdner(), LoadLanguageString(IDS_QV_ADDRESS_IMPORT_FILE), this);
    if (dialog.DoModal() != IDOK)
        return;
    // Stays empty when there is no book file yet; the failure to load is passed over then, and
    // saving starts a new book.
    std::vector<CTransferAdresse> book;
    // A book that is there but cannot be read is not written over with the imported addresses.
    if (const UINT nFailure = LoadAdressen(strBook, book); nFailure && FileExists(strBook))
    {
        TamrolMessageBoxIds(nFailure, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    // New addresses go behind those of the book. Nothing is compared, so importing the same file
    // twice adds its addresses twice.
    if (!ImportiereAdressDatei(dialog.GetPathName(), book))
    {
        TamrolMessageBoxIds(IDS_ADDRESSES_NOT_LOADED, IDS_QV_ERROR_LOADING, MB_OK | MB_ICONWARNING, 0);
        return;
    }
    if (const UINT nFailure = SaveAdressen(strBook, book))
        TamrolMessageBoxIds(nFailure, IDS_ADDRESS_FILE_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION, 0);
}

void CQvMainFrame::OnWebPage(UINT nCommand)
{
    OpenWebPage(nCommand);
}

void CQvMainFrame::OnNochNichtVerfuegbar(UINT nCommand)
{
    MeldeNochNichtVerfuegbar(nCommand, GetMenu());
}

void CQvMainFrame::OnPrinterSetup()
{
    m_Drucker.Lade(DruckerDatei());
    CDlgDruckerverwaltung dialog(this, nullptr, m_Drucker.GetProfile());
    if (dialog.DoModal() != IDOK)
        return;
    // Uebernimm makes its own copies, so the profiles chosen here do not depend on the dialog's
    // objects.
    m_Drucker.Uebernimm(dialog.GetProfiles(CDlgDruckerverwaltung::kLists));
    // If writing fails, the new profiles still stay in use, and the destructor tries to write them
    // once more.
    if (!m_Drucker.Speichere(DruckerDatei()))
        TamrolMessageBoxIds(IDS_QV_ERROR_SAVING, IDS_PATH_NOT_FOUND_TITLE, MB_OK | MB_ICONWARNING, 0);
}

void CQvMainFrame::OnChoosePrinter(UINT nCommand)
{
    // The message map passes one range that covers the three printers; WaehleBefehl finds out
    // which printer and which profile are meant.
    m_Drucker.WaehleBefehl(nCommand);
}

void CQvMainFrame::OnViewToolBar()
{
    // The last argument asks for the change at once instead of delayed.
    ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsWindowVisible(), FALSE);
}

void CQvMainFrame::OnUpdateViewToolBar(CCmdUI* pCmdUI)
{
    // Asks the bar itself, so the check mark is also right after a floating bar was closed by its
    // own button.
    pCmdUI->SetCheck(m_wndToolBar.IsWindowVisible());
}
