/*
 * Fills and reads the two storey lists and carries choices between them, the active sheet and the
 * storeys' show and edit flags. Entries are plain names, so a storey is found again by looking its
 * name up in the sheet's project. A refill clears both lists, adds the fitting storeys, puts the
 * edited one back and sees to it that one is chosen; the two change handlers carry the user's
 * choice the other way, into flags and sheet. The Edit list's enabled state serves as the lock:
 * SetEditGeschoss and EnsureEditGeschoss do nothing while it is disabled.
 */
#include "app/frame/GeschossBar.h"

#include "app/frame/BarStorey.h"
#include "platform/ui/Controls.h"
#include "platform/ui/View.h"
#include "sheets/FrameSheet.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_DYNAMIC(CGeschossBar, CDialogBar)

BEGIN_MESSAGE_MAP(CGeschossBar, CDialogBar)
ON_CONTROL(LBN_SELCHANGE, IDC_GESCHOSS_SHOW, &CGeschossBar::OnSelChangeShow)
ON_CONTROL(LBN_SELCHANGE, IDC_GESCHOSS_EDIT, &CGeschossBar::OnSelChangeEdit)
END_MESSAGE_MAP()

namespace
{
CString EntryText(const CListBox* pList, int nIndex)
{
    CString text;
    pList->GetText(nIndex, text);
    return text;
}

CGeschossServices& Storeys()
{
    return CGeschossServices::Get();
}

// Hands the keyboard from the list to the sheet's view after a choice; without a view the focus
// stays where it is.
void FocusSheet(CFrameSheet* pSheet)
{
    if (CView* pView = pSheet->GetSheetView())
        pView->SetFocus();
}
} // namespace

// Null when the bar has no such control or it is not a list box, so callers test the result first.
CListBox* CGeschossBar::GetShowList() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(IDC_GESCHOSS_SHOW));
}

CListBox* CGeschossBar::GetEditList() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(IDC_GESCHOSS_EDIT));
}

void CGeschossBar::EnableItem(UINT nID, BOOL bEnable)
{
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
        pItem->EnableWindow(bEnable);
}

// The window's own enabled state is the lock; no member mirrors it. A missing list counts as
// locked.
bool CGeschossBar::IsEditListEnabled() const
{
    const CListBox* pEdit = GetEditList();
    return pEdit && pEdit->IsWindowEnabled();
}

void CGeschossBar::EnableControls(BOOL bEnable)
{
    for (UINT nID : {IDC_GESCHOSS_SHOW, IDC_GESCHOSS_EDIT, IDC_GESCHOSS_SHOW_LABEL, IDC_GESCHOSS_EDIT_LABEL})
        EnableItem(nID, bEnable);
}

// The Show list is enabled for either value, which also undoes an earlier EnableControls(FALSE)
// for it.
void CGeschossBar::LockEditList(BOOL bLock)
{
    EnableItem(IDC_GESCHOSS_EDIT, !bLock);
    EnableItem(IDC_GESCHOSS_EDIT_LABEL, !bLock);
    EnableItem(IDC_GESCHOSS_SHOW, TRUE);
    EnableItem(IDC_GESCHOSS_SHOW_LABEL, TRUE);
}

// Sets the lock as LockEditList does but leaves the Show list's enabled state alone. Both
// selections are lost with the entries, so a caller that needs them must read them before.
void CGeschossBar::ClearGeschossListe(BOOL bLock)
{
    if (CListBox* pShow = GetShowList())
        pShow->ResetContent();
    if (CListBox* pEdit = GetEditList())
        pEdit->ResetContent();
    EnableItem(IDC_GESCHOSS_EDIT, !bLock);
    EnableItem(IDC_GESCHOSS_EDIT_LABEL, !bLock);
}

void CGeschossBar::AddGeschoss(CBarStorey* pGeschoss, BOOL bShow, BOOL bEdit)
{
    if (!pGeschoss)
        return;
    // A roof-ground storey without ground plans is listed only in the wall sheet.
    if (pGeschoss->IsDachgrund() && pGeschoss->GetHausGrundAnzahl() == 0)
    {
        // With no active sheet such a storey is left out too.
        CFrameSheet* pSheet = GetAktivesBlatt();
        if (!pSheet || !pSheet->IsWandBlatt())
            return;
    }
    CListBox* pShow = GetShowList();
    CListBox* pEdit = GetEditList();
    if (bShow && pShow)
    {
        const int nIndex = pShow->AddString(pGeschoss->GetName());
        if (nIndex >= 0)
            pShow->SetSel(nIndex, pGeschoss->GetShowFlag() != 0);
    }
    if (bEdit && pEdit)
    {
        // In a locked list the name is still added, but the storey's edit flag is not applied.
        const int nIndex = pEdit->AddString(pGeschoss->GetName());
        if (nIndex >= 0 && IsEditListEnabled())
            SelectEditEintrag(nIndex, pGeschoss->GetEditFlag() != 0);
    }
}

void CGeschossBar::SelectEditEintrag(int nIndex, BOOL bOnlyIfUnselected)
{
    CListBox* pEdit = GetEditList();
    if (!pEdit || !IsEditListEnabled() || nIndex < 0 || nIndex >= pEdit->GetCount())
        return;
    const bool bSelected = pEdit->GetCurSel() == nIndex;
    if ((bOnlyIfUnselected && !bSelected) || (!bOnlyIfUnselected && bSelected))
        pEdit->SetCurSel(nIndex);
}

// Rebuilds both lists from the storeys that meet at least one of the requested kinds; a storey
// that meets several is still added once. Without a project the lists stay empty.
void CGeschossBar::FillGeschossListe(BOOL bRoofGround, BOOL bWallStoreys, BOOL bJoistStoreys, BOOL bLock)
{
    CBauvorhaben* pProject = GetAktivesBlattProjekt();
    const CBarStorey* pEdited = GetEditGeschoss();
    // The edited storey is known here only through the list's selection, so its name must be
    // copied before the lists are cleared.
    const CString editedName = pEdited ? pEdited->GetName() : CString();
    ClearGeschossListe(bLock);
    if (!pProject)
        return;
    // Done before the storeys are fetched below, so that a newly made roof ground can be among
    // them.
    if (bRoofGround && !Storeys().GetDachgrundGeschoss(pProject))
        Storeys().NeuesGeschoss(pProject, LoadLanguageString(IDS_DACHGRUND));
    for (CBarStorey* pGeschoss : Storeys().GetGeschosse(pProject, true))
        if ((bRoofGround && pGeschoss->IsDachgrund()) || (bWallStoreys && pGeschoss->HatWandTraeger()) ||
            (bJoistStoreys && pGeschoss->HatBalkenlagenTraeger()))
            AddGeschoss(pGeschoss, TRUE, TRUE);
    // With bLock set, this call and the next return at once and the Edit list stays without a
    // selection.
    if (!editedName.IsEmpty())
        SetEditGeschoss(editedName);
    EnsureEditGeschoss(pProject);
}

// Adds the entry to the selected ones, leaving the others as they are, and makes the storey the
// sheet's current one. An unlisted name changes nothing.
void CGeschossBar::ShowGeschoss(const CString& name)
{
    CListBox* pShow = GetShowList();
    const int nIndex = pShow ? pShow->FindStringExact(-1, name) : -1;
    if (nIndex < 0)
        return;
    pShow->SetSel(nIndex, TRUE);
    if (CFrameSheet* pSheet = GetAktivesBlatt())
        pSheet->SetAktuellesGeschoss(name, 1);
}

// Moves the mark only: it works in a locked list too, and the sheet is not told, unlike in
// SetEditGeschoss. An unlisted name leaves the list without a selection.
void CGeschossBar::MarkEditGeschoss(const CString& name)
{
    CListBox* pEdit = GetEditList();
    if (!pEdit)
        return;
    // A single-selection list keeps the last entry of that name.
    pEdit->SetCurSel(-1);
    for (int i = 0; i < pEdit->GetCount(); ++i)
        if (EntryText(pEdit, i) == name)
            pEdit->SetCurSel(i);
}

void CGeschossBar::SetEditGeschoss(const CString& name)
{
    CListBox* pEdit = GetEditList();
    if (!pEdit || !IsEditListEnabled())
        return;
    const int nIndex = pEdit->FindStringExact(-1, name);
    if (nIndex >= 0)
    {
        pEdit->SetCurSel(nIndex);
        if (CFrameSheet* pSheet = GetAktivesBlatt())
            pSheet->SetAktuellesGeschoss(name, 1);
    }
    // An unlisted name leaves the old selection in place, so this chooses an entry only if there
    // was none. Null stands for the active sheet's project.
    EnsureEditGeschoss(nullptr);
}

int CGeschossBar::EnsureEditGeschoss(CBauvorhaben* pProject)
{
    if (!IsEditListEnabled())
        return -1;
    CFrameSheet* pSheet = GetAktivesBlatt();
    if (!pProject)
        pProject = pSheet ? pSheet->GetBauvorhaben() : nullptr;
    const CString roofGround = LoadLanguageString(IDS_DACHGRUND);
    // Runs before the selection is looked at, so a missing roof ground is created even when
    // another storey is already being edited.
    if (pProject && !Storeys().GetDachgrundGeschoss(pProject))
        AddGeschoss(Storeys().NeuesGeschoss(pProject, roofGround), TRUE, TRUE);
    CListBox* pEdit = GetEditList();
    // A roof ground may already have been created when -1 is answered here.
    if (!pEdit || pEdit->GetCount() == 0 || !pSheet)
        return -1;
    // The Edit list holds one selection at most; a count above one is kept as the answer -1.
    const int nSelected = pEdit->GetCurSel() >= 0 ? 1 : 0;
    if (nSelected == 1)
        return 0;
    // The first entry whose name begins with the roof-ground text, in upper or lower case, is
    // preferred, so a name with a suffix also matches; failing that, entry 0 is taken.
    int nChoice = 0;
    for (int i = 0; i < pEdit->GetCount(); ++i)
        if (EntryText(pEdit, i).Left(roofGround.GetLength()).CompareNoCase(roofGround) == 0)
        {
            nChoice = i;
            break;
        }
    pEdit->SetCurSel(nChoice);
    pSheet->SetAktuellesGeschoss(roofGround, 1);
    return 1;
}

// Null without a list, a project or a selection. The selected name is looked up in the active
// sheet's project.
CBarStorey* CGeschossBar::GetEditGeschoss() const
{
    CListBox* pEdit = GetEditList();
    CBauvorhaben* pProject = GetAktivesBlattProjekt();
    if (!pEdit || !pProject)
        return nullptr;
    const int nSelected = pEdit->GetCurSel();
    return nSelected >= 0 ? Storeys().FindeGeschoss(pProject, EntryText(pEdit, nSelected)) : nullptr;
}

// Compares names, not pointers, and needs no project; a different storey object of the same name
// also counts as the edited one.
bool CGeschossBar::IsEditGeschoss(const CBarStorey* pGeschoss) const
{
    const CListBox* pEdit = GetEditList();
    const int nSelected = pEdit ? pEdit->GetCurSel() : -1;
    return pGeschoss && nSelected >= 0 && EntryText(pEdit, nSelected) == pGeschoss->GetName();
}

bool CGeschossBar::ListetGeschoss(const CString& name) const
{
    const CListBox* pShow = GetShowList();
    if (!pShow)
        return false;
    for (int i = 0; i < pShow->GetCount(); ++i)
        if (EntryText(pShow, i) == name)
            return true;
    return false;
}

bool CGeschossBar::IsNameGewaehlt(const CString& name) const
{
    const CListBox* pShow = GetShowList();
    if (!pShow)
        return false;
    for (int i = 0; i < pShow->GetCount(); ++i)
        if (pShow->GetSel(i) > 0 && EntryText(pShow, i) == name)
            return true;
    return false;
}

// Searches from the end: with entries 0, 2 and 3 selected, entry 3 is found first.
CString CGeschossBar::GetLetzterGewaehlterName() const
{
    const CListBox* pShow = GetShowList();
    for (int i = pShow ? pShow->GetCount() - 1 : -1; i >= 0; --i)
        if (pShow->GetSel(i) > 0)
            return EntryText(pShow, i);
    return CString();
}

// The edited storey counts as visible even when it is not selected in the Show list, but only
// while the Edit list is enabled.
bool CGeschossBar::IsGeschossSichtbar(const CBarStorey* pGeschoss) const
{
    if (!pGeschoss)
        return false;
    return IsNameGewaehlt(pGeschoss->GetName()) || (IsEditListEnabled() && IsEditGeschoss(pGeschoss));
}

// The vector is not cleared first: if it arrives with 2 storeys and 3 are visible, it ends with 5
// and the answer is 5.
int CGeschossBar::GetSichtbareGeschosse(std::vector<CBarStorey*>& geschosse, bool bWithHeightSections) const
{
    if (CBauvorhaben* pProject = GetAktivesBlattProjekt())
        for (CBarStorey* pGeschoss : Storeys().GetGeschosse(pProject, bWithHeightSections))
            if (IsGeschossSichtbar(pGeschoss))
                geschosse.push_back(pGeschoss);
    return static_cast<int>(geschosse.size());
}

void CGeschossBar::OnSelChangeShow()
{
    CFrameSheet* pSheet = GetAktivesBlatt();
    CBauvorhaben* pProject = pSheet ? pSheet->GetBauvorhaben() : nullptr;
    CListBox* pShow = GetShowList();
    if (!pProject || !pShow)
        return;
    // The entry the user changed is the one whose selection differs from its storey's show flag.
    for (int i = 0; i < pShow->GetCount(); ++i)
    {
        const CString name = EntryText(pShow, i);
        CBarStorey* pGeschoss = Storeys().FindeGeschoss(pProject, name);
        const bool bVisible = pShow->GetSel(i) > 0;
        // Entries already in step with their flag are passed over, as are names that the project
        // does not know, so the sheet is told only of real changes.
        if (!pGeschoss || (pGeschoss->GetShowFlag() != 0) == bVisible)
            continue;
        pSheet->SetGeschossSichtbar(name, bVisible);
        pGeschoss->SetShowFlag(bVisible ? 1 : 0);
        pSheet->DiscardDisplayList();
    }
    FocusSheet(pSheet);
}

void CGeschossBar::OnSelChangeEdit()
{
    CFrameSheet* pSheet = GetAktivesBlatt();
    CBauvorhaben* pProject = pSheet ? pSheet->GetBauvorhaben() : nullptr;
    CListBox* pEdit = GetEditList();
    if (!pProject || !pEdit)
        return;
    const int nSelected = pEdit->GetCurSel();
    // Writing the flag of each listed storey also takes it from the one edited before. With no
    // selection all of them are cleared, and the sheet keeps its current storey.
    for (int i = pEdit->GetCount() - 1; i >= 0; --i)
        if (CBarStorey* pGeschoss = Storeys().FindeGeschoss(pProject, EntryText(pEdit, i)))
            pGeschoss->SetEditFlag(i == nSelected ? 1 : 0);
    if (nSelected >= 0)
        pSheet->SetAktuellesGeschoss(EntryText(pEdit, nSelected), 1);
    FocusSheet(pSheet);
}

// Puts names and selections back straight from the snapshot. The storeys themselves are not looked
// up, so their flags are neither read nor changed, and the sheet is not told.
void CGeschossBar::RestoreListe(const CGeschossBarListe& liste)
{
    CListBox* pShow = GetShowList();
    CListBox* pEdit = GetEditList();
    if (!pShow || !pEdit)
        return;
    pShow->ResetContent();
    pEdit->ResetContent();
    // The Edit list stays disabled while it is filled; the lock state of the snapshot is applied
    // at the end.
    EnableItem(IDC_GESCHOSS_EDIT, FALSE);
    EnableItem(IDC_GESCHOSS_EDIT_LABEL, FALSE);
    for (const auto& pEintrag : liste.m_Eintraege)
    {
        const int nShow = pShow->AddString(pEintrag->m_strName);
        const int nEdit = pEdit->AddString(pEintrag->m_strName);
        if (pEintrag->m_nShow && nShow >= 0)
            pShow->SetSel(nShow, TRUE);
        if (pEintrag->m_nEdit && nEdit >= 0)
            pEdit->SetCurSel(nEdit);
    }
    LockEditList(!liste.m_nEditEnabled);
}

// Copies names, selections and enabled states, so the snapshot outlives a refill of the bar. If
// either list is missing it stays empty and records both lists as disabled.
CGeschossBarListe::CGeschossBarListe(const CGeschossBar& bar)
{
    const CListBox* pShow = bar.GetShowList();
    const CListBox* pEdit = bar.GetEditList();
    if (!pShow || !pEdit)
        return;
    for (int i = 0; i < pEdit->GetCount(); ++i)
    {
        auto pEintrag = std::make_unique<CGeschossBarEintrag>();
        pEintrag->m_strName = EntryText(pEdit, i);
        // Index i is taken from the Edit list but used in the Show list too, which holds only
        // while both have the same entries in the same order.
        pEintrag->m_nShow = pShow->GetSel(i) > 0 ? 1 : 0;
        pEintrag->m_nEdit = pEdit->GetCurSel() == i ? 1 : 0;
        m_Eintraege.push_back(std::move(pEintrag));
    }
    m_nShowEnabled = pShow->IsWindowEnabled() ? 1 : 0;
    m_nEditEnabled = pEdit->IsWindowEnabled() ? 1 : 0;
}
