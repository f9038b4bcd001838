// CDlgAuswechsPos: where an opening made from a macro goes on its plane: the reference point of the
// macro's width (left, centre or right), the distance of that point from the picked point along the
// plane, the height, and for wall windows the lintel and railing strengths. The caller sets the
// values before DoModal; only OK writes what was typed back into them.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/WindowSheetIds.h"

class CDlgAuswechsPos : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_AUSWECHSLUNG_POSITION;
    // The reference points; 0 when none is chosen.
    enum Bezug
    {
        kKeiner = 0,
        kLinks = 1,
        kMitte = 2,
        kRechts = 3
    };

    // bStaerken: the two strengths can be edited (wall windows); bObereHoehe: the height is the
    // opening's upper one (skylights, rectangular wall windows).
    CDlgAuswechsPos(BOOL bStaerken, BOOL bObereHoehe, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // A field holding no number is told at the field, and the dialog stays open.
    void OnOK() override;

    // A reference kind outside 1 to 3 shows "Left".
    int m_nBezug = kLinks;
    Double m_Abstand{0.0};
    Double m_Hoehe{0.0};
    Double m_Sturz{0.0};
    Double m_Bruestung{0.0};

private:
    BOOL m_bStaerken;
    BOOL m_bObereHoehe;
    CDblEdit m_AbstandEdit;
    CDblEdit m_HoeheEdit;
    CDblEdit m_SturzEdit;
    CDblEdit m_BruestungEdit;
};
