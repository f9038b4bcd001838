// CGenericDialog: the dialog that shows a dialog description (CDialogMapper5) on the standard page
// template: for each input a label, the edit of its value's kind and, where the description asks,
// a group button (value id + 5000) and a page-link button (value id + 4000); ">" and "<" move
// between the enabled pages. Only one generated dialog is open at a time: it registers with the
// main frame and refuses to open (3) while another is registered. On OK every input's value is
// taken, remembered as its last entry and handed to the owner's EndData, which may keep the dialog
// open; on Cancel the owner rolls back. Either way the owner's description goes with the dialog.
// The fuller generated dialog (info line, Apply and Reset, help, exclusive choices) builds on it.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/generated/DialogMapper2.h"
#include "platform/ui/Dialog.h"
#include "values/target/GenericDialogLink.h"

#include <memory>
#include <vector>

class CDialogMapper;
class CDialogMapper5;
class CDialogTarget;
class CEditCallback;
class CEingabeFeld;

class CGenericDialog : public CDialog, public CGenericDialogLink
{
public:
    // Control ids of the standard page.
    static constexpr int kInfoLine = 5001;
    static constexpr int kPageCaption = 1018;
    static constexpr int kHelpButton = 5003;
    static constexpr int kFirstExtraButton = 1218;
    // The answer of a dialog that may not open now.
    static constexpr int kRefused = 3;

    CGenericDialog(CWnd* pParentWnd, BOOL bModal, CDialogMapper5& mapper, UINT nCBID, void* uData,
                   CEditCallback* pCallback);
    ~CGenericDialog() override;

    // A modeless dialog: made and shown, deleting itself when it closes; FALSE (its window gone,
    // the object left to the caller) when it may not open now or cannot be made.
    BOOL Open();
    BOOL OnInitDialog() override;

    int GetGenDlgState() const override { return m_nState; }
    int GetGenDlgContext1() const override { return 0; }
    int GetGenDlgContext2() const override { return 0; }
    int GetCurrentPage() const override { return m_nPage; }
    void ReRead() override;
    void SetCaption(const CString& caption) override;
    void SetButtons(const ExtraButtons& buttons, CWnd* pCommandTarget) override;

    // The input of a value on the page shown; null when none.
    CEingabeFeld* GetFeld(UINT nValueId) const;
    void ShowPage(int nPage);
    void OnNextPage();
    void OnPrevPage();
    void OnGroupButton(UINT nId);
    void OnLinkButton(UINT nId);
    void OnExtraButton(UINT nId);

protected:
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    enum EState
    {
        kMade = 0,
        kOpen = 1,
        kClosed = 2
    };
    void CreateInputs();
    // The next enabled page after (nStep 1) or before (-1) the one shown; -1 when none.
    int EnabledPageFrom(int nPage, int nStep) const;
    void LeavePage();
    // Unregisters, tells the sheets and lets the owner's description go.
    void Close(int nResult);
    void Unregister();

    BOOL m_bModal;
    UINT m_nCBID;
    void* m_uData;
    CPtr<CDialogMapper5> m_pMapper;
    CPtr<CDialogTarget> m_pOwner;
    CEditCallback* m_pCallback;
    CDialogMapper2 m_Controls;
    std::vector<std::unique_ptr<CEingabeFeld>> m_Felder;
    int m_nPage = -1;
    int m_nState = kMade;
    bool m_bRegistered = false;
    // An open modeless dialog deletes itself when its window goes.
    bool m_bSelfDeleting = false;
    ExtraButtons m_Buttons;
    CWnd* m_pCommandTarget = nullptr;
};
