// CEingabeFeld: one input of a shown generated dialog: its label, the edit of its value's kind, and
// the group and page-link buttons it may have. It is the edit's callback: a committed value goes
// into the typed value before the dialog's callback (the dialog target) hears of it, under the
// value id.
#pragma once

#include "dialogs/controls/SEdit.h"
#include "values/target/EditCallback.h"
#include "values/target/Eingabe.h"

#include <memory>

class CBasisWert;
class CButton;
class CStatic;

class CEingabeFeld : public CEingabe, public CEditCallback
{
public:
    // The edit of the value's kind; null for a value no edit shows.
    static std::unique_ptr<CSEdit> CreateEditFor(const CBasisWert& value);

    CEingabeFeld(UINT nValueId, CBasisWert* pValue, CEditCallback* pDialogCallback);
    ~CEingabeFeld() override;

    // Makes the windows in the row (pixels of the dialog): label, edit (id = value id), and the
    // group (value id + 5000) and page-link (value id + 4000) buttons when asked; a computed input
    // starts disabled. FALSE when the value has no edit.
    BOOL Create(CWnd* pDialog, const CRect& row, const CString& label, BOOL bGroupButton, BOOL bLinkButton);
    CWnd* GetEditWindow() const;
    // The edit shows the value again.
    void Load();
    // What the edit holds goes into the value.
    void Commit();

    void Enable() override;
    void Disable() override;
    void Show(int nShowCommand) override;
    void SetMode(int nMode) override { m_nMode = nMode; }
    int GetMode() const override { return m_nMode; }
    void Redraw() override;

    int OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    int OnSetFocus(UINT nId) override;
    int OnChange(UINT nId) override;
    int OnChar(UINT nId, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    int OnInvalidInput(UINT nId) override;

private:
    UINT m_nValueId;
    CBasisWert* m_pValue;
    CEditCallback* m_pDialogCallback;
    int m_nMode;
    std::unique_ptr<CStatic> m_pLabel;
    std::unique_ptr<CSEdit> m_pEdit;
    std::unique_ptr<CButton> m_pGroupButton;
    std::unique_ptr<CButton> m_pLinkButton;
};
