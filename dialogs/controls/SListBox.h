// CSListBox: the drop-down list of the program's dialogs, its entries mapped to keys. It tells its
// callback of every selection change of the open list.
#pragma once

#include "dialogs/controls/SListControl.h"

class CSListBox : public TSListControl<CComboBox>
{
public:
    // Makes a drop-down list and, with bSubclass, binds to it as to a dialog item.
    BOOL CreateAndSubclass(const RECT& rect, CWnd* pDialog, UINT nId, BOOL bSubclass);
    // Appends the entry (sorted when the list sorts) with its key; answers its index, -1 (reported)
    // when the list refuses it.
    int AddString(const CString& text, int nKey);
    // The same with a language string (empty when missing).
    int AddStringId(UINT nStringId, int nKey);
    // An entry per string id, its position as the key; with bRemember the keys and remembered ids
    // start anew, the callback link is cleared and the ids are remembered for Reload. Answers the
    // last position.
    int FillFromIds(const std::vector<UINT>& ids, BOOL bRemember);
    // Adds the remembered entries again (the caller empties the list first); answers 1.
    virtual int Reload();

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // The open list's own windows give the focus to the box without it being new.
    bool FocusComesFromOutside(const CWnd* pOldWnd) const override { return pOldWnd != this; }
};
