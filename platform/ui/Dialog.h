// Dialogs built at run time from dialog templates: the controls are placed in dialog units of the
// dialog's font, run modal (DoModal, ended by EndDialog) or modeless (Create). Return presses the
// default button, Esc cancels; the tab order is the order of the template.
#pragma once

#include "platform/res/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <vector>

class CDataExchange;

// The high word of GetDefID's answer when the dialog has a default button.
constexpr WORD DC_HASDEFID = 0x534B;

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal: the dialog runs until EndDialog and answers its argument; -1 when the template is
    // missing or the window cannot be made.
    virtual INT_PTR DoModal();
    // A template of the program's own for DoModal, in place of one of the resource handle.
    BOOL InitModalIndirect(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);

    // Modeless: the dialog is made at once and shown when its template says visible.
    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);

    void EndDialog(int nResult);
    // Moves values between the controls and the members (DoDataExchange); on saving, a value that
    // does not pass its check shows the framework's message and answers FALSE.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void NextDlgCtrl() const;
    // The control after (before) the given one in the tab order, wrapping round; the control
    // itself when it is the only one.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    // Dialog units of this dialog's font to pixels.
    void MapDialogRect(LPRECT lpRect) const;
    // The template the dialog is made from: the one given with InitModalIndirect, else the one
    // of the resource handle; nullopt when there is none.
    std::optional<CDialogTemplate> GetTemplate() const;
    // The pixel size of a dialog made from the template.
    static CSize GetTemplateSize(const CDialogTemplate& dialogTemplate);
    // The window of a template's control at the pixel rectangle, a child of the parent, disabled
    // when the template says so; a class the layer does not know still gets its window, for the
    // program to subclass. Null when the window cannot be made.
    static std::unique_ptr<CWnd> CreateTemplateControl(const CDialogItemTemplate& item, const CRect& rect,
                                                       CWnd* pParent);

    virtual BOOL OnInitDialog();

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL CreatePeer(CREATESTRUCT& cs) override;

    UINT m_nIDHelp = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    BOOL BuildFromTemplate(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd, bool bModal);
    void CreateControls();
    CWnd* FirstTabStop() const;
    CWnd* NextTabStop(CWnd* pFrom, bool bForward) const;
    void OnEnterKey();

    std::unique_ptr<CDialogTemplate> m_pTemplate;
    std::vector<std::unique_ptr<CWnd>> m_templateControls;
    int m_nBaseUnitX = 0;
    int m_nBaseUnitY = 0;
    UINT m_nDefID = 0;
    INT_PTR m_nModalResult = -1;
    bool m_bModal = false;
    bool m_bEnded = false;
};
