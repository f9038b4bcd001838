/*
 * Answers the questions and requests of the project's ground plans with the means of the running
 * application: message boxes, the open sheets, the profile and the storey bar. Some methods look
 * at the active sheet, while the Grundeingabe methods search the main frame for that sheet whether
 * it is active or not. Commands to a sheet are posted and not called, so they run only when the
 * message loop reaches them, after the caller has gone on.
 */
#include "app/document/DocumentGroundPlan.h"

#include "app/frame/BarStorey.h"
#include "app/frame/GeschossBar.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/Blaetter.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/groundplan/Geschoss.h"
#include "platform/ui/Messages.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "sheets/FrameSheet.h"
#include "sprache/common/ids/CommandIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr LPARAM kHintNeuZeichnen = 7;

// The application's value that a project carries; it lives as long as the program.
LONG s_nAnwendungsWert = 0;

// Compares the sheet's own class name, so a class derived from a listed one does not match under a
// name of its own. No sheet matches nothing.
bool IstBlatt(const CFrameSheet* pBlatt, std::initializer_list<const char*> klassen)
{
    if (!pBlatt)
        return false;
    const CString name = pBlatt->GetSheetClassName();
    for (const char* pszKlasse : klassen)
        if (name == pszKlasse)
            return true;
    return false;
}
} // namespace

CBauvorhaben* CDocumentGrundrissUmgebung::GetBauvorhaben() const
{
    return m_Document.GetBauvorhaben();
}

// This is the project of the active sheet and can differ from the document's own, which
// GetBauvorhaben gives.
CBauvorhaben* CDocumentGrundrissUmgebung::GetBlattBauvorhaben() const
{
    return GetAktivesBlattProjekt();
}

BOOL CDocumentGrundrissUmgebung::IstPruefendesBlattAktiv() const
{
    return IstBlatt(GetAktivesBlatt(), {"CBlattBoden", "CBlattGrundeingabe", "CBlattWand"});
}

void CDocumentGrundrissUmgebung::AnsichtenNachfuehren(const SAenderungsVermerk& /*vermerk*/)
{
    // The note of what changed is not used: with null as sender no view is left out, and each gets
    // the same hint.
    m_Document.UpdateAllViews(nullptr, kHintNeuZeichnen);
}

void CDocumentGrundrissUmgebung::ZeigeHinweis(UINT nText, UINT nTitel)
{
    TamrolMessageBoxIds(nText, nTitel, MB_OK | MB_ICONINFORMATION, 0);
}

void CDocumentGrundrissUmgebung::ZeigeText(const CString& text)
{
    TamrolMessageBox(text, MB_OK, 0);
}

void CDocumentGrundrissUmgebung::ZeigeFehler(UINT nFehler, const CString& text)
{
    ShowNumberedError(nFehler, text);
}

BOOL CDocumentGrundrissUmgebung::FrageOkAbbrechen(const CString& text)
{
    return TamrolMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION, 0) == IDOK;
}

BOOL CDocumentGrundrissUmgebung::FrageJaNein(const CString& text)
{
    return TamrolMessageBox(text, MB_YESNO | MB_ICONQUESTION, 0) == IDYES;
}

CGrundrissUmgebung::Antwort CDocumentGrundrissUmgebung::FrageJaNeinAbbrechen(const CString& text, UINT nTitel)
{
    // Whatever is neither Yes nor No counts as Cancel, so closing the box also stops the caller's
    // action.
    switch (TamrolMessageBoxEx(text, LoadLanguageString(nTitel), MB_YESNOCANCEL | MB_ICONQUESTION, 0))
    {
    case IDYES:
        return kJa;
    case IDNO:
        return kNein;
    default:
        return kAbbrechen;
    }
}

void CDocumentGrundrissUmgebung::ZeigeTextMitTitel(const CString& text, const CString& titel)
{
    TamrolMessageBoxEx(text, titel, MB_OK, 0);
}

void CDocumentGrundrissUmgebung::LeerenHausGrundLoeschen()
{
    CFrameSheet* pBlatt = GetAktivesBlatt();
    // Only the active sheet is meant here; an open ground-plan input behind another sheet is left
    // alone without a message.
    if (!IstBlatt(pBlatt, {"CBlattGrundeingabe"}))
        return;
    CView* pView = pBlatt->GetSheetView();
    // A missing view and a refused post lead to the same message. In the text, \xF6 ends before
    // the "s", which is no hexadecimal digit.
    if (!pView || !pView->PostMessage(WM_COMMAND, ID_HAUSGRUND_LOESCHEN, 0))
        TamrolMessageBox("PostMessage:Leeren Hausgrund l\xF6schen fehlgeschlagen", MB_OK, 0);
}

namespace
{
// Null when the main window is missing or no CMainFrame, or when the sheet is not open. The
// methods below rest on this and then do nothing, or answer FALSE.
CFrameSheet* OffeneGrundeingabe()
{
    const auto* pFrame = dynamic_cast<const CMainFrame*>(AfxGetMainWnd());
    return pFrame ? pFrame->FindBlatt("CBlattGrundeingabe") : nullptr;
}
} // namespace

BOOL CDocumentGrundrissUmgebung::IstGrundeingabeOffen() const
{
    return OffeneGrundeingabe() != nullptr;
}

void CDocumentGrundrissUmgebung::GrundeingabeBefehl(UINT nBefehl)
{
    CFrameSheet* pBlatt = OffeneGrundeingabe();
    // A sheet without a view is passed over in silence, unlike in LeerenHausGrundLoeschen.
    if (CView* pView = pBlatt ? pBlatt->GetSheetView() : nullptr)
        pView->PostMessage(WM_COMMAND, nBefehl, 0);
}

void CDocumentGrundrissUmgebung::GrundeingabeGeaendert()
{
    if (OffeneGrundeingabe())
        m_Document.SetModifiedFlag(TRUE);
}

void CDocumentGrundrissUmgebung::GrundeingabeNeuZeichnen()
{
    CFrameSheet* pBlatt = OffeneGrundeingabe();
    if (CView* pView = pBlatt ? pBlatt->GetSheetView() : nullptr)
        pView->Invalidate();
}

void CDocumentGrundrissUmgebung::GrundeingabeSeiteLoeschen(CWand* pSeite)
{
    auto* pBlatt = dynamic_cast<CBlattGrundeingabe*>(OffeneGrundeingabe());
    if (!pBlatt)
        return;
    // WM_COMMAND carries just the command's number, so the side is handed over first and is in
    // place when the posted command runs. The post goes to the sheet itself, not to its view.
    pBlatt->UebergibSeite(pSeite);
    pBlatt->PostMessage(WM_COMMAND, ID_GRUND_SEITE_LOESCHEN, 0);
}

CString CDocumentGrundrissUmgebung::GetProfileString(const CString& section, const CString& key,
                                                     const CString& standard) const
{
    CWinApp* pApp = AfxGetApp();
    // Without an application object the caller gets its own default back, as for a missing entry.
    return pApp ? pApp->GetProfileString(section, key, standard) : standard;
}

void CDocumentGrundrissUmgebung::WriteProfileString(const CString& section, const CString& key, const CString& value)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileString(section, key, value);
}

LONG CDocumentGrundrissUmgebung::GetAnwendungsWert() const
{
    // The value is one for the whole program, so all documents' environments read and write the
    // same one.
    return s_nAnwendungsWert;
}

void CDocumentGrundrissUmgebung::SetAnwendungsWert(LONG nWert)
{
    s_nAnwendungsWert = nWert;
}

void CDocumentGrundrissUmgebung::GeschossInLeisteEintragen(const CGeschoss& geschoss)
{
    const auto* pFrame = dynamic_cast<const CMainFrame*>(AfxGetMainWnd());
    CGeschossBar* pBar = pFrame ? pFrame->GetGeschossBar() : nullptr;
    CBauvorhaben* pProjekt = GetBauvorhaben();
    // A storey whose name the bar already lists is not entered again, so repeated calls do no
    // harm.
    if (!pBar || !pProjekt || pBar->ListetGeschoss(geschoss.GetName()))
        return;
    // The bar gets the storey that the project finds under this name, not the reference passed in.
    pBar->AddGeschoss(CGeschossServices::Get().FindeGeschoss(pProjekt, geschoss.GetName()), TRUE, TRUE);
}
