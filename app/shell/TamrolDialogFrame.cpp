/*
 * Gives the dialogs access to the main frame, the active sheet, the pens and the item table. It
 * stores no pointer to any of them: MainFrame() and GetTamrolApp() look them up at every call, so
 * the object can be in use before the main frame exists. When the frame, the sheet or the
 * application is absent, a method falls back on CDialogFrame, answers null, empty or FALSE, or
 * does nothing. The input defaults and texts both go through ReadRecord, which decides whether an
 * id has a record.
 */
#include "app/shell/TamrolDialogFrame.h"

#include "app/help/HelpRequest.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/views/Blaetter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "platform/ui/Document.h"
#include "platform/ui/View.h"
#include "sheets/ArbeitsBlatt.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SchalungIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The record of an input of the item table; FALSE without a table or record.
BOOL ReadRecord(UINT nValueId, EDataRecord& record)
{
    // Read fills the record before its own id is compared, so the order of the tests matters. In a
    // table of 100 records, id 100 passes Read but yields an item id of 0, and the comparison
    // turns it into FALSE.
    CTamrolApp* pApp = GetTamrolApp();
    EDataTab* pTable = pApp ? pApp->GetDataTab() : nullptr;
    // A record of the table's own id only: an id equal to the record count reads as zeros.
    return pTable && pTable->Read(nValueId, record) && record.dwItemId == nValueId;
}
} // namespace

EDataTab* CTamrolDialogFrame::GetDataTab() const
{
    const CTamrolApp* pApp = GetTamrolApp();
    return pApp ? pApp->GetDataTab() : nullptr;
}

// Null while there is no main window or when it is of another class. LoadAppTables creates this
// object before InitInstance creates the main frame, so callers must expect null.
CMainFrame* CTamrolDialogFrame::MainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

CString CTamrolDialogFrame::GetIdleText() const
{
    const CMainFrame* pFrame = MainFrame();
    return pFrame ? pFrame->GetIdleText() : CDialogFrame::GetIdleText();
}

// Chooses between the frame and the base class by the same test as GetIdleText, so a text is read
// back from where it was put as long as the frame's presence does not change in between.
void CTamrolDialogFrame::SetIdleText(const CString& text)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->SetIdleText(text);
    else
        CDialogFrame::SetIdleText(text);
}

CGenericDialogLink* CTamrolDialogFrame::GetGenericDialog() const
{
    const CMainFrame* pFrame = MainFrame();
    return pFrame ? pFrame->GetGenericDialog() : nullptr;
}

// Without a main frame the link is not kept anywhere, and GetGenericDialog goes on answering
// nullptr.
void CTamrolDialogFrame::SetGenericDialog(CGenericDialogLink* pDialog)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->SetGenericDialog(pDialog);
}

void CTamrolDialogFrame::NotifyBlaetter(int nCode, int nArgument)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->NotifyBlaetter(nCode, nArgument);
}

void CTamrolDialogFrame::SignalAktivesBlatt(int nCode)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->SignalAktivesBlatt(nCode);
}

void CTamrolDialogFrame::UpdateBars()
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->ApplyToolbarSettings();
}

// Goes from the sheet to its view and on to the document; a missing link ends the update quietly.
// As no sender is named, the document updates all its views, not just the one in the active sheet.
void CTamrolDialogFrame::UpdateAktivesBlatt(LPARAM lHint, CObject* pHint)
{
    CFrameSheet* pSheet = GetAktivesBlatt();
    CView* pView = pSheet ? pSheet->GetSheetView() : nullptr;
    if (CDocument* pDoc = pView ? pView->GetDocument() : nullptr)
        pDoc->UpdateAllViews(nullptr, lHint, pHint);
}

// The leading :: is essential: without it the name would find this method first and it would call
// itself without end.
CString CTamrolDialogFrame::GetPfad(int nKind, BOOL bSeparator) const
{
    return ::GetPfad(nKind, bSeparator);
}

CBauvorhaben* CTamrolDialogFrame::GetBauvorhaben() const
{
    const CMainFrame* pFrame = MainFrame();
    return pFrame ? pFrame->GetBauvorhaben() : nullptr;
}

// Returns the view inside the sheet, not the sheet's frame window; VerwirfSchalungen posts its
// command to this view.
CWnd* CTamrolDialogFrame::GetAktivesBlattFenster() const
{
    CFrameSheet* pBlatt = GetAktivesBlatt();
    return pBlatt ? pBlatt->GetSheetView() : nullptr;
}

// Null also when a sheet is active but is not a CArbeitsBlatt, since only that class is asked for
// an area.
const CZeichenBereich* CTamrolDialogFrame::GetAktiverZeichenBereich() const
{
    const auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt());
    return pBlatt ? pBlatt->GetAktiverBereich() : nullptr;
}

// The cast is the test for an architecture sheet. Unlike GetAktivesBlattFenster, this answers the
// sheet itself and not its view.
CWnd* CTamrolDialogFrame::GetArchitekturBlattFenster() const
{
    return dynamic_cast<CBlattArchitektur*>(GetAktivesBlatt());
}

void CTamrolDialogFrame::VerwirfSchalungen()
{
    // Without carrier planes there is no boarding to renew, so no command is posted.
    if (!GetTraegerMultiPlane())
        return;
    // The carrier planes hold no boarding face of their own yet; the sheet's command builds them.
    if (CWnd* pBlatt = GetAktivesBlattFenster())
        pBlatt->PostMessage(WM_COMMAND, ID_BOARDING_NEW);
}

void CTamrolDialogFrame::ShowDialogOverDialogBar(CWnd* pDialog, BOOL bRemember)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->ShowDialogOverDialogBar(pDialog, bRemember);
}

void CTamrolDialogFrame::HideDialogBar()
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->HideDialogBar();
}

// The pen data is read only while the application has its tables; before they are allocated and
// after they are freed, the base class supplies the colour.
DWORD CTamrolDialogFrame::GetPenColor(int nPen) const
{
    CTamrolApp* pApp = GetTamrolApp();
    return pApp && pApp->HasTables() ? pApp->GetStiftDaten(nPen).Farbe : CDialogFrame::GetPenColor(nPen);
}

int CTamrolDialogFrame::GetPenWidth(int nPen) const
{
    CTamrolApp* pApp = GetTamrolApp();
    return pApp && pApp->HasTables() ? pApp->GetStiftDaten(nPen).Stiftbreite
                                     : CDialogFrame::GetPenWidth(nPen);
}

// Unlike colour and width, the name has no base class value to fall back on and is empty without
// tables.
CString CTamrolDialogFrame::GetPenName(int nPen) const
{
    CTamrolApp* pApp = GetTamrolApp();
    return pApp && pApp->HasTables() ? pApp->GetStiftDaten(nPen).Bezeichnung : CString();
}

BOOL CTamrolDialogFrame::IsTranslateMode() const
{
    const CTamrolApp* pApp = GetTamrolApp();
    return pApp && pApp->IsSwitchSet(ESwitch::TranslateMode);
}

// On FALSE defaults is left as the caller passed it.
BOOL CTamrolDialogFrame::GetInputDefaults(UINT nValueId, SInputDefaults& defaults) const
{
    EDataRecord record;
    if (!ReadRecord(nValueId, record))
        return FALSE;
    // Filled by position, so the order must match the members of SInputDefaults. The casts are
    // written out because braces reject an implicit narrowing from DWORD to int.
    defaults = {static_cast<int>(record.dwInputId), static_cast<int>(record.dwLastEntryFlag),
                static_cast<int>(record.dwDefaultFlag)};
    return TRUE;
}

CString CTamrolDialogFrame::GetInputText(UINT nValueId) const
{
    EDataRecord record;
    if (!ReadRecord(nValueId, record))
        return CString();
    // An id of 0 means that the record has no long text, so nothing is looked up.
    const CString text = record.dwLongTextId ? LoadLanguageString(record.dwLongTextId) : CString();
    // The record's short name steps in both for a missing long text and for one that loads empty:
    // with a long text id of 0 and the name "Breite", the answer is "Breite".
    return text.IsEmpty() ? CString(record.szName) : text;
}

// The help is opened through the main frame's window, so without one the request is dropped.
void CTamrolDialogFrame::ShowHelp(UINT nContextId)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->HtmlHelp(nContextId, kHelpContext);
}
