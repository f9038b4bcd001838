// The content of a menu handle, for the platform layer's own sources: the frames show it through
// the toolkit and the command-UI updates change it.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/Menu.h"

#include <memory>
#include <vector>

class wxAcceleratorEntry;
class wxMenu;

struct MenuData
{
    struct Item
    {
        UINT flags = 0;
        UINT id = 0;
        CString text;
        MenuData* pPopup = nullptr; // owned by this menu
        bool bCheckable = false;    // shown with a check mark place once it was ever checked
    };
    std::vector<Item> items;
    bool bPopup = false;
    // The object that FromHandle answers.
    std::unique_ptr<CMenu> pHandleObject;

    static MenuData* FromHandle(HMENU hMenu);
    HMENU Handle() { return reinterpret_cast<HMENU>(this); }
    // The item's index, searching popups by command; -1 when absent. The menu found is put in *ppOwner.
    int Find(UINT nItem, UINT nFlags, MenuData** ppOwner);
};

// Toolkit menu ids: command ids moved above the toolkit's own stock range.
int TamWxMenuId(UINT nID);
UINT TamCommandId(int wxId);

// Fills a toolkit menu from a menu's items (popups become submenus).
void TamFillWxMenu(wxMenu* pWxMenu, MenuData* pMenu);
// Whether every shortcut that the toolkit reads from the labels of the menu and its popups is one of
// the table's keys for the item's own command. The toolkit registers a label's shortcut only when
// the item is added; where the table has them all, the keys work the same before the menu is filled.
bool TamShortcutsAreInTable(const MenuData& menu, const wxAcceleratorEntry* pTable, std::size_t nTable);
// Brings a shown toolkit menu up to the menu's items: their enabled, checked and text states, and
// the whole menu filled anew where its items differ in kind or command.
void TamSyncWxMenu(wxMenu* pWxMenu, MenuData* pMenu);
