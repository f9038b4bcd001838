// The standard controls of dialogs: statics, buttons, edits, list boxes and combo boxes, the
// notifications they send their parent as WM_COMMAND, and the message-map entries for them.
// Controls come from dialog templates or are created at run time with their Create functions.
#pragma once

#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Wnd.h"

// Styles beyond those of the resources.
constexpr DWORD BS_3STATE = 0x0005;
constexpr DWORD BS_AUTO3STATE = 0x0006;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD CBS_TYPEMASK = 0x0003;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD SS_TYPEMASK = 0x001F;

// Button states.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

// Notification codes, in the high word of WM_COMMAND's wParam.
constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_DOUBLECLICKED = 5;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DBLCLK = 2;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_EDITCHANGE = 5;

// Answers of list and combo boxes.
constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;

// The height of a combo box's entries (wParam: the entry, -1 the selection field; lParam: the
// height to set), answered in pixels or CB_ERR.
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)
};

// A static of the black-frame style (SS_BLACKFRAME) is a canvas: what is drawn on it stays shown.
class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
};

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    // Makes a push button the default one (Return presses it) or an ordinary one.
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    // Owner-drawn buttons (BS_OWNERDRAW): their drawing, when the parent leaves it to the button.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
};

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    // The longest text the user may enter; 0 for no limit.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    int GetLineCount() const;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
};

// List boxes and combo boxes keep the framework's entry operations; a sorted one places each new
// entry by its text, letter case ignored.
class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
    int SetItemDataPtr(int nIndex, void* pData)
    {
        return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
    }
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nStartAfter, LPCTSTR lpszItem) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    // Multiple selection.
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, int* rgIndex) const;

    // Owner-drawn boxes (LBS_OWNERDRAWFIXED, or LBS_OWNERDRAWVARIABLE with a height per entry,
    // each with single, multiple or extended selection): the height of the entries, measured once
    // or per entry, and their drawing, when the parent leaves them to the box.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Of an owner-drawn box: the first entry shown and an entry's rectangle in the box's client
    // area, where controls laid over the entries go; LB_ERR for other boxes or no such entry.
    int GetTopIndex() const;
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
};

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
    int SetItemDataPtr(int nIndex, void* pData)
    {
        return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
    }
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nStartAfter, LPCTSTR lpszString) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    void ShowDropDown(BOOL bShowIt = TRUE);
    // The height of the selection field inside the box's frame (nIndex -1) or of the open list's
    // entries (nIndex 0 and above). A drop-down's field is as high as a single-line edit of a
    // dialog in its font until a height is set, which a later font keeps. Only owner-drawn boxes
    // take a height for their entries; the toolkit lays out the others' lists itself.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;

    // Owner-drawn boxes (CBS_OWNERDRAWFIXED): the height of the entries and their drawing, when the
    // parent leaves them to the box.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    BOOL CreatePeer(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Creates the control object for a template's control class ("Button", "Edit", "Static",
// "ListBox", "ComboBox", the common controls); null for a class the layer does not know.
CWnd* AfxCreateControlForClass(LPCTSTR lpszClass);

// Control notifications in message maps.
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                               \
    {                                                                                                        \
        WM_COMMAND, (int)(wNotifyCode), (UINT)(id), (UINT)(id),                                              \
            TAM_MSG_THUNK((self->*(memberFxn))(); return TRUE;)                                              \
    }                                                                                                        \
    ,
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
// The window that scrolled is handed on as the handler's scroll bar, though it may be any control
// (a slider sends these too): handlers only use it as a window, so it is not cast down as a scroll bar.
#define ON_WM_HSCROLL()                                                                                      \
    TAM_ON_WM(WM_HSCROLL, self->OnHScroll(LOWORD(wParam), HIWORD(wParam),                                    \
                                          reinterpret_cast<CScrollBar*>(CWnd::FromHandle((HWND)lParam)));    \
              return 0;)
#define ON_WM_VSCROLL()                                                                                      \
    TAM_ON_WM(WM_VSCROLL, self->OnVScroll(LOWORD(wParam), HIWORD(wParam),                                    \
                                          reinterpret_cast<CScrollBar*>(CWnd::FromHandle((HWND)lParam)));    \
              return 0;)
