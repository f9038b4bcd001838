/*
 * Both dialogs read their fields only in OnOK: a model function builds the new elements from the
 * source and the area, each one goes through InDenSpeicher, and the base class then closes the
 * dialog. Nothing reaches the store before that point. The results stay in members, so the caller
 * can still fetch them after the dialog has closed.
 */
#include "dialogs/cad/DlgCadTeilung.h"

#include "core/ProgramExceptions.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/GraphicsIds.h"

namespace
{
// The spin steps the number of the edit beside it from 2 on.
void StarteAnzahl(CSpinButtonCtrl& drehfeld, CWnd* pAnzahl)
{
    drehfeld.SetBuddy(pAnzahl);
    // The range is set before the position because an up-down control confines a position to its
    // current range.
    drehfeld.SetRange32(1, 50);
    drehfeld.SetPos(2);
}

void InDenSpeicher(CDataBaseObject& objekt)
{
    objekt.AddToDataBase(FALSE);
    objekt.SetModified(TRUE);
}
} // namespace

// The area is held by reference and must outlive the dialog, while the circle is kept alive by the
// counted pointer.
CDlgCircSegm::CDlgCircSegm(CWnd* pParentWnd, const CZeichenBereich& bereich, CRefPointer<CGOCadCircle> pKreis)
    : CDlgTamrol(IDD, pParentWnd), m_Bereich(bereich), m_pKreis(std::move(pKreis))
{
}

void CDlgCircSegm::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAD_ANZAHL_DREHFELD, m_Drehfeld);
}

BOOL CDlgCircSegm::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    StarteAnzahl(m_Drehfeld, GetDlgItem(IDC_CAD_ANZAHL));
    return TRUE;
}

void CDlgCircSegm::OnOK()
{
    // The typed number counts, also outside the spin's range: the division clamps it.
    m_pErgebnis = CreateKreisTeilung(*m_pKreis.operator->(), m_Bereich, GetItemInt(IDC_CAD_ANZAHL));
    InDenSpeicher(*m_pErgebnis);
    CDlgTamrol::OnOK();
}

CDlgMultiCopy::CDlgMultiCopy(CWnd* pParentWnd, const CZeichenBereich& bereich, CRefPointer<CGOCadLine> pLinie,
                             BOOL bSeite)
    : CDlgTamrol(IDD, pParentWnd), m_Bereich(bereich), m_pLinie(std::move(pLinie)), m_bSeite(bSeite)
{
}

void CDlgMultiCopy::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAD_ANZAHL_DREHFELD, m_Drehfeld);
}

BOOL CDlgMultiCopy::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Abstand = Double(kStandardAbstand);
    m_AbstandEdit.AttachToDlgItem(IDC_CAD_ABSTAND, this, m_Abstand, nullptr);
    StarteAnzahl(m_Drehfeld, GetDlgItem(IDC_CAD_ANZAHL));
    return TRUE;
}

void CDlgMultiCopy::OnOK()
{
    ReadEdit(&m_AbstandEdit, &m_Abstand);
    CreateParallelKopien(*m_pLinie.operator->(), m_Bereich, m_Abstand, GetItemInt(IDC_CAD_ANZAHL), m_bSeite,
                         m_Kopien);
    // The array carries its own lower bound, so the loop starts at m_nBase and includes the upper
    // bound.
    for (int i = m_Kopien.m_nBase; i <= m_Kopien.GetUpperBound(); ++i)
        InDenSpeicher(*m_Kopien.GetAt(i));
    CDlgTamrol::OnOK();
}
