// CDialTextIn: asks for a user text of a sheet with its text style, pen and angle, and shows the
// chosen style's character size. The caller sets the values before DoModal and reads them after
// OK; an angle outside 0 to 360 degrees keeps the dialog open.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

#include <array>

class CDialTextIn : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_TEXT_IN;
    static constexpr int kText = IDC_TEXT_IN_TEXT;
    static constexpr int kAngle = IDC_TEXT_IN_ANGLE;
    static constexpr int kStyles = IDC_TEXT_IN_STYLE;
    static constexpr int kSize = IDC_TEXT_IN_SIZE;
    static constexpr int kPens = IDC_TEXT_IN_PEN;
    static constexpr int kTranslate = IDC_TEXT_IN_TRANSLATE;
    // The pens a user text may take, in the list's order.
    static constexpr std::array<WORD, 31> kPenNumbers = {0,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12,
                                                         13, 14, 15, 16, 34, 35, 36, 37, 38, 39, 40,
                                                         41, 42, 43, 44, 45, 46, 53, 62, 63};

    explicit CDialTextIn(CWnd* pParentWnd);

    CString m_Text;
    double m_dWinkel = 0.0;
    // The index of the text style in the application's table.
    WORD m_nStil = 0;
    // A pen outside the list stays the user's pen unless another is chosen.
    WORD m_nStift = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnStyleChanged();
    DECLARE_MESSAGE_MAP()

private:
    // The character size of the style in the size field.
    void ShowSize(int nStil);
};
