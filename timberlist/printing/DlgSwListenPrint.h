// CDlgSwListenPrint: the "Print saw mill list" dialog: the saw-mill list to print and its print
// options (collect mode, optimising with its minimum and maximum length, timber information with
// the kind of number shown). Choosing another list keeps what was set for the one shown before;
// OK keeps the shown list's values and chooses it; without lists OK chooses none.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

#include <vector>

class CSwListe;

class CDlgSwListenPrint : public CDlgBase
{
public:
    enum
    {
        IDD = IDD_QV_PRINT_SAW_MILL
    };

    CDlgSwListenPrint(std::vector<CSwListe>& listen, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The list chosen with OK; null before, after Cancel and without lists.
    CSwListe* GetGewaehlt() const { return m_pGewaehlt; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Zeige(CSwListe* pListe);
    void Uebernimm();
    void Aktiviere();

    std::vector<CSwListe>& m_Listen;
    CSwListe* m_pGezeigt = nullptr;
    CSwListe* m_pGewaehlt = nullptr;
};
