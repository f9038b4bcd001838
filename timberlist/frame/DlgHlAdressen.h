// CDlgHlAdressen: the address book over the timber list (dialog 240). Beside the book's own editing,
// "Apply" (button 5) takes the shown address as the result and closes the book with OK, which
// writes it; the caller then gives the list the result as its sender or recipient.
#pragma once

#include "shell/address/DlgAdressen.h"
#include "sprache/common/ids/TimberListIds.h"

class CDlgHlAdressen : public CDlgAdressen
{
public:
    static constexpr UINT IDD = IDD_QV_ADDRESSES;

    // The records (loaded by the caller) outlive the dialog.
    CDlgHlAdressen(CDlgRecordList* pRecords, const CString& strBookPath, CWnd* pParentWnd);

    // Whether "Apply" took an address, and which.
    bool IsUebernommen() const { return m_bUebernommen; }
    const CTransferAdresse& GetErgebnis() const { return m_Ergebnis; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnUebernehmen();

    CTransferAdresse m_Ergebnis;
    bool m_bUebernommen = false;
};
