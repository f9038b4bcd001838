// CGenericDialog: the dialog through which the user edits the typed values of a dialog target. It is
// made at run time from the target's description (CDialogMapper5) on the standard page template:
// one row per value of every page, laid out by the metrics of RowLayout.h and described by the
// value's record in the item-description table. Every change of a control goes into its value at
// once, is held to the record's hard limits and reaches the value's owner; dependency groups free
// and disable their members as they fill. Only one generated dialog is open at a time: it
// registers with the main frame and refuses to open (3) while another is registered. OK remembers
// the last entries and asks the owner's EndData, which may keep the dialog open; Cancel puts every
// value back from the undo file written when the dialog was first shown and lets the owner roll
// back. Either way the owner's description goes with the dialog. Return in a row moves on to the
// next control: only a press on OK itself ends the dialog. While another window is active the
// dialog remembers its focused control and gives it the focus back. The edit with the focus is
// yellow.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/generated/DialogMapper2.h"
#include "dialogs/generated/EingabeFeld.h"
#include "dialogs/generated/RowLayout.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"
#include "sprache/common/ids/DialogIds.h"
#include "values/target/EditCallback.h"
#include "values/target/GenericDialogLink.h"

#include <memory>
#include <utility>
#include <vector>

class CBrush;
class CDialogMapper;
class CDialogMapper5;
class CDialogTarget;
class GroupTabEntry;

class CGenericDialog : public CDialog, public CGenericDialogLink, public CEditCallback, public CMarkerPainter
{
public:
    // Control ids of the standard page.
    static constexpr int kInfoLine = IDC_PAGE_INFO;
    static constexpr int kPageCaption = IDC_PAGE_CAPTION;
    static constexpr int kHelpButton = IDC_PAGE_HELP;
    static constexpr int kApplyButton = IDC_PAGE_APPLY;
    static constexpr int kResetButton = IDC_PAGE_RESET;
    static constexpr int kFirstExtraButton = IDC_PAGE_BUTTON1;
    // The answer of a dialog that may not open now.
    static constexpr int kRefused = 3;
    // The dialog's states.
    static constexpr int kStateMade = -2;
    static constexpr int kStateIdle = -1;
    static constexpr int kStateChecking = -3;
    static constexpr int kStateInactive = -4;
    static constexpr int kStateOk = 1;
    static constexpr int kStateCancel = 2;
    static constexpr int kStateEnded = 0;
    // The private message that makes the dialog the active window after a refused entry.
    static constexpr UINT kActivateMessage = 0x0400 + 5027;
    // The background of the edit with the focus.
    static constexpr COLORREF kFocusColour = 0x00FFFF;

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
    void SetCurrentPage(int nPage) override { ShowPage(nPage); }
    void ReRead() override { UpdateControls(); }
    void SetCaption(const CString& caption) override;
    void SetButtons(const ExtraButtons& buttons, CWnd* pCommandTarget) override;

    // The row of a value on the page shown; null when none.
    CEingabeFeld* GetFeld(UINT nValueId) const;
    // The description the dialog shows; null once it is gone.
    CDialogMapper5* GetMapper() const;
    // The undo file of this dialog (one per dialog and process).
    const CString& GetUndoFile() const { return m_strUndoFile; }
    // Every control shows its value again; the markers are redrawn.
    void UpdateControls();
    // Only the computed values.
    void UpdateComputedControls();
    // Ends the dialog as a press on OK does; it stays open when the values are refused.
    void EndeWieOk();
    // Reloads every value from the undo file and shows them; FALSE (told) when it cannot.
    BOOL RestoreUndoState();
    // Shows the page; a sub page has Apply and Reset in place of the arrows.
    void ShowPage(int nPage, bool bSubPage = false);
    void OnNextPage();
    void OnPrevPage();
    void OnGroupButton(UINT nId);
    void OnLinkButton(UINT nId);
    // A button the value map's owner handles may have given it other values to edit (a new
    // cross-section's sizes): the rows take the values the map holds now and show them.
    void OnExtraButton(UINT nId);
    // A check box or a path row's "Find..." button.
    void OnRowButton(UINT nId);
    // A slider of the page shown moved.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Placed over the dialog bar, the dialog takes the bar's size: its buttons follow its bottom.
    void OnSize(UINT nType, int cx, int cy);
    void OnApply();
    void OnReset();
    // Help on the page shown: its help id, the dialog's (its title id) when the page has none.
    void OnHelpButton();
    // The help topic of a control: the page's template for OK, Cancel and the arrows, the command
    // id + 0x10000 for an extra button, the item's input control for a row's control, else the
    // page's help.
    UINT ContextHelpId(const CWnd* pControl) const;
    // F1 anywhere in the dialog: help on the topic of the control with the focus, which keeps it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The rows report here under their value id.
    int OnSetFocus(UINT nId) override;
    int OnChange(UINT nId) override;
    int OnInvalidInput(UINT nId) override;
    void PaintMarker(UINT nValueId, const DRAWITEMSTRUCT& drawItem) override;
    // The yellow of the edit with the focus; other controls keep their colours.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Losing the activation remembers the focused control, getting it back gives it the focus.
    LRESULT OnActivateChange(WPARAM wParam, LPARAM lParam);

protected:
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    LRESULT OnActivateMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Each row edits the value its map entry holds now.
    void BindeWerteDerKarte();
    // The fonts of the rows and of the arrows.
    void SetRowFonts();
    // Return in a control other than OK: the arrows and the buttons act, a row passes the focus on.
    void OnReturnIn(CWnd* pFocus);
    // Where the focus goes from the last row of the page: to ">" when a later page is active, else
    // to the last extra button in use, else to OK.
    CWnd* ButtonAfterTheRows() const;
    // The control of this dialog with the focus; null when the focus is elsewhere.
    CWnd* FocusedControl() const;
    // Commands and focus changes that wait in the queue for this dialog are dropped.
    void DropPendingInput();
    // Gives the focus back to the control remembered while the dialog was inactive.
    void RestoreActivationFocus(bool bClicked);
    void MoveBottomControls();
    void MeasureLayout();
    void BuildPages();
    void WriteUndoFile();
    // The first active page after (nStep 1) or before (-1) the page, walking round past the last
    // and the first; the page itself when no other is active.
    int ActivePageFrom(int nPage, int nStep) const;
    // Leaves the page shown for the next (nStep 1) or previous (-1) active page, or shows it again
    // when there is none.
    void TurnPage(int nStep);
    // Shows the page, the owner told of the page left before and of the page entered after.
    void WechsleSeite(int nPage, bool bSubPage);
    void LeavePage();
    // Whether the row's text is what its value takes: a value that is also on the page shown takes
    // that page's row, whose text the user edits, never the stale one of a hidden page.
    bool GiltFeld(const CEingabeFeld& feld) const;
    // The group of a row on the page shown; null when it is in none.
    const GroupTabEntry* GroupOf(UINT nValueId) const;
    // An entry beyond the hard limits of its row: the row's last valid value comes back, the info
    // line tells the limits, and the next OK only shows the row.
    void RefuseEntry(CEingabeFeld& feld);
    // The members of a complete group whose values are computed are disabled.
    void DisableComputedMembers(const GroupTabEntry& group, const CBasisWert* pChanged);
    // Unregisters, tells the sheets and lets the owner's description go.
    void Close(int nResult);
    void Unregister();
    CString LanguageText(UINT nId, const char* placeholder) const;

    BOOL m_bModal;
    UINT m_nCBID;
    void* m_uData;
    CPtr<CDialogMapper5> m_pMapper;
    CPtr<CDialogTarget> m_pOwner;
    CEditCallback* m_pCallback;
    CDialogMapper2 m_Controls;
    std::vector<std::unique_ptr<CEingabeFeld>> m_Felder;
    SRowLayout m_Layout;
    // The controls at the bottom with their places for the client height m_nBottomHeight.
    std::vector<std::pair<int, CRect>> m_BottomControls;
    int m_nBottomHeight = 0;
    // The top of the first row, below the page title.
    int m_nRowsTop = 0;
    int m_nPage = -1;
    // The page a sub page returns to, and the control that had the focus there.
    int m_nReturnPage = 0;
    HWND m_hReturnFocus = nullptr;
    int m_nState = kStateMade;
    int m_nChangeDepth = 0;
    // The row whose entry was refused last; 0 when it has taken a valid one since.
    UINT m_nRefusedId = 0;
    char m_cBitmapSet = 'U';
    // Marker pictures that could not be drawn are told once each.
    std::vector<CString> m_MissingPictures;
    CString m_strUndoFile;
    bool m_bRegistered = false;
    // An open modeless dialog deletes itself when its window goes.
    bool m_bSelfDeleting = false;
    ExtraButtons m_Buttons;
    CWnd* m_pCommandTarget = nullptr;
    CFont m_Font;
    CFont m_BoldFont;
    // The focus while the dialog is inactive: the control, its page and, for a row's control, its
    // value id and row.
    struct SActivation
    {
        HWND hFocus = nullptr;
        int nPage = 0;
        UINT nValueId = 0;
        CEingabeFeld* pFeld = nullptr;
    };
    SActivation m_Activation;
};
