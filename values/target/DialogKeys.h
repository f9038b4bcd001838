// The keys by which a dialog description finds its pages, inputs and groups, and the control ids
// of the generated dialog's buttons that belong to an input. A key carries the page number in its
// bits 16 to 23.
#pragma once

#include "platform/base/Types.h"

inline constexpr UINT kPageKeyBit = 0x02000000;
inline constexpr UINT kItemKeyBit = 0x08000000;
// The group key of a page that is not described.
inline constexpr UINT kUnknownPageGroupKey = 0x04000000;
// Page numbers fit the eight bits the keys give them.
inline constexpr int kMaxPage = 0xFF;

// The page number in bits 16 to 23 and again in bits 0 to 15.
constexpr UINT PageKey(int nPage)
{
    return kPageKeyBit | static_cast<UINT>(nPage) << 16 | static_cast<UINT>(nPage);
}
// One input: the value id in bits 0 to 15.
constexpr UINT ItemKey(int nPage, UINT nValueId)
{
    return kItemKeyBit | static_cast<UINT>(nPage) << 16 | nValueId;
}
// One group: the group number in bits 8 to 15.
constexpr UINT GroupKey(int nPage, int nGroup)
{
    return kItemKeyBit | static_cast<UINT>(nPage) << 16 | static_cast<UINT>(nGroup) << 8;
}
constexpr int PageOfKey(UINT nKey)
{
    return static_cast<int>((nKey >> 16) & 0xFF);
}

// Value ids of inputs with buttons lie from 40000 to 40998. The page-link button of an input has
// the control id value id + 4000, its group button value id + 5000.
inline constexpr UINT kFirstValueId = 40000;
inline constexpr UINT kLastButtonValueId = 40998;
inline constexpr UINT kLinkButtonOffset = 4000;
inline constexpr UINT kGroupButtonOffset = 5000;
constexpr bool IsLinkButton(UINT nControlId)
{
    return nControlId >= kFirstValueId + kLinkButtonOffset &&
           nControlId <= kLastButtonValueId + kLinkButtonOffset;
}
constexpr bool IsGroupButton(UINT nControlId)
{
    return nControlId >= kFirstValueId + kGroupButtonOffset &&
           nControlId <= kLastButtonValueId + kGroupButtonOffset;
}
constexpr UINT ValueIdOfLinkButton(UINT nControlId)
{
    return nControlId - kLinkButtonOffset;
}
constexpr UINT ValueIdOfGroupButton(UINT nControlId)
{
    return nControlId - kGroupButtonOffset;
}
