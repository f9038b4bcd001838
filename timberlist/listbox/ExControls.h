// The controls of a CListBoxEx row. Each asks its dialog for all keys, so that Tab and Enter reach
// it, and on either hands its value to the owning list box (CListBoxEx::CommitControl), which moves
// the focus on; other keys act as usual. The edit first writes its number back as "%.3lf", read
// with a decimal comma or point.
#pragma once

#include "platform/ui/Controls.h"

class CListBoxEx;

// The edit's text, at most 200 characters of it, as a number with a decimal comma or point.
double LeseZahl(const CWnd& edit);

class CExEdit : public CEdit
{
public:
    // A visible child with border and tab stop that scrolls its text sideways.
    BOOL Create(const RECT& rect, CListBoxEx* pListe, UINT nID);

protected:
    UINT OnGetDlgCode();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class CExButton : public CButton
{
public:
    // A visible child with tab stop and no text: an automatic check box or a push button.
    BOOL Create(bool bAnkreuzen, const RECT& rect, CListBoxEx* pListe, UINT nID);

protected:
    UINT OnGetDlgCode();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class CExComboBox : public CComboBox
{
public:
    // A visible child drop-down list with border, vertical scroll bar and tab stop.
    BOOL Create(const RECT& rect, CListBoxEx* pListe, UINT nID);

protected:
    UINT OnGetDlgCode();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
