// CDlgPopupListbox: a small list without caption at a screen point that lets the user pick one text:
// the first selection ends it with kGewaehlt, Escape with the framework's cancel. The list sorts its
// texts. The grid offers classes and planing sides in it.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/TimberListIds.h"

#include <vector>

class CDlgPopupListbox : public CDlgBase
{
public:
    enum
    {
        IDD = IDD_QV_POPUP_LIST
    };
    // The result of a choice.
    static constexpr int kGewaehlt = 4711;

    CDlgPopupListbox(CWnd* pParentWnd, CPoint bildschirm, std::vector<CString> texte);

    BOOL OnInitDialog() override;
    // The chosen text after kGewaehlt.
    const CString& GetAuswahl() const { return m_strAuswahl; }

protected:
    void OnSelChange();
    DECLARE_MESSAGE_MAP()

private:
    CPoint m_Punkt;
    std::vector<CString> m_Texte;
    CString m_strAuswahl;
    CListBox m_Liste;
};
