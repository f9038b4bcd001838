// CDlgTamrol: the base of the program's hand-made dialogs. Beside the item helpers of CDlgBase it
// gives tooltips for every control from the language library by control id, short helpers for
// dialog items and for binding the program's edits to typed values, and control items that tie an
// edit to a model value with limits (ControlItems.h).
#pragma once

#include "dialogs/handmade/ControlItems.h"
#include "dialogs/handmade/DlgBase.h"
#include "values/target/EditCallback.h"

#include <memory>
#include <vector>

struct NMHDR;

class CDlgTamrol : public CDlgBase
{
public:
    // A control whose tip text is this shows no tip.
    static constexpr const char* kNoTip = "noTT";

    CDlgTamrol() = default;
    CDlgTamrol(UINT nIDTemplate, CWnd* pParentWnd);

    // ---- dialog items; a missing item is skipped, read as 0
    void ShowItem(int nId, int nCmdShow);
    void SetCheck(int nId, int nState);
    // The item's text as a decimal integer, 0 for none.
    int GetItemInt(int nId, int* pOut = nullptr) const;
    // The caption becomes the language string (empty for 0 or a missing one).
    void SetTitleId(UINT nStringId);

    // ---- binding edits without a control item
    static void BindDoubleEdit(UINT nId, CWnd* pDialog, CDblEdit* pEdit, double dNumber,
                               CEditCallback* pCallback);
    static void BindStringEdit(UINT nId, CWnd* pDialog, CStringEdit* pEdit, const CString& text,
                               CEditCallback* pCallback);
    static void ReadIntEdit(CIntEdit* pEdit, int* pOut);
    static void ReadDoubleEdit(CDblEdit* pEdit, double* pOut);
    // What the edit holds into the value; nothing for a null value.
    static void ReadEdit(CDblEdit* pEdit, Double* pValue);
    static void ReadEdit(CAngleEdit* pEdit, Winkel* pValue);
    static void ReadEdit(CStringEdit* pEdit, String* pValue);

    // ---- control items: the edit is bound and filled at once
    void AddIntControl(UINT nId, CIntEdit* pEdit, Int* pValue, const Int& min, const Int& max);
    void AddDblControl(UINT nId, CDblEdit* pEdit, Double* pValue, const Double& min, const Double& max);
    void AddZahlControl(UINT nId, CZahlEdit* pEdit, Zahl* pValue, const Zahl& min, const Zahl& max,
                        int nDecimals);
    void AddWinkelControl(UINT nId, CAngleEdit* pEdit, Winkel* pValue, const Winkel& min, const Winkel& max);
    void AddStrControl(UINT nId, CStringEdit* pEdit, String* pValue, int nMinLength, int nMaxLength);
    // Validates the items in the order they were added, stopping at the first refused one; the OK
    // handler of a dialog with items closes only when this answers TRUE.
    BOOL CheckControlItems(BOOL bShowMessage);

    // Every control shows its tip: the language string of its id, "Confirm" and "Cancel" for OK
    // and Cancel.
    void EnableToolTips();
    BOOL OnToolTipNeedText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bToolTips = FALSE;
    std::vector<std::unique_ptr<CControlItemBase>> m_ControlItems;
};
