// CTamrolToolBar: a tool bar of the main frame, built from its button table in one of two symbol
// sizes, with pop-up groups when the user switches them on.
#pragma once

#include "app/frame/ToolBarTables.h"
#include "platform/ui/ControlBar.h"

#include <vector>

class CBtnPopup;

// Posted to a tool bar to close its pop-up group.
constexpr UINT WM_CLOSEPOPUP = 4030;
// The tool bar's timer that opens a pop-up group once the mouse has rested on its button.
constexpr UINT_PTR kPopupTimer = 48504;
constexpr UINT kPopupDelayHead = 50;
constexpr UINT kPopupDelaySwitching = 500;

class CTamrolToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CTamrolToolBar)
public:
    CTamrolToolBar() = default;
    ~CTamrolToolBar() override;

    // Stores the mode; once the window exists, the bar's table and pictures for it are put in place.
    void SetMode(BOOL bPopupMode, BOOL bLargeSymbols);
    void BuildButtons(BOOL bSmallSymbols, UINT nBitmapID, const ToolButtonEntry* pTable);
    // The command's entry in the current table; false when it is not there.
    bool LookupCommand(int nCommand, int& nFlags, int& nImage, int& nPopupBitmap, int& nGroup) const;
    // A switching-group member takes over the button at that index with its picture.
    void SetCommand(int nIndex, int nCommand);
    // The command of the button under the mouse; -1 when none.
    int CommandUnderCursor() const;
    // Shows the tool-bar button at the rectangle (screen coordinates) raised while the mouse is
    // inside it, plain otherwise.
    void DrawButtonFrame(const CRect& rcScreen, BOOL bInside);
    // Opens the pop-up of the group whose head or switching member stands on the bar with that
    // command, as resting the mouse on its button does; a click on a group head opens it at once.
    void OpenGroup(int nCommand);
    // The open pop-up group; null when none.
    CBtnPopup* GetPopup() const { return m_pPopup; }

    BOOL IsPopupMode() const { return m_nPopupMode != 0; }
    BOOL IsLargeSymbols() const { return m_nLargeSymbols != 0; }
    UINT GetBitmapID() const { return m_nBitmap; }

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    LRESULT OnClosePopup(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    const ToolButtonEntry* FindEntry(int nCommand) const;
    void ApplyButtons(const std::vector<UINT>& ids);
    // Whether the bar's buttons are these commands and separators, in this order.
    bool ShowsButtons(const std::vector<UINT>& ids) const;
    void OpenPopup();
    void ClosePopup();

    int m_nHovered = -1;
    CBtnPopup* m_pPopup = nullptr;
    int m_nPopupMode = 0;
    int m_nLargeSymbols = 0;
    const ToolButtonEntry* m_pTable = nullptr;
    UINT m_nBitmap = 0;
    // The symbol size of the pictures on the bar; -1 before its buttons are first put in place.
    int m_nShownLargeSymbols = -1;
};
