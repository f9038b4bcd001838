/*
 * Moves a text with its style, pen and angle between the public members and the controls. Text and
 * angle travel through DoDataExchange, while the two combo boxes are filled by OnInitDialog and
 * read by OnOK. Both lists must keep their rows in the order they were added, because a row is
 * turned back into a style index or a pen by its position.
 */
#include "dialogs/handmade/DialTextIn.h"

#include "dialogs/general/DialogFrame.h"
#include "graphics/pens/FontTable.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CDialTextIn, CDlgTamrol)
ON_CBN_SELCHANGE(CDialTextIn::kStyles, &CDialTextIn::OnStyleChanged)
END_MESSAGE_MAP()

namespace
{
constexpr double kMaxAngle = 360.0;
} // namespace

CDialTextIn::CDialTextIn(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd) {}

void CDialTextIn::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Text(pDX, kText, m_Text);
    DDX_Text(pDX, kAngle, m_dWinkel);
    // Follows the exchange of its own field, so that a refused angle makes UpdateData fail and
    // OnOK stop before it stores a style or pen.
    DDV_MinMaxDouble(pDX, m_dWinkel, 0.0, kMaxAngle);
}

BOOL CDialTextIn::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    if (auto* pStyles = dynamic_cast<CComboBox*>(GetDlgItem(kStyles)))
    {
        const CFontTable& fonts = CFontTable::Get();
        for (int i = 0; i < fonts.GetCount(); ++i)
            pStyles->AddString(fonts.GetFontInfo(i).m_strName);
        // A style index beyond the table selects nothing, and OnOK then leaves m_nStil as it was.
        pStyles->SetCurSel(m_nStil < fonts.GetCount() ? m_nStil : -1);
    }
    if (auto* pPens = dynamic_cast<CComboBox*>(GetDlgItem(kPens)))
    {
        const CDialogFrame& frame = CDialogFrame::Get();
        for (const WORD nPen : kPenNumbers)
            pPens->AddString(frame.GetPenName(nPen));
        // The row is the pen's position in kPenNumbers, not its number: pen 34 is row 15, and pen
        // 4, which the array lacks, selects nothing.
        const auto* pFound = std::find(kPenNumbers.begin(), kPenNumbers.end(), m_nStift);
        pPens->SetCurSel(pFound == kPenNumbers.end() ? -1 : static_cast<int>(pFound - kPenNumbers.begin()));
    }
    ShowSize(m_nStil);
    ShowItem(kTranslate, CDialogFrame::Get().IsTranslateMode() ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDialTextIn::ShowSize(int nStil)
{
    const CFontTable& fonts = CFontTable::Get();
    CString size;
    // For any other index the text stays empty, which clears the size shown before.
    if (nStil >= 0 && nStil < fonts.GetCount())
        size.Format("%.3lf", fonts.GetFontInfo(nStil).m_dSize);
    SetItemText(kSize, size);
}

void CDialTextIn::OnStyleChanged()
{
    if (const auto* pStyles = dynamic_cast<CComboBox*>(GetDlgItem(kStyles)))
        ShowSize(pStyles->GetCurSel());
}

void CDialTextIn::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (const auto* pStyles = dynamic_cast<CComboBox*>(GetDlgItem(kStyles));
        pStyles && pStyles->GetCurSel() >= 0)
        m_nStil = static_cast<WORD>(pStyles->GetCurSel());
    if (const auto* pPens = dynamic_cast<CComboBox*>(GetDlgItem(kPens)))
        if (const int nRow = pPens->GetCurSel(); nRow >= 0 && nRow < static_cast<int>(kPenNumbers.size()))
            m_nStift = kPenNumbers[static_cast<std::size_t>(nRow)];
    EndDialog(IDOK);
}
