// CTamrolToolBar: a tool bar of the main frame, built from its button table in one of two symbol
// sizes, with pop-up groups when the user switches them on.
#pragma once

#include "app/frame/ToolBarTables.h"
#include "platform/ui/ControlBar.h"

#include <vector>

class CTamrolToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CTamrolToolBar)
public:
    CTamrolToolBar() = default;

    // Stores the mode; once the window exists, the bar's table and pictures for it are put in place.
    void SetMode(BOOL bPopupMode, BOOL bLargeSymbols);
    void BuildButtons(BOOL bSmallSymbols, UINT nBitmapID, const ToolButtonEntry* pTable);
    // The command's entry in the current table; false when it is not there.
    bool LookupCommand(int nCommand, int& nFlags, int& nImage, int& nPopupBitmap, int& nGroup) const;
    // A switching-group member takes over the button at that index with its picture.
    void SetCommand(int nIndex, int nCommand);

    BOOL IsPopupMode() const { return m_nPopupMode != 0; }
    BOOL IsLargeSymbols() const { return m_nLargeSymbols != 0; }
    UINT GetBitmapID() const { return m_nBitmap; }

private:
    const ToolButtonEntry* FindEntry(int nCommand) const;
    void ApplyButtons(const std::vector<UINT>& ids);

    int m_nPopupMode = 0;
    int m_nLargeSymbols = 0;
    const ToolButtonEntry* m_pTable = nullptr;
    UINT m_nBitmap = 0;
};
