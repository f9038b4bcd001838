// Dialog initialisation data: messages with texts sent to a dialog's controls when it opens, such
// as the fixed entries of its combo boxes.
#pragma once

#include "platform/base/String.h"
#include "platform/res/Library.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct CDialogInitData
{
    struct Entry
    {
        UINT nControlID = 0;
        UINT nMessage = 0; // CB_ADDSTRING (0x0403) for a combo box entry
        CString strText;
    };
    std::vector<Entry> entries;

    static std::optional<CDialogInitData> Load(LPCTSTR lpszResourceName, HINSTANCE hInst = nullptr);
    static std::optional<CDialogInitData> Parse(std::span<const std::uint8_t> data);
};
