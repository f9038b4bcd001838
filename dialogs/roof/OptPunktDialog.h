// COptPunktDialog: the reference point of a roof-plane optimisation step, in the sheet's reference
// coordinates relative to the storey's height, and what is adjusted to pass through it: the wall
// plate height (0), the roof overhang (1) or the eaves height (2). The caller owns both; Cancel
// leaves them as they were.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "geometry/Punkt.h"

class COptPunktDialog : public CDlgTamrol
{
public:
    COptPunktDialog(CPunkt* pPunkt, int* pArt, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Help opens the dialog's topic.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnOK() override;

private:
    CPunkt* m_pPunkt;
    int* m_pArt;
    CDblEdit m_Edits[3];
};

// The status text of a hovered roof corner: its three reference coordinates with 4 decimals.
CString OptKoordinatenText(const CPunkt& p);
