/*
 * Enters one plan point as dx and dy or as length and angle, counted from the origin, a reference
 * point or a start point. m_pPunkt holds it in absolute coordinates and links the notations: a
 * switch of notation or reference reads the fields with LesePunkt under the old settings, changes
 * the setting and lets ZeigePunkt fill the fields again. Switching the angle mode converts only
 * the angle field. The settings live in three ints of the opener, which must not be null; they and
 * the point already change during a switch, not just on OK.
 */
#include "dialogs/groundplan/DlgPeBase.h"

#include "dialogs/general/DialogItems.h"
#include "dialogs/general/MessageBoxes.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "model/groundplan/GrundrissGrenzen.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"

#include <cmath>

double InnenwinkelUmrechnung(double a, const CKante* pKante)
{
    if (!pKante)
        return a;
    // This is its own inverse, so one function serves both directions. With the edge at 30 degrees
    // an azimuth of 120 becomes 180 - (120 - 30) = 90, and 90 becomes 180 - (90 - 30) = 120 again.
    return NormalizeAngle(kPi - (a - pKante->GetWinkelXY()));
}

bool VerweigereEingabe(CWnd* pDialog, UINT nTextId, CWnd& feld)
{
    ShowMessageIds(pDialog, nTextId, IDS_EINGABEFEHLER, MB_OK | MB_ICONEXCLAMATION);
    feld.SetFocus();
    return false;
}

bool PruefeHoehe(const Double& hoehe, EHoehe art, CWnd& feld)
{
    using namespace GrundrissGrenzen;
    // One choice picks both the test and the lower bound named in the message, so the two have to
    // change together.
    const bool bAbNull = art == EHoehe::kAbNull;
    return CControlItemBase::Check(bAbNull ? IsWandhoehe(hoehe.m_Value) : IsKoordinate(hoehe.m_Value), TRUE,
                                   DecimalRangeMessage(bAbNull ? 0.0 : -kGroessterBetrag, kGroessterBetrag),
                                   &feld) != FALSE;
}

BEGIN_MESSAGE_MAP(CDlgPeBase, CDlgTamrol)
ON_BN_CLICKED(IDC_PE_KARTESISCH, &CDlgPeBase::OnKartesisch)
ON_BN_CLICKED(IDC_PE_POLAR, &CDlgPeBase::OnPolar)
ON_BN_CLICKED(IDC_PE_BEZUG_URSPRUNG, &CDlgPeBase::OnBezugUrsprung)
ON_BN_CLICKED(IDC_PE_BEZUG_REFERENZ, &CDlgPeBase::OnBezugReferenzpunkt)
ON_BN_CLICKED(IDC_PE_BEZUG_START, &CDlgPeBase::OnBezugStartpunkt)
ON_BN_CLICKED(IDC_PE_WINKEL_ABSOLUT, &CDlgPeBase::OnWinkelAbsolut)
ON_BN_CLICKED(IDC_PE_INNENWINKEL, &CDlgPeBase::OnInnenwinkel)
END_MESSAGE_MAP()

CDlgPeBase::CDlgPeBase(UINT nIDTemplate, CWnd* pParentWnd, CPunkt* pPunkt, CPunkt* pZweiterPunkt,
                       const CPunkt* pReferenzpunkt, const CPunkt* pStartpunkt, const CKante* pVorherigeKante, int* pBezugssystem,
                       int* pKoordinatenart, int* pWinkelmodus)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_pPunkt(pPunkt), m_pZweiterPunkt(pZweiterPunkt),
      m_pReferenzpunkt(pReferenzpunkt), m_pStartpunkt(pStartpunkt), m_pVorherigeKante(pVorherigeKante),
      m_pBezugssystem(pBezugssystem), m_pKoordinatenart(pKoordinatenart), m_pWinkelmodus(pWinkelmodus),
      m_nTemplate(static_cast<int>(nIDTemplate))
{
}

BOOL CDlgPeBase::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_DxEdit.AttachToDlgItem(IDC_PE_DX, this, Double(0.0), this);
    m_DyEdit.AttachToDlgItem(IDC_PE_DY, this, Double(0.0), this);
    m_LaengeEdit.AttachToDlgItem(IDC_PE_LAENGE, this, m_Laenge, this);
    m_WinkelEdit.AttachToDlgItem(IDC_PE_WINKEL, this, m_Winkel, this);

    EnableDlgItem(this, IDC_PE_BEZUG_REFERENZ, m_pReferenzpunkt != nullptr);
    EnableDlgItem(this, IDC_PE_BEZUG_START, m_pStartpunkt != nullptr);
    // The opener's setting may name a point that was not passed in. Bezugspunkt would then return
    // null and count from the origin while the radio showed something else, so the setting falls
    // back first.
    if ((*m_pBezugssystem == kReferenzpunkt && !m_pReferenzpunkt) ||
        (*m_pBezugssystem == kStartpunkt && !m_pStartpunkt))
        *m_pBezugssystem = kUrsprung;
    switch (*m_pBezugssystem)
    {
    case kUrsprung:
        CheckRadioButton(IDC_PE_BEZUG_REFERENZ, IDC_PE_BEZUG_START, IDC_PE_BEZUG_URSPRUNG);
        break;
    case kReferenzpunkt:
        CheckRadioButton(IDC_PE_BEZUG_REFERENZ, IDC_PE_BEZUG_START, IDC_PE_BEZUG_REFERENZ);
        break;
    case kStartpunkt:
        CheckRadioButton(IDC_PE_BEZUG_REFERENZ, IDC_PE_BEZUG_START, IDC_PE_BEZUG_START);
        break;
    default:
        break;
    }

    if (*m_pKoordinatenart == 1)
        ZeigePolar();
    else
        ZeigeKartesisch();
    ZeigePunkt();
    // FALSE tells MFC that the focus is already set, which ZeigePolar or ZeigeKartesisch did; with
    // TRUE it would go to the dialog's first control.
    return FALSE;
}

void CDlgPeBase::ZeigeKartesisch()
{
    CheckDlgButton(IDC_PE_KARTESISCH, BST_CHECKED);
    CheckDlgButton(IDC_PE_POLAR, BST_UNCHECKED);
    m_DxEdit.EnableEdit(TRUE);
    m_DyEdit.EnableEdit(TRUE);
    m_LaengeEdit.EnableEdit(FALSE);
    m_WinkelEdit.EnableEdit(FALSE);
    EnableDlgItem(this, IDC_PE_WINKEL_ABSOLUT, FALSE);
    EnableDlgItem(this, IDC_PE_INNENWINKEL, FALSE);
    m_DxEdit.SetFocus();
}

bool CDlgPeBase::InnenwinkelMoeglich() const
{
    return *m_pKoordinatenart == 1 && m_pVorherigeKante && *m_pBezugssystem == kStartpunkt;
}

void CDlgPeBase::ZeigePolar()
{
    CheckDlgButton(IDC_PE_KARTESISCH, BST_UNCHECKED);
    CheckDlgButton(IDC_PE_POLAR, BST_CHECKED);
    m_LaengeEdit.EnableEdit(TRUE);
    m_WinkelEdit.EnableEdit(TRUE);
    m_DxEdit.EnableEdit(FALSE);
    m_DyEdit.EnableEdit(FALSE);
    EnableDlgItem(this, IDC_PE_WINKEL_ABSOLUT, TRUE);
    // The interior angle is measured against the previous edge, so it is offered only when
    // counting from the start point. A mode 1 that cannot apply is reset before the radio is
    // checked, as ZeigePunkt goes by the radio.
    const bool bInnen = m_pVorherigeKante && *m_pBezugssystem == kStartpunkt;
    EnableDlgItem(this, IDC_PE_INNENWINKEL, bInnen);
    if (*m_pWinkelmodus == 1 && !bInnen)
        *m_pWinkelmodus = 0;
    if (*m_pWinkelmodus == 0)
        CheckRadioButton(IDC_PE_WINKEL_ABSOLUT, IDC_PE_INNENWINKEL, IDC_PE_WINKEL_ABSOLUT);
    else if (*m_pWinkelmodus == 1)
        CheckRadioButton(IDC_PE_WINKEL_ABSOLUT, IDC_PE_INNENWINKEL, IDC_PE_INNENWINKEL);
    m_LaengeEdit.SetFocus();
}

const CPunkt* CDlgPeBase::Bezugspunkt() const
{
    switch (*m_pBezugssystem)
    {
    case kReferenzpunkt:
        return m_pReferenzpunkt;
    case kStartpunkt:
        return m_pStartpunkt;
    default:
        return nullptr;
    }
}

void CDlgPeBase::ZeigePunkt()
{
    if (!m_pPunkt)
        return;
    // No reference point means the origin, and the point is shown as it is. A point (5, 3) seen
    // from (2, 1) shows dx 3 and dy 2.
    const CPunkt* pBezug = Bezugspunkt();
    const CPunkt v = pBezug ? *m_pPunkt - *pBezug : *m_pPunkt;
    const double dLaenge = std::sqrt(v.x * v.x + v.y * v.y);
    double dWinkel = CPunkt2D(v.x, v.y).GetRichtungZu(CPunkt2D(0.0, 0.0));
    if (IsDlgButtonChecked(IDC_PE_INNENWINKEL))
        dWinkel = InnenwinkelUmrechnung(dWinkel, m_pVorherigeKante);
    m_Laenge = Double(dLaenge);
    m_Winkel = Winkel(NormalizeAngle(dWinkel));
    m_DxEdit.SetWert(Double(v.x), TRUE);
    m_DyEdit.SetWert(Double(v.y), TRUE);
    m_LaengeEdit.SetWert(m_Laenge, TRUE);
    m_WinkelEdit.SetWert(m_Winkel, TRUE);
}

void CDlgPeBase::LesePunkt()
{
    if (!m_pPunkt)
        return;
    // The height is replaced too: both notations enter z as 0, so the point ends up at the height
    // of the reference point, or at 0 from the origin.
    const CPunkt v = EingegebenerPunkt();
    m_pPunkt->x = v.x;
    m_pPunkt->y = v.y;
    m_pPunkt->z = v.z;
}

CPunkt CDlgPeBase::EingegebenerPunkt()
{
    CPunkt v;
    if (*m_pKoordinatenart == 1)
    {
        m_LaengeEdit.GetWert(&m_Laenge);
        m_WinkelEdit.GetWert(&m_Winkel);
        double a = NormalizeAngle(m_Winkel.m_Value);
        // Length 2 and an interior angle of 90 against an edge at 30 degrees give an azimuth of
        // 120, so (-1, 1.73) before the reference is added.
        if (*m_pWinkelmodus == 1)
            a = InnenwinkelUmrechnung(a, m_pVorherigeKante);
        v = CPunkt(m_Laenge.m_Value * std::cos(a), m_Laenge.m_Value * std::sin(a), 0.0);
    }
    else
    {
        Double dx;
        Double dy;
        m_DxEdit.GetWert(&dx);
        m_DyEdit.GetWert(&dy);
        v = CPunkt(dx.m_Value, dy.m_Value, 0.0);
    }
    if (const CPunkt* pBezug = Bezugspunkt())
        v += *pBezug;
    return v;
}

void CDlgPeBase::OnKartesisch()
{
    // Read first, while *m_pKoordinatenart still names the fields that hold the input.
    LesePunkt();
    ZeigeKartesisch();
    *m_pKoordinatenart = 0;
    ZeigePunkt();
}

void CDlgPeBase::OnPolar()
{
    LesePunkt();
    *m_pKoordinatenart = 1;
    // Sets the angle radio, which ZeigePunkt then asks for the kind of angle to show.
    ZeigePolar();
    ZeigePunkt();
}

void CDlgPeBase::WaehleBezug(int nBezug)
{
    // The old reference and angle mode still apply here, so the fields become an absolute point
    // before nBezug takes over. The point stays where it is and only its description changes.
    LesePunkt();
    static constexpr int kRadios[] = {IDC_PE_BEZUG_URSPRUNG, IDC_PE_BEZUG_REFERENZ, IDC_PE_BEZUG_START};
    CheckRadioButton(IDC_PE_BEZUG_REFERENZ, IDC_PE_BEZUG_START, kRadios[nBezug]);
    *m_pBezugssystem = nBezug;
    if (nBezug == kStartpunkt)
    {
        EnableDlgItem(this, IDC_PE_INNENWINKEL, InnenwinkelMoeglich());
    }
    else
    {
        EnableDlgItem(this, IDC_PE_INNENWINKEL, FALSE);
        if (*m_pWinkelmodus == 1)
        {
            *m_pWinkelmodus = 0;
            CheckRadioButton(IDC_PE_WINKEL_ABSOLUT, IDC_PE_INNENWINKEL, IDC_PE_WINKEL_ABSOLUT);
        }
    }
    ZeigePunkt();
}

void CDlgPeBase::OnBezugUrsprung()
{
    WaehleBezug(kUrsprung);
}

void CDlgPeBase::OnBezugReferenzpunkt()
{
    if (m_pReferenzpunkt)
        WaehleBezug(kReferenzpunkt);
}

void CDlgPeBase::OnBezugStartpunkt()
{
    if (m_pStartpunkt)
        WaehleBezug(kStartpunkt);
}

void CDlgPeBase::WinkelImFeldUmrechnen()
{
    Winkel winkel;
    m_WinkelEdit.GetWert(&winkel);
    // An unset angle is left alone instead of being turned into a converted number.
    if (winkel.IsUnset())
        return;
    m_Winkel = Winkel(InnenwinkelUmrechnung(NormalizeAngle(winkel.m_Value), m_pVorherigeKante));
    m_WinkelEdit.SetWert(m_Winkel, TRUE);
}

void CDlgPeBase::OnWinkelAbsolut()
{
    CheckRadioButton(IDC_PE_WINKEL_ABSOLUT, IDC_PE_INNENWINKEL, IDC_PE_WINKEL_ABSOLUT);
    // A click on the mode already active must not convert again: against an edge at 30 degrees it
    // would turn an azimuth of 120 into 90.
    if (*m_pWinkelmodus != 1)
        return;
    *m_pWinkelmodus = 0;
    WinkelImFeldUmrechnen();
}

void CDlgPeBase::OnInnenwinkel()
{
    if (*m_pWinkelmodus != 0 || !InnenwinkelMoeglich())
        return;
    CheckRadioButton(IDC_PE_WINKEL_ABSOLUT, IDC_PE_INNENWINKEL, IDC_PE_INNENWINKEL);
    *m_pWinkelmodus = 1;
    WinkelImFeldUmrechnen();
}

void CDlgPeBase::OnOK()
{
    if (!PruefeEingaben())
        return;
    LesePunkt();
    CDlgTamrol::OnOK();
}

bool CDlgPeBase::PruefeEingaben()
{
    // The absolute point is tested, so a short distance from a far reference can still be refused.
    // EingegebenerPunkt does not write m_pPunkt, so a refusal keeps the stored point.
    if (!m_pPunkt || GrundrissGrenzen::IsPunkt(EingegebenerPunkt()))
        return true;
    ShowMessageIds(this, IDS_GRUNDRISS_AUSSER_REICHWEITE, IDS_EINGABEFEHLER, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
