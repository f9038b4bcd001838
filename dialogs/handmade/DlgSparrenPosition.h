// CDlgSparrenPosition: moves a member to a new position, offering its old position and the cursor's
// as presets. The caller sets the three lengths before DoModal and reads the result and the choice
// (0 old position, 1 cursor position) afterwards.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

class CDlgSparrenPosition : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_SPARREN_POSITION;

    // nNumber names the member in the group box.
    CDlgSparrenPosition(int nNumber, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The presets into the field.
    virtual void OnOldPosition();
    virtual void OnCursorPosition();

    Double m_AltePosition{0.0};
    Double m_CursorPosition{0.0};
    Double m_Ergebnis{0.0};
    int m_nWahl = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_Label;
    CDblEdit m_Edit;
};
