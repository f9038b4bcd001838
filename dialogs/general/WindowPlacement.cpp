/*
 * Stores a window placement as one line of ten comma-separated numbers in the application profile
 * and reads it back. FormatPlacement and ParsePlacement must agree on the order of the numbers;
 * WritePlacement and ReadPlacement add the profile access and need an existing application object.
 */
#include "dialogs/general/WindowPlacement.h"

#include "platform/ui/WinApp.h"
#include "values/numbers/ProfileFormat.h"

namespace
{
constexpr int kPlacementNumbers = 10;
constexpr UINT kPlacementLength = 44;
} // namespace

CString FormatPlacement(const WINDOWPLACEMENT& p)
{
    CString text;
    // The order is flags, show command, minimized point, maximized point, normal rectangle:
    // "0,1,-1,-1,-1,-1,10,20,810,620" has its left edge at 10 and its bottom at 620.
    text.Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, static_cast<int>(p.ptMinPosition.x),
                static_cast<int>(p.ptMinPosition.y), static_cast<int>(p.ptMaxPosition.x),
                static_cast<int>(p.ptMaxPosition.y), static_cast<int>(p.rcNormalPosition.left),
                static_cast<int>(p.rcNormalPosition.top), static_cast<int>(p.rcNormalPosition.right),
                static_cast<int>(p.rcNormalPosition.bottom));
    return text;
}

bool ParsePlacement(const CString& text, WINDOWPLACEMENT& placement)
{
    const std::vector<SProfileNumber> values = ScanProfileValues(text, "%ld,%ld,%d,%d,%d,%d,%d,%d,%d,%d");
    // Checked before the first assignment, so a text without exactly ten values leaves the
    // placement untouched.
    if (static_cast<int>(values.size()) != kPlacementNumbers)
        return false;
    auto at = [&values](int i) { return values[static_cast<std::size_t>(i)].AsInteger(); };
    // The length is not part of the text and is filled in here.
    placement.length = kPlacementLength;
    placement.flags = static_cast<UINT>(at(0));
    placement.showCmd = static_cast<UINT>(at(1));
    placement.ptMinPosition = {static_cast<LONG>(at(2)), static_cast<LONG>(at(3))};
    placement.ptMaxPosition = {static_cast<LONG>(at(4)), static_cast<LONG>(at(5))};
    placement.rcNormalPosition = {static_cast<LONG>(at(6)), static_cast<LONG>(at(7)),
                                  static_cast<LONG>(at(8)), static_cast<LONG>(at(9))};
    return true;
}

void WritePlacement(const WINDOWPLACEMENT& placement, LPCTSTR lpszSection, LPCTSTR lpszKey)
{
    AfxGetApp()->WriteProfileString(lpszSection, lpszKey, FormatPlacement(placement));
}

BOOL ReadPlacement(WINDOWPLACEMENT& placement, LPCTSTR lpszSection, LPCTSTR lpszKey)
{
    const CString text = AfxGetApp()->GetProfileString(lpszSection, lpszKey, "");
    // A missing entry reads as empty and answers FALSE, so the caller's placement stays as it was.
    return !text.IsEmpty() && ParsePlacement(text, placement);
}
