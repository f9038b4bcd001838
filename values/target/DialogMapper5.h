// CDialogMapper5: the description of a generated dialog that a dialog target builds: its pages,
// the inputs of each page in order, the groups of inputs of which one is computed, the pages that
// inputs open, and where each input's last entry is remembered. The generated dialog is made from
// it and keeps asking it for pages, values, input items and groups while it runs, so pages, inputs
// and groups are found by hashed keys (DialogKeys.h).
#pragma once

#include "core/RefPointer.h"
#include "platform/base/Map.h"
#include "values/Int.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogPage.h"
#include "values/target/Eingabe.h"

#include <memory>
#include <vector>

class CDialogMapper;
class CDialogMapper5;
class CDialogTarget;
class CGenericDialogLink;
class CValueMap;

// One entry of an integer's choice: the language text shown and the value it stands for.
struct SAuswahlEintrag
{
    UINT nTextId;
    int nWert;
};

// The name of the last-entry memory in the settings folder.
inline constexpr const char* kLastEntryFile = "LetzteEingabe.ini";

// One input of the description.
class ItemTabEntry
{
public:
    UINT m_nItemKey = 0;
    UINT m_nPageKey = 0;
    // 1 for the first input added to the page.
    int m_nPosition = 0;
    // Of the value in the value map; -1 for a value the map lacks.
    int m_nValueIndex = -1;
    UINT m_nValueId = 0;
    // The page the input opens; 0 for none.
    UINT m_nTargetPageKey = 0;
    HWND m_hWnd = nullptr;
    CPtr<CEingabe> m_pEingabe;
    // The item number whose record of the item table gives the input's texts and help topic, and
    // the language texts that replace the record's label and short text; 0 for the value id's
    // record, label and short text.
    UINT m_nItemNumber = 0;
    UINT m_nLabelTextId = 0;
    UINT m_nKurzTextId = 0;
    // The help topic of the input on this page in place of its record's; 0 for the record's.
    UINT m_nHilfeId = 0;
    // An integer that is a yes/no switch: without a record of the item table it shows as a check box.
    bool m_bSchalter = false;
    // An integer that chooses among these entries: without a record of the item table it shows as
    // a list of their texts, in this order.
    std::vector<SAuswahlEintrag> m_Auswahl;
    // The page's title id, and from the input's defaults the key number, the remember flag and a
    // further number: the section and key of the last entry.
    Int m_Section;
    Int m_KeyNumber;
    Int m_Remember;
    Int m_Further;

    // Reads the value's last entry when it is remembered and named.
    void LoadLastEntry(CBasisWert* pValue) const;
    // Writes a changed entered value whose entry is named, whatever the remember flag says.
    void SaveLastEntry(const CBasisWert* pValue) const;
};

// A group of inputs of one page; kind 1 keeps exactly one member computed.
class GroupTabEntry
{
public:
    GroupTabEntry(UINT nKey, UINT nPageKey, int nSlots, int nKind);

    UINT m_nKey;
    // Member item keys, 0 for a free slot, and the members' 16-bit extras.
    std::vector<UINT> m_Members;
    std::vector<WORD> m_Extras;
    UINT m_nPageKey;
    int m_nKind;

    // The slot of the member; -1 when the item is no member.
    int SlotOf(UINT nItemKey) const;
    // The group button of the clicked member was pressed: the computed member changes. A clicked
    // entered member becomes the computed one and the next computed member after it (going round)
    // an entered one; a clicked computed member becomes entered and the next entered member after
    // it computed.
    void Toggle(CDialogMapper5& mapper, CEingabe* pClicked, CBasisWert* pValue) const;

    // The number of members that the user gives; the target computes the others.
    int GetRequiredGiven() const { return m_nKind; }
    // Whether exactly the required number of members is given. When too many or too few are,
    // computed members and then given ones other than pValue, then pValue itself, are made free
    // until the count can come right; when any was freed and one is still given, that member's
    // owner is told of it (OnUpdateDataItem with 0) and bRefresh set, so that every control
    // shows its value again. Members without a value are skipped.
    bool CheckGroup(const CDialogMapper5& mapper, const CBasisWert* pValue, bool& bRefresh) const;
};

// One page number of the description.
struct PageTabEntry
{
    UINT m_nKey = 0;
    int m_nPage = -1;
    // Inputs added to the page so far.
    int m_nInputs = 0;
    CRefPointer<CDialogPage> m_pPage;
};

// What the generated dialog is started with.
struct SDialogDescription
{
    CValueMap* pValueMap = nullptr;
    UINT nTitleId = 0;
    // Pages 0 to the last page prepared in advance.
    int nPages = 0;
};

// A key of the description's hash maps: its own value is its hash, so that consecutive value ids
// fall into different buckets.
enum class DialogHashKey : UINT
{
};
template <> inline UINT HashKey(DialogHashKey key)
{
    return static_cast<UINT>(key);
}

class CDialogMapper5 : public CObject, public CBaseRefObject
{
public:
    static constexpr UINT kPageBuckets = 31;
    static constexpr UINT kItemBuckets = 248;
    static constexpr UINT kGroupBuckets = 124;

    explicit CDialogMapper5(CDialogTarget* pOwner);
    ~CDialogMapper5() override;
    CDialogMapper5(const CDialogMapper5&) = delete;
    CDialogMapper5& operator=(const CDialogMapper5&) = delete;

    // Starts the description anew over the value map: pages 0 to nLastPage exist, empty.
    void Init(int nLastPage, CValueMap* pValueMap, UINT nTitleId);
    // Forgets every page, input and group.
    void Reset();
    // Unbinds the mapper from its target.
    void ReleaseOwner() { m_pOwner = nullptr; }
    CDialogTarget* GetOwner() const { return m_pOwner; }
    UINT GetTitleId() const { return m_nTitleId; }
    CValueMap* GetValueMap() const { return m_pValueMap; }
    // The target discarded the value map the description was made over.
    void ForgetValueMap();
    const SDialogDescription& GetDescription() const { return m_Description; }

    // Prepares page nPage (made when it does not exist yet, the pages between stay without an
    // entry); answers its key. Pages outside 0 to kMaxPage are refused with 0.
    UINT PrepareDialogPage(int nPage, UINT nTitleId, UINT nTemplateId, BOOL bStandard);
    // The input of the registered value on the page; answers the item key, 0 when the page is not
    // described or the value is not registered.
    UINT AddEingabe(UINT nValueId, UINT nPageKey, BOOL bHasTarget, UINT nTargetPageKey);
    UINT AddEingabeWert(CBasisWert* pValue, UINT nPageKey);
    // A group of nSlots free member slots; answers its key (kUnknownPageGroupKey for a page that is
    // not described).
    UINT AddGroupTab(UINT nPageKey, int nSlots, int nKind, int nGroupNumber);
    UINT AddGroupTabOfPage(int nPage, int nSlots, int nKind, int nGroupNumber);
    // Puts the input into the group's first free slot; nothing when the group is full or unknown.
    void AddToGroup(UINT nGroupKey, UINT nItemKey, short nExtra);
    // The input at that position (from 0) on the group's page.
    void AddToGroupByIndex(UINT nGroupKey, int nIndex);

    // Lookups; each answers 0 or null when nothing matches.
    CDialogPage* GetPage(int nPage) const;
    int GetLastPage() const { return static_cast<int>(m_Pages.size()) - 1; }
    UINT GetItemKey(UINT nValueId, UINT nPageKey) const;
    UINT GetGroupKey(int nGroupNumber, UINT nPageKey) const;
    UINT GetGroupKeyOf(UINT nItemKey) const;
    GroupTabEntry* GetGroup(UINT nGroupKey) const;
    int GetGroupCount() const { return static_cast<int>(m_Groups.size()); }
    // The position (from 1) of the input in its group, 0 when it is in none; *pIsLast whether it
    // holds the group's last slot.
    int GetGroupPosition(UINT nItemKey, BOOL* pIsLast) const;
    int GetGroupPosition(UINT nValueId, int nPage, BOOL* pIsLast) const;
    UINT GetGroupOfValue(UINT nValueId, int nPage) const;
    ItemTabEntry* GetItem(UINT nItemKey) const;
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    ItemTabEntry* GetItemAt(int nIndex) const { return m_Items.at(static_cast<std::size_t>(nIndex)).get(); }
    CEingabe* GetEingabe(UINT nItemKey) const;
    CEingabe* GetEingabe(UINT nValueId, int nPage) const;
    CBasisWert* GetWert(UINT nItemKey) const;
    CBasisWert* GetWert(UINT nValueId, int nPage) const;
    // The key of the page the input opens.
    UINT GetTargetPage(UINT nValueId, int nPage) const;
    // The input bound to the window or to the input item.
    UINT GetItemKeyOfWindow(HWND hWnd) const;
    UINT GetItemKeyOfEingabe(const CEingabe* pEingabe) const;

    // While the dialog is shown.
    void EnableItem(UINT nItemKey);
    void DisableItem(UINT nItemKey);
    void EnableItem(UINT nValueId, int nPage) { EnableItem(GetItemKey(nValueId, PageKey(nPage))); }
    void DisableItem(UINT nValueId, int nPage) { DisableItem(GetItemKey(nValueId, PageKey(nPage))); }
    // The generated dialog made the input's control and input item.
    void BindControl(UINT nItemKey, HWND hWnd, CEingabe* pEingabe);
    CDialogPage* MarkPageComplete(UINT nPageKey);
    // Answers the previous flag; FALSE for a page that is not described.
    BOOL SetPageEnabled(int nPage, BOOL bEnabled);
    CDialogPage* SetPageHelpId(int nPage, UINT nHelpId);

    // Makes the generated dialog with the owner as its callback, gives the link and every owner of
    // a shown value the dialog, and starts it. A modal dialog has run and is gone on return.
    void Show(BOOL bModal, UINT nCBID, void* uData, CDialogMapper* pLink);
    CGenericDialogLink* GetDialog() const { return m_pDialog; }
    // The dialog forgets itself when it goes.
    void SetDialog(CGenericDialogLink* pDialog) { m_pDialog = pDialog; }

private:
    using KeyMap = CMap<DialogHashKey, DialogHashKey, int, int>;
    // The first insertion of a key wins.
    static void InsertFirst(KeyMap& map, UINT nKey, int nIndex);
    static int Find(const KeyMap& map, UINT nKey);

    PageTabEntry* GetPageEntry(UINT nPageKey) const;
    void ClearEntries();

    UINT m_nTitleId = 0;
    CPtr<CDialogTarget> m_pOwner;
    CGenericDialogLink* m_pDialog = nullptr;
    CValueMap* m_pValueMap = nullptr;
    SDialogDescription m_Description;
    std::vector<std::unique_ptr<GroupTabEntry>> m_Groups;
    std::vector<std::unique_ptr<ItemTabEntry>> m_Items;
    std::vector<std::unique_ptr<PageTabEntry>> m_Pages;
    KeyMap m_PageMap;
    KeyMap m_ItemMap;
    KeyMap m_GroupMap;
    CMap<HWND, HWND, int, int> m_WindowMap;
    CMap<const CEingabe*, const CEingabe*, int, int> m_EingabeMap;
};
