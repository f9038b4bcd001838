/*
 * Builds the description of a dialog from pages, inputs and groups and answers questions about it
 * by key. Entries lie in vectors, and hash maps lead from a key, a window or an input to an index
 * in them. Init discards what was there, so it comes first; then pages are prepared, inputs added
 * to them and inputs put into groups, each step needing keys from the one before. BindControl ties
 * controls to their inputs, and Show creates and runs the dialog. The values stay in the value
 * map, which items refer to by index.
 */
#include "values/target/DialogMapper5.h"

#include "values/target/DialogMapper.h"
#include "values/target/DialogTarget.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"

#include <algorithm>

namespace
{
CString NumberText(const Int& number)
{
    CString text;
    text.Format("%d", number.m_Value);
    return text;
}

// Whether an input entry names its last entry: section and key number are set.
bool NamesLastEntry(const ItemTabEntry& item)
{
    return !item.m_Section.IsUnset() && !item.m_KeyNumber.IsUnset();
}
} // namespace

void ItemTabEntry::LoadLastEntry(CBasisWert* pValue) const
{
    // An entry is stored under the page's title id and the input's key number, not under the item
    // key, so inputs with the same pair share it.
    if (m_Remember.m_Value != 0 && pValue && NamesLastEntry(*this))
        pValue->ReadIni(NumberText(m_Section), NumberText(m_KeyNumber), nullptr, kLastEntryFile);
}

void ItemTabEntry::SaveLastEntry(const CBasisWert* pValue) const
{
    if (!pValue || !pValue->m_Changed || !NamesLastEntry(*this))
        return;
    // Values in other states, such as computed ones (kSet) or freed ones (kUnset), are not
    // written.
    if (pValue->m_Status == CBasisWert::kEntered || pValue->m_Status == CBasisWert::kTakenOver)
        pValue->WriteIni(NumberText(m_Section), NumberText(m_KeyNumber), kLastEntryFile);
}

// A key of 0 marks a free slot, and a negative nSlots makes a group without slots. m_Extras takes
// its size from m_Members, so m_Members has to be declared before it.
GroupTabEntry::GroupTabEntry(UINT nKey, UINT nPageKey, int nSlots, int nKind)
    : m_nKey(nKey), m_Members(static_cast<std::size_t>(std::max(nSlots, 0)), 0),
      m_Extras(m_Members.size(), 0), m_nPageKey(nPageKey), m_nKind(nKind)
{
}

int GroupTabEntry::SlotOf(UINT nItemKey) const
{
    // Looking for 0 would find the first free slot, so key 0 is answered with -1.
    const auto it = std::find(m_Members.begin(), m_Members.end(), nItemKey);
    return nItemKey != 0 && it != m_Members.end() ? static_cast<int>(it - m_Members.begin()) : -1;
}

void GroupTabEntry::Toggle(CDialogMapper5& mapper, CEingabe* pClicked, CBasisWert* pValue) const
{
    const int nSlot = SlotOf(mapper.GetItemKeyOfEingabe(pClicked));
    if (nSlot < 0 || !pClicked || !pValue)
        return;
    // The clicked member gives its mode to the next member of the other mode, going round.
    const bool bClickedEntered = pValue->m_Status == CBasisWert::kEntered;
    // nFrom is the mode the partner must have now and the clicked input takes at the end; nTo is
    // what the partner becomes. When a partner is found, the two swap and the number of entered
    // members stays the same.
    const int nFrom = bClickedEntered ? CEingabe::kModeComputed : CEingabe::kModeEntered;
    const int nTo = bClickedEntered ? CEingabe::kModeEntered : CEingabe::kModeComputed;
    const int n = static_cast<int>(m_Members.size());
    // With three slots and slot 1 clicked, the search visits 2 and then 0. Step 0 would be the
    // clicked input itself.
    for (int step = 1; step < n; ++step)
    {
        const UINT nKey = m_Members[static_cast<std::size_t>((nSlot + step) % n)];
        CEingabe* pMember = nKey ? mapper.GetEingabe(nKey) : nullptr;
        if (!pMember || pMember->GetMode() != nFrom)
            continue;
        pMember->SetMode(nTo);
        pMember->Redraw();
        if (CBasisWert* pMemberValue = mapper.GetWert(nKey))
        {
            pMemberValue->m_Status = nTo == CEingabe::kModeEntered ? CBasisWert::kEntered : CBasisWert::kSet;
            // SaveLastEntry skips values without this mark.
            pMemberValue->m_Changed = true;
        }
        if (nTo == CEingabe::kModeEntered)
            pMember->Enable();
        else
            pMember->Disable();
        // One partner is enough; going on would switch further members.
        break;
    }
    pValue->m_Status = bClickedEntered ? CBasisWert::kSet : CBasisWert::kEntered;
    pValue->m_Changed = true;
    pClicked->SetMode(nFrom);
    pClicked->Redraw();
    if (bClickedEntered)
        pClicked->Disable();
    else
        pClicked->Enable();
}

bool GroupTabEntry::CheckGroup(const CDialogMapper5& mapper, const CBasisWert* pValue, bool& bRefresh) const
{
    bRefresh = false;
    std::vector<CBasisWert*> values;
    for (UINT nKey : m_Members)
        if (CBasisWert* pMember = nKey ? mapper.GetWert(nKey) : nullptr)
            values.push_back(pMember);
    const int n = GetRequiredGiven();
    auto count = [&](LONG nStatus)
    { return static_cast<int>(std::count_if(values.begin(), values.end(), [&](const CBasisWert* p) { return p->m_Status == nStatus; })); };
    // g counts the entered members and f the unset ones; members in another state are in neither
    // count.
    int g = count(CBasisWert::kEntered);
    int f = count(CBasisWert::kUnset);
    if (g == n)
        return true;
    bool bFreed = false;
    // Frees the first member of the state that the filter lets through; false when none is left.
    auto freeFirst = [&](LONG nStatus, const CBasisWert* pSpared)
    {
        const auto it = std::find_if(values.begin(), values.end(),
                                     [&](const CBasisWert* p) { return p->m_Status == nStatus && p != pSpared; });
        if (it == values.end())
            return false;
        (*it)->m_Status = CBasisWert::kUnset;
        bFreed = true;
        ++f;
        return true;
    };
    // The group is right when g <= n < g + f: no more entered than required, and more than n
    // members entered or unset.
    auto wrong = [&] { return n >= g + f || n < g; };
    // Computed members are freed before entered ones. With n = 2, one entered and two computed
    // members, g + f grows from 1 to 3, so both computed ones are freed.
    while (wrong() && freeFirst(CBasisWert::kSet, nullptr))
    {
    }
    // The first pass spares pValue, the second spares none. Freeing an entered member moves it
    // from g to f, so the sum stays and g alone falls; with n = 2 and three entered members, one
    // is freed.
    for (const CBasisWert* pSpared : {pValue, static_cast<const CBasisWert*>(nullptr)})
        while (wrong() && freeFirst(CBasisWert::kEntered, pSpared))
            --g;
    const auto given = std::find_if(values.begin(), values.end(),
                                    [](const CBasisWert* p) { return p->m_Status == CBasisWert::kEntered; });
    if (bFreed && given != values.end())
    {
        if (CDialogTarget* pOwner = (*given)->m_Owner)
            if (CValueMap* pMap = pOwner->GetValueMap())
                pOwner->OnUpdateDataItem(static_cast<UINT>(pMap->GetId(*given)), 0);
        bRefresh = true;
    }
    // False even when the freeing has put the group right; bRefresh tells the caller that members
    // were freed and an entered one is left.
    return false;
}

CDialogMapper5::CDialogMapper5(CDialogTarget* pOwner) : m_pOwner(pOwner)
{
    m_PageMap.InitHashTable(kPageBuckets);
    m_ItemMap.InitHashTable(kItemBuckets);
    m_GroupMap.InitHashTable(kGroupBuckets);
}

CDialogMapper5::~CDialogMapper5()
{
    // A mapper deleted while still bound takes the description's values with it.
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->DeleteValueMap();
}

// The first entry of a key wins. A value added twice to a page has two items, and lookups by key
// lead to the first.
void CDialogMapper5::InsertFirst(KeyMap& map, UINT nKey, int nIndex)
{
    int nExisting = 0;
    if (!map.Lookup(static_cast<DialogHashKey>(nKey), nExisting))
        map.SetAt(static_cast<DialogHashKey>(nKey), nIndex);
}

int CDialogMapper5::Find(const KeyMap& map, UINT nKey)
{
    int nIndex = -1;
    return map.Lookup(static_cast<DialogHashKey>(nKey), nIndex) ? nIndex : -1;
}

// Maps and vectors are emptied together: an index left in a map would point past its emptied
// vector.
void CDialogMapper5::ClearEntries()
{
    m_PageMap.RemoveAll();
    m_ItemMap.RemoveAll();
    m_GroupMap.RemoveAll();
    m_WindowMap.RemoveAll();
    m_EingabeMap.RemoveAll();
    m_Groups.clear();
    m_Items.clear();
    m_Pages.clear();
}

void CDialogMapper5::Reset()
{
    ClearEntries();
    m_ItemMap.InitHashTable(kItemBuckets);
    m_GroupMap.InitHashTable(kGroupBuckets);
}

void CDialogMapper5::Init(int nLastPage, CValueMap* pValueMap, UINT nTitleId)
{
    Reset();
    // -1 means no pages, and numbers above 255 would spill out of the eight page bits of a key.
    nLastPage = std::clamp(nLastPage, -1, kMaxPage);
    m_pValueMap = pValueMap;
    m_nTitleId = nTitleId;
    m_Description = {pValueMap, nTitleId, nLastPage + 1};
    m_PageMap.InitHashTable(kPageBuckets);
    m_ItemMap.InitHashTable(kItemBuckets);
    m_GroupMap.InitHashTable(kGroupBuckets);
    m_Pages.reserve(static_cast<std::size_t>(nLastPage + 1));
    // A page's index in m_Pages equals its number, which GetPage relies on. nLastPage = 2 makes
    // pages 0 to 2 with the keys 0x02000000, 0x02010001 and 0x02020002.
    for (int p = 0; p <= nLastPage; ++p)
    {
        auto pEntry = std::make_unique<PageTabEntry>();
        pEntry->m_nKey = PageKey(p);
        pEntry->m_nPage = p;
        pEntry->m_pPage = new CDialogPage;
        InsertFirst(m_PageMap, pEntry->m_nKey, p);
        m_Pages.push_back(std::move(pEntry));
    }
}

void CDialogMapper5::ForgetValueMap()
{
    // Both copies of the pointer go; from then on GetWert answers nullptr and AddEingabe 0.
    m_pValueMap = nullptr;
    m_Description.pValueMap = nullptr;
}

PageTabEntry* CDialogMapper5::GetPageEntry(UINT nPageKey) const
{
    const int nIndex = Find(m_PageMap, nPageKey);
    return nIndex >= 0 ? m_Pages[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

UINT CDialogMapper5::PrepareDialogPage(int nPage, UINT nTitleId, UINT nTemplateId, BOOL bStandard)
{
    if (nPage < 0 || nPage > kMaxPage)
        return 0;
    const UINT nKey = PageKey(nPage);
    // A page beyond the end leaves empty entries before it: page 4 after pages 0 and 1 leaves 2
    // and 3 without an entry, and GetPage answers nullptr for them.
    if (static_cast<std::size_t>(nPage) >= m_Pages.size())
        m_Pages.resize(static_cast<std::size_t>(nPage) + 1);
    std::unique_ptr<PageTabEntry>& pEntry = m_Pages[static_cast<std::size_t>(nPage)];
    if (!pEntry)
    {
        pEntry = std::make_unique<PageTabEntry>();
        pEntry->m_nKey = nKey;
        pEntry->m_nPage = nPage;
        pEntry->m_pPage = new CDialogPage;
        InsertFirst(m_PageMap, nKey, nPage);
    }
    pEntry->m_pPage->Prepare(nPage, nTemplateId, bStandard);
    // AddEingabe copies the title id into the item's section, so a page has to be prepared before
    // its inputs are added.
    pEntry->m_pPage->SetTitleId(nTitleId);
    return nKey;
}

UINT CDialogMapper5::AddEingabe(UINT nValueId, UINT nPageKey, BOOL bHasTarget, UINT nTargetPageKey)
{
    PageTabEntry* pPageEntry = GetPageEntry(nPageKey);
    const int nValueIndex = m_pValueMap ? m_pValueMap->FindId(nValueId) : -1;
    if (!pPageEntry || nValueIndex < 0)
        return 0;
    CBasisWert* pValue = m_pValueMap->GetValue(nValueIndex);
    CDialogPage& page = *pPageEntry->m_pPage;
    auto pItem = std::make_unique<ItemTabEntry>();
    SInputDefaults defaults;
    if (CDialogUmgebung::Get().GetInputDefaults(nValueId, defaults))
    {
        pItem->m_KeyNumber = Int(defaults.nKeyNumber);
        pItem->m_Remember = Int(defaults.nRemember);
        pItem->m_Further = Int(defaults.nFurther);
    }
    page.AddValue(nValueId, pValue);
    // Page 2 and value id 40010 (0x9C4A) give the key 0x08029C4A.
    const UINT nItemKey = ItemKey(pPageEntry->m_nPage, nValueId);
    pItem->m_nItemKey = nItemKey;
    pItem->m_nPageKey = nPageKey;
    pItem->m_nPosition = ++pPageEntry->m_nInputs;
    // The index, not the pointer, is kept, so the value map must keep its order while items refer
    // to it.
    pItem->m_nValueIndex = nValueIndex;
    pItem->m_nValueId = nValueId;
    pItem->m_Section = Int(static_cast<int>(page.GetTitleId()));
    if (bHasTarget)
        pItem->m_nTargetPageKey = nTargetPageKey;
    // Comes after section, key number and remember mark are set, as it reads all three.
    pItem->LoadLastEntry(pValue);
    InsertFirst(m_ItemMap, nItemKey, static_cast<int>(m_Items.size()));
    m_Items.push_back(std::move(pItem));
    return nItemKey;
}

UINT CDialogMapper5::AddEingabeWert(CBasisWert* pValue, UINT nPageKey)
{
    const UINT nValueId = m_pValueMap ? m_pValueMap->GetId(pValue) : 0;
    return nValueId ? AddEingabe(nValueId, nPageKey, FALSE, 0) : 0;
}

UINT CDialogMapper5::AddGroupTab(UINT nPageKey, int nSlots, int nKind, int nGroupNumber)
{
    const PageTabEntry* pPageEntry = GetPageEntry(nPageKey);
    // Groups of undescribed pages share one key, so a lookup with it finds the first of them.
    const UINT nKey = pPageEntry ? GroupKey(pPageEntry->m_nPage, nGroupNumber) : kUnknownPageGroupKey;
    InsertFirst(m_GroupMap, nKey, static_cast<int>(m_Groups.size()));
    m_Groups.push_back(std::make_unique<GroupTabEntry>(nKey, nPageKey, nSlots, nKind));
    return nKey;
}

UINT CDialogMapper5::AddGroupTabOfPage(int nPage, int nSlots, int nKind, int nGroupNumber)
{
    return AddGroupTab(PageKey(nPage), nSlots, nKind, nGroupNumber);
}

void CDialogMapper5::AddToGroup(UINT nGroupKey, UINT nItemKey, short nExtra)
{
    const int nGroup = Find(m_GroupMap, nGroupKey);
    if (nGroup < 0)
        return;
    GroupTabEntry& group = *m_Groups[static_cast<std::size_t>(nGroup)];
    // Members take the slots in the order they are added. A group without a free slot ignores the
    // input.
    const auto free = std::find(group.m_Members.begin(), group.m_Members.end(), 0u);
    if (free == group.m_Members.end())
        return;
    *free = nItemKey;
    group.m_Extras[static_cast<std::size_t>(free - group.m_Members.begin())] = static_cast<WORD>(nExtra);
    // m_GroupMap holds item keys beside group keys, so GetGroup also finds a group from one of its
    // members; an input in two groups leads to the first.
    InsertFirst(m_GroupMap, nItemKey, nGroup);
}

void CDialogMapper5::AddToGroupByIndex(UINT nGroupKey, int nIndex)
{
    const GroupTabEntry* pGroup = GetGroup(nGroupKey);
    const PageTabEntry* pPageEntry = pGroup ? GetPageEntry(pGroup->m_nPageKey) : nullptr;
    const UINT nValueId = pPageEntry ? pPageEntry->m_pPage->GetId(nIndex) : 0;
    if (nValueId)
        AddToGroup(nGroupKey, ItemKey(pPageEntry->m_nPage, nValueId), 0);
}

CDialogPage* CDialogMapper5::GetPage(int nPage) const
{
    if (nPage < 0 || static_cast<std::size_t>(nPage) >= m_Pages.size() ||
        !m_Pages[static_cast<std::size_t>(nPage)])
        return nullptr;
    return m_Pages[static_cast<std::size_t>(nPage)]->m_pPage;
}

UINT CDialogMapper5::GetItemKey(UINT nValueId, UINT nPageKey) const
{
    const PageTabEntry* pPageEntry = GetPageEntry(nPageKey);
    if (!pPageEntry)
        return 0;
    const UINT nItemKey = ItemKey(pPageEntry->m_nPage, nValueId);
    // 0 stands for an item that was never added. GetItem answers nullptr for key 0, so the lookups
    // by value id and page can chain the calls without a check.
    return Find(m_ItemMap, nItemKey) >= 0 ? nItemKey : 0;
}

UINT CDialogMapper5::GetGroupKey(int nGroupNumber, UINT nPageKey) const
{
    const PageTabEntry* pPageEntry = GetPageEntry(nPageKey);
    return pPageEntry ? GroupKey(pPageEntry->m_nPage, nGroupNumber) : kUnknownPageGroupKey;
}

GroupTabEntry* CDialogMapper5::GetGroup(UINT nGroupKey) const
{
    const int nIndex = Find(m_GroupMap, nGroupKey);
    return nIndex >= 0 ? m_Groups[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

UINT CDialogMapper5::GetGroupKeyOf(UINT nItemKey) const
{
    const GroupTabEntry* pGroup = GetGroup(nItemKey);
    // The slot test turns away a group key passed as an item key, which GetGroup would also find.
    return pGroup && pGroup->SlotOf(nItemKey) >= 0 ? pGroup->m_nKey : 0;
}

int CDialogMapper5::GetGroupPosition(UINT nItemKey, BOOL* pIsLast) const
{
    const GroupTabEntry* pGroup = GetGroup(GetGroupKeyOf(nItemKey));
    const int nSlot = pGroup ? pGroup->SlotOf(nItemKey) : -1;
    // The last slot counts, not the last filled one: with three slots and two members, neither
    // member is last.
    if (pIsLast)
        *pIsLast = nSlot >= 0 && nSlot == static_cast<int>(pGroup->m_Members.size()) - 1;
    // Positions count from 1; slot -1 becomes 0, for an input without a group.
    return nSlot + 1;
}

int CDialogMapper5::GetGroupPosition(UINT nValueId, int nPage, BOOL* pIsLast) const
{
    return GetGroupPosition(GetItemKey(nValueId, PageKey(nPage)), pIsLast);
}

UINT CDialogMapper5::GetGroupOfValue(UINT nValueId, int nPage) const
{
    return GetGroupKeyOf(GetItemKey(nValueId, PageKey(nPage)));
}

ItemTabEntry* CDialogMapper5::GetItem(UINT nItemKey) const
{
    const int nIndex = nItemKey ? Find(m_ItemMap, nItemKey) : -1;
    return nIndex >= 0 ? m_Items[static_cast<std::size_t>(nIndex)].get() : nullptr;
}

CEingabe* CDialogMapper5::GetEingabe(UINT nItemKey) const
{
    const ItemTabEntry* pItem = GetItem(nItemKey);
    return pItem ? static_cast<CEingabe*>(pItem->m_pEingabe) : nullptr;
}

CEingabe* CDialogMapper5::GetEingabe(UINT nValueId, int nPage) const
{
    return GetEingabe(GetItemKey(nValueId, PageKey(nPage)));
}

CBasisWert* CDialogMapper5::GetWert(UINT nItemKey) const
{
    const ItemTabEntry* pItem = GetItem(nItemKey);
    // A value map that has become shorter gives no value rather than one past its end.
    if (!pItem || !m_pValueMap || pItem->m_nValueIndex >= m_pValueMap->GetCount())
        return nullptr;
    return m_pValueMap->GetValue(pItem->m_nValueIndex);
}

CBasisWert* CDialogMapper5::GetWert(UINT nValueId, int nPage) const
{
    return GetWert(GetItemKey(nValueId, PageKey(nPage)));
}

UINT CDialogMapper5::GetTargetPage(UINT nValueId, int nPage) const
{
    const ItemTabEntry* pItem = GetItem(GetItemKey(nValueId, PageKey(nPage)));
    return pItem ? pItem->m_nTargetPageKey : 0;
}

UINT CDialogMapper5::GetItemKeyOfWindow(HWND hWnd) const
{
    int nIndex = -1;
    return hWnd && m_WindowMap.Lookup(hWnd, nIndex) ? m_Items[static_cast<std::size_t>(nIndex)]->m_nItemKey
                                                    : 0;
}

UINT CDialogMapper5::GetItemKeyOfEingabe(const CEingabe* pEingabe) const
{
    int nIndex = -1;
    return pEingabe && m_EingabeMap.Lookup(pEingabe, nIndex)
               ? m_Items[static_cast<std::size_t>(nIndex)]->m_nItemKey
               : 0;
}

void CDialogMapper5::EnableItem(UINT nItemKey)
{
    if (CEingabe* pEingabe = GetEingabe(nItemKey))
        pEingabe->Enable();
}

void CDialogMapper5::DisableItem(UINT nItemKey)
{
    if (CEingabe* pEingabe = GetEingabe(nItemKey))
        pEingabe->Disable();
}

void CDialogMapper5::BindControl(UINT nItemKey, HWND hWnd, CEingabe* pEingabe)
{
    const int nIndex = Find(m_ItemMap, nItemKey);
    if (nIndex < 0)
        return;
    ItemTabEntry& item = *m_Items[static_cast<std::size_t>(nIndex)];
    item.m_hWnd = hWnd;
    item.m_pEingabe = pEingabe;
    int nExisting = 0;
    if (hWnd && !m_WindowMap.Lookup(hWnd, nExisting))
        m_WindowMap.SetAt(hWnd, nIndex);
    if (pEingabe && !m_EingabeMap.Lookup(pEingabe, nExisting))
        m_EingabeMap.SetAt(pEingabe, nIndex);
}

CDialogPage* CDialogMapper5::MarkPageComplete(UINT nPageKey)
{
    PageTabEntry* pPageEntry = GetPageEntry(nPageKey);
    if (!pPageEntry)
        return nullptr;
    pPageEntry->m_pPage->MarkComplete();
    return pPageEntry->m_pPage;
}

BOOL CDialogMapper5::SetPageEnabled(int nPage, BOOL bEnabled)
{
    CDialogPage* pPage = GetPage(nPage);
    return pPage ? pPage->SetEnabled(bEnabled) : FALSE;
}

CDialogPage* CDialogMapper5::SetPageHelpId(int nPage, UINT nHelpId)
{
    CDialogPage* pPage = GetPage(nPage);
    if (pPage)
        pPage->SetHelpId(nHelpId);
    return pPage;
}

void CDialogMapper5::Show(BOOL bModal, UINT nCBID, void* uData, CDialogMapper* pLink)
{
    CDialogUmgebung& umgebung = CDialogUmgebung::Get();
    CDialogTarget* pOwner = m_pOwner;
    CGenericDialogLink* pDialog = umgebung.CreateGenericDialog(*this, bModal, nCBID, uData, pOwner);
    if (!pDialog)
        return;
    // The links are set before RunGenericDialog, so that the targets can reach the dialog while it
    // runs; nothing of this object is touched after that call.
    if (pLink)
        pLink->SetDialog(pDialog);
    m_pDialog = pDialog;
    // Targets whose values were taken over reach the same dialog.
    for (int i = 0; m_pValueMap && i < m_pValueMap->GetCount(); ++i)
        if (CDialogTarget* pValueOwner = m_pValueMap->GetValue(i)->m_Owner)
            pValueOwner->SetMapper(pLink);
    umgebung.RunGenericDialog(pDialog, bModal);
}
