/*
 * Moves values between the controls of five property pages and the CAD object each page holds.
 * OnInitDialog attaches and fills the controls; OnOK or a control's handler writes back. Points
 * pass through CBereichsPunkte both ways, so the circle and line pages show drawing coordinates
 * while their objects keep model points. On the line page a handler that changes the line also
 * refreshes the edits that depend on it. The constructors reject a null object, so the other
 * methods use it unchecked.
 */
#include "dialogs/cad/PropCadMasse.h"

#include "core/ProgramExceptions.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/circles/Kreis.h"
#include "platform/ui/DataExchange.h"

namespace
{
constexpr int kFaktorNachkomma = 3;
// The unit kind of an area.
constexpr LONG kEinheitFlaeche = 2;

// Runs in the constructors' initialiser lists, so a null object throws before the page exists.
template <class T> CRefPointer<T> Pruefe(CRefPointer<T> pObjekt)
{
    if (!pObjekt)
        ThrowNullPointer();
    return pObjekt;
}

double Lies(CDblEdit& edit)
{
    Double wert;
    edit.GetWert(&wert);
    return wert.m_Value;
}

// The local pointer ends with this call, so the reference keeps nothing alive: use it at once,
// while the object still holds its circle. An object without a circle throws.
CKreis& KreisVon(const CGOCadCircle& objekt)
{
    CRefPointer<CKreis> pKreis;
    if (!objekt.GetKreis(pKreis))
        ThrowNullPointer();
    return *pKreis.operator->();
}
} // namespace

// With the reference point at (100, 50), the drawing point (130, 70) shows as (30, 20); Lies adds
// the reference point back before projecting into the model. The area is held by reference and
// must outlive each page that copies this object.
CPunkt2D CBereichsPunkte::Zeige(const CPunkt& p) const
{
    CPunkt2D w;
    m_Bereich.Projiziere(w, &p);
    return w - m_Nullpunkt;
}

CPunkt CBereichsPunkte::Lies(const CPunkt2D& p) const
{
    return m_Bereich.RueckProjektion(p + m_Nullpunkt, 0.0);
}

// ---- the full circle

CPropCad2::CPropCad2(const CBereichsPunkte& punkte, CRefPointer<CGOCadCircle> pKreis)
    : CPropertyPage(IDD), m_Punkte(punkte), m_pKreis(Pruefe(std::move(pKreis)))
{
}

BOOL CPropCad2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const CKreis& kreis = KreisVon(*m_pKreis);
    const CPunkt2D mitte = m_Punkte.Zeige(kreis.GetMittelpunkt());
    m_RadiusEdit.AttachToDlgItem(kRadius, this, Double(kreis.GetRadius()), nullptr);
    m_XEdit.AttachToDlgItem(kX, this, Double(mitte.x), nullptr);
    m_YEdit.AttachToDlgItem(kY, this, Double(mitte.y), nullptr);
    return TRUE;
}

void CPropCad2::OnOK()
{
    KreisVon(*m_pKreis).SetzeKreis(m_Punkte.Lies(CPunkt2D(Lies(m_XEdit), Lies(m_YEdit))), Lies(m_RadiusEdit));
    CPropertyPage::OnOK();
}

// ---- the line

CPropCad3::CPropCad3(const CBereichsPunkte& punkte, CRefPointer<CGOCadLine> pLinie)
    : CPropertyPage(IDD), m_Punkte(punkte), m_pLinie(Pruefe(std::move(pLinie)))
{
}

// The x and y of an end point share one handler, because a drawing point can only be projected
// back as a pair.
BEGIN_MESSAGE_MAP(CPropCad3, CPropertyPage)
ON_EN_KILLFOCUS(CPropCad3::kLaenge, &CPropCad3::OnLaenge)
ON_EN_KILLFOCUS(CPropCad3::kWinkel, &CPropCad3::OnWinkel)
ON_EN_KILLFOCUS(CPropCad3::kAnfangX, &CPropCad3::OnAnfang)
ON_EN_KILLFOCUS(CPropCad3::kAnfangY, &CPropCad3::OnAnfang)
ON_EN_KILLFOCUS(CPropCad3::kEndeX, &CPropCad3::OnEnde)
ON_EN_KILLFOCUS(CPropCad3::kEndeY, &CPropCad3::OnEnde)
END_MESSAGE_MAP()

BOOL CPropCad3::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_LaengeEdit.AttachToDlgItem(kLaenge, this, Double(0.0), nullptr);
    m_WinkelEdit.AttachToDlgItem(kWinkel, this, Winkel(0.0), nullptr);
    // This order must match werte in ZeigePunkte and the index given to LiesPunkt: 0 and 1 are the
    // start, 2 and 3 the end.
    const int ids[] = {kAnfangX, kAnfangY, kEndeX, kEndeY};
    for (int i = 0; i < 4; ++i)
        m_PunktEdits[i].AttachToDlgItem(ids[i], this, Double(0.0), nullptr);
    ZeigeLaengeUndWinkel();
    ZeigePunkte();
    return TRUE;
}

void CPropCad3::ZeigePunkte()
{
    const CPunkt2D anfang = m_Punkte.Zeige(m_pLinie->GetAnfang());
    const CPunkt2D ende = m_Punkte.Zeige(m_pLinie->GetEnde());
    const double werte[] = {anfang.x, anfang.y, ende.x, ende.y};
    for (int i = 0; i < 4; ++i)
        m_PunktEdits[i].SetWert(Double(werte[i]), TRUE);
}

void CPropCad3::ZeigeLaengeUndWinkel()
{
    m_LaengeEdit.SetWert(Double(m_pLinie->GetLaenge()), TRUE);
    m_WinkelEdit.SetWert(m_pLinie->GetWinkel(m_Punkte.GetBereich()), TRUE);
}

CPunkt2D CPropCad3::LiesPunkt(int nErstes)
{
    return CPunkt2D(Lies(m_PunktEdits[nErstes]), Lies(m_PunktEdits[nErstes + 1]));
}

void CPropCad3::OnLaenge()
{
    const double dLaenge = Lies(m_LaengeEdit);
    // An exact match leaves nothing to write, so the line is not marked modified; this also lets
    // OnOK call the handler again without effect.
    if (dLaenge == m_pLinie->GetLaenge())
        return;
    m_pLinie->SetLaenge(dLaenge);
    m_pLinie->SetModified(TRUE);
    ZeigePunkte();
}

void CPropCad3::OnWinkel()
{
    Winkel winkel;
    m_WinkelEdit.GetWert(&winkel);
    if (winkel == m_pLinie->GetWinkel(m_Punkte.GetBereich()))
        return;
    m_pLinie->SetWinkel(m_Punkte.GetBereich(), winkel);
    m_pLinie->SetModified(TRUE);
    ZeigePunkte();
}

void CPropCad3::OnAnfang()
{
    const CPunkt anfang = m_Punkte.Lies(LiesPunkt(0));
    // Compare before SetAnfang: afterwards the old start is gone, and a reference point standing
    // on it could no longer be recognised.
    if (m_pLinie->GetAnfang() == m_pLinie->GetBezugspunkt())
    {
        m_pLinie->SetBezugspunkt(anfang);
        m_pLinie->SetEinfuegepunkt(anfang);
    }
    m_pLinie->SetAnfang(anfang);
    m_pLinie->SetModified(TRUE);
    ZeigeLaengeUndWinkel();
}

void CPropCad3::OnEnde()
{
    m_pLinie->SetEnde(m_Punkte.Lies(LiesPunkt(2)));
    m_pLinie->SetModified(TRUE);
    ZeigeLaengeUndWinkel();
}

void CPropCad3::OnOK()
{
    // An edit that still has the focus, as when Enter closes the sheet, may not have been taken
    // over yet. Both handlers refresh the point edits after a change; since the points are written
    // last, stale ones would undo the new length or angle.
    OnLaenge();
    OnWinkel();
    // The points as the edits now show them; the reference points stay.
    m_pLinie->SetAnfang(m_Punkte.Lies(LiesPunkt(0)));
    m_pLinie->SetEnde(m_Punkte.Lies(LiesPunkt(2)));
    CPropertyPage::OnOK();
}

// ---- the rectangle

CPropCad4::CPropCad4(CRefPointer<CGOCadRectangle> pRechteck)
    : CPropertyPage(IDD), m_pRechteck(Pruefe(std::move(pRechteck)))
{
}

BOOL CPropCad4::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_BreiteEdit.AttachToDlgItem(kBreite, this, Double(m_pRechteck->GetBreite()), nullptr);
    m_HoeheEdit.AttachToDlgItem(kHoehe, this, Double(m_pRechteck->GetHoehe()), nullptr);
    m_WinkelEdit.AttachToDlgItem(kWinkel, this, m_pRechteck->GetDrehwinkel(), nullptr);
    return TRUE;
}

// Nothing on this page reaches the rectangle before OK, so cancelling leaves it as it was.
void CPropCad4::OnOK()
{
    m_pRechteck->SetBreite(Lies(m_BreiteEdit));
    m_pRechteck->SetHoehe(Lies(m_HoeheEdit));
    Winkel winkel;
    m_WinkelEdit.GetWert(&winkel);
    m_pRechteck->SetDrehwinkel(winkel);
    CPropertyPage::OnOK();
}

// ---- the plane

CPropCad5::CPropCad5(CRefPointer<CGOCadPlane> pFlaeche)
    : CPropertyPage(IDD), m_pFlaeche(Pruefe(std::move(pFlaeche)))
{
}

void CPropCad5::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kSchraffur, m_Schraffur);
}

BOOL CPropCad5::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_Schraffur.Fill(m_pFlaeche->GetSchraffur());
    return TRUE;
}

void CPropCad5::OnOK()
{
    m_pFlaeche->SetSchraffurParameter(m_Schraffur.GetSelCode(), 0.0);
    CPropertyPage::OnOK();
}

// ---- area and scale

BEGIN_MESSAGE_MAP(CPropCad8, CPropertyPage)
ON_BN_CLICKED(CPropCad8::kSkalieren, &CPropCad8::OnSkalieren)
END_MESSAGE_MAP()

CPropCad8::CPropCad8(CRefPointer<CGOCadObj> pObjekt, std::function<void()> nachSkalieren)
    : CPropertyPage(IDD), m_pObjekt(Pruefe(std::move(pObjekt))), m_NachSkalieren(std::move(nachSkalieren))
{
}

BOOL CPropCad8::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_FaktorEdit.AttachToDlgItem(kFaktor, this, Zahl(1.0), kFaktorNachkomma, nullptr);
    m_FlaecheEdit.AttachToDlgItem(kFlaeche, this, Double(0.0), nullptr);
    m_UmfangEdit.AttachToDlgItem(kUmfang, this, Double(0.0), nullptr);
    ZeigeMasse();
    return TRUE;
}

void CPropCad8::ZeigeMasse()
{
    // Without an outline both stay empty.
    Double flaeche;
    Double umfang;
    if (!m_pObjekt->GetFlaeche(flaeche) || !m_pObjekt->GetUmfang(umfang))
    {
        SetDlgItemText(kFlaeche, "");
        SetDlgItemText(kUmfang, "");
        return;
    }
    // The edit chooses its unit label by the value's unit kind, so the kind must be set before
    // SetWert.
    flaeche.m_Unit = kEinheitFlaeche;
    m_FlaecheEdit.SetWert(flaeche, TRUE);
    m_UmfangEdit.SetWert(umfang, TRUE);
}

void CPropCad8::OnSkalieren()
{
    Zahl faktor;
    m_FaktorEdit.GetWert(&faktor);
    // The factor stays in its edit and applies to the object as it now is: pressing twice with 2
    // scales it by 4 in all.
    m_pObjekt->Skaliere(faktor.m_Value);
    m_pObjekt->SetModified(TRUE);
    ZeigeMasse();
    // Calling an empty std::function would throw, so the test lets the caller pass none.
    if (m_NachSkalieren)
        m_NachSkalieren();
}
