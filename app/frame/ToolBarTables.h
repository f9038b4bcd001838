// The button tables of the nine tool bars: per bar and mode, which commands stand on the bar, with
// their pictures, separators and pop-up groups.
#pragma once

#include "platform/base/Types.h"

// One button of a table. A table ends with an entry whose command is -1.
struct ToolButtonEntry
{
    int nCommand;
    int nFlags;          // kTool... below
    int nImage;          // index in the bar's picture strip; -1 for entries shown only in pop-ups
    int nPopupBitmap;    // picture resource of the button in the pop-up; -1 when none
    int nGroup;          // command of the group's head or first member; -1 outside groups
    int nDisabledBitmap; // picture in the pop-up while the command is disabled; 0 when none
};

// A switching group member: the pop-up opens after 500 ms and the choice takes over the button.
constexpr int kToolSwitching = 1;
// A group head: a button of its own that opens the pop-up after 50 ms, never in the pop-up.
constexpr int kToolGroupHead = 2;
// A separator follows the button on the tool bar.
constexpr int kToolSeparatorAfter = 4;
// The button begins a new row in the pop-up.
constexpr int kToolNewRow = 8;

// The table and picture strip of a bar for the mode; false when the bar has no table.
bool FindToolTable(UINT nBarID, bool bPopupMode, bool bLargeSymbols, const ToolButtonEntry*& pTable,
                   UINT& nBitmapID);

// Whether the entry at that index stands on the tool bar: it belongs to no group, is the first of its
// group in table order, or is a group head.
bool IsShownOnBar(const ToolButtonEntry* pTable, int nIndex);
