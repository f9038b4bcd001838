// What the dialog tests share: dialogs made at run time from a list of controls, a callback that
// counts its calls and answers as told, the input format and decimals of the typed values, and the
// message boxes that would have been shown.
#pragma once

#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPicture.h"
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "values/ValueSettings.h"
#include "values/target/EditCallback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

inline CDialogItemTemplate DialogItem(LPCTSTR lpszClass, LPCTSTR lpszText, int nId, DWORD dwStyle, short x,
                                      short y, short cx, short cy)
{
    CDialogItemTemplate item;
    item.strClass = lpszClass;
    item.strText = lpszText;
    item.nID = nId;
    item.style = dwStyle | WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    item.x = x, item.y = y, item.cx = cx, item.cy = cy;
    return item;
}

inline CDialogTemplate DialogOf(LPCTSTR lpszCaption, short cx, short cy,
                                std::vector<CDialogItemTemplate> items)
{
    CDialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE;
    t.cx = cx, t.cy = cy;
    t.nPointSize = 8;
    t.strFaceName = "MS Sans Serif";
    t.strCaption = lpszCaption;
    t.items = std::move(items);
    return t;
}

// Whether the dialog's item takes input; a missing item fails the test.
inline bool IsItemEnabled(const CWnd& dialog, int nId)
{
    const CWnd* pItem = dialog.GetDlgItem(nId);
    EXPECT_NE(pItem, nullptr) << nId;
    return pItem && pItem->IsWindowEnabled();
}

// Clicks the dialog's button as the user does: the dialog hears BN_CLICKED from the button's window.
inline void ClickButton(CWnd& dialog, int nId)
{
    CWnd* pButton = dialog.GetDlgItem(nId);
    ASSERT_NE(pButton, nullptr) << nId;
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(pButton->m_hWnd));
}

// Clicks the dialog's radio button: it checks itself and unchecks the others of its group, then the
// dialog hears the click.
inline void ClickRadioButton(CWnd& dialog, int nId)
{
    dialog.CheckRadioButton(nId, nId, nId);
    ClickButton(dialog, nId);
}

// Selects a row of the dialog's combo box as the user does: the dialog hears of the change.
inline void ChooseComboRow(CWnd& dialog, int nId, int nRow)
{
    CWnd* pCombo = dialog.GetDlgItem(nId);
    static_cast<CComboBox*>(pCombo)->SetCurSel(nRow);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pCombo->m_hWnd));
}

// The texts of a list or combo box's rows in order.
template <class Box> std::vector<CString> RowTexts(const Box& box)
{
    std::vector<CString> texts;
    for (int i = 0; i < box.GetCount(); ++i)
    {
        CString text;
        if constexpr (std::is_same_v<Box, CComboBox>)
            box.GetLBText(i, text);
        else
            box.GetText(i, text);
        texts.push_back(text);
    }
    return texts;
}

// Selects the row of the dialog's combo box that holds the text, as the user does.
inline void ChooseComboText(CWnd& dialog, int nId, const CString& text)
{
    const std::vector<CString> rows = RowTexts(*static_cast<CComboBox*>(dialog.GetDlgItem(nId)));
    const auto row = std::find(rows.begin(), rows.end(), text);
    ASSERT_NE(row, rows.end()) << static_cast<LPCTSTR>(text);
    ChooseComboRow(dialog, nId, static_cast<int>(row - rows.begin()));
}

// Counts every call by slot name and answers with the answer set for it (1 unless told).
class CRecordingCallback : public CEditCallback
{
public:
    int OnButton(UINT) override { return Call("OnButton"); }
    int OnKeyDown(UINT, UINT, UINT) override { return Call("OnKeyDown"); }
    int OnSetFocus(UINT) override { return Call("OnSetFocus"); }
    int OnChange(UINT) override { return Call("OnChange"); }
    int OnChar(UINT, UINT, UINT, UINT) override { return Call("OnChar"); }
    int OnSelChange(UINT) override { return Call("OnSelChange"); }
    int OnInvalidInput(UINT) override { return Call("OnInvalidInput"); }

    int Calls(const char* slot) const
    {
        const auto it = m_Calls.find(slot);
        return it == m_Calls.end() ? 0 : it->second;
    }
    std::map<CString, int> m_Answers;

private:
    int Call(const char* slot)
    {
        ++m_Calls[slot];
        const auto it = m_Answers.find(slot);
        return it == m_Answers.end() ? 1 : it->second;
    }
    std::map<CString, int> m_Calls;
};

// The input format and length decimals of the typed values while the object lives.
class CFormatSettings : public CValueSettings
{
public:
    explicit CFormatSettings(int nFormat, int nDecimals = kDefaultZahlNachkomma)
        : m_nFormat(nFormat), m_nDecimals(nDecimals)
    {
        Install(this);
    }
    ~CFormatSettings() override { Install(nullptr); }
    int GetEingabeformat() const override { return m_nFormat; }
    int GetZahlNachkomma() const override { return m_nDecimals; }

private:
    int m_nFormat;
    int m_nDecimals;
};

// The boxes shown while the object lives, answered with OK.
class CShownBoxes
{
public:
    struct SBox
    {
        CString text;
        CString caption;
        UINT nType;
    };

    CShownBoxes()
    {
        s_pCurrent = this;
        AfxSetMessageBoxHandler(&Record);
    }
    ~CShownBoxes()
    {
        AfxSetMessageBoxHandler(nullptr);
        s_pCurrent = nullptr;
    }
    CShownBoxes(const CShownBoxes&) = delete;
    CShownBoxes& operator=(const CShownBoxes&) = delete;

    std::vector<SBox> m_Boxes;

private:
    static int Record(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
    {
        s_pCurrent->m_Boxes.push_back({lpText, lpCaption, uType});
        return IDOK;
    }
    static inline CShownBoxes* s_pCurrent = nullptr;
};

// Runs the body once with each language library, German, English and Italian, handing it the end
// of the picture names of that language ("-D.png", "-E.png", "-I.png").
inline void InJederSprache(const std::function<void(const CString& endung)>& body)
{
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        body(CString("-") + (*language ? language : "D") + ".png");
    }
}

// Opens the dialog modeless from its template, shows it, leaves its picture under the name and
// closes it again.
inline bool DialogBild(CDialog& dialog, UINT nIDD, const CString& name)
{
    if (!dialog.Create(nIDD))
        return false;
    dialog.ShowWindow(SW_SHOW);
    AfxPumpMessages();
    const bool bGespeichert = SaveWindowPicture(&dialog, name);
    dialog.DestroyWindow();
    return bGespeichert;
}
