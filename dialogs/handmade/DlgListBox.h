// CDlgListBox: the base of the modal dialogs that pick entries from a list: a single-selection
// list (1589) or, in the multiple-selection form, a list of several (1592) under a column title
// (1590). The subclass adds the entries with their selection; OK collects the selected ones.
#pragma once

#include "dialogs/controls/SMultiListBox.h"
#include "dialogs/handmade/DlgTamrol.h"

#include <vector>

class CDlgListBox : public CDlgTamrol
{
public:
    static constexpr int kSingleList = 1589;
    static constexpr int kColumnTitle = 1590;
    static constexpr int kMultipleList = 1592;

    CDlgListBox(UINT nIDTemplate, CWnd* pParentWnd, const CString& title, const CString& column,
                BOOL bMultiple);

    void AddEntry(const CString& text, BOOL bSelected);
    // The positions of the entries selected on OK.
    const std::vector<int>& GetSelection() const { return m_Selection; }

    // The caption, the column title and the entries with their selection.
    BOOL OnInitDialog() override;

protected:
    // Collects the selected entries and ends with OK.
    void OnOK() override;

    std::vector<SListEntry> m_Entries;
    std::vector<int> m_Selection;

private:
    CString m_Title;
    CString m_Column;
    BOOL m_bMultiple;
    CSMultiListBox m_List;
};
