/*
 * Builds the description of a dialog step by step and stays its callback while the dialog runs.
 * CreateMapper comes first: it makes the value map, the description over that map and the link,
 * and the calls for pages, inputs, groups and texts then fill the description until ShowDialog
 * starts it. Without a description those calls do nothing or answer 0 or null. The target owns its
 * value map, but the description and the link only while m_bMapperBorrowed is not set, so each
 * place that drops them depends on that flag. Changes in the running dialog come back through
 * OnChange, OnSelChange and OnNotify.
 */
#include "values/target/DialogTarget.h"

#include "core/VersionWord.h"
#include "platform/base/Archive.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/BasisWert.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTargetTeil.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <utility>
#include <vector>

namespace
{
constexpr WORD kArchiveVersion = 1;
// The prepared dialogs need a screen at least this wide.
constexpr int kMinScreenWidth = 800;

// The contexts are those of the environment's current generated dialog, which is not looked up
// through a target's own description.
int Context1()
{
    const CGenericDialogLink* pDialog = CDialogUmgebung::Get().GetGenericDialog();
    return pDialog ? pDialog->GetGenDlgContext1() : 0;
}

int Context2()
{
    const CGenericDialogLink* pDialog = CDialogUmgebung::Get().GetGenericDialog();
    return pDialog ? pDialog->GetGenDlgContext2() : 0;
}
} // namespace

IMPLEMENT_SERIAL(CDialogTarget, CDataBaseObject, 1)

CDialogTarget::CDialogTarget() = default;

// The description goes before the value map, so DeleteValueMap finds no mapper left to inform.
CDialogTarget::~CDialogTarget()
{
    ReleaseOwnDescription();
    DeleteValueMap();
}

// When loading, a first word other than 0 is the version itself. A 0 announces two more words, of
// which the first must equal kArchiveVersion and the second is the version: the words 0, 1, 3 give
// 3, just as a single 3 does. Either way a version outside wLowest to wHighest throws.
WORD SerializeTeilVersion(CArchive& ar, WORD wWritten, WORD wHighest, WORD wLowest)
{
    if (ar.IsStoring())
        return SerializeVersion(ar, wWritten, wHighest, wLowest);
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion == 0)
    {
        WORD wZiel = 0;
        ar >> wZiel >> wVersion;
        if (wZiel != kArchiveVersion)
            AfxThrowArchiveException(CArchiveException::badSchema);
    }
    if (wVersion < wLowest || wVersion > wHighest)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return wVersion;
}

// Value map, description, link and counters are not assigned: each target keeps its own, so no two
// targets come to delete the same mapper through an assignment.
CDialogTarget& CDialogTarget::operator=(const CDialogTarget& andere)
{
    if (this != &andere)
        m_bNewObject = andere.m_bNewObject;
    return *this;
}

// Storing clears the new-object flag as well as loading does. Loading accepts exactly
// kArchiveVersion, so raising that constant makes existing archives unreadable unless the check is
// widened too.
void CDialogTarget::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    m_bNewObject = FALSE;
    if (ar.IsStoring())
    {
        ar << kArchiveVersion;
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion != kArchiveVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
}

// ---- the values

void CDialogTarget::CreateValueMap()
{
    m_pValueMap = std::make_unique<CValueMap>(this);
}

// The qualified name calls this class's CreateValueMap even when a derived class has its own.
void CDialogTarget::RegisterWerte()
{
    CDialogTarget::CreateValueMap();
}

void CDialogTarget::DeleteValueMap()
{
    if (!m_pValueMap)
        return;
    m_bNewObject = FALSE;
    // The mapper holds a plain pointer to its map and must forget it before the map is destroyed.
    // A borrowed mapper usually stands over another target's map, hence the comparison: that
    // description stays usable.
    if (CDialogMapper5* pMapper = m_pMapper; pMapper && pMapper->GetValueMap() == m_pValueMap.get())
        pMapper->ForgetValueMap();
    m_pValueMap.reset();
}

int CDialogTarget::AddWert(UINT nValueId, CBasisWert* pValue)
{
    return m_pValueMap ? m_pValueMap->Add(nValueId, pValue) : 0;
}

// Missing maps are created on both sides before the merge. Afterwards pOther has no map left, and
// a description made over it has been told so; a refused merge changes nothing.
int CDialogTarget::MergeValues(CDialogTarget* pOther)
{
    if (!pOther || pOther == this || GetKlassenNummer() < 0 || pOther->GetKlassenNummer() < 0)
        return 0;
    if (!m_pValueMap)
        CreateValueMap();
    if (!pOther->m_pValueMap)
        pOther->CreateValueMap();
    m_pValueMap->Append(*pOther->m_pValueMap);
    pOther->DeleteValueMap();
    return 1;
}

int CDialogTarget::UebernahmeVon(CDialogTarget* pOther)
{
    if (!MergeValues(pOther))
        return 0;
    // pOther's own description must go before the borrowed flag is set, because the release
    // deletes only what is not borrowed; in the other order its mapper and link would be left
    // undeleted. The flag then keeps both targets from deleting the one mapper. The link is not
    // shared: pOther has none after this.
    pOther->ReleaseOwnDescription();
    pOther->m_pMapper = static_cast<CDialogMapper5*>(m_pMapper);
    pOther->m_bMapperBorrowed = TRUE;
    return 1;
}

int CDialogTarget::ClearChanged()
{
    ClearAllChanged();
    return 0;
}

void CDialogTarget::ClearAllChanged()
{
    // The map is tested in the loop condition, so a target without a map does nothing; positions
    // without a value are skipped.
    for (int i = 0; m_pValueMap && i < m_pValueMap->GetCount(); ++i)
        if (CBasisWert* pValue = m_pValueMap->GetValue(i))
            pValue->m_Changed = false;
}

int CDialogTarget::EndData(UINT nCBID, void* uData)
{
    // In this class both branches end in ClearAllChanged; the plain end, with no id and no data,
    // takes the way through ClearChanged.
    if (nCBID == 0 && !uData)
        ClearChanged();
    else
        ClearAllChanged();
    return 0;
}

// ---- the description

void CDialogTarget::DeleteOwnMapper()
{
    // The member is cleared first and the mapper unbound from its owner before it is deleted, so
    // that neither side can reach the other during the destruction. A borrowed mapper is merely
    // forgotten.
    CDialogMapper5* pMapper = m_pMapper;
    m_pMapper = nullptr;
    if (pMapper && !m_bMapperBorrowed)
    {
        pMapper->ReleaseOwner();
        delete pMapper;
    }
}

void CDialogTarget::ReleaseOwnDescription()
{
    SetMapper(nullptr);
    DeleteOwnMapper();
}

// The order matters. The old map goes while the old mapper still exists, so that it can be told.
// The old mapper and link are dropped under the old borrowed flag, which is cleared only
// afterwards; clearing it earlier would delete a mapper that belongs to another target. Init comes
// last because it needs the new map.
void CDialogTarget::CreateMapper(int nLastPage, UINT nTitleId)
{
    m_PageCounter = Int(-1);
    // The map is made anew, so that the registered values are always current.
    DeleteValueMap();
    CreateValueMap();
    DeleteOwnMapper();
    auto* pMapper = new CDialogMapper5(this);
    m_pMapper = pMapper;
    SetMapper(new CDialogMapper(this));
    m_bMapperBorrowed = FALSE;
    pMapper->Init(nLastPage, m_pValueMap.get(), nTitleId);
}

// The warning does not stop anything: the page is still prepared, and the width is tested again
// for each page added.
void CDialogTarget::CheckScreen()
{
    CDialogUmgebung& umgebung = CDialogUmgebung::Get();
    if (umgebung.GetScreenWidth() < kMinScreenWidth)
        umgebung.ShowWarning("Die Bildschirmauflösung ist kleiner als die vorbereiteten Dialoge",
                             "Warnung!!");
}

UINT CDialogTarget::AddPage(int nPage, UINT nTitleId, UINT nTemplateId)
{
    CheckScreen();
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper
               ? pMapper->PrepareDialogPage(nPage, nTitleId, nTemplateId, nTemplateId == IDD_STANDARD_PAGE)
               : 0;
}

// CreateMapper leaves the counter at -1, so the first call moves it to 0 and the second to 1. It
// moves even when there is no description.
UINT CDialogTarget::AddNextPage(UINT nTitleId)
{
    ++m_PageCounter.m_Value;
    return AddPage(CurrentPage(), nTitleId, IDD_STANDARD_PAGE);
}

// The target page number is turned into a key even when bHasTarget is FALSE, so the flag has to
// travel with the key.
UINT CDialogTarget::AddEingabe(UINT nValueId, int nPage, BOOL bHasTarget, int nTargetPage)
{
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->AddEingabe(nValueId, PageKey(nPage), bHasTarget, PageKey(nTargetPage)) : 0;
}

UINT CDialogTarget::AddEingabeWert(CBasisWert* pValue, int nPage)
{
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->AddEingabeWert(pValue, PageKey(nPage)) : 0;
}

// Opens a group: each AddGruppenEingabe then adds one input to the current page and counts it, and
// EndGruppe gathers the counted ones. The counter is reset here and not by EndGruppe, so this call
// may not be left out.
void CDialogTarget::BeginGruppe()
{
    m_GroupCounter = Int(0);
}

UINT CDialogTarget::AddGruppenEingabe(CBasisWert* pValue)
{
    ++m_GroupCounter.m_Value;
    return AddEingabeWert(pValue, CurrentPage());
}

// The members are taken as the last inputs of the current page: with 5 inputs and 3 counted,
// LastIndex is 4 and the positions 2, 3 and 4 join the group. Every counted call must therefore
// have added its input, and no other input may be added or page begun between BeginGruppe and this
// call.
UINT CDialogTarget::EndGruppe(int nKind)
{
    CDialogMapper5* pMapper = m_pMapper;
    const CDialogPage* pPage = pMapper ? pMapper->GetPage(CurrentPage()) : nullptr;
    if (!pPage)
        return 0;
    const int nMembers = m_GroupCounter.m_Value;
    const UINT nGroupKey = pMapper->AddGroupTabOfPage(CurrentPage(), nMembers, nKind, 0);
    for (int i = pPage->LastIndex() - nMembers + 1; i <= pPage->LastIndex(); ++i)
        pMapper->AddToGroupByIndex(nGroupKey, i);
    return nGroupKey;
}

UINT CDialogTarget::AddGroupTab(UINT nPageKey, int nMemberCount, int nKind, int nGroupNumber)
{
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->AddGroupTab(nPageKey, nMemberCount, nKind, nGroupNumber) : 0;
}

// The setters below all go through this lookup and silently do nothing on null, so an input must
// be added before its texts, help topic or choice are set.
ItemTabEntry* CDialogTarget::FindItem(UINT nValueId, int nPage) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->GetItem(pMapper->GetItemKey(nValueId, PageKey(nPage))) : nullptr;
}

void CDialogTarget::SetItemNumber(UINT nValueId, int nPage, UINT nItemNumber)
{
    if (ItemTabEntry* pItem = FindItem(nValueId, nPage))
        pItem->m_nItemNumber = nItemNumber;
}

void CDialogTarget::SetItemLabel(UINT nValueId, int nPage, UINT nTextId, UINT nKurzTextId)
{
    if (ItemTabEntry* pItem = FindItem(nValueId, nPage))
    {
        pItem->m_nLabelTextId = nTextId;
        pItem->m_nKurzTextId = nKurzTextId;
    }
}

void CDialogTarget::SetItemHelp(UINT nValueId, int nPage, UINT nHelpId)
{
    if (ItemTabEntry* pItem = FindItem(nValueId, nPage))
        pItem->m_nHilfeId = nHelpId;
}

// Nothing changes unless both inputs exist. A 0 is swapped like any other id: the input that
// receives it shows the text of its own record, not that of its partner. Item numbers and help
// topics stay where they are.
void CDialogTarget::TauscheEingabeTexte(UINT nValueId1, int nPage1, UINT nValueId2, int nPage2)
{
    ItemTabEntry* pErstes = FindItem(nValueId1, nPage1);
    ItemTabEntry* pZweites = FindItem(nValueId2, nPage2);
    if (!pErstes || !pZweites)
        return;
    std::swap(pErstes->m_nLabelTextId, pZweites->m_nLabelTextId);
    std::swap(pErstes->m_nKurzTextId, pZweites->m_nKurzTextId);
}

void CDialogTarget::SetItemSchalter(UINT nValueId, int nPage)
{
    if (ItemTabEntry* pItem = FindItem(nValueId, nPage))
        pItem->m_bSchalter = true;
}

// The texts must have consecutive ids, and the values count from 0: a first text 500 with 3
// entries gives 500 for 0, 501 for 1 and 502 for 2. A count of 0 or less leaves the input with an
// empty choice.
void CDialogTarget::SetItemAuswahl(UINT nValueId, int nPage, UINT nErsterText, int nAnzahl)
{
    std::vector<SAuswahlEintrag> eintraege;
    for (int i = 0; i < nAnzahl; ++i)
        eintraege.push_back({nErsterText + static_cast<UINT>(i), i});
    SetItemAuswahl(nValueId, nPage, eintraege);
}

void CDialogTarget::SetItemAuswahl(UINT nValueId, int nPage, std::span<const SAuswahlEintrag> eintraege)
{
    // The entries are copied and replace an earlier choice, so the caller's span need not outlive
    // the call.
    if (ItemTabEntry* pItem = FindItem(nValueId, nPage))
        pItem->m_Auswahl.assign(eintraege.begin(), eintraege.end());
}

void CDialogTarget::AddToGroup(UINT nGroupKey, UINT nItemKey, short nExtra)
{
    if (CDialogMapper5* pMapper = m_pMapper)
        pMapper->AddToGroup(nGroupKey, nItemKey, nExtra);
}

UINT CDialogTarget::GetItemKey(UINT nValueId, UINT nPageKey) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->GetItemKey(nValueId, nPageKey) : 0;
}

UINT CDialogTarget::GetGroupKey(int nGroupNumber, UINT nPageKey) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->GetGroupKey(nGroupNumber, nPageKey) : 0;
}

// The key is calculated from the number without asking whether that page is described, so an
// answer other than 0 does not prove that the page exists.
UINT CDialogTarget::GetPageKey(int nPage) const
{
    return m_pMapper ? PageKey(nPage) : 0;
}

int CDialogTarget::GetGroupPosition(UINT nItemKey) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->GetGroupPosition(nItemKey, nullptr) : 0;
}

UINT CDialogTarget::LinkItems(UINT nValueId1, UINT nValueId2, int nPage)
{
    CDialogMapper5* pMapper = m_pMapper;
    if (!pMapper)
        return 0;
    const UINT nPageKey = PageKey(nPage);
    const UINT nItem1 = pMapper->GetItemKey(nValueId1, nPageKey);
    const UINT nItem2 = pMapper->GetItemKey(nValueId2, nPageKey);
    const UINT nGroup1 = pMapper->GetGroupKeyOf(nItem1);
    const UINT nGroup2 = pMapper->GetGroupKeyOf(nItem2);
    // Two inputs that are both grouped already stay as they are, even in different groups; the
    // first one's group is the answer.
    if (nGroup1 && nGroup2)
        return nGroup1;
    if (nGroup1 || nGroup2)
    {
        // The ungrouped input joins the group of the other. AddToGroup changes nothing when that
        // group is full, but its key is answered all the same.
        pMapper->AddToGroup(nGroup1 ? nGroup1 : nGroup2, nGroup1 ? nItem2 : nItem1, 0);
        return nGroup1 ? nGroup1 : nGroup2;
    }
    // A new pair has two slots and kind 1, so one of the two is given and the other computed. Its
    // number is the count of groups so far: with 3 groups present it becomes 3.
    const UINT nGroup = pMapper->AddGroupTab(nPageKey, 2, 1, pMapper->GetGroupCount());
    pMapper->AddToGroup(nGroup, nItem1, 0);
    pMapper->AddToGroup(nGroup, nItem2, 0);
    return nGroup;
}

CDialogPage* CDialogTarget::UpdatePage(int nPage)
{
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->MarkPageComplete(PageKey(nPage)) : nullptr;
}

CDialogPage* CDialogTarget::UpdateCurrentPage()
{
    return UpdatePage(CurrentPage());
}

CDialogPage* CDialogTarget::SetPageParam(int nPage, UINT nHelpId)
{
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->SetPageHelpId(nPage, nHelpId) : nullptr;
}

CDialogPage* CDialogTarget::SetCurrentPageParam(UINT nHelpId)
{
    return SetPageParam(CurrentPage(), nHelpId);
}

// The answer is the flag from before the call, not success; FALSE can mean a page that was
// disabled, one that is not described or a missing description.
BOOL CDialogTarget::EnablePage(int nPage)
{
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->SetPageEnabled(nPage, TRUE) : FALSE;
}

BOOL CDialogTarget::DisablePage(int nPage)
{
    CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->SetPageEnabled(nPage, FALSE) : FALSE;
}

// ---- while shown

void CDialogTarget::ShowDialog(BOOL bModal, UINT nCBID, void* uData)
{
    if (CDialogMapper5* pMapper = m_pMapper)
        pMapper->Show(bModal, nCBID, uData, m_pMapperLink);
}

CGenericDialogLink* CDialogTarget::GetDialog() const
{
    const CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->GetDialog() : nullptr;
}

CEingabe* CDialogTarget::GetEingabe(UINT nValueId, int nPage) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    return pMapper ? pMapper->GetEingabe(nValueId, nPage) : nullptr;
}

// The id is looked up in the mapper's map and not in m_pValueMap, since a borrowed description
// stands over another target's map. The search covers the dialog's current page alone, so
// EnableWert and DisableWert leave a value on another page untouched.
CEingabe* CDialogTarget::GetEingabeOfWert(const CBasisWert* pValue) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    const CGenericDialogLink* pDialog = GetDialog();
    const CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr;
    if (!pDialog || !pMap)
        return nullptr;
    return pMapper->GetEingabe(pMap->GetId(pValue), pDialog->GetCurrentPage());
}

void CDialogTarget::EnableWert(const CBasisWert* pValue)
{
    if (CEingabe* pEingabe = GetEingabeOfWert(pValue))
        pEingabe->Enable();
}

void CDialogTarget::DisableWert(const CBasisWert* pValue)
{
    if (CEingabe* pEingabe = GetEingabeOfWert(pValue))
        pEingabe->Disable();
}

void CDialogTarget::DisableItem(UINT nValueId, int nPage)
{
    if (CDialogMapper5* pMapper = m_pMapper)
        pMapper->DisableItem(nValueId, nPage);
}

void CDialogTarget::SetButtons(UINT nId1, LPCTSTR lpszText1, UINT nId2, LPCTSTR lpszText2, UINT nId3,
                               LPCTSTR lpszText3, UINT nId4, LPCTSTR lpszText4, CWnd* pCommandTarget)
{
    if (CDialogMapper* pLink = m_pMapperLink)
        pLink->SetButtons({{{nId1, lpszText1}, {nId2, lpszText2}, {nId3, lpszText3}, {nId4, lpszText4}}},
                          pCommandTarget);
}

// The caption needs a running dialog, so this belongs after ShowDialog; unlike the other calls it
// reports the missing dialog.
void CDialogTarget::PrepareDialog(LPCTSTR lpszText)
{
    CGenericDialogLink* pDialog = GetDialog();
    if (!pDialog)
    {
        CDialogUmgebung::Get().ReportFault("Fehler in CHolzZusatzDialog::PrepareDialog(LPCTSTR cStr)");
        return;
    }
    pDialog->SetCaption(lpszText);
}

int CDialogTarget::ShowInvalidValue(LPCTSTR lpszName, LPCTSTR lpszText, UINT nType, UINT nHelp)
{
    CString message;
    // The language text receives lpszText first and lpszName second, the reverse of the parameter
    // order; its placeholders must follow that.
    message.Format(LoadLanguageString(IDS_INVALID_VALUE), lpszText, lpszName);
    return CDialogUmgebung::Get().ShowMessage(message, nType, nHelp);
}

// Works on the environment's current generated dialog, whichever target it belongs to. The dialog
// reads its values again before the active sheet is signalled; without a dialog there is no signal
// either.
void CDialogTarget::Refresh()
{
    CDialogUmgebung& umgebung = CDialogUmgebung::Get();
    if (CGenericDialogLink* pDialog = umgebung.GetGenericDialog())
    {
        pDialog->ReRead();
        umgebung.SignalAktivesBlatt(kSignalRefresh);
    }
}

// ---- what the generated dialog and the description call

CDialogMapper5* CDialogTarget::GetMapper() const
{
    return m_pMapper;
}

CDialogMapper* CDialogTarget::GetMapperLink() const
{
    return m_pMapperLink;
}

// Setting the same link again must return early, or the link being kept would be deleted. The new
// link is stored before the old one is destroyed, and an old link is left alone while the borrowed
// flag is set.
void CDialogTarget::SetMapper(CDialogMapper* pLink)
{
    CDialogMapper* pOld = m_pMapperLink;
    if (pOld == pLink)
        return;
    m_pMapperLink = pLink;
    if (pOld && !m_bMapperBorrowed)
        delete pOld;
}

// With bDelete FALSE the pointers are just dropped: nothing is deleted, and the value map and the
// borrowed flag stay. Otherwise owned parts are deleted first, since setting the flag earlier
// would keep them alive; it then stays set until CreateMapper makes a new description.
void CDialogTarget::DetachMapper(BOOL bDelete)
{
    if (!bDelete)
    {
        m_pMapper = nullptr;
        m_pMapperLink = nullptr;
        return;
    }
    ReleaseOwnDescription();
    m_bMapperBorrowed = TRUE;
    DeleteValueMap();
}

// A target with a count of 0 gets no holder, because releasing that holder would bring the count
// back to 0. The roll-back runs while the values still exist; then the map goes, the description
// being told of it, and the link. The description itself remains until it is replaced or released.
BOOL CDialogTarget::RollBackAndClose(UINT nCBID, void* uData)
{
    // A roll-back may take a shared target out of the project store, its last owner: it lives until
    // it has let its description go.
    const CRefPointer<CDialogTarget> halter(m_nRefCount > 0 ? this : nullptr);
    const BOOL bResult = DOnRollBack(nCBID, uData);
    DeleteValueMap();
    SetMapper(nullptr);
    return bResult;
}

// ---- the edit callback

int CDialogTarget::OnChange(UINT nId)
{
    // OnUpdateDataItemEx gets the change first, and when it answers that it handled it, its
    // nResult alone decides; otherwise OnUpdateDataItem is asked. A negative result becomes 0 and
    // any other 1, so a result of 0 counts as success.
    int nResult = 0;
    if (OnUpdateDataItemEx(nId, Context1(), Context2(), nResult))
        return nResult >= 0 ? 1 : 0;
    return OnUpdateDataItem(nId, 0) >= 0 ? 1 : 0;
}

int CDialogTarget::OnSelChange(UINT nId)
{
    return OnChange(nId);
}

int CDialogTarget::OnNotify(int nCode, int nFirst, int nSecond)
{
    // The record lives on the stack for this call, so the handlers that get its address must not
    // keep it. Codes without a case are answered with 0.
    const SNotifyRecord record{nCode, nFirst, nSecond};
    switch (nCode)
    {
    case kNotifyGroupMemberSelect:
        return OnGroupMemberSelect(static_cast<UINT>(nFirst), static_cast<UINT>(nSecond), Context1(),
                                   Context2(), &record);
    case kNotifyGroupSwitch:
        return OnGroupSwitch(static_cast<UINT>(nFirst), Context1(), Context2(), &record);
    case kNotifyNotNew:
        m_bNewObject = FALSE;
        return 0;
    default:
        return 0;
    }
}
