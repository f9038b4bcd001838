// CDialogPage: one page of a dialog description: its inputs in order (the typed values and their
// ids), the windows the generated dialog made for it, the table of mutually exclusive choices and
// the page's title, template, help context and enabled flag. The framework never fills the table
// itself; a description that offers exclusive choices does.
#pragma once

#include "core/RefObject.h"

#include <array>
#include <vector>

class CBasisWert;

class CDialogPage : public CRefObject
{
public:
    // Inputs that may have a row of the exclusion table.
    static constexpr int kExclusions = 18;

    CDialogPage() = default;

    // Ready for (another) description: enabled, exclusion table and complete mark cleared.
    void Prepare(int nPage, UINT nTemplateId, BOOL bStandard);

    UINT GetTitleId() const { return m_nTitleId; }
    void SetTitleId(UINT nTitleId) { m_nTitleId = nTitleId; }
    UINT GetTemplateId() const { return m_nTemplateId; }
    BOOL IsStandard() const { return m_bStandard; }
    int GetPageNumber() const { return m_nPage; }
    UINT GetHelpId() const { return m_nHelpId; }
    void SetHelpId(UINT nHelpId) { m_nHelpId = nHelpId; }
    BOOL IsEnabled() const { return m_bEnabled; }
    // Answers the previous flag.
    BOOL SetEnabled(BOOL bEnabled);
    BOOL IsComplete() const { return m_nComplete != 0; }
    void MarkComplete() { m_nComplete = 1; }

    // Appends the input of the value registered under the id.
    void AddValue(UINT nValueId, CBasisWert* pValue);
    // The position of the first input of the id; -1 when none.
    int IndexOfId(UINT nValueId) const;
    // The id and the value of the input at a position; 0 and null beyond the inputs.
    UINT GetId(int nPosition) const;
    CBasisWert* GetValue(int nPosition) const;
    // The number of inputs - 1.
    int LastIndex() const { return static_cast<int>(m_ValueIds.size()) - 1; }

    // A window the generated dialog made for the page; the focus window gets the focus when the
    // page is shown.
    void AddWindow(HWND hWnd, BOOL bFocus);
    void SetFocusWindow(HWND hWnd) { m_hFocus = hWnd; }
    HWND GetFocusWindow() const { return m_hFocus; }
    const std::vector<HWND>& GetWindows() const { return m_Windows; }

    // Input j's button is unchecked when input i's is checked (both below kExclusions).
    void SetExclusion(int i, int j, BOOL bExclusive);
    // The ids of the inputs that the input excludes, in position order; without bSkipEmpty a 0
    // stands for every free place, so that the list has kExclusions places. Answers whether the
    // list is not empty.
    BOOL Exclusions(UINT nValueId, BOOL bSkipEmpty, std::vector<UINT>& ids) const;
    BOOL HasExclusions(UINT nValueId) const { return HasExclusionsAt(IndexOfId(nValueId)); }
    BOOL HasExclusionsAt(int nPosition) const;

    // The marker of the input at a position is checked (the input has the focus) and the markers
    // of the inputs it excludes are unchecked; a position outside the inputs changes nothing.
    void CheckMarker(int nPosition);
    BOOL IsMarkerChecked(int nPosition) const;

private:
    static bool InExclusions(int nPosition) { return nPosition >= 0 && nPosition < kExclusions; }

    std::vector<CBasisWert*> m_Values;
    std::vector<UINT> m_ValueIds;
    std::vector<HWND> m_Windows;
    HWND m_hFocus = nullptr;
    std::array<std::array<int, kExclusions>, kExclusions> m_ExclusionTable{};
    std::vector<bool> m_MarkerChecks;
    int m_nComplete = 0;
    UINT m_nTitleId = 0;
    int m_nPage = 0;
    UINT m_nTemplateId = 0;
    BOOL m_bStandard = FALSE;
    UINT m_nHelpId = 0;
    BOOL m_bEnabled = FALSE;
};
