/*
 * Answers the drawings' questions about the running program by asking the main frame, the active
 * sheet and the project model afresh on each call. No pointer is kept here, so an answer follows a
 * change of sheet or project at once. Where a window, sheet, document or bar is absent, the
 * queries that go through it answer null, zero or FALSE instead of failing.
 */
#include "app/shell/TamrolZeichnungsUmgebung.h"

#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/ProjektModell.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "platform/ui/WinApp.h"
#include "sheets/ArbeitsBlatt.h"
#include "shell/start/ProgramFolders.h"

namespace
{
CMainFrame* MainFrame()
{
    // The cast answers null both without a main window and for one of another class, so callers
    // test one result.
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}
} // namespace

CArbeitsBlatt* CTamrolZeichnungsUmgebung::AktivesArbeitsBlatt()
{
    CFrameSheet* pBlatt = GetAktivesBlatt();
    return pBlatt ? dynamic_cast<CArbeitsBlatt*>(pBlatt->GetSheetView()) : nullptr;
}

int CTamrolZeichnungsUmgebung::GetBereichAnzahl() const
{
    return AktivesArbeitsBlatt() ? CArbeitsBlatt::kBereiche : 0;
}

CArbeitsBereich* CTamrolZeichnungsUmgebung::GetBereich(int nIndex) const
{
    CArbeitsBlatt* pBlatt = AktivesArbeitsBlatt();
    return pBlatt ? pBlatt->GetBereich(nIndex) : nullptr;
}

BOOL CTamrolZeichnungsUmgebung::HatGeschossBar() const
{
    const CMainFrame* pFrame = MainFrame();
    // The bar alone is not enough: without an active sheet the answer is FALSE.
    return pFrame && pFrame->GetGeschossBar() && GetAktivesBlatt();
}

CBauvorhaben* CTamrolZeichnungsUmgebung::GetBlattProjekt() const
{
    return GetAktivesBlattProjekt();
}

CBauvorhaben* CTamrolZeichnungsUmgebung::GetDokumentProjekt() const
{
    const CMainFrame* pFrame = MainFrame();
    const CTamrolDoc* pDoc = pFrame ? pFrame->GetTamrolDoc() : nullptr;
    return pDoc ? pDoc->GetBauvorhaben() : nullptr;
}

BOOL CTamrolZeichnungsUmgebung::IsGewaehlt(const CGeschoss& geschoss) const
{
    const CMainFrame* pFrame = MainFrame();
    const CGeschossBar* pLeiste = pFrame ? pFrame->GetGeschossBar() : nullptr;
    return pLeiste && pLeiste->IsNameGewaehlt(geschoss.GetName());
}

CGeschoss* CTamrolZeichnungsUmgebung::GetGewaehltesGeschoss() const
{
    const CMainFrame* pFrame = MainFrame();
    const CGeschossBar* pLeiste = pFrame ? pFrame->GetGeschossBar() : nullptr;
    const CBauvorhaben* pProjekt = GetBlattProjekt();
    const CString name = pLeiste ? pLeiste->GetLetzterGewaehlterName() : CString();
    // The name comes from the bar, but the storey is sought in the active sheet's project, not in
    // the document's.
    return pProjekt && !name.IsEmpty() ? pProjekt->FindeGeschoss(name) : nullptr;
}

CString CTamrolZeichnungsUmgebung::GetPfad(int nArt) const
{
    // The leading :: is needed: the member of the same name hides the global function.
    return ::GetPfad(nArt, TRUE);
}

BOOL CTamrolZeichnungsUmgebung::IsDachVorhanden() const
{
    return GetProjektModell().IsDachVorhanden();
}

BOOL CTamrolZeichnungsUmgebung::IsWandBlatt() const
{
    const CFrameSheet* pBlatt = GetAktivesBlatt();
    return pBlatt && pBlatt->GetSheetClassName() == "CBlattWand";
}
