// A menu resource as a tree of items, ready for the user-interface layer to build a menu from.
#pragma once

#include "platform/base/String.h"
#include "platform/res/Library.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct CMenuTemplateItem
{
    UINT nFlags = 0; // MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, ... (platform/res/Styles.h)
    UINT nID = 0;    // command id; 0 for pop-ups and separators
    CString strText; // with its & marks and a tab before the accelerator text
    std::vector<CMenuTemplateItem> items; // a pop-up's items

    bool IsPopup() const;
    bool IsSeparator() const;
};

struct CMenuTemplate
{
    std::vector<CMenuTemplateItem> items; // the menu bar's pop-ups, or a pop-up menu's items

    // The menu of that id or name from hInst (the resource handle when null); nullopt when it is
    // missing or damaged.
    static std::optional<CMenuTemplate> Load(LPCTSTR lpszResourceName, HINSTANCE hInst = nullptr);
    static std::optional<CMenuTemplate> Parse(std::span<const std::uint8_t> data);
};
