// The view commands of the main frame: from a menu or tool-bar command to the open sheet in its
// view mode, the insert commands of the layout sheet, the list commands and the private messages
// that show single members or send them to the machine.
#include "app/commands/NochNichtVerfuegbar.h"
#include "app/shell/DlgFlaechenwahl.h"
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/BefehlsFragen.h"
#include "app/views/Blaetter.h"
#include "app/views/BlattFreiesHolz.h"
#include "app/views/BlattZeichnungen.h"
#include "app/views/CommandUiRules.h"
#include "app/views/ProjektModell.h"
#include "app/views/ViewCommandTable.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/members/Holz.h"
#include "model/members/HolzHandle.h"
#include "model/services/AenderungsVermerk.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/Exceptions.h"
#include "sprache/common/ids/CommandIds.h"

#include <algorithm>
#include <limits>

using namespace viewcmd;

namespace
{
// Private messages to the main frame.
constexpr UINT kMsgZeigeHolz1 = 1027;
constexpr UINT kMsgZeigeHolz3 = 1029;
constexpr UINT kMsgAnMaschine = 1030;

// View update hint: rebuild the sheet.
constexpr LPARAM kHintNeuAufbau = 7;

void Nummerieren(int nDurchgang)
{
    CProjektModell& modell = GetProjektModell();
    if (nDurchgang == 8)
    {
        modell.Nummerieren(4);
        modell.Nummerieren(5);
    }
    else if (nDurchgang != 0)
        modell.Nummerieren(nDurchgang);
}

void Beschriften(CArbeitsBlatt& blatt, Beschriftung art, unsigned nBereiche)
{
    DWORD dwSet = 0;
    switch (art)
    {
    case Beschriftung::Keine:
        return;
    case Beschriftung::Plain:
        dwSet = CArbeitsBereich::BEREICH_MASSE_EIGEN;
        break;
    case Beschriftung::Maschine:
        dwSet = CArbeitsBereich::BEREICH_MASCHINE;
        break;
    case Beschriftung::Ohne:
        break;
    }
    const DWORD dwBeide = CArbeitsBereich::BEREICH_MASSE_EIGEN | CArbeitsBereich::BEREICH_MASCHINE;
    // The mask can name the first 32 areas only; shifting past its width would wrap to the low bits.
    constexpr int kMaskBits = std::numeric_limits<unsigned>::digits;
    for (int k = 0; k < std::min(CArbeitsBlatt::kBereiche, kMaskBits); ++k)
        if (nBereiche & (1u << k))
            if (CArbeitsBereich* pBereich = blatt.GetBereich(k))
            {
                pBereich->ClearFlags(dwBeide & ~dwSet);
                pBereich->SetFlags(dwSet);
            }
}

// The view that OpenBlatt gave, when it is a sheet of the class asked for.
CArbeitsBlatt* AlsBlatt(CView* pView, CRuntimeClass* pViewClass)
{
    return pView && pView->IsKindOf(pViewClass) ? static_cast<CArbeitsBlatt*>(pView) : nullptr;
}

bool IsViewCommandId(UINT nID)
{
    switch (nID)
    {
    case ID_VIEW_OPENGL_TOGGLE:
    case ID_ZEICH_PLATTENPLAN:
    case ID_ZEICH_PLATTENPLAN_MASCHINE:
    case ID_EDIT_FREE_TIMBER:
    case ID_EDIT_FREE_TIMBER_INPUT:
    case ID_VIEW_3D:
    case ID_EDIT_GROUND_NUMERIC:
    case ID_EDIT_GROUND_GRAPHIC:
    case ID_VIEW_CONSTRUCTION_DRAWINGS:
    case ID_VIEW_CORNER_JOINT:
        return true;
    default:
        return FindViewCommand(nID) || InsertViewCommand(nID);
    }
}
} // namespace

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (nCode != CN_COMMAND || pHandlerInfo)
        return RouteCommand(nID, nCode, pExtra, pHandlerInfo);
    const CBefehlsKlammer befehl;
    return RouteCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMainFrame::RouteCommand(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // The sheet, its document and the frame's own handlers come first, then the transfers and
    // exports by their tables.
    if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
        OnTransferCommand(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        if (!IsCommandUiId(nID))
            return pHandlerInfo ? FALSE : OnUpdateBarCommand(nID, *static_cast<CCmdUI*>(pExtra));
        if (!pHandlerInfo)
            OnUpdateViewCommand(static_cast<CCmdUI*>(pExtra));
        return TRUE;
    }
    if (nCode != CN_COMMAND)
        return FALSE;
    const bool bView = IsViewCommandId(nID);
    if (!bView && !FindListCommand(nID))
        return OnBarCommand(nID, !pHandlerInfo);
    if (!pHandlerInfo)
        bView ? OnViewCommand(nID) : OnListCommand(nID);
    return TRUE;
}

BOOL CMainFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message >= kMsgZeigeHolz1 && message <= kMsgZeigeHolz3)
        result = OnShowMember(wParam, lParam);
    else if (message == kMsgAnMaschine)
        result = OnSendToMachine(wParam, lParam);
    else if (message == CBlattZeichnungen::kMsgOeffne3DAnsicht)
        OpenBlatt(10, RUNTIME_CLASS(CBlatt3DAnsicht));
    else
        return CMDIFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    if (pResult)
        *pResult = result;
    return TRUE;
}

CArbeitsBlatt* CMainFrame::VerwendenOderOeffnen(UINT nTemplate, CRuntimeClass* pViewClass)
{
    // The sheet in use is taken as it is, without asking it whether it may be left.
    if (auto* pAktiv = dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt()); IstBlattDerKlasse(pAktiv, pViewClass))
        return pAktiv;
    return AlsBlatt(OpenBlatt(nTemplate, pViewClass), pViewClass);
}

void CMainFrame::OnViewCommand(UINT nID)
{
    // An empty sheet is not opened, nor its drawing inserted (which would take the marked ones away).
    if (IsNochNichtVerfuegbar(nID))
    {
        MeldeNochNichtVerfuegbar(nID, GetMenu());
        return;
    }
    if (const auto nView = InsertViewCommand(nID))
    {
        OnInsertCommand(nID, *nView);
        return;
    }
    auto* pAktiv = dynamic_cast<CArbeitsBlatt*>(GetAktivesBlatt());
    switch (nID)
    {
    case ID_VIEW_OPENGL_TOGGLE:
        if (CArbeitsBereich* pBereich = pAktiv ? pAktiv->GetAktiverBereich() : nullptr)
        {
            const BOOL bOpenGL = !pBereich->GetOpenGL();
            SetSettingLong("OGL_MODE", bOpenGL);
            pBereich->SetOpenGL(bOpenGL);
            pAktiv->OnUpdate(nullptr, kHintNeuAufbau, nullptr);
        }
        return;
    case ID_ZEICH_PLATTENPLAN:
    case ID_ZEICH_PLATTENPLAN_MASCHINE:
        OnPlattenplan(nID == ID_ZEICH_PLATTENPLAN_MASCHINE);
        return;
    case ID_EDIT_FREE_TIMBER:
    case ID_EDIT_FREE_TIMBER_INPUT:
        if (!pAktiv || !pAktiv->IsKindOf(RUNTIME_CLASS(CBlattFreiesHolz)))
            OpenBlatt(34, RUNTIME_CLASS(CBlattFreiesHolz));
        return;
    case ID_VIEW_3D:
        if (pAktiv && pAktiv->IsKindOf(RUNTIME_CLASS(CBlatt3DAnsicht)))
        {
            if (pAktiv->GetAnsicht() != CBlatt3DAnsicht::kAnsicht3D)
                pAktiv->SetAnsicht(CBlatt3DAnsicht::kAnsicht3D);
        }
        else
            OpenBlatt(10, RUNTIME_CLASS(CBlatt3DAnsicht));
        return;
    case ID_EDIT_GROUND_NUMERIC:
        OnConstructionSheet(11, RUNTIME_CLASS(CBlattGrundeingabe));
        return;
    case ID_EDIT_GROUND_GRAPHIC:
        OnConstructionSheet(20, RUNTIME_CLASS(CBlattWand));
        return;
    case ID_VIEW_CONSTRUCTION_DRAWINGS:
    {
        // A layout sheet kept open shows the active page again, with what was taken over.
        CFrameSheet* pOffen = FindBlatt("CBlattZV");
        auto* pZV = dynamic_cast<CBlattZV*>(OpenBlatt(50, RUNTIME_CLASS(CBlattZV), TRUE, TRUE));
        if (pZV && static_cast<CFrameSheet*>(pZV) == pOffen)
            pZV->BaueSeiteNeu();
        return;
    }
    default:
        break;
    }
    const ViewCommand* pRow = FindViewCommand(nID);
    if (!pRow)
        return;
    Nummerieren(pRow->nNummerierung);
    CArbeitsBlatt* pBlatt = pRow->zugriff == Zugriff::VerwendenOderOeffnen
                                ? VerwendenOderOeffnen(pRow->nTemplate, pRow->pKlasse)
                                : AlsBlatt(OpenBlatt(pRow->nTemplate, pRow->pKlasse), pRow->pKlasse);
    if (!pBlatt)
        return;
    Beschriften(*pBlatt, pRow->beschriftung, pRow->nBereiche);
    switch (pRow->danach)
    {
    case Danach::Nichts:
        break;
    case Danach::Ansicht:
        pBlatt->SetAnsicht(pRow->nWert);
        break;
    case Danach::Befehl:
        pBlatt->BefehlAusfuehren(nID);
        break;
    case Danach::Bereiche:
        pBlatt->ErzeugeBereiche();
        break;
    case Danach::BereicheBefehl:
        pBlatt->ErzeugeBereiche();
        pBlatt->BefehlAusfuehren(nID);
        break;
    case Danach::EditArt:
        if (auto* pTraufe = dynamic_cast<CBlattTraufe*>(pBlatt))
        {
            pTraufe->SetEditArt(pRow->nWert);
            pTraufe->SetAnsicht(0);
        }
        break;
    case Danach::WandAnsicht:
        if (auto* pWandAnsicht = dynamic_cast<CBlattWandAnsicht*>(pBlatt))
        {
            pWandAnsicht->BefehlAusfuehren(nID);
            pWandAnsicht->SetKonstruktion(nID == 36123 || nID == 36125);
            pWandAnsicht->SetWandAnsichtZustand(2);
        }
        break;
    case Danach::BefehlSenden:
        pBlatt->PostMessage(WM_COMMAND, static_cast<WPARAM>(pRow->nWert), reinterpret_cast<LPARAM>(m_hWnd));
        break;
    }
}

void CMainFrame::OnConstructionSheet(UINT nTemplate, CRuntimeClass* pViewClass)
{
    CBauvorhaben* pProjekt = ::GetBauvorhaben();
    if (pProjekt && pProjekt->GetKonstruktionsart() == CBauvorhaben::kNichtGewaehlt)
    {
        const int nModus = GetBefehlsFragen().FrageKonstruktionsModus();
        if (nModus == 0)
            return;
        pProjekt->m_Konstruktionsart = Int(nModus);
        pProjekt->SetModified(TRUE);
        GetTamrolDoc()->SetModifiedFlag();
    }
    OpenBlatt(nTemplate, pViewClass);
}

void CMainFrame::OnPlattenplan(BOOL bMaschine)
{
    const CBauvorhaben* pProjekt = ::GetBauvorhaben();
    if (!pProjekt)
        return;
    // The storeys with ground plans; a ground plan is bounded by its house sides.
    CRefObjectArray<CGeschoss> geschosse;
    pProjekt->GetGeschosse(geschosse, FALSE);
    std::vector<CString> namen;
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        if (geschosse.GetAt(i)->GetAnzahlHausGruende() > 0)
            namen.push_back(geschosse.GetAt(i)->GetName());
    const std::optional<CString> geschoss = GetBefehlsFragen().FrageGeschoss(namen);
    if (!geschoss || std::find(namen.begin(), namen.end(), *geschoss) == namen.end())
        return;
    auto* pBlatt =
        dynamic_cast<CBlattZeichnungen*>(VerwendenOderOeffnen(16, RUNTIME_CLASS(CBlattZeichnungen)));
    if (!pBlatt)
        return;
    pBlatt->SetSchwellenplan(bMaschine != FALSE, *geschoss);
    pBlatt->SetAnsicht(17);
}

void CMainFrame::OnInsertCommand(UINT, UINT nViewID)
{
    CFrameSheet* pLayout = FindBlatt("CBlattZV");
    SetLayoutInsertMode(TRUE);
    SendMessage(WM_COMMAND, nViewID);
    // The view command may have replaced the layout sheet; only a sheet still open is asked.
    if (pLayout && FindBlatt("CBlattZV") == pLayout)
        if (auto* pZV = dynamic_cast<CBlattZV*>(pLayout))
            pZV->EntferneMarkierteZeichnungen();
}

void CMainFrame::OnListCommand(UINT nID)
{
    const ListCommand* pRow = FindListCommand(nID);
    if (pRow && pRow->pKlasse)
        OpenBlatt(pRow->nTemplate, pRow->pKlasse);
    else if (pRow && pRow->nTitel)
        CDlgFlaechenwahl::ZeigeFuerTitel(pRow->nTitel);
}

LRESULT CMainFrame::OnShowMember(WPARAM wParam, LPARAM lParam)
{
    // The message names the member by its handle: one deleted since it was posted is not touched.
    CHolz* pHolz = HolzHandle::Einloesen(lParam);
    if (!pHolz)
        return TRUE;
    try
    {
        const auto nBefehl = static_cast<UINT>(wParam);
        if (nBefehl == ID_ZEICH_EINZELSTAB_2D || nBefehl == ID_ZEICH_EINZELSTAB_3D)
        {
            if (auto* pBlatt = dynamic_cast<CBlattZeichnungen*>(
                    VerwendenOderOeffnen(16, RUNTIME_CLASS(CBlattZeichnungen))))
                pBlatt->ZeigeEinzelstab(nBefehl, pHolz);
        }
        else if (nBefehl == ID_VIEW_3D_HOLZ)
        {
            // The member joins those the sheet shows; the view then lays its drawing out anew.
            if (auto* pBlatt = dynamic_cast<CBlatt3DHolz*>(VerwendenOderOeffnen(23, RUNTIME_CLASS(CBlatt3DHolz))))
            {
                pBlatt->GetHolzZeichnung().MerkeHolz(pHolz);
                pBlatt->SetAnsicht(CBlatt3DHolz::kAnsichtHoelzer);
            }
        }
    }
    catch (CException* e)
    {
        // A member that cannot be shown is told, not passed over in silence.
        e->ReportError();
        e->Delete();
    }
    return TRUE;
}

LRESULT CMainFrame::OnSendToMachine(WPARAM, LPARAM lParam)
{
    CHolz* pHolz = HolzHandle::Einloesen(lParam);
    if (!pHolz)
        return 0;
    try
    {
        Nummerieren(8);
        GetProjektModell().AnMaschineSenden(*pHolz);
    }
    catch (CException* e)
    {
        // A transfer that failed must not look like one that went through.
        e->ReportError();
        e->Delete();
    }
    return 0;
}
