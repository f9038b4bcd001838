// CListBoxEx: a list box whose rows carry real controls (edits, combo boxes, check boxes and
// buttons), children of the box laid over its owner-drawn entries: one empty entry stands for each
// row, and the box scrolls its controls with the entries. The box owns its rows and destroys them
// with itself. The controls (ExControls.h) hand the focus on with Tab or Enter through
// CommitControl; the box, focused itself, hands it to a control with FocusFirst. A list of records
// (the floor battens) makes its rows and says where the focus goes.
#pragma once

#include "platform/ui/Controls.h"

#include <memory>
#include <vector>

// The base of a row: the controls of a row are the derived row's own.
class CListBoxExRow
{
public:
    virtual ~CListBoxExRow() = default;
};

class CListBoxEx : public CListBox
{
public:
    // The command ids of the rows' buttons.
    static constexpr UINT kErsteButtonId = 10000;
    static constexpr UINT kLetzteButtonId = 20000;

    ~CListBoxEx() override;

    // One more entry and the row CreateRow makes over it.
    CListBoxExRow* AddRow();
    // Destroys every row and empties the box.
    void RemoveRows();
    // Destroys the row with its controls and takes its entry out; the entries below move up, their
    // controls stay where they were.
    void RemoveRow(int nIndex);
    int GetRowCount() const { return static_cast<int>(m_Zeilen.size()); }
    CListBoxExRow* GetRow(int nIndex) const;

    // The row of entry nIndex with its controls inside the entry's rectangle.
    virtual std::unique_ptr<CListBoxExRow> CreateRow(int nIndex, const CRect& eintrag) = 0;
    // The focus to a control when the box itself gets it.
    virtual void FocusFirst() = 0;
    // The control's value taken (Tab or Enter in it): the focus moves on.
    virtual void CommitControl(CWnd* pControl) = 0;
    // An entry is the window's background behind its row's controls.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // Rows made so far: a new row's buttons take ids from kErsteButtonId on by it.
    int GetRowsCreated() const { return m_nErzeugt; }
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CListBoxExRow>> m_Zeilen;
    int m_nErzeugt = 0;
};
