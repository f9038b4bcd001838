/*
 * Edits one pen in the working copy m_Stift, which the style list also reads through its pointer,
 * so each handler changes the copy and calls ZeigeStift to show it. The print width is the
 * exception: it has no handler and is read from its radio buttons in OnOK, which alone writes to
 * the caller's pen.
 */
#include "dialogs/pens/StiftNeuDlg.h"

#include "dialogs/pens/StiftMuster.h"
#include "dialogs/pens/TexturDialog.h"
#include "platform/ui/ColorDialog.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <algorithm>
#include <iterator>

namespace
{
// Where the line-style list lies, in pixels of the dialog.
constexpr RECT kLinienArtenRect{129, 110, 350, 200};
// LBS_NOTIFY is needed for OnLinienArt to be called. Without LBS_SORT the entries keep the order
// of insertion, so that an entry's index remains its line style.
constexpr DWORD kLinienArtenStil =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOTIFY;

// The index of the first radio of the list that is checked; the last index when none is.
template <std::size_t N> int GepruefterIndex(const CDlgTamrol& dialog, const int (&ids)[N])
{
    // The last radio is not asked, as its index is the result anyway: of seven, 0 to 5 are tested
    // and 6 is left over.
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (dialog.IsChecked(ids[i]))
            return static_cast<int>(i);
    return static_cast<int>(N) - 1;
}

// The radio of an index; the first one for an index outside the list.
template <std::size_t N> int RadioZu(const int (&ids)[N], int nIndex)
{
    // A pen 3 wide arrives as index 2 and gives the third radio; a width of 0 arrives as -1 and
    // gives the first.
    return nIndex >= 0 && nIndex < static_cast<int>(N) ? ids[nIndex] : ids[0];
}
} // namespace

BEGIN_MESSAGE_MAP(CStiftNeuDlg, CDlgTamrol)
ON_COMMAND_RANGE(IDC_STIFT_BREITE_1, IDC_STIFT_BREITE_2, &CStiftNeuDlg::OnBildschirmBreite)
ON_COMMAND_RANGE(IDC_STIFT_BREITE_3, IDC_STIFT_BREITE_5, &CStiftNeuDlg::OnBildschirmBreite)
ON_LBN_SELCHANGE(CStiftNeuDlg::kLinienArten, &CStiftNeuDlg::OnLinienArt)
ON_BN_CLICKED(IDC_STIFT_FARBE_AENDERN, &CStiftNeuDlg::OnFarbeAendern)
ON_BN_CLICKED(IDC_STIFT_TEXTUR, &CStiftNeuDlg::OnTextur)
END_MESSAGE_MAP()

CStiftNeuDlg::CStiftNeuDlg(StiftDaten* pZiel, CWnd* pParentWnd)
    : CDlgTamrol(IDD, pParentWnd), m_Stift(*pZiel), m_pZiel(pZiel)
{
}

BOOL CStiftNeuDlg::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_LinienArten.Create(kLinienArtenStil, kLinienArtenRect, this, kLinienArten);
    for (int nStil = 0; nStil < CPenStyleListBox::kStile; ++nStil)
    {
        CString text;
        text.Format("%d", nStil);
        m_LinienArten.AddString(text);
    }
    // Screen widths count from 1 and print classes from 0, hence the - 1 only here.
    SetCheck(RadioZu(kBildschirmBreiten, m_Stift.Stiftbreite - 1), 1);
    SetCheck(RadioZu(kDruckBreiten, m_Stift.Druckstiftbreite), 1);
    m_LinienArten.SetCurSel(m_Stift.Style);
    ZeigeStift();
    return TRUE;
}

void CStiftNeuDlg::OnBildschirmBreite(UINT nId)
{
    const auto* pGefunden = std::find(std::begin(kBildschirmBreiten), std::end(kBildschirmBreiten), static_cast<int>(nId));
    // The position turned back into a width: IDC_STIFT_BREITE_4 is at index 3 and gives 4.
    m_Stift.Stiftbreite = static_cast<int>(pGefunden - std::begin(kBildschirmBreiten)) + 1;
    ZeigeStift();
}

void CStiftNeuDlg::OnLinienArt()
{
    // GetCurSel gives -1 without a selection; the pen then keeps its style.
    const int nStil = m_LinienArten.GetCurSel();
    if (nStil >= 0)
        m_Stift.Style = nStil;
    ZeigeStift();
}

void CStiftNeuDlg::OnFarbeAendern()
{
    CColorDialog dialog(m_Stift.Farbe, 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_Stift.Farbe = dialog.GetColor();
    ZeigeStift();
}

void CStiftNeuDlg::OnTextur()
{
    // The texture dialog writes into this local pen on OK. No ZeigeStift follows, since neither
    // the colour sample nor the list shows the texture.
    StiftDaten kopie = m_Stift;
    CTexturDialog dialog(&kopie, CTexturDialog::kInDenStift, this);
    if (dialog.DoModal() == IDOK)
        m_Stift = kopie;
}

void CStiftNeuDlg::ZeigeStift()
{
    FuelleFeld(this, IDC_STIFT_FARBE, m_Stift.Farbe, 1);
    m_LinienArten.Invalidate();
}

void CStiftNeuDlg::OnOK()
{
    *m_pZiel = m_Stift;
    // Must follow the assignment of the whole pen, which would otherwise put the old print width
    // back.
    m_pZiel->Druckstiftbreite = GepruefterIndex(*this, kDruckBreiten);
    CDlgTamrol::OnOK();
}
