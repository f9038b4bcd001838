// CSMultiListBox: the list of the program's dialogs, bound to an existing list of a dialog, its
// entries mapped to keys and selected as they come. It tells its callback of every change of
// the selection.
#pragma once

#include "dialogs/controls/SListControl.h"

// An entry of a list dialog: its text, its place among the dialog's entries and whether it starts
// selected.
struct SListEntry
{
    CString text;
    int nIndex = 0;
    BOOL bSelected = FALSE;
};

class CSMultiListBox : public TSListControl<CListBox>
{
public:
    // Appends the entry with its key (-1: its place), selected as the entry says; answers its
    // index, -1 (reported) when the list refuses it.
    int AddItem(const SListEntry& entry, int nKey);
    // The list has no remembered entries; answers 1.
    virtual int Reload() { return 1; }
    // Every change of the selection is told to the callback.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
