/*
 * Holds three small input dialogs, of which the one that slides a point does the real work. There
 * the line through the fixed end and the original point never changes; every entry recomputes the
 * current point on that line, and Anzeigen then rewrites both edits from it. Cartesian and polar
 * are two views of that one point. The other two dialogs carry their values into edits and back on
 * OK.
 */
#include "dialogs/groundplan/DlgPolygonEditor.h"

#include "dialogs/general/DialogItems.h"
#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"

#include <cmath>

namespace
{
// The slid point's values are plain numbers: the dialog's own labels name their units.
constexpr int kNachkomma = 4;
} // namespace

CDlgPeNeuerGrund::CDlgPeNeuerGrund(CWnd* pParentWnd, double dx, double dy)
    : CDlgTamrol(IDD_PE_NEUER_GRUND, pParentWnd), m_Dx(dx), m_Dy(dy)
{
}

BOOL CDlgPeNeuerGrund::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_DxEdit.AttachToDlgItem(IDC_PE_NG_DX, this, m_Dx, nullptr);
    m_DyEdit.AttachToDlgItem(IDC_PE_NG_DY, this, m_Dy, nullptr);
    return TRUE;
}

BOOL CDlgPeNeuerGrund::UebernehmeWerte()
{
    ReadEdit(&m_DxEdit, &m_Dx);
    ReadEdit(&m_DyEdit, &m_Dy);
    return TRUE;
}

void CDlgPeNeuerGrund::OnOK()
{
    UebernehmeWerte();
    CDlgTamrol::OnOK();
}

BEGIN_MESSAGE_MAP(CDlgPeTraufpunktMove, CDlgTamrol)
ON_BN_CLICKED(IDC_PE_TM_KARTESISCH, &CDlgPeTraufpunktMove::OnKartesisch)
ON_BN_CLICKED(IDC_PE_TM_POLAR, &CDlgPeTraufpunktMove::OnPolar)
END_MESSAGE_MAP()

CDlgPeTraufpunktMove::CDlgPeTraufpunktMove(CWnd* pParentWnd, const CPunkt2D& punkt, const CPunkt2D& festesEnde,
                                           const CPunkt2D& bezugspunkt, BOOL bDachflaeche, int* pModus)
    : CDlgTamrol(IDD_PE_TRAUFPUNKT_MOVE, pParentWnd), m_P(punkt), m_P0(punkt), m_E(festesEnde), m_O(bezugspunkt),
      m_bDachflaeche(bDachflaeche), m_pModus(pModus)
{
}

BOOL CDlgPeTraufpunktMove::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    // The zeros are placeholders that Anzeigen replaces below. Passing the dialog as callback is
    // what brings later changes to OnChange.
    m_Wert1Edit.AttachToDlgItem(IDC_PE_TM_WERT1, this, Zahl(0.0), kNachkomma, this);
    m_Wert2Edit.AttachToDlgItem(IDC_PE_TM_WERT2, this, Zahl(0.0), kNachkomma, this);
    Beschriften();
    Anzeigen();
    return TRUE;
}

void CDlgPeTraufpunktMove::Beschriften()
{
    const bool bPolar = *m_pModus == 1;
    CheckRadioButton(IDC_PE_TM_KARTESISCH, IDC_PE_TM_POLAR, bPolar ? IDC_PE_TM_POLAR : IDC_PE_TM_KARTESISCH);
    SetDlgItemTextId(this, IDC_PE_TM_TEXT1, bPolar ? IDS_PE_LAENGE : IDS_PE_LAENGSRICHTUNG);
    SetDlgItemTextId(this, IDC_PE_TM_TEXT2,
                     bPolar ? IDS_PE_WINKEL : (m_bDachflaeche ? IDS_PE_PROFILRICHTUNG : IDS_PE_HOEHE));
    SetDlgItemTextId(this, IDC_PE_TM_EINHEIT1, IDS_PE_EINHEIT_M);
    SetDlgItemTextId(this, IDC_PE_TM_EINHEIT2, bPolar ? IDS_PE_EINHEIT_GRAD : IDS_PE_EINHEIT_M);
}

void CDlgPeTraufpunktMove::Anzeigen()
{
    // The direction comes from the original point, not the current one, so the point can be slid
    // onto the fixed end and away again without losing the line.
    const CPunkt2D d = m_P0 - m_E;
    if (*m_pModus == 1)
    {
        m_Wert1Edit.SetWert(Zahl((m_P - m_E).Betrag()), TRUE);
        m_Wert2Edit.SetWert(Zahl(RadToDeg(m_P.GetRichtungZu(m_E))), TRUE);
        m_Wert1Edit.EnableEdit(TRUE);
        // The edge fixes the angle, so it is shown but cannot be typed.
        m_Wert2Edit.EnableEdit(FALSE);
        return;
    }
    m_Wert1Edit.SetWert(Zahl(m_P.x - m_O.x), TRUE);
    m_Wert2Edit.SetWert(Zahl(m_P.y - m_O.y), TRUE);
    // A coordinate that is constant along the edge is locked, as no entry in it could move the
    // point. On an edge parallel to the x axis only the first edit is open.
    m_Wert1Edit.EnableEdit(!IsZero(d.x));
    m_Wert2Edit.EnableEdit(!IsZero(d.y));
}

void CDlgPeTraufpunktMove::AufLaenge(double dLaenge)
{
    // The edge vector is scaled to the entered length: with E (0,0) and P0 (3,4) the edge is 5
    // long, so an entry of 10 gives the factor 2 and the point (6,8). A negative length lands on
    // the other side of E.
    const CPunkt2D d = m_P0 - m_E;
    const double dBetrag = d.Betrag();
    // An edge without length has no direction to slide along.
    if (!IsZero(dBetrag))
        m_P = m_E + d * (dLaenge / dBetrag);
}

int CDlgPeTraufpunktMove::OnChange(UINT nId)
{
    Zahl wert;
    if (*m_pModus == 1)
    {
        if (nId == IDC_PE_TM_WERT1)
        {
            m_Wert1Edit.GetWert(&wert);
            AufLaenge(wert.m_Value);
        }
    }
    else
    {
        const CPunkt2D d = m_P0 - m_E;
        if (nId == IDC_PE_TM_WERT1)
        {
            m_Wert1Edit.GetWert(&wert);
            m_P.x = m_O.x + wert.m_Value;
            // The other coordinate follows by proportion along the edge. With E (1,1), P0 (5,3)
            // and O (0,0), typing 3 gives y = (3 - 1) / 4 * 2 + 1 = 2. The guard avoids a division
            // by zero where x does not vary.
            if (!IsZero(d.x))
                m_P.y = (m_P.x - m_E.x) / d.x * d.y + m_E.y;
        }
        else if (nId == IDC_PE_TM_WERT2)
        {
            m_Wert2Edit.GetWert(&wert);
            m_P.y = m_O.y + wert.m_Value;
            if (!IsZero(d.y))
                m_P.x = (m_P.y - m_E.y) / d.y * d.x + m_E.x;
        }
    }
    // Both edits are refilled, so the value that was not typed keeps up with the point.
    Anzeigen();
    return 1;
}

void CDlgPeTraufpunktMove::WaehleModus(int nModus)
{
    // The mode word belongs to the opener and changes at once, so a switch outlasts Cancel. The
    // point is not recomputed, only labelled and shown anew.
    if (*m_pModus == nModus)
        return;
    *m_pModus = nModus;
    Beschriften();
    Anzeigen();
}

void CDlgPeTraufpunktMove::OnKartesisch()
{
    WaehleModus(0);
}

void CDlgPeTraufpunktMove::OnPolar()
{
    WaehleModus(1);
}

void CDlgPeTraufpunktMove::OnOK()
{
    // The entries are fetched while the dialog is still open; the point is then set from them
    // after closing.
    Zahl wert1;
    Zahl wert2;
    m_Wert1Edit.GetWert(&wert1);
    m_Wert2Edit.GetWert(&wert2);
    CDlgTamrol::OnOK();
    if (*m_pModus == 1)
        AufLaenge(wert1.m_Value);
    else
        m_P = m_O + CPunkt2D(wert1.m_Value, wert2.m_Value);
}

CDlgPeTraufeMove::CDlgPeTraufeMove(CWnd* pParentWnd, Double* pVerschiebung)
    : CDlgTamrol(IDD_PE_TRAUFE_MOVE, pParentWnd), m_pVerschiebung(pVerschiebung)
{
}

BOOL CDlgPeTraufeMove::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_Edit.AttachToDlgItem(IDC_PE_VERSCHIEBUNG, this, m_pVerschiebung ? *m_pVerschiebung : Double(0.0), nullptr);
    return TRUE;
}

void CDlgPeTraufeMove::OnOK()
{
    ReadEdit(&m_Edit, m_pVerschiebung);
    CDlgTamrol::OnOK();
}
