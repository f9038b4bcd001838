// CDlgListBox: the modal choice of one or several texts from a list. The caller adds the entries,
// each with a data value and whether it starts selected; after OK the dialog holds the chosen row
// and text (one choice) or every chosen text, row and data value in the list's order (several).
// The template has a single-selection list (1589) and may have a multiple-selection list (1592) at
// the same place, under a group box (1590) that shows the prompt.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

#include <vector>

class CListBox;

class CDlgListBox : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_AUSWAHLLISTE;
    static constexpr int kSingleList = IDC_LIST_SINGLE;
    static constexpr int kPrompt = IDC_LIST_COLUMN;
    static constexpr int kMultipleList = IDC_LIST_MULTIPLE;
    static constexpr int kHelpButton = IDC_LIST_HELP;

    CDlgListBox(UINT nIDTemplate, CWnd* pParentWnd, const CString& title, const CString& prompt);

    void AddEntry(const CString& text, BOOL bPreselect, DWORD dwData = 0);
    // Forces the mode; unforced, it follows the style of list 1589.
    void SetMultiSelect(BOOL bMultiSelect);
    // Empties the entries and the list.
    void Clear();

    // One choice: the chosen row (-1 for none) and its text.
    int GetChosenRow() const { return m_nChosenRow; }
    const CString& GetChosenText() const { return m_ChosenText; }
    // Several: the chosen texts, rows and data values, in the list's order.
    const std::vector<CString>& GetChosenTexts() const { return m_ChosenTexts; }
    const std::vector<int>& GetChosenRows() const { return m_ChosenRows; }
    const std::vector<DWORD>& GetChosenData() const { return m_ChosenData; }

    BOOL OnInitDialog() override;

protected:
    // Collects the chosen rows and ends with OK.
    void OnOK() override;
    // Takes the chosen rows (texts, rows and data) from the list as it stands.
    void SammleAuswahl();
    // Puts the entries into the list, with their data and preselection.
    void ZeigeEintraege();
    void OnDoubleClick();
    DECLARE_MESSAGE_MAP()

private:
    struct SEntry
    {
        CString text;
        DWORD dwData = 0;
        BOOL bPreselect = FALSE;
        int nRow = -1;
    };
    CListBox* ActiveList() const;
    // Which of the two lists shows, by the mode.
    void ShowActiveList();
    void ApplyPreselection();

    CString m_Title;
    CString m_Prompt;
    std::vector<SEntry> m_Entries;
    BOOL m_bMultiSelect = FALSE;
    BOOL m_bModeForced = FALSE;
    int m_nChosenRow = -1;
    CString m_ChosenText;
    std::vector<CString> m_ChosenTexts;
    std::vector<int> m_ChosenRows;
    std::vector<DWORD> m_ChosenData;
};
