// CDlgSortSpalte: the column a one-column sort takes while the list cannot select one: a list of
// the column types by their sort criteria's texts, the description first.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CDlgSortSpalte : public CDlgBase
{
public:
    enum
    {
        IDD = IDD_QV_SORT_COLUMN
    };

    // The caption names the direction: the command's own text.
    CDlgSortSpalte(bool bAufsteigend, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The chosen type after OK; -1 before.
    int GetTyp() const { return m_nTyp; }

private:
    bool m_bAufsteigend;
    int m_nTyp = -1;
};
