/*
 * Places interior walls from dialog input. The full dialog turns a corner of the reference wall,
 * two distances, a length and an angle into a start and an end; the small one keeps the start and
 * works out only the end. On OK both check their fields first, then read them into members, and
 * write through the opener's pointers last, so a refused input leaves the opener's data untouched.
 * Those pointers are kept from the constructor on and must stay valid until the dialog is done.
 * The template number decides whether a wall type is asked for and whether the start is locked.
 */
#include "dialogs/groundplan/DlgInnenmauer.h"

#include "dialogs/general/DialogItems.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/groundplan/DlgEtage.h"
#include "dialogs/groundplan/DlgPeBase.h"
#include "dialogs/groundplan/InnenwandLage.h"
#include "dialogs/groundplan/WandtypWahl.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/GrundrissGrenzen.h"
#include "model/layers/Schichten.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The corner radios in the order of the stored corner value: C, D, B, A.
constexpr UINT kEckenRadios[] = {IDC_IW_ECKE_C, IDC_IW_ECKE_D, IDC_IW_ECKE_B, IDC_IW_ECKE_A};

// The point reached from p by a length along the azimuth a, in the plan.
CPunkt Polar(const CPunkt& p, double dLaenge, double a)
{
    // The height is taken over from p, so a wall built this way is level.
    return CPunkt(p.x + dLaenge * std::cos(a), p.y + dLaenge * std::sin(a), p.z);
}

// Whether the length field holds a length a wall can have; else refused at the field.
bool PruefeWandlaenge(CWnd* pDialog, CDblEdit& laengeEdit)
{
    // The field is asked, not the member, since the members are updated only after this check. On
    // a bad length the refusal shows its message and returns false, which becomes the result of
    // the whole expression.
    Double laenge;
    laengeEdit.GetWert(&laenge);
    return GrundrissGrenzen::IsSeitenlaenge(laenge.m_Value) ||
           VerweigereEingabe(pDialog, IDS_WANDLAENGE_AUSSER_GRENZEN, laengeEdit);
}
} // namespace

UINT InnenwandVorlage(BOOL bProjektArt2, BOOL bWandblattDachgrund, BOOL bAnhaengen)
{
    const bool bTyp = bProjektArt2 && !bWandblattDachgrund;
    if (bAnhaengen)
        return bTyp ? IDD_INNENWAND_ANHAENGEN_TYP : IDD_INNENWAND_ANHAENGEN;
    return bTyp ? IDD_INNENWAND_TYP : IDD_INNENWAND;
}

BEGIN_MESSAGE_MAP(CDlgPeInnenmauerNeu, CDlgTamrol)
ON_BN_CLICKED(IDC_IW_WANDTYP_WAHL, &CDlgPeInnenmauerNeu::WandtypWaehlen)
END_MESSAGE_MAP()

CDlgPeInnenmauerNeu::CDlgPeInnenmauerNeu(UINT nIDTemplate, CWnd* pParentWnd, CPunkt* pStart, CPunkt* pEnde,
                                         int* pBezugsseite, CSchichten* pSchichten, const CPunkt* pA,
                                         const CPunkt* pB, const CPunkt* pC, const CPunkt* pD)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_nTemplate(static_cast<int>(nIDTemplate)), m_pStart(pStart),
      m_pEnde(pEnde), m_pBezugsseiteOpener(pBezugsseite), m_pSchichten(pSchichten), m_pEcken{pA, pB, pC, pD}
{
    if (m_pSchichten)
        m_Wandtyp = m_pSchichten->m_Name;
}

bool CDlgPeInnenmauerNeu::IstAnhaengen() const
{
    return m_nTemplate == IDD_INNENWAND_ANHAENGEN || m_nTemplate == IDD_INNENWAND_ANHAENGEN_TYP;
}

bool CDlgPeInnenmauerNeu::HatWandtyp() const
{
    return m_nTemplate == IDD_INNENWAND_TYP || m_nTemplate == IDD_INNENWAND_ANHAENGEN_TYP;
}

BOOL CDlgPeInnenmauerNeu::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    if (HatWandtyp())
    {
        if (m_pSchichten)
            m_Wandtyp = m_pSchichten->m_Name;
        // Section and key are those CDlgEtage writes on OK, so the interior wall type last
        // accepted for a storey is read here.
        m_Wandtyp.ReadIni(CDlgEtage::kSektion, CDlgEtage::kInnenwandTyp, nullptr, kLastEntryFile);
        m_WandtypEdit.SubclassDlgItem(IDC_IW_WANDTYP, this);
        m_WandtypEdit.SetString(m_Wandtyp.IsUnset() ? CString() : m_Wandtyp.GetString(), TRUE);
    }
    // Without a build-up or a width field the edit gets no window; OnOK tests m_hWnd to know
    // whether a width was asked for.
    if (m_pSchichten && GetDlgItem(IDC_IW_BREITE))
        m_BreiteEdit.AttachToDlgItem(IDC_IW_BREITE, this, m_pSchichten->GetStaerke(0), nullptr);
    m_LaengsEdit.AttachToDlgItem(IDC_IW_LAENGS, this, m_Laengsabstand, nullptr);
    m_QuerEdit.AttachToDlgItem(IDC_IW_QUER, this, m_Querabstand, nullptr);
    m_LaengeEdit.AttachToDlgItem(IDC_IW_LAENGE, this, m_Laenge, nullptr);
    m_WinkelEdit.AttachToDlgItem(IDC_IW_WINKEL, this, m_Winkel, nullptr);
    m_VerbindenCheck.AttachToDlgItem(IDC_IW_VERBINDEN, this);
    m_VerbindenCheck.SetCheck(m_Verbinden.m_Value == 1 ? 1 : 0);

    // The stored value is the button's place in this order, so kEckenRadios, EEcke and kEcke in
    // Platziere have to agree: corner D gives 1, kEcke[1] is 3, and m_pEcken[3] is pD.
    for (UINT nId : kEckenRadios)
        m_Ecken.AddButton(nId, this);
    m_Ecken.SetValue(m_Bezugsecke, 0);
    m_Seiten.AddButton(IDC_IW_LINKS, this);
    m_Seiten.AddButton(IDC_IW_RECHTS, this);
    m_Bezugsseite = Int(m_pBezugsseiteOpener && *m_pBezugsseiteOpener == 1 ? 1 : 0);
    m_Seiten.SetValue(m_Bezugsseite, 0);

    if (IstAnhaengen())
    {
        // The start follows from the values the opener filled in.
        m_LaengsEdit.EnableEdit(FALSE);
        m_QuerEdit.EnableEdit(FALSE);
        m_Ecken.EnableAll(FALSE);
    }
    return TRUE;
}

void CDlgPeInnenmauerNeu::WandtypWaehlen()
{
    WaehleWandtyp(kWandtypenInnen, this, m_Wandtyp, m_WandtypEdit);
}

bool CDlgPeInnenmauerNeu::Platziere(CPunkt& start, CPunkt& ende) const
{
    // The radios number the corners C, D, B, A.
    static constexpr int kEcke[] = {2, 3, 1, 0};
    const int nWert = m_Bezugsecke.m_Value;
    // The value indexes kEcke and the corner pointers are dereferenced next, so a value outside 0
    // to 3 or a missing corner ends here.
    if (nWert < 0 || nWert > 3 ||
        std::find(std::begin(m_pEcken), std::end(m_pEcken), nullptr) != std::end(m_pEcken))
        return false;
    const std::array<CPunkt, 4> ecken{*m_pEcken[0], *m_pEcken[1], *m_pEcken[2], *m_pEcken[3]};
    const SInnenwandLage lage{kEcke[nWert], m_Laengsabstand.m_Value, m_Querabstand.m_Value, m_Laenge.m_Value,
                              m_Winkel.m_Value};
    return InnenwandPunkte(ecken, lage, IstAnhaengen(), start, ende);
}

void CDlgPeInnenmauerNeu::OnOK()
{
    Double breite;
    if (m_BreiteEdit.m_hWnd)
        m_BreiteEdit.GetWert(&breite);
    // The first failed check stops the others, so one message appears at a time. No member and
    // nothing of the opener's has been changed up to here.
    if (!PruefeWandlaenge(this, m_LaengeEdit) ||
        !CControlItemBase::Check(GrundrissGrenzen::IsWandstaerke(breite.m_Value), TRUE,
                                 DecimalRangeMessage(0.0, GrundrissGrenzen::kGroessteWandstaerke),
                                 &m_BreiteEdit))
        return;
    m_Ecken.GetValue(m_Bezugsecke);
    m_Seiten.GetValue(m_Bezugsseite);
    ReadEdit(&m_LaengsEdit, &m_Laengsabstand);
    ReadEdit(&m_QuerEdit, &m_Querabstand);
    ReadEdit(&m_LaengeEdit, &m_Laenge);
    ReadEdit(&m_WinkelEdit, &m_Winkel);
    if (m_WandtypEdit.m_hWnd)
        m_WandtypEdit.ReadString(&m_Wandtyp);
    int nVerbinden = 0;
    m_VerbindenCheck.GetCheck(&nVerbinden);
    m_Verbinden = Int(nVerbinden ? 1 : 0);
    // Assigning a new Int replaces the old changed flag, so the flag is set from the check box
    // afterwards.
    m_Verbinden.m_Changed = m_VerbindenCheck.IsChanged() != 0;

    CPunkt start;
    CPunkt ende;
    if (!Platziere(start, ende))
    {
        // A face without length gives no direction: the opener's points stay as they were.
        ShowMessageIds(this, IDS_BEZUGSWAND_OHNE_LAENGE, IDS_EINGABEFEHLER, MB_OK | MB_ICONEXCLAMATION);
        // DoModal then returns IDCANCEL, so the opener can tell that no wall was placed although
        // OK was pressed.
        EndDialog(IDCANCEL);
        return;
    }
    if (m_pBezugsseiteOpener)
        *m_pBezugsseiteOpener = 1;
    if (m_pSchichten)
    {
        if (HatWandtyp())
        {
            // Without a change to the type SetWandtyp is not called, and the opener's build-up
            // stays as it came.
            if (m_Wandtyp.m_Changed || m_WandtypEdit.IsModified())
                m_pSchichten->SetWandtyp(m_Wandtyp.GetString());
        }
        else if (m_BreiteEdit.m_hWnd)
            m_pSchichten->SetStaerke(0, breite.m_Value);
    }

    if (m_pStart)
        *m_pStart = start;
    if (m_pEnde)
        *m_pEnde = ende;
    CDlgTamrol::OnOK();
}

CDlgInnenmauerNeuKlein::CDlgInnenmauerNeuKlein(UINT nIDTemplate, CWnd* pParentWnd, const CPunkt* pStart,
                                               CPunkt* pEnde)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_pStart(pStart), m_pEnde(pEnde)
{
    if (m_pStart && m_pEnde)
    {
        // From (1, 1) to (4, 5) at equal height this gives a length of 5 and an azimuth of about
        // 0.927, which the edit shows as 53.13 degrees.
        const CPunkt d = *m_pEnde - *m_pStart;
        m_Laenge = Double(std::sqrt(d.BetragQuadrat()));
        m_Winkel = Winkel(NormalizeAngle(d.GetWinkelXY()));
    }
}

BOOL CDlgInnenmauerNeuKlein::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_LaengeEdit.AttachToDlgItem(IDC_IW_LAENGE, this, m_Laenge, nullptr);
    m_WinkelEdit.AttachToDlgItem(IDC_IW_WINKEL, this, m_Winkel, nullptr);
    m_VerbindenCheck.AttachToDlgItem(IDC_IW_VERBINDEN, this);
    m_VerbindenCheck.SetCheck(m_nVerbinden);
    return TRUE;
}

void CDlgInnenmauerNeuKlein::OnOK()
{
    if (!PruefeWandlaenge(this, m_LaengeEdit))
        return;
    m_VerbindenCheck.GetCheck(&m_nVerbinden);
    ReadEdit(&m_LaengeEdit, &m_Laenge);
    ReadEdit(&m_WinkelEdit, &m_Winkel);
    // The end is worked out anew from the start even if nothing was edited, and it gets the
    // start's height. Start (1, 1) with length 2 at 90 degrees gives (1, 3).
    if (m_pStart && m_pEnde)
        *m_pEnde = Polar(*m_pStart, m_Laenge.m_Value, m_Winkel.m_Value);
    CDlgTamrol::OnOK();
}
