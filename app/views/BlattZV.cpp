/*
 * Builds the sheet's areas from the layout sections: LegeBasisbereichAn puts the base area at
 * index 0, InitBereiche appends the frames and drawings of the active page, and LoeseBereiche
 * takes them down. The sheet owns the areas while the sections also refer to them, so the sections
 * must be told before areas are destroyed. Menu commands arrive in OnCmdMsg and go to Befehl,
 * which either runs them or only answers their menu state.
 */
#include "app/views/BlattZV.h"

#include "app/shell/BlattFrame.h"
#include "app/views/BefehlsFragen.h"
#include "app/views/ViewCommandTable.h"
#include "app/views/ZVDialoge.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/kinds/ZeichnungProjektbeschreibung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Dialog.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/layout/Seitenaufteilung.h"
#include "sheets/layout/Teilblatt.h"
#include "sheets/texts/DlgZKopf.h"
#include "sprache/common/ids/CommandIds.h"
#include "values/text/LanguageStrings.h"

#include <array>

IMPLEMENT_DYNCREATE(CBlattZV, CArbeitsBlatt)

namespace
{
// Entry i is the command of page i + 1: 34324 at index 2 opens page 3. The IDs jump from 34325 to
// 34344, so the page cannot be had by subtracting the first one.
constexpr std::array<UINT, CBlattZV::kSeiten> kSeitenBefehle = {34322, 34323, 34324, 34325, 34344, 34345};
// "Arrangement of construction drawings - Page %d".
constexpr int kHinweisNeuAufbau = 7;
constexpr int kHinweisRahmen = 10;
} // namespace

CBlattZV::CBlattZV() : CArbeitsBlatt(kDruckLayout), m_pBasisZeichnung(new CArbeitsZeichnung)
{
    LegeBasisbereichAn();
    CBlattUmgebung::Get().SetLayoutEinfuegen(false);
}

void CBlattZV::LegeBasisbereichAn()
{
    // Emptying first gives the base area index 0, on which SetAnsicht and the delete commands rely
    // through GetBereich(0).
    RemoveAlleBereiche();
    auto pBasis =
        std::make_unique<CArbeitsBereich>(kBasisAnsichtsArt, this, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    pBasis->SetZeichnung(m_pBasisZeichnung);
    m_pBezugsbereich = pBasis.get();
    AddBereich(std::move(pBasis));
}

void CBlattZV::BaueSeiteNeu()
{
    // InitBereiche only appends, so the old areas must go and the base area be back before it
    // runs; otherwise the previous page's areas would stay on the sheet.
    LoeseBereiche();
    LegeBasisbereichAn();
    CBlattUmgebung::Get().SetLayoutEinfuegen(false);
    InitBereiche();
}

CBlattZV::~CBlattZV()
{
    LoeseBereiche();
}

void CBlattZV::LoeseBereiche()
{
    // Asks with 0 and not with the active page: when BaueSeiteNeu runs, the project may already
    // stand on another page than the one whose areas are being dropped.
    for (CTeilblatt* pTeilblatt : GetTeilblaetter(0))
        pTeilblatt->VergissBereiche(this);
    // Cleared before the areas are destroyed, so that the reference does not outlive its area;
    // GetAktiverBereich then falls back to the base class. A second call, from the destructor
    // after DOnDestroy, finds it null already.
    m_pBezugsbereich = nullptr;
    RemoveAlleBereiche();
}

CArbeitsBereich* CBlattZV::GetAktiverBereich() const
{
    return m_pBezugsbereich ? m_pBezugsbereich : CArbeitsBlatt::GetAktiverBereich();
}

CString CBlattZV::GetTitel() const
{
    CString titel;
    titel.Format(LoadLanguageString(IDS_ZV_TITEL), GetZVSeite());
    return titel;
}

void CBlattZV::OnInitialUpdate()
{
    CArbeitsBlatt::OnInitialUpdate();
    InitBereiche();
}

void CBlattZV::InitBereiche()
{
    try
    {
        if (auto* pFrame = dynamic_cast<CBlattFrame*>(GetParentFrame()))
        {
            pFrame->CreateDynaMenu(IDR_ZV_MENU);
            pFrame->SetWindowText(GetTitel());
        }
        // Sections are skipped only when the sheet sits in a frame and no project is open; without
        // a parent frame they are built in any case.
        if (GetBauvorhaben() || GetParentFrame() == nullptr)
            for (CTeilblatt* pTeilblatt : GetTeilblaetter(GetZVSeite()))
            {
                // The section hands out a raw pointer that the sheet takes over as owner.
                // MacheZeichnungsbereich is called even when there is no frame area.
                if (CArbeitsBereich* pRahmen = pTeilblatt->GetZVArbeitsBereich(0))
                    AddBereich(std::unique_ptr<CArbeitsBereich>(pRahmen));
                pTeilblatt->MacheZeichnungsbereich();
                if (pTeilblatt->m_bSelected)
                    pTeilblatt->OnSetSelected(TRUE);
            }
        for (int i = 0; i < GetBereichAnzahl(); ++i)
            GetBereich(i)->SetAktiv(TRUE);
        SetAnsicht(0);
    }
    catch (...)
    {
        // The user opened the sheet: the failure is told, and the sheet shows the sections built so far.
        MeldeBefehlsFehler("Fehler in void CBlattZV::InitBereiche()");
    }
}

void CBlattZV::SetAnsicht(int nAnsicht)
{
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    if (nAnsicht == 0 && GetBereich(0))
        GetBereich(0)->SetAktiv(TRUE);
    Aktualisiere(kHinweisNeuAufbau);
}

int CBlattZV::DOnDestroy()
{
    KillAlleWerkzeuge();
    LoeseBereiche();
    return TRUE;
}

bool CBlattZV::HatAktivesTeilblatt() const
{
    return GetAktivesTeilblatt() != nullptr;
}

void CBlattZV::EntferneMarkierteZeichnungen()
{
    try
    {
        for (CTeilblatt* pTeilblatt : GetTeilblaetter(GetZVSeite()))
            if (pTeilblatt->m_bSelected)
                pTeilblatt->RemoveZeichnungen();
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in void RemoveZeichnungen() ");
    }
}

void CBlattZV::OnZV_Zeichnung_loeschen()
{
    if (CTeilblatt* pTeilblatt = GetAktivesTeilblatt())
    {
        pTeilblatt->Zeichnungen_Loeschen(FALSE);
        // The deleted drawing's area may have been the reference area, so the reference goes back
        // to the base area.
        SetBezugsbereich(GetBereich(0));
        Aktualisiere(kHinweisNeuAufbau);
    }
}

void CBlattZV::OnRahmenLoeschen()
{
    // An active section is only the condition for running; what is deleted are the selected
    // sections of the page.
    if (!GetAktivesTeilblatt())
        return;
    SetBezugsbereich(GetBereich(0));
    for (CTeilblatt* pTeilblatt : GetTeilblaetter(GetZVSeite()))
        if (pTeilblatt->m_bSelected)
        {
            pTeilblatt->Zeichnungen_Loeschen(TRUE);
            pTeilblatt->RemoveFromDataBase();
        }
    Aktualisiere(kHinweisRahmen);
}

void CBlattZV::ZV_RAHMEN_DRUCKEN()
{
    if (CTeilblatt* pTeilblatt = GetAktivesTeilblatt(); pTeilblatt && pTeilblatt->GetRahmen())
    {
        CRahmenBereich* pRahmen = pTeilblatt->GetRahmen();
        if (pRahmen->GetFlags() & CArbeitsBereich::BEREICH_RAHMEN)
            pRahmen->ClearFlags(CArbeitsBereich::BEREICH_RAHMEN);
        else
            pRahmen->SetFlags(CArbeitsBereich::BEREICH_RAHMEN);
        Invalidate();
    }
}

void CBlattZV::OnVertikal()
{
    if (CTeilblatt* pTeilblatt = GetAktivesTeilblatt(); pTeilblatt && pTeilblatt->GetRahmen())
    {
        pTeilblatt->m_Ausrichtung = Int(pTeilblatt->IsVertikal() ? 0 : 1);
        pTeilblatt->Aktualisiere();
    }
}

void CBlattZV::OnSeite(int nSeite)
{
    if (CBauvorhaben* pProjekt = GetBauvorhaben())
    {
        pProjekt->m_nZVSeite = nSeite;
        CBlattUmgebung::Get().BefehlSenden(ID_VIEW_CONSTRUCTION_DRAWINGS);
    }
}

void CBlattZV::OnProjektbeschreibung()
{
    if (!GetBauvorhaben())
        return;
    // The rectangle touches the right and lower edges: on a sheet 0.4 wide it spans 0.325 to 0.4
    // across and 0 to 0.07 in height.
    const CRect2D rechteck(GetBlattBreite() - kBeschreibungBreite, 0.0, GetBlattBreite(), kBeschreibungHoehe);
    CRefPointer<CTeilblatt> pTeilblatt(new CTeilblatt(GetZVSeite(), rechteck));
    pTeilblatt->OnSetSelected(TRUE);
    // The description shows in a labelling area; its drawing is the base of the project
    // description, which the project-description drawing of the layout fills.
    CRefPointer<CArbeitsZeichnung> pZeichnung(new CZeichnungBasisProjektbeschreibung);
    {
        // The area is temporary and ends with this block, so everything that needs it, up to the
        // CZeichnungs_ID built from it, stays inside.
        CBereichZeichnungsbeschriftung bereich(509, this);
        bereich.SetZeichnung(pZeichnung);
        // The user sees and edits the project's texts first; the drawing then shows them.
        GetBefehlsFragen().ZeigeProjektbeschreibung(this);
        bereich.UpdateAusschnitt();
        pZeichnung->ForceGO(&bereich);
        pTeilblatt->OnSetSelected(TRUE);
        CRefPointer<CZeichnungs_ID> pZid(new CZeichnungs_ID(&bereich));
        pZid->m_bBezug = TRUE;
        for (int nLayer : {2, 3, 4})
            pZid->m_pLayer->SetWort(nLayer, CLayer::ZEICHNEN);
    }
    if (CArbeitsBereich* pRahmen = pTeilblatt->GetZVArbeitsBereich(0))
    {
        // 256 is 1 << 8, the ninth bit of the handle mask, which leaves handle 9 alone.
        pRahmen->SetGriffMaske(kNurVerschieben);
        pTeilblatt->MacheZeichnungsbereich();
        AddBereich(std::unique_ptr<CArbeitsBereich>(pRahmen));
        pRahmen->SetAktiv(TRUE);
        NeuAufbau(FALSE);
    }
    pTeilblatt->Aktualisiere();
}

// Returns true when the command belongs to the sheet, even if its handler failed or did nothing;
// false lets OnCmdMsg pass it on. A null pCmdUI means run it.
bool CBlattZV::Befehl(UINT nID, CCmdUI* pCmdUI)
{
    CTeilblatt* pAktiv = GetAktivesTeilblatt();
    // Shared by the commands that need a section: on an update it only enables or greys the entry,
    // otherwise it runs the handler and keeps its exceptions from reaching the command routing.
    const auto mitTeilblatt = [&](auto handler)
    {
        if (pCmdUI)
        {
            pCmdUI->Enable(pAktiv != nullptr);
            return true;
        }
        try
        {
            handler();
        }
        catch (...)
        {
            // The user's command on the section ends here: the failure is told.
            MeldeBefehlsFehler("Fehler in");
        }
        return true;
    };
    switch (nID)
    {
    case ID_ZV_NEUE_ZEICHNUNG:
        if (!pCmdUI)
        {
            CDlgZVTypWahl dialog(this);
            dialog.DoModal();
        }
        else
            pCmdUI->Enable(TRUE);
        return true;
    case ID_ZV_ZEICHNUNG_LOESCHEN:
        return mitTeilblatt([&] { OnZV_Zeichnung_loeschen(); });
    case ID_ZV_RAHMEN_LOESCHEN:
        return mitTeilblatt([&] { OnRahmenLoeschen(); });
    case ID_ZV_RAHMEN_DRUCKEN:
        if (pCmdUI && pAktiv && pAktiv->GetRahmen())
            pCmdUI->SetCheck((pAktiv->GetRahmen()->GetFlags() & CArbeitsBereich::BEREICH_RAHMEN) ? 1 : 0);
        return mitTeilblatt([&] { ZV_RAHMEN_DRUCKEN(); });
    case ID_ZV_VERTIKAL:
        if (pCmdUI && pAktiv)
            pCmdUI->SetCheck(pAktiv->IsVertikal() ? 1 : 0);
        return mitTeilblatt([&] { OnVertikal(); });
    case ID_ZV_MASSSTAB:
        return mitTeilblatt([&] { pAktiv->EditMassStab(nullptr); });
    case ID_ZV_ZKOPF_DEFINIEREN:
        if (pCmdUI)
            pCmdUI->Enable(GetZKopfZeichnung() != nullptr);
        else if (CZKopfZeichnung* pKopf = GetZKopfZeichnung())
        {
            CDlgZKopf dialog(this, pKopf);
            dialog.DoModal();
        }
        return true;
    case ID_ZV_PROJEKTINFO:
        // Depends on an open project and not on an active section, hence its own enabling and try
        // block instead of mitTeilblatt.
        if (pCmdUI)
        {
            pCmdUI->Enable(GetBauvorhaben() != nullptr);
            return true;
        }
        try
        {
            OnProjektbeschreibung();
        }
        catch (...)
        {
            // The user's command ends here: the failure is told.
            MeldeBefehlsFehler();
        }
        return true;
    default:
        break;
    }
    for (int i = 0; i < kSeiten; ++i)
        if (nID == kSeitenBefehle[static_cast<std::size_t>(i)])
        {
            if (pCmdUI)
            {
                // A stored page 0 becomes 1 during the menu update, before the marks are compared
                // below, so that the entry of page 1 is checked.
                if (CBauvorhaben* pProjekt = GetBauvorhaben(); pProjekt && pProjekt->m_nZVSeite == 0)
                    pProjekt->m_nZVSeite = 1;
                pCmdUI->Enable(TRUE);
                pCmdUI->SetCheck(GetZVSeite() == i + 1 ? 1 : 0);
            }
            else
                OnSeite(i + 1);
            return true;
        }
    return false;
}

BOOL CBlattZV::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI)
    {
        // Asked only whether it handles the command, the sheet answers by its update, which runs
        // nothing.
        CCmdUI frage;
        frage.m_nID = nID;
        // Three cases: with handler info the caller only asks, and the scratch CCmdUI takes the
        // answer; for an update pExtra is the entry's CCmdUI; for a command the null pointer makes
        // Befehl run it.
        CCmdUI* pCmdUI = pHandlerInfo                    ? &frage
                         : nCode == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(pExtra)
                                                         : nullptr;
        if (Befehl(nID, pCmdUI))
            return TRUE;
    }
    return CArbeitsBlatt::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
