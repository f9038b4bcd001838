/*
 * Answers the questions and requests that work sheets put to the program, nearly all by passing
 * them to the main frame held in m_Frame. A sheet enters through BlattGeoeffnet and leaves through
 * BlattGeschlossen. Menu and scroll bar calls go instead to the sheet's own child frame, which is
 * found by a cast and skipped when it is of another type. The storey bar may be absent, so the
 * methods that use it test the pointer first and then do nothing or answer false. Roof and timber
 * questions go to the project model, and the coordinate display follows a switch of the
 * application.
 */
#include "app/shell/TamrolBlattUmgebung.h"

#include "app/frame/BarStorey.h"
#include "app/frame/GeschossBar.h"
#include "app/help/HilfeMap.h"
#include "app/shell/BlattFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/start/KormoApp.h"
#include "app/views/ProjektModell.h"
#include "app/views/ZVDialoge.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WinApp.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The general setting "Scrollbars"; on while the program has no settings.
bool ScrollBarsAn()
{
    // Looked up again on each call, so SetzeScrollBars works with the settings in force at that
    // moment.
    const CAllgemeineEinstellungen* pEinstellungen = GetEinstellungen<CAllgemeineEinstellungen>();
    return !pEinstellungen || pEinstellungen->m_Arbeitsumgebung_3 != 0;
}
} // namespace

void CTamrolBlattUmgebung::BlattGeoeffnet(CArbeitsBlatt& blatt)
{
    // The new sheet replaces the one that was open; until it sets up its areas it shows the main
    // menu alone.
    m_Frame.RegisterBlatt(&blatt);
    // CreateDynaMenu(0) is the starting state; SetzeBlattMenue later replaces it through the same
    // function with the sheet's own menu number.
    if (auto* pBlattFrame = dynamic_cast<CBlattFrame*>(blatt.GetParentFrame()))
        pBlattFrame->CreateDynaMenu(0);
}

void CTamrolBlattUmgebung::SpezialToolbarWiederherstellen(int nToolbarId)
{
    m_Frame.RestoreSpecialToolbar(nToolbarId);
}

// A sheet whose parent frame is not a CBlattFrame, or that has none, is passed over without a
// message.
void CTamrolBlattUmgebung::SetzeBlattMenue(CArbeitsBlatt& blatt, UINT nMenue)
{
    if (auto* pBlattFrame = dynamic_cast<CBlattFrame*>(blatt.GetParentFrame()))
        pBlattFrame->CreateDynaMenu(nMenue);
}

// Without a storey bar no name counts as chosen.
bool CTamrolBlattUmgebung::IstGeschossGewaehlt(const CString& name)
{
    const CGeschossBar* pBar = m_Frame.GetGeschossBar();
    return pBar && pBar->IsNameGewaehlt(name);
}

void CTamrolBlattUmgebung::SpezialToolbarVerlassen(int nToolbarId)
{
    m_Frame.LeaveSpecialToolbar(nToolbarId, TRUE);
}

// Must be called with the same sheet that BlattGeoeffnet registered, since the frame is given its
// address both times.
void CTamrolBlattUmgebung::BlattGeschlossen(CArbeitsBlatt& blatt)
{
    m_Frame.UnregisterBlatt(&blatt);
}

CFrameSheet* CTamrolBlattUmgebung::GetAktivesBlatt()
{
    return m_Frame.GetAktivesBlatt();
}

// A null document and a document of another class both end in nullptr, because dynamic_cast passes
// null through; callers need only the one test.
CBauvorhaben* CTamrolBlattUmgebung::GetBauvorhaben(CDocument* pDokument)
{
    auto* pDoc = dynamic_cast<CTamrolDoc*>(pDokument);
    return pDoc ? pDoc->GetBauvorhaben() : nullptr;
}

void CTamrolBlattUmgebung::FuelleGeschossBar(int nModus, CBauvorhaben* pProjekt)
{
    // The roof-ground storey, made when the project has none, then every other storey in the
    // project's order.
    CGeschossBar* pBar = m_Frame.GetGeschossBar();
    if (!pBar)
        return;
    // The list is emptied before the project is tested, so a call with a null project clears the
    // bar instead of leaving the storeys of the project shown before.
    pBar->ClearGeschossListe(nModus);
    if (!pProjekt)
        return;
    CGeschossServices& geschosse = CGeschossServices::Get();
    CBarStorey* pAktuelles = geschosse.GetDachgrundGeschoss(pProjekt);
    // Filling the bar can therefore change the project: a missing roof-ground storey is created in
    // it here, before the full list is fetched below.
    if (!pAktuelles)
        pAktuelles = geschosse.NeuesGeschoss(pProjekt, LoadLanguageString(IDS_DACHGRUND));
    pBar->AddGeschoss(pAktuelles, TRUE, TRUE);
    // The roof ground was added first and may turn up again in this list, so it is skipped by
    // address. With storeys A, D, B and D as the roof ground, the bar receives D, A, B.
    for (CBarStorey* pGeschoss : geschosse.GetGeschosse(pProjekt, false))
        if (pGeschoss != pAktuelles)
            pBar->AddGeschoss(pGeschoss, TRUE, TRUE);
    if (!pAktuelles)
        return;
    // Mode 0 makes the roof ground the storey being edited and is finished; any other mode only
    // marks it in the list.
    if (!nModus)
    {
        pBar->SetEditGeschoss(pAktuelles->GetName());
        return;
    }
    // A locked list still shows the storey being worked on: the current one, or the first one
    // listed when the bar leaves the current one out (a roof ground without ground plans).
    pBar->MarkEditGeschoss(pAktuelles->GetName());
    // GetCurSel is negative when MarkEditGeschoss selected nothing. The count is tested as well,
    // because an empty list has no entry 0 to select.
    if (CListBox* pEdit = pBar->GetEditList(); pEdit && pEdit->GetCurSel() < 0 && pEdit->GetCount() > 0)
        pEdit->SetCurSel(0);
}

// Visibility and operability are separate: bZeigen true with bAktiv false shows the bar with its
// controls disabled. The enabled state is also set while the bar is being hidden.
void CTamrolBlattUmgebung::ZeigeGeschossBar(bool bZeigen, bool bAktiv)
{
    if (CGeschossBar* pBar = m_Frame.GetGeschossBar())
    {
        m_Frame.ShowControlBar(pBar, bZeigen ? TRUE : FALSE, FALSE);
        pBar->EnableControls(bAktiv ? TRUE : FALSE);
    }
}

// The bar object can exist without a window, so the handle is tested before the visibility is
// asked.
bool CTamrolBlattUmgebung::IsGeschossBarSichtbar()
{
    const CGeschossBar* pBar = m_Frame.GetGeschossBar();
    return pBar && pBar->GetSafeHwnd() && pBar->IsWindowVisible();
}

// Only the direct parent window is considered here, whereas the menu methods look for the parent
// frame.
void CTamrolBlattUmgebung::SetzeScrollBars(CArbeitsBlatt& blatt)
{
    if (auto* pBlattFrame = dynamic_cast<CBlattFrame*>(blatt.GetParent()))
        pBlattFrame->SetzeScrollBars(blatt, ScrollBarsAn());
}

void CTamrolBlattUmgebung::ZeigeKoordinaten(const CPunkt2D* pPunkt)
{
    m_Frame.ShowCursorPosition(pPunkt);
}

// The frame takes the step first: a call with 30, 45 and 5 arrives there as 5, 30, 45.
void CTamrolBlattUmgebung::ZeigeAnsichtsWinkel(double dGrad1, double dGradHoehe, double dGradSchritt)
{
    m_Frame.ShowMeasureValues(dGradSchritt, dGrad1, dGradHoehe);
}

// On false dBreite and dHoehe keep the caller's values, so they may be used only after true.
bool CTamrolBlattUmgebung::GetSeitenGroesse(int nDruckModus, double& dBreite, double& dHoehe)
{
    const PageSize seite = m_Frame.GetPageSize(nDruckModus);
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes; a
    // width of 297 with a height of 0 gives false.
    if (!(seite.dWidth > 0.0) || !(seite.dHeight > 0.0))
        return false;
    dBreite = seite.dWidth;
    dHoehe = seite.dHeight;
    return true;
}

CPrinterSettings* CTamrolBlattUmgebung::GetDruckEinstellung(int nDruckModus)
{
    return m_Frame.GetPrinterProfile(nDruckModus);
}

// The names come in list order, so nAktuell is an index into the returned vector. With three
// setups of which the second is active, it is 1.
std::vector<CString> CTamrolBlattUmgebung::GetDruckEinstellungsNamen(int nDruckModus, int& nAktuell)
{
    const CPrinterProfileList& liste = m_Frame.GetPrinterProfiles().GetList(nDruckModus);
    const CPrinterSettings* pAktuell = m_Frame.GetPrinterProfile(nDruckModus);
    std::vector<CString> namen;
    // Stays -1 when the active setup is not in this mode's list, or when the list is empty.
    nAktuell = -1;
    for (int i = 0; i < liste.GetSize(); ++i)
    {
        // Compared by address, not by name, so two setups with the same name are still told apart.
        if (liste.GetAt(i) == pAktuell)
            nAktuell = i;
        namen.push_back(liste.GetAt(i)->GetName());
    }
    return namen;
}

void CTamrolBlattUmgebung::SetAktuelleDruckEinstellung(int nDruckModus, int nIndex)
{
    m_Frame.SetActiveProfile(nDruckModus, nIndex);
}

bool CTamrolBlattUmgebung::HatDokument()
{
    return m_Frame.GetTamrolDoc() != nullptr;
}

bool CTamrolBlattUmgebung::HatDach()
{
    return GetProjektModell().IsDachVorhanden();
}

bool CTamrolBlattUmgebung::HatHoelzer()
{
    return GetProjektModell().IsHolzVorhanden();
}

bool CTamrolBlattUmgebung::IsGenerierterDialogOffen()
{
    return m_Frame.GetGenericDialog() != nullptr;
}

// Only the number of the hint travels; no sending view and no hint object are named.
void CTamrolBlattUmgebung::AlleAnsichtenAktualisieren(long nHinweis)
{
    m_Frame.UpdateAllViews(nullptr, nHinweis, nullptr);
}

void CTamrolBlattUmgebung::KompletteNeuberechnung()
{
    m_Frame.RecalculateAll();
}

void CTamrolBlattUmgebung::HilfeMapErneuern()
{
    RebuildHilfeMap(HilfeMapFolder());
}

// False also when the running application is not a CKormoApp, since the switch cannot be read
// then.
bool CTamrolBlattUmgebung::IsBlattKoordinatenAnzeige()
{
    const auto* pApp = dynamic_cast<const CKormoApp*>(AfxGetApp());
    return pApp && pApp->GetSwitches().IsSet(ESwitch::ViewBlattKoordinaten);
}

bool CTamrolBlattUmgebung::IsLayoutEinfuegen()
{
    return m_Frame.IsLayoutInsertMode() != FALSE;
}

bool CTamrolBlattUmgebung::IsWandansichtGedreht()
{
    return m_Frame.IsWallViewTurned() != FALSE;
}

void CTamrolBlattUmgebung::WandansichtDrehen()
{
    m_Frame.TurnWallView();
}

void CTamrolBlattUmgebung::SetLayoutEinfuegen(bool bEinfuegen)
{
    m_Frame.SetLayoutInsertMode(bEinfuegen);
}

void CTamrolBlattUmgebung::SetLayoutZiel(double dBreite, double dHoehe, bool bVertikal)
{
    m_Frame.SetLayoutInsertPage(dBreite, dHoehe, bVertikal);
}

// Posted, not sent: the call returns before the command runs, so the sheet can finish its current
// work first but must not count on the command's effect yet.
void CTamrolBlattUmgebung::BefehlSenden(UINT nBefehl)
{
    m_Frame.PostMessage(WM_COMMAND, nBefehl);
}

void CTamrolBlattUmgebung::LayoutUebernahmeAnbieten(CArbeitsBlatt& blatt)
{
    // The dialog deletes itself when it closes.
    new CDlgZVUebernahme(&blatt);
}
