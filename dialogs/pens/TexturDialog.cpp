/*
 * Sliders and edits show the same two values, but OK reads the edits: a slider counts only through
 * the text that OnHScroll writes into its edit. The results always go into the public members, and
 * into the caller's pen only in mode kInDenStift.
 */
#include "dialogs/pens/TexturDialog.h"

#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/GraphicsIds.h"

namespace
{
constexpr int kTickAbstand = 5;
// The factor slider counts in tenths: its range 1 to 100 stands for 0.1 to 10.0.
constexpr int kFaktorSchritte = 10;
constexpr int kFaktorNachkomma = 3;
} // namespace

BEGIN_MESSAGE_MAP(CTexturDialog, CDlgTamrol)
ON_WM_HSCROLL()
ON_BN_CLICKED(IDC_TEXTUR_DATEI, &CTexturDialog::OnDatei)
END_MESSAGE_MAP()

CTexturDialog::CTexturDialog(StiftDaten* pZiel, int nModus, CWnd* pParentWnd)
    : CDlgTamrol(IDD, pParentWnd), m_Pfad(pZiel->Texturpfad), m_nTransparenz(pZiel->Transparenz),
      m_dFaktor(pZiel->Faktor), m_Stift(*pZiel), m_pZiel(pZiel), m_nModus(nModus)
{
}

BOOL CTexturDialog::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    // A slider must be attached to its control before its range and position are set, as these are
    // messages to its window.
    m_TransparenzRegler.SubclassDlgItem(IDC_TEXTUR_TRANSPARENZ_REGLER, this);
    m_TransparenzRegler.SetRange(0, 100);
    m_TransparenzRegler.SetPos(m_Stift.Transparenz);
    m_TransparenzRegler.SetTicFreq(kTickAbstand);
    m_FaktorRegler.SubclassDlgItem(IDC_TEXTUR_FAKTOR_REGLER, this);
    m_FaktorRegler.SetRange(1, 100);
    // The cast cuts off: a factor of 1.25 puts the slider at 12. The edit still gets 1.25, so the
    // finer value survives as long as the slider is not moved.
    m_FaktorRegler.SetPos(static_cast<int>(m_Stift.Faktor * kFaktorSchritte));
    m_FaktorRegler.SetTicFreq(kTickAbstand);
    BindStringEdit(IDC_TEXTUR_PFAD, this, &m_PfadEdit, m_Stift.Texturpfad, nullptr);
    m_TransparenzEdit.BindIntEdit(IDC_TEXTUR_TRANSPARENZ, this, Int(m_Stift.Transparenz), nullptr);
    m_FaktorEdit.AttachToDlgItem(IDC_TEXTUR_FAKTOR, this, Zahl(m_Stift.Faktor), kFaktorNachkomma, nullptr);
    return TRUE;
}

void CTexturDialog::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    CString text;
    // The window handle tells which slider moved. The position is asked from the slider itself,
    // since the message carries it only while the thumb is dragged.
    if (pScrollBar && pScrollBar->m_hWnd == m_TransparenzRegler.m_hWnd)
    {
        text.Format("%i", m_TransparenzRegler.GetPos());
        m_TransparenzEdit.SetWindowText(text);
    }
    else if (pScrollBar && pScrollBar->m_hWnd == m_FaktorRegler.m_hWnd)
    {
        // Divides as double, so position 25 gives 2.5 and not 2.
        text.Format("%.1f", m_FaktorRegler.GetPos() / static_cast<double>(kFaktorSchritte));
        m_FaktorEdit.SetWindowText(text);
    }
}

void CTexturDialog::OnDatei()
{
    CString titel, typen;
    titel.LoadString(IDS_TITLE_TEXTURE);
    typen.LoadString(IDS_TYPE_BITMAP);
    // The file dialog wants its filter parts separated by bars and closed by two: a text "a\nb"
    // becomes "a|b||".
    typen.Replace("\n", "|");
    typen += "||";
    const CString pfad = GetItemText(IDC_TEXTUR_PFAD);
    CFileDialog dialog(TRUE, nullptr, pfad, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, typen, this);
    // Only a pointer is stored, so titel has to live until DoModal returns.
    dialog.m_ofn.lpstrTitle = titel;
    if (dialog.DoModal() == IDOK)
        SetItemText(IDC_TEXTUR_PFAD, dialog.GetPathName());
}

void CTexturDialog::OnOK()
{
    String pfad;
    ReadEdit(&m_PfadEdit, &pfad);
    m_Pfad = pfad.m_Text;
    ReadIntEdit(&m_TransparenzEdit, &m_nTransparenz);
    Zahl faktor;
    m_FaktorEdit.GetWert(&faktor);
    m_dFaktor = faktor.m_Value;
    // In the other mode the pen stays untouched and the caller takes the values from the members.
    // Here the whole pen is written back, with its remaining fields as they were at construction.
    if (m_nModus == kInDenStift)
    {
        m_Stift.Texturpfad = m_Pfad;
        m_Stift.Transparenz = m_nTransparenz;
        m_Stift.Faktor = m_dFaktor;
        *m_pZiel = m_Stift;
    }
    CDlgTamrol::OnOK();
}
