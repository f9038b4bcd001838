// The main frame's storey commands until the wall sheet carries them: a new storey, the heights and
// wall types of the storey edited in the storey bar, and the general roof height of the project's roof
// ground. They work on the project of the active sheet, else on the document's. The frame answers the
// command enabling's questions too: the roof-ground storey's ground plans, house sides and dormers,
// the carrier body's wall planes, the floors and the members of the store.
#include "app/shell/MainFrame.h"

#include "app/frame/BarStorey.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/ProjektModell.h"
#include "core/GraphObjDaten.h"
#include "core/ScopedInstall.h"
#include "core/iter/SimpleIter.h"
#include "dialogs/groundplan/DlgDachgrundWohnraum.h"
#include "dialogs/groundplan/DlgEtage.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/CmdTarget.h"

namespace
{
// The dialog's value when the user changed it.
void Uebernehmen(const Double& wert, CWandhoehe& hoehen, void (CWandhoehe::*setzen)(double))
{
    if (wert.m_Changed)
        (hoehen.*setzen)(wert);
}
} // namespace

CBauvorhaben* CMainFrame::GetGeschossProjekt() const
{
    if (CBauvorhaben* pProject = GetBauvorhaben())
        return pProject;
    CTamrolDoc* pDoc = GetTamrolDoc();
    return pDoc ? pDoc->GetBauvorhaben() : nullptr;
}

CGeschoss* CMainFrame::GetBearbeitetesGeschoss() const
{
    CBauvorhaben* pProject = GetGeschossProjekt();
    const CBarStorey* pEintrag = m_pGeschossBar ? m_pGeschossBar->GetEditGeschoss() : nullptr;
    return pProject && pEintrag ? pProject->FindeGeschoss(pEintrag->GetName()) : nullptr;
}

// The storey the roof commands work on is the project's roof-ground storey, whichever storey the
// storey bar edits: the bar leaves it out while it has no ground plan and keeps it out until it is
// filled again, an import or the first ground plan notwithstanding.
class CMainFrame::CGeschossModell : public CProjektModell
{
public:
    explicit CGeschossModell(const CMainFrame& frame) : m_Frame(frame) {}

    int GetGrundrisseAktivesGeschoss() const override
    {
        const CGeschoss* pGeschoss = Dachgrund();
        return pGeschoss ? pGeschoss->GetAnzahlHausGruende() : 0;
    }
    int GetHausseitenAktivesGeschoss() const override
    {
        const CGeschoss* pGeschoss = Dachgrund();
        return pGeschoss ? pGeschoss->GetAnzahlHausseiten() : 0;
    }
    // A roof is there once a single roof is computed, or will be from a side of the roof-ground
    // storey.
    bool IsDachVorhanden() const override
    {
        const CDach* pDach = GetDachObjekt();
        return (pDach && pDach->m_EinzelDaecher.m_nAnzahl > 0) || GetHausseitenAktivesGeschoss() > 0;
    }

    // The next four walk the store or the carrier body and stop at the first hit.
    bool IsWandTraegerVorhanden() const override
    {
        const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
        for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (const CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
                pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtWand)
                return true;
        return false;
    }
    // A house side without a roof-plane definition carries no dormer.
    bool IsGaupeImGeschoss() const override
    {
        const CGeschoss* pGeschoss = Dachgrund();
        for (int g = 1; pGeschoss && g <= pGeschoss->GetAnzahlHausGruende(); ++g)
        {
            const CHausGrund* pHausGrund = pGeschoss->GetHausGrund(g);
            for (int s = 1; pHausGrund && s <= pHausGrund->GetAnzahlHausseiten(); ++s)
                if (const CKonstruktionsDachflaechenDialogTyp* pTyp = pHausGrund->GetDachflaechenTyp(s);
                    pTyp && pTyp->GetGaupenAnzahl() > 0)
                    return true;
        }
        return false;
    }
    bool IsBodenVorhanden() const override
    {
        const CBauvorhaben* pProject = m_Frame.GetGeschossProjekt();
        return pProject && pProject->HatBoeden();
    }
    bool IsPfannenSchichtVorhanden() const override { return GetPfannenSchicht(FALSE, nullptr) != nullptr; }
    // The numbering run of the pass (4 the roof, 5 walls and storeys).
    void Nummerieren(int nArt) override { CNummern lauf(nArt); }
    // A member that is not blocked from display and that a position made.
    bool IsHolzVorhanden() const override
    {
        CTypIter<CHolz> iter(FALSE);
        for (const CHolz* pHolz = iter.GetNext(); pHolz; pHolz = iter.GetNext())
            if (!pHolz->GetGesamtStatus(CGraphObjDaten::GO_GESPERRT) && pHolz->GetPosition())
                return true;
        return false;
    }

private:
    const CGeschoss* Dachgrund() const
    {
        const CBauvorhaben* pProject = m_Frame.GetGeschossProjekt();
        return pProject ? pProject->GetDachgrundGeschoss() : nullptr;
    }

    const CMainFrame& m_Frame;
    CScopedInstall<CProjektModell> m_Install{this};
};

std::unique_ptr<CProjektModell> CMainFrame::MakeGeschossModell()
{
    return std::make_unique<CGeschossModell>(*this);
}

void CMainFrame::SetGeschossGeaendert()
{
    if (CTamrolDoc* pDoc = GetTamrolDoc())
        pDoc->SetModifiedFlag();
}

void CMainFrame::OnNeuesGeschoss()
{
    CBauvorhaben* pProject = GetGeschossProjekt();
    if (!pProject)
        return;
    CDlgEtage dialog(this, 0, IsProjektArt2(),
                     [pProject](const CString& name) { return pProject->FindeGeschoss(name) != nullptr; });
    dialog.m_TypenAenderbar = Int(1);
    dialog.SetUntereHoehe(0.0);
    dialog.SetDeckenstaerke(0.0);
    dialog.SetWandhoehe(0.0);
    dialog.SetInnenwandhoehe(0.0);
    if (dialog.DoModal() != IDOK)
        return;
    CGeschoss* pGeschoss =
        pProject->NeuesGeschoss(dialog.GetName(), dialog.m_UntereHoehe, dialog.m_Deckenstaerke,
                                dialog.m_Wandhoehe, dialog.m_Innenwandhoehe);
    if (!pGeschoss)
        return;
    pGeschoss->m_AussenwandTyp = dialog.m_AussenwandTyp.GetString();
    pGeschoss->m_InnenwandTyp = dialog.m_InnenwandTyp.GetString();
    // The new storey joins both lists of the storey bar and becomes the edited one.
    if (m_pGeschossBar)
    {
        m_pGeschossBar->AddGeschoss(CGeschossServices::Get().FindeGeschoss(pProject, pGeschoss->GetName()),
                                    TRUE, TRUE);
        m_pGeschossBar->SetEditGeschoss(pGeschoss->GetName());
    }
    SetGeschossGeaendert();
}

void CMainFrame::OnUpdateNeuesGeschoss(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetGeschossProjekt() != nullptr);
}

void CMainFrame::OnGeschossBearbeiten()
{
    CGeschoss* pGeschoss = GetBearbeitetesGeschoss();
    CWandhoehe* pHoehen = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    if (!pHoehen)
        return;
    // An edit keeps the storey's name, so the dialog never asks whether it exists.
    CDlgEtage dialog(this, 1, IsProjektArt2(), [](const CString&) { return false; });
    dialog.SetName(pGeschoss->GetName());
    dialog.SetUntereHoehe(pHoehen->GetUntereHoehe());
    dialog.SetDeckenstaerke(pHoehen->GetDeckenstaerke());
    dialog.SetWandhoehe(pHoehen->GetWandhoehe());
    dialog.SetInnenwandhoehe(pHoehen->GetInnenwandhoehe());
    dialog.m_AussenwandTyp = String(pGeschoss->m_AussenwandTyp);
    dialog.m_InnenwandTyp = String(pGeschoss->m_InnenwandTyp);
    if (dialog.DoModal() != IDOK)
        return;
    Uebernehmen(dialog.m_UntereHoehe, *pHoehen, &CWandhoehe::SetUntereHoehe);
    Uebernehmen(dialog.m_Deckenstaerke, *pHoehen, &CWandhoehe::SetDeckenstaerke);
    Uebernehmen(dialog.m_Wandhoehe, *pHoehen, &CWandhoehe::SetWandhoehe);
    Uebernehmen(dialog.m_Innenwandhoehe, *pHoehen, &CWandhoehe::SetInnenwandhoehe);
    SetGeschossGeaendert();
}

void CMainFrame::OnUpdateGeschossBearbeiten(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetBearbeitetesGeschoss() != nullptr);
}

void CMainFrame::OnDachhoehe()
{
    CBauvorhaben* pProject = GetGeschossProjekt();
    CGeschoss* pGeschoss = pProject ? pProject->GetDachgrundGeschoss() : nullptr;
    CWandhoehe* pHoehen = pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
    if (!pHoehen)
        return;
    CDlgDachgrund dialog(this);
    dialog.SetUntereHoehe(pHoehen->GetUntereHoehe());
    if (dialog.DoModal() != IDOK)
        return;
    const Double hoehe = dialog.GetUntereHoehe();
    if (!hoehe.m_Changed)
        return;
    pHoehen->SetUntereHoehe(hoehe);
    SetGeschossGeaendert();
}

void CMainFrame::OnUpdateDachhoehe(CCmdUI* pCmdUI)
{
    const CBauvorhaben* pProject = GetGeschossProjekt();
    pCmdUI->Enable(pProject && pProject->GetDachgrundGeschoss());
}
