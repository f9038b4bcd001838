// A tool-bar resource: the button size and the command of each slot (0 for a separator); the
// buttons' pictures are the bitmap of the same id, one button width per button.
#pragma once

#include "platform/base/Types.h"
#include "platform/res/Library.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct CToolBarResource
{
    WORD nButtonWidth = 0;
    WORD nButtonHeight = 0;
    std::vector<UINT> commands;

    static std::optional<CToolBarResource> Load(LPCTSTR lpszResourceName, HINSTANCE hInst = nullptr);
    static std::optional<CToolBarResource> Parse(std::span<const std::uint8_t> data);
};
