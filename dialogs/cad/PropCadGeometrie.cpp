/*
 * Two property pages with different ways of working. CPropCad6 copies the terrain's values into
 * members when it is built, and its OnOK writes the typed values into those members. CPropCad7
 * works on the circle's own arc: each field that loses the focus changes it at once through
 * SetzeBogen, which also refreshes the derived end angle and arc length.
 */
#include "dialogs/cad/PropCadGeometrie.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/circles/Kreis.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <cmath>

namespace
{
constexpr double kMillimeterJeMeter = 1000.0;

// The array length is deduced, so field lists of different sizes can be passed; an id without a
// control on the page is skipped.
template <std::size_t N> void Aktiviere(CWnd& seite, const int (&ids)[N], BOOL bAn)
{
    for (int nId : ids)
        if (CWnd* pFeld = seite.GetDlgItem(nId))
            pFeld->EnableWindow(bAn);
}

// The circle element's arc; the null-reference exception without one.
CKreis& BogenVon(const CGOCadCircle& kreis)
{
    // The local pointer lets go on return, so the reference is good only as long as the element
    // holds its arc. Callers fetch it afresh instead of keeping it.
    CRefPointer<CKreis> pBogen;
    kreis.GetKreis(pBogen);
    return *pBogen.operator->();
}
} // namespace

BEGIN_MESSAGE_MAP(CPropCad6, CPropertyPage)
ON_BN_CLICKED(IDC_CAD_LINIE, &CPropCad6::OnLinie)
ON_BN_CLICKED(IDC_CAD_RECHTECK, &CPropCad6::OnRechteck)
END_MESSAGE_MAP()

CPropCad6::CPropCad6(CRefPointer<CGOCadGelaende> pGelaende)
    : CPropertyPage(IDD), m_nSchraffur(pGelaende->GetHatch()), m_nForm(pGelaende->GetForm()),
      m_dBreite(pGelaende->GetBreite()), m_dUnterkante(pGelaende->GetUnterkante()), m_pGelaende(std::move(pGelaende))
{
}

void CPropCad6::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAD_SCHRAFFUR, m_Schraffur);
}

BOOL CPropCad6::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_Schraffur.Fill(m_nSchraffur);
    // The width in whole millimetres.
    m_BreiteEdit.BindIntEdit(IDC_CAD_BREITE, this, Int(static_cast<int>(m_dBreite * kMillimeterJeMeter)),
                             nullptr);
    m_UnterkanteEdit.AttachToDlgItem(IDC_CAD_UNTERKANTE, this, Double(m_dUnterkante), nullptr);
    ZeigeGelaendeForm(m_nForm, TRUE);
    return TRUE;
}

// With bRadios the check marks follow the form as well; the click handlers pass FALSE and leave
// them alone. A form other than 0 or 1 checks neither button and disables both groups of fields.
void CPropCad6::ZeigeGelaendeForm(int nForm, BOOL bRadios)
{
    if (bRadios)
    {
        CheckDlgButton(IDC_CAD_LINIE, nForm == 0);
        CheckDlgButton(IDC_CAD_RECHTECK, nForm == 1);
    }
    Aktiviere(*this, kLinienFelder, nForm == 0);
    Aktiviere(*this, kRechteckFelder, nForm == 1);
}

void CPropCad6::OnLinie()
{
    ZeigeGelaendeForm(0, FALSE);
}

void CPropCad6::OnRechteck()
{
    ZeigeGelaendeForm(1, FALSE);
}

void CPropCad6::OnOK()
{
    m_nSchraffur = m_Schraffur.GetSelCode();
    Int breite;
    m_BreiteEdit.GetWert(&breite);
    // Back from whole millimetres to metres: 2500 becomes 2.5. The divisor is a double, so the
    // fraction is kept.
    m_dBreite = breite.m_Value / kMillimeterJeMeter;
    Double unterkante;
    m_UnterkanteEdit.GetWert(&unterkante);
    m_dUnterkante = unterkante.m_Value;
    m_nForm = IsDlgButtonChecked(IDC_CAD_LINIE) ? 0 : 1;
    CPropertyPage::OnOK();
}

BEGIN_MESSAGE_MAP(CPropCad7, CPropertyPage)
ON_EN_KILLFOCUS(IDC_CAD_RADIUS, &CPropCad7::OnRadius)
ON_EN_KILLFOCUS(IDC_CAD_STARTWINKEL, &CPropCad7::OnStart)
ON_EN_KILLFOCUS(IDC_CAD_GESAMTWINKEL, &CPropCad7::OnGesamt)
END_MESSAGE_MAP()

CPropCad7::CPropCad7(CRefPointer<CGOCadCircle> pKreis) : CPropertyPage(IDD), m_pKreis(std::move(pKreis))
{
    if (!m_pKreis)
        ThrowNullPointer();
}

BOOL CPropCad7::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const CKreis& kreis = BogenVon(*m_pKreis);
    m_RadiusEdit.AttachToDlgItem(IDC_CAD_RADIUS, this, Double(kreis.GetRadius()), nullptr);
    m_StartEdit.AttachToDlgItem(IDC_CAD_STARTWINKEL, this, Winkel(kreis.GetStartwinkel()), nullptr);
    // The end angle and the arc length start at 0 only to bind their fields; ZeigeEndeUndLaenge
    // fills in the real values below.
    m_EndeEdit.AttachToDlgItem(IDC_CAD_ENDWINKEL, this, Winkel(0.0), nullptr);
    m_GesamtEdit.AttachToDlgItem(IDC_CAD_GESAMTWINKEL, this, Winkel(kreis.GetBogenwinkel()), nullptr);
    m_BogenlaengeEdit.AttachToDlgItem(IDC_CAD_BOGENLAENGE, this, Double(0.0), nullptr);
    ZeigeEndeUndLaenge();
    return TRUE;
}

void CPropCad7::ZeigeEndeUndLaenge()
{
    const CKreis& kreis = BogenVon(*m_pKreis);
    // Start and sweep can add up to more than a full turn, e.g. 270 and 180 degrees to 450, so the
    // sum is normalised before it is shown.
    m_EndeEdit.SetWert(Winkel(NormalizeAngle(kreis.GetStartwinkel() + kreis.GetBogenwinkel())), TRUE);
    // Sweep times radius is a length only with the angle in radians: 1.5 at radius 2 gives 3.
    m_BogenlaengeEdit.SetWert(Double(kreis.GetBogenwinkel() * kreis.GetRadius()), TRUE);
}

void CPropCad7::SetzeBogen(double dRadius, double dStart, double dBogen)
{
    CKreis& kreis = BogenVon(*m_pKreis);
    // Leaving a field with its value unchanged ends here, so merely tabbing through the page does
    // not mark the project as modified. The comparison is exact, without a tolerance.
    if (dRadius == kreis.GetRadius() && dStart == kreis.GetStartwinkel() && dBogen == kreis.GetBogenwinkel())
        return;
    kreis.SetzeBogen(kreis.GetMittelpunkt(), dStart, dBogen, dRadius);
    // The change stays even when the sheet is cancelled: the project must know it changed.
    m_pKreis->SetModified(TRUE);
    ZeigeEndeUndLaenge();
}

// Each of the three focus handlers reads its own field and takes the other two values from the
// arc, so one edit cannot carry over text still pending in another field.
void CPropCad7::OnRadius()
{
    Double radius;
    m_RadiusEdit.GetWert(&radius);
    const CKreis& kreis = BogenVon(*m_pKreis);
    SetzeBogen(radius.m_Value, kreis.GetStartwinkel(), kreis.GetBogenwinkel());
}

void CPropCad7::OnStart()
{
    Winkel start;
    m_StartEdit.GetWert(&start);
    const CKreis& kreis = BogenVon(*m_pKreis);
    SetzeBogen(kreis.GetRadius(), start.m_Value, kreis.GetBogenwinkel());
}

void CPropCad7::OnGesamt()
{
    Winkel gesamt;
    m_GesamtEdit.GetWert(&gesamt);
    const CKreis& kreis = BogenVon(*m_pKreis);
    SetzeBogen(kreis.GetRadius(), kreis.GetStartwinkel(), gesamt.m_Value);
}

void CPropCad7::OnOK()
{
    // All three fields are read again because Enter can trigger OK without the focus leaving the
    // edited field, and then no focus handler has run. If one has already applied the values,
    // SetzeBogen finds no difference and returns.
    Double radius;
    Winkel start, gesamt;
    m_RadiusEdit.GetWert(&radius);
    m_StartEdit.GetWert(&start);
    m_GesamtEdit.GetWert(&gesamt);
    SetzeBogen(radius.m_Value, start.m_Value, gesamt.m_Value);
    CPropertyPage::OnOK();
}
