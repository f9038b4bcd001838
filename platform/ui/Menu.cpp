/*
 * Holds menus as trees of plain item records behind HMENU handles, and fills or updates toolkit
 * menus from them. CMenu's methods turn their handle into a record through the set of live menus,
 * so a handle not in that set makes them fail instead of being followed. Changes touch only the
 * records; they become visible when TamFillWxMenu or TamSyncWxMenu carries them over. A shared
 * table maps command ids to toolkit ids on the way out, and back again when the user chooses an
 * item.
 */
#include "platform/ui/Menu.h"

#include "platform/res/MenuTemplate.h"
#include "platform/res/Resource.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
constexpr int kWxIdBase = wxID_HIGHEST + 1;

// The toolkit id minus kWxIdBase is the index of its command here, so entries may only be
// appended; removing or reordering one would change what ids already in toolkit menus mean.
std::vector<UINT>& CommandIds()
{
    static std::vector<UINT> ids;
    return ids;
}

// Live menus, so that a stale or foreign handle is refused instead of followed. The set outlives
// every static menu object, whose destructors still look their menus up.
std::unordered_set<MenuData*>& LiveMenus()
{
    static auto* menus = new std::unordered_set<MenuData*>;
    return *menus;
}

// The menu is entered in the live set before its handle is given out, since otherwise
// MenuData::FromHandle would refuse it.
HMENU NewMenu(bool bPopup)
{
    auto* pMenu = new MenuData;
    pMenu->bPopup = bPopup;
    LiveMenus().insert(pMenu);
    return pMenu->Handle();
}

// Frees the popups below first, then the menu itself. An item owns its popup, so a popup must not
// hang in two menus, or it would be freed twice. The CMenu made by CMenu::FromHandle goes with the
// record, which ends the pointers handed out for it.
void FreeMenu(MenuData* pMenu)
{
    for (MenuData::Item& item : pMenu->items)
        if (item.pPopup)
            FreeMenu(item.pPopup);
    LiveMenus().erase(pMenu);
    if (pMenu->pHandleObject)
        pMenu->pHandleObject->m_hMenu = nullptr;
    delete pMenu;
}

MenuData::Item MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuData::Item item;
    // MF_BYPOSITION says how the call names its target and is no property of the item, so it is
    // not stored.
    item.flags = nFlags & ~MF_BYPOSITION;
    item.text = lpszNewItem;
    item.bCheckable = (nFlags & MF_CHECKED) != 0;
    // With MF_POPUP, nIDNewItem carries a menu handle instead of a command id. A separator gets
    // neither.
    if (nFlags & MF_POPUP)
        item.pPopup = MenuData::FromHandle(reinterpret_cast<HMENU>(nIDNewItem));
    else if (!(nFlags & MF_SEPARATOR))
        item.id = static_cast<UINT>(nIDNewItem);
    return item;
}

// MF_ text uses '&' for mnemonics and '\t' before shortcut text, as the toolkit's labels do. The toolkit
// reads the shortcut text itself and knows only the English key names, so the German ones are
// translated; the toolkit shows the shortcut in its own way anyway.
wxString WxLabel(const MenuData::Item& item)
{
    CString text = item.text;
    const int nTab = text.Find('\t');
    if (nTab >= 0)
    {
        static constexpr const char* keyNames[][2] = {{"Strg+", "Ctrl+"}, {"Umschalt+", "Shift+"}, {"Entf", "Del"},
                                                      {"Einfg", "Ins"}};
        // Only the part after the tab is translated, so the same words in the visible text stay as
        // they are: "Strg+Umschalt+Entf" becomes "Ctrl+Shift+Del".
        CString shortcut = text.Mid(nTab + 1);
        for (const auto& names : keyNames)
            shortcut.Replace(names[0], names[1]);
        text = text.Left(nTab + 1) + shortcut;
    }
    return TamToWx(text);
}
// Where the item that nItem names by position or by command (nFlags) stands: the menu that holds it
// (a command is sought in the pop-ups too) and its index there; no menu when there is none.
struct SItemPlace
{
    // The place stays valid only until the owner's items change. Item and Erase need a place that
    // was found, so callers test it first.
    MenuData* pOwner = nullptr;
    int index = -1;

    explicit operator bool() const { return pOwner != nullptr; }
    MenuData::Item& Item() const { return pOwner->items[static_cast<std::size_t>(index)]; }
    void Erase() const { pOwner->items.erase(pOwner->items.begin() + index); }
};

// A handle that is not live and an item that is not found give the same empty place, so callers
// need a single test.
SItemPlace FindItem(HMENU hMenu, UINT nItem, UINT nFlags)
{
    MenuData* pMenu = MenuData::FromHandle(hMenu);
    MenuData* pOwner = nullptr;
    const int index = pMenu ? pMenu->Find(nItem, nFlags, &pOwner) : -1;
    return index < 0 ? SItemPlace{} : SItemPlace{pOwner, index};
}
} // namespace

MenuData* MenuData::FromHandle(HMENU hMenu)
{
    // The pointer is only compared with the set's members and not dereferenced, so any value may
    // be passed, null included.
    auto* pMenu = reinterpret_cast<MenuData*>(hMenu);
    return LiveMenus().count(pMenu) ? pMenu : nullptr;
}

// By position, only this menu is looked at. By command, the search goes depth first in item order
// and the first match wins; separators and popup items do not match themselves. *ppOwner receives
// the menu that holds the item, which may be a submenu.
int MenuData::Find(UINT nItem, UINT nFlags, MenuData** ppOwner)
{
    if (nFlags & MF_BYPOSITION)
    {
        *ppOwner = this;
        return nItem < items.size() ? static_cast<int>(nItem) : -1;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (!items[i].pPopup && !(items[i].flags & MF_SEPARATOR) && items[i].id == nItem)
        {
            *ppOwner = this;
            return static_cast<int>(i);
        }
        if (items[i].pPopup)
            if (int found = items[i].pPopup->Find(nItem, nFlags, ppOwner); found >= 0)
                return found;
    }
    return -1;
}

// The toolkit takes item ids below 0x7FFF only, and keeps some for itself: command ids get
// toolkit ids from a range of their own as they are first shown.
int TamWxMenuId(UINT nID)
{
    static std::unordered_map<UINT, int> toWx;
    // Only the low 16 bits count, the part that WM_COMMAND carries. A command keeps its toolkit id
    // once it has one: the third new command gets kWxIdBase + 2, and TamCommandId finds it again
    // at index 2.
    auto [it, bNew] = toWx.try_emplace(nID & 0xFFFF, 0);
    if (bNew)
    {
        it->second = kWxIdBase + static_cast<int>(CommandIds().size());
        CommandIds().push_back(nID & 0xFFFF);
    }
    return it->second;
}

// Answers 0 for a toolkit id outside the range given out, which TrackPopupMenu takes as nothing
// chosen.
UINT TamCommandId(int wxId)
{
    const auto index = static_cast<std::size_t>(wxId - kWxIdBase);
    return wxId >= kWxIdBase && index < CommandIds().size() ? CommandIds()[index] : 0;
}

// Appends to whatever pWxMenu already holds, so TamSyncWxMenu empties it first. Submenus are
// filled recursively and then belong to the toolkit menu.
void TamFillWxMenu(wxMenu* pWxMenu, MenuData* pMenu)
{
    for (const MenuData::Item& item : pMenu->items)
    {
        if (item.flags & MF_SEPARATOR)
            pWxMenu->AppendSeparator();
        else if (item.pPopup)
        {
            auto* pSub = new wxMenu;
            TamFillWxMenu(pSub, item.pPopup);
            pWxMenu->AppendSubMenu(pSub, WxLabel(item));
        }
        else
        {
            // Whether an item can be checked is fixed when it is created, so bCheckable decides
            // its kind here; Check may only be called on a checkable item.
            wxMenuItem* pItem = pWxMenu->Append(TamWxMenuId(item.id), WxLabel(item), wxEmptyString,
                                                item.bCheckable ? wxITEM_CHECK : wxITEM_NORMAL);
            if (item.bCheckable)
                pItem->Check((item.flags & MF_CHECKED) != 0);
            pItem->Enable(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        }
    }
}

// True if each shortcut shown in the menu and its submenus has a table entry with the same
// modifiers, key and command. The table must hold toolkit ids, as they are compared with
// TamWxMenuId. Items without a shortcut do not matter, so a menu with none gives true.
bool TamShortcutsAreInTable(const MenuData& menu, const wxAcceleratorEntry* pTable, std::size_t nTable)
{
    for (const MenuData::Item& item : menu.items)
    {
        if (item.pPopup)
        {
            if (!TamShortcutsAreInTable(*item.pPopup, pTable, nTable))
                return false;
            continue;
        }
        if (item.flags & MF_SEPARATOR)
            continue;
        // The toolkit's own reading of the label, as the item added to a menu reads it.
        const std::unique_ptr<wxAcceleratorEntry> pShortcut(wxAcceleratorEntry::Create(WxLabel(item)));
        if (!pShortcut)
            continue;
        const int nCommand = TamWxMenuId(item.id);
        const auto bSame = [&](const wxAcceleratorEntry& entry)
        {
            return entry.GetFlags() == pShortcut->GetFlags() &&
                   entry.GetKeyCode() == pShortcut->GetKeyCode() && entry.GetCommand() == nCommand;
        };
        if (std::none_of(pTable, pTable + nTable, bSame))
            return false;
    }
    return true;
}

// Updates the toolkit menu in place when its items match in number, kind and command id, and
// otherwise rebuilds this level with everything below it. Submenus are not compared at first; the
// second loop descends into them, so a change deep down rebuilds only that submenu.
void TamSyncWxMenu(wxMenu* pWxMenu, MenuData* pMenu)
{
    bool bSameShape = pWxMenu->GetMenuItemCount() == pMenu->items.size();
    for (std::size_t i = 0; bSameShape && i < pMenu->items.size(); ++i)
    {
        const MenuData::Item& item = pMenu->items[i];
        const wxMenuItem* pItem = pWxMenu->FindItemByPosition(i);
        const bool bCommand = !item.pPopup && !(item.flags & MF_SEPARATOR);
        // An item that CheckMenuItem has just made checkable differs here from its plain toolkit
        // item, which forces the rebuild that gives it the right kind.
        bSameShape = (item.pPopup != nullptr) == pItem->IsSubMenu() &&
                     ((item.flags & MF_SEPARATOR) != 0) == pItem->IsSeparator() &&
                     (!bCommand ||
                      (item.bCheckable == pItem->IsCheckable() && TamWxMenuId(item.id) == pItem->GetId()));
    }
    if (!bSameShape)
    {
        // Destroy also deletes an item's submenu, and the rest move up, so position 0 is taken
        // until none are left.
        while (pWxMenu->GetMenuItemCount() > 0)
            pWxMenu->Destroy(pWxMenu->FindItemByPosition(0));
        TamFillWxMenu(pWxMenu, pMenu);
        return;
    }
    for (std::size_t i = 0; i < pMenu->items.size(); ++i)
    {
        const MenuData::Item& item = pMenu->items[i];
        wxMenuItem* pItem = pWxMenu->FindItemByPosition(i);
        if (item.flags & MF_SEPARATOR)
            continue;
        pItem->Enable(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (item.bCheckable)
            pItem->Check((item.flags & MF_CHECKED) != 0);
        // The label is set only when it differs, which spares the toolkit needless updates.
        if (pItem->GetItemLabel() != WxLabel(item))
            pItem->SetItemLabel(WxLabel(item));
        if (item.pPopup && pItem->GetSubMenu())
            TamSyncWxMenu(pItem->GetSubMenu(), item.pPopup);
    }
}

HMENU CreateMenu()
{
    return NewMenu(false);
}

HMENU CreatePopupMenu()
{
    return NewMenu(true);
}

BOOL DestroyMenu(HMENU hMenu)
{
    MenuData* pMenu = MenuData::FromHandle(hMenu);
    if (!pMenu)
        return FALSE;
    FreeMenu(pMenu);
    return TRUE;
}

BOOL IsMenu(HMENU hMenu)
{
    return MenuData::FromHandle(hMenu) != nullptr;
}

// Only an owner frees its menu. The objects that FromHandle makes do not own theirs, so their end
// leaves the menu alone.
CMenu::~CMenu()
{
    if (m_bOwner)
        DestroyMenu();
}

// The object is made at the first request and kept in the menu record, so later calls return the
// same pointer. The caller must not delete it, and it lasts as long as the menu.
CMenu* CMenu::FromHandle(HMENU hMenu)
{
    MenuData* pMenu = MenuData::FromHandle(hMenu);
    if (!pMenu)
        return nullptr;
    if (!pMenu->pHandleObject)
    {
        pMenu->pHandleObject = std::make_unique<CMenu>();
        pMenu->pHandleObject->m_hMenu = hMenu;
        pMenu->pHandleObject->m_bOwner = false;
    }
    return pMenu->pHandleObject.get();
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // The handle is copied and detached first because on an object made by FromHandle, freeing the
    // menu also destroys this object. No member may be touched after that call.
    const HMENU hMenu = Detach();
    return ::DestroyMenu(hMenu);
}

// Takes ownership of the menu. Refused if this object already holds one, which would otherwise be
// lost, or if the handle is not live.
BOOL CMenu::Attach(HMENU hMenu)
{
    if (m_hMenu || !MenuData::FromHandle(hMenu))
        return FALSE;
    m_hMenu = hMenu;
    m_bOwner = true;
    return TRUE;
}

// The caller becomes responsible for the menu; with a null handle the destructor has nothing left
// to free.
HMENU CMenu::Detach()
{
    const HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuData* pMenu = MenuData::FromHandle(m_hMenu);
    if (!pMenu || ((nFlags & MF_POPUP) && !MenuData::FromHandle(reinterpret_cast<HMENU>(nIDNewItem))))
        return FALSE;
    pMenu->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

// The new item goes before the one named. By command, that may be inside a submenu, so the
// insertion uses pOwner rather than pMenu.
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuData* pMenu = MenuData::FromHandle(m_hMenu);
    if (!pMenu || ((nFlags & MF_POPUP) && !MenuData::FromHandle(reinterpret_cast<HMENU>(nIDNewItem))))
        return FALSE;
    MenuData* pOwner = pMenu;
    int index = pMenu->Find(nPosition, nFlags, &pOwner);
    // Inserting at a position past the end, or at (UINT)-1, appends.
    if (index < 0)
    {
        if (!(nFlags & MF_BYPOSITION))
            return FALSE;
        // In a menu of three items, position 7 is not found and becomes index 3, the end. An
        // unknown command has no such fallback and fails.
        index = static_cast<int>(pMenu->items.size());
    }
    pOwner->items.insert(pOwner->items.begin() + index, MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    const SItemPlace place = FindItem(m_hMenu, nPosition, nFlags);
    if (!place)
        return FALSE;
    MenuData::Item& item = place.Item();
    // The old popup is freed unless the call puts the same one back, as when only the text
    // changes; freeing it then would leave the item without its submenu.
    if (item.pPopup && item.pPopup != MenuData::FromHandle(reinterpret_cast<HMENU>(nIDNewItem)))
        FreeMenu(item.pPopup);
    item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    return TRUE;
}

// Takes the item out but leaves its popup alive, so whoever holds the popup's handle must destroy
// it or hang it in another menu. DeleteMenu frees it as well.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    const SItemPlace place = FindItem(m_hMenu, nPosition, nFlags);
    if (!place)
        return FALSE;
    place.Erase();
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    const SItemPlace place = FindItem(m_hMenu, nPosition, nFlags);
    if (!place)
        return FALSE;
    if (MenuData* pPopup = place.Item().pPopup)
        FreeMenu(pPopup);
    place.Erase();
    return TRUE;
}

// nEnable says both how the item is named and its new state. Returns the earlier grey and disabled
// bits, 0 for an enabled item, or (UINT)-1 if there is no such item.
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    const SItemPlace place = FindItem(m_hMenu, nIDEnableItem, nEnable);
    if (!place)
        return static_cast<UINT>(-1);
    UINT& flags = place.Item().flags;
    const UINT previous = flags & (MF_GRAYED | MF_DISABLED);
    flags = (flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    const SItemPlace place = FindItem(m_hMenu, nIDCheckItem, nCheck);
    if (!place)
        return static_cast<UINT>(-1);
    // Stays set when the mark is taken away, so that the toolkit item keeps its kind and is not
    // rebuilt at each change.
    place.Item().bCheckable = true;
    UINT& flags = place.Item().flags;
    const UINT previous = flags & MF_CHECKED;
    flags = (flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return previous;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const SItemPlace place = FindItem(m_hMenu, nID, nFlags);
    if (!place)
        return static_cast<UINT>(-1);
    const MenuData::Item& item = place.Item();
    // A popup answers its item count in the high byte, as the system's menus do.
    return item.pPopup ? (item.flags | static_cast<UINT>(item.pPopup->items.size()) << 8) : item.flags;
}

int CMenu::GetMenuItemCount() const
{
    MenuData* pMenu = MenuData::FromHandle(m_hMenu);
    return pMenu ? static_cast<int>(pMenu->items.size()) : -1;
}

// A popup has no command id and answers (UINT)-1, the same as a position outside the menu.
UINT CMenu::GetMenuItemID(int nPos) const
{
    MenuData* pMenu = MenuData::FromHandle(m_hMenu);
    if (!pMenu || nPos < 0 || nPos >= static_cast<int>(pMenu->items.size()))
        return static_cast<UINT>(-1);
    const MenuData::Item& item = pMenu->items[static_cast<std::size_t>(nPos)];
    return item.pPopup ? static_cast<UINT>(-1) : item.id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const SItemPlace place = FindItem(m_hMenu, nIDItem, nFlags);
    // A missing item empties rString and returns 0, the same as an item without text.
    rString = place ? place.Item().text : CString();
    return rString.GetLength();
}

// The returned object belongs to the popup's record and must not be deleted; it ends when the
// popup is freed.
CMenu* CMenu::GetSubMenu(int nPos) const
{
    MenuData* pMenu = MenuData::FromHandle(m_hMenu);
    if (!pMenu || nPos < 0 || nPos >= static_cast<int>(pMenu->items.size()))
        return nullptr;
    MenuData* pPopup = pMenu->items[static_cast<std::size_t>(nPos)].pPopup;
    return pPopup ? FromHandle(pPopup->Handle()) : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    MenuData* pMenu = MenuData::FromHandle(m_hMenu);
    wxWindow* pWindow = TamWxWindow(pWnd);
    if (!pMenu || !pWindow)
        return FALSE;
    // The owner decides the items' states first, as before any menu opens.
    if (!(nFlags & TPM_NONOTIFY))
        pWnd->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), 0);
    wxMenu popup;
    TamFillWxMenu(&popup, pMenu);
    UINT nChosen = 0;
    // The handler runs while PopupMenu is still waiting, so the reference to the local nChosen
    // remains valid. x and y are screen coordinates and are converted for the toolkit.
    popup.Bind(wxEVT_MENU, [&nChosen](wxCommandEvent& event) { nChosen = TamCommandId(event.GetId()); });
    pWindow->PopupMenu(&popup, pWindow->ScreenToClient(wxPoint(x, y)));
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(nChosen);
    // The command is posted, so it runs from the message queue after this call has returned. With
    // TPM_RETURNCMD nothing is posted and the caller gets the id, or 0 if nothing was chosen.
    if (nChosen)
        pWnd->PostMessage(WM_COMMAND, MAKEWPARAM(nChosen, 0), 0);
    return TRUE;
}

namespace
{
void AppendTemplateItems(MenuData* pMenu, const std::vector<CMenuTemplateItem>& items)
{
    for (const CMenuTemplateItem& source : items)
    {
        MenuData::Item item;
        // Only flags that describe state or layout are taken over; other bits of the template are
        // dropped.
        item.flags = source.nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP |
                                      MF_MENUBARBREAK | MF_MENUBREAK);
        item.text = source.strText;
        item.bCheckable = (source.nFlags & MF_CHECKED) != 0;
        if (source.IsPopup())
        {
            // Each nested popup becomes a live menu of its own, owned by this item and freed along
            // with its parent.
            item.pPopup = MenuData::FromHandle(NewMenu(true));
            AppendTemplateItems(item.pPopup, source.items);
        }
        else if (!source.IsSeparator())
            item.id = source.nID;
        pMenu->items.push_back(std::move(item));
    }
}
} // namespace

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    if (m_hMenu)
        return FALSE;
    // The template is read before a menu is made, so a failed load leaves nothing to free.
    const std::optional<CMenuTemplate> menu = CMenuTemplate::Load(MAKEINTRESOURCE(nIDResource));
    if (!menu)
        return FALSE;
    const HMENU hMenu = NewMenu(false);
    AppendTemplateItems(MenuData::FromHandle(hMenu), menu->items);
    // This succeeds because m_hMenu was found null above and the handle is newly registered; from
    // here on this object owns the whole tree.
    return Attach(hMenu);
}
