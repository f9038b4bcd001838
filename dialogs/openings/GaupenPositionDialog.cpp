/*
 * Places a dormer on its roof plane from typed measures and lays a row of equal copies beside it.
 * The dormer is reached through the placement interface, and its current values fill the fields. A
 * changed field leads to recomputed ones: the profile position drives the top edge and the roof
 * range, and the range, width, gap and number of copies drive the centred longitudinal measure.
 * The dormer itself is moved and rebuilt only on OK, copies follow only if it is valid, and the
 * placement is then told whether it ended empty.
 */
#include "dialogs/openings/GaupenPositionDialog.h"

#include "model/openings/Gaupe.h"
#include "model/openings/GaupenDachbereich.h"
#include "platform/base/MessageBox.h"
#include "values/text/LanguageStrings.h"

CDlgGaupenPosition::CDlgGaupenPosition(IGaupenPlatzierung& platzierung, CWnd* pParentWnd)
    : CDlgTamrol(IDD, pParentWnd), m_Platzierung(platzierung)
{
}

// Defaulted here, where CGaupenDachbereich is a complete type, as destroying m_pDachbereich needs.
CDlgGaupenPosition::~CDlgGaupenPosition() = default;

// Start of a row of n + 1 dormers with n gaps, centred between dMin and dMax. For 0 to 10, one
// copy, width 2 and gap 1 the row is 5 long and starts at 2.5; a triangular dormer gets half a
// width more, 3.5. A row longer than the range starts before dMin.
double CDlgGaupenPosition::Mittelposition(double dMin, double dMax, int n, double w, double g, int nArt)
{
    const double dLaengs = (dMax + dMin - (n + 1) * w - n * g) / 2.0;
    return nArt == CGaupe::kDreieck ? dLaengs + w / 2.0 : dLaengs;
}

bool CDlgGaupenPosition::IsDreieckOderOchsenauge() const
{
    const CGaupe* pGaupe = m_Platzierung.GetPlatzierGaupe();
    return pGaupe && (pGaupe->m_Art.m_Value == CGaupe::kDreieck || pGaupe->m_Art.m_Value == CGaupe::kOchsenauge);
}

BOOL CDlgGaupenPosition::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    CGaupe* pGaupe = m_Platzierung.GetPlatzierGaupe();
    if (!pGaupe)
        return TRUE;
    const double q = pGaupe->GetProfilposition();
    // Distance of the top edge from the roof at the profile position, kept for the dialog's life:
    // with the edge at 5.2 and the roof at 4.0 it is 1.2, so a new position with the roof at 4.5
    // shows 5.7.
    m_dOberkantenVersatz = pGaupe->m_Hoehenversatz.m_Value - pGaupe->GetDachHoeheAn(q);
    m_BreiteEdit.AttachToDlgItem(IDC_GAUPENPOS_BREITE, this, pGaupe->m_Breite, this);
    m_ProfilEdit.AttachToDlgItem(IDC_GAUPENPOS_PROFIL, this, pGaupe->GetProfilpositionWert(), this);
    m_LaengsEdit.AttachToDlgItem(IDC_GAUPENPOS_LAENGS, this, pGaupe->m_Abstand, nullptr);
    m_OberkanteEdit.AttachToDlgItem(IDC_GAUPENPOS_OBERKANTE, this, pGaupe->m_Hoehenversatz, nullptr);
    m_AbstandEdit.AttachToDlgItem(IDC_GAUPENPOS_ABSTAND, this, Double(0.0), this);
    m_AnzahlEdit.AttachToDlgItem(IDC_GAUPENPOS_ANZAHL, this, Int(0), this);
    SetCheck(IDC_GAUPENPOS_MITTE, 0);
    SetCheck(IDC_GAUPENPOS_OBERKANTE_HALTEN, 0);
    // A triangular dormer and an ox-eye have no purlin.
    const bool bPfette = !IsDreieckOderOchsenauge();
    EnableItem(IDC_GAUPENPOS_OBERKANTE_HALTEN, bPfette);
    EnableItem(IDC_GAUPENPOS_OBERKANTE_TEXT, bPfette);
    // Locked at first because the hold box starts unchecked; clicking that box frees it.
    EnableItem(IDC_GAUPENPOS_OBERKANTE, FALSE);
    return TRUE;
}

BOOL CDlgGaupenPosition::BerechneDachbereich()
{
    const CGaupe* pGaupe = m_Platzierung.GetPlatzierGaupe();
    if (!pGaupe || !IsChecked(IDC_GAUPENPOS_MITTE) || !pGaupe->GetDachflaechenPtr())
        return FALSE;
    // Created at the first centring and reused; later calls only recompute it for the profile
    // position now entered.
    if (!m_pDachbereich)
        m_pDachbereich = std::make_unique<CGaupenDachbereich>(*pGaupe);
    Double profil;
    m_ProfilEdit.GetWert(&profil);
    return m_pDachbereich->Berechne(profil.m_Value);
}

// Works on the range last computed, so BerechneDachbereich has to run first; without a usable
// segment the longitudinal measure stays as it is.
void CDlgGaupenPosition::SetzeMittelposition()
{
    const CGaupe* pGaupe = m_Platzierung.GetPlatzierGaupe();
    if (!pGaupe || !IsChecked(IDC_GAUPENPOS_MITTE) || !m_pDachbereich || m_pDachbereich->GetSegment() <= 0)
        return;
    Double breite, abstand;
    Int anzahl;
    m_BreiteEdit.GetWert(&breite);
    m_AbstandEdit.GetWert(&abstand);
    m_AnzahlEdit.GetWert(&anzahl);
    // A negative entry centres nothing; OK refuses it.
    if (breite.m_Value < 0.0 || abstand.m_Value < 0.0 || anzahl.m_Value < 0)
        return;
    Double laengs(Mittelposition(m_pDachbereich->GetMin(), m_pDachbereich->GetMax(), anzahl.m_Value,
                                 breite.m_Value, abstand.m_Value, pGaupe->m_Art.m_Value));
    m_LaengsEdit.SetWert(laengs, TRUE);
}

// A held top edge changes only when forced, and then starts from the placement's reference height
// instead of the roof height at the entered profile position. TRUE when the field was written.
BOOL CDlgGaupenPosition::AktualisiereOberkante(BOOL bErzwungen)
{
    const CGaupe* pGaupe = m_Platzierung.GetPlatzierGaupe();
    const bool bHalten = IsChecked(IDC_GAUPENPOS_OBERKANTE_HALTEN);
    if (!pGaupe || (!bErzwungen && bHalten))
        return FALSE;
    double h = m_Platzierung.GetBezugshoehe();
    if (!bHalten)
    {
        Double profil;
        m_ProfilEdit.GetWert(&profil);
        h = pGaupe->GetDachHoeheAn(profil.m_Value);
    }
    m_OberkanteEdit.SetWert(Double(h + m_dOberkantenVersatz), TRUE);
    return TRUE;
}

int CDlgGaupenPosition::OnChange(UINT nId)
{
    // Writing a computed field may report a change again; the flag ends such a nested call at
    // once.
    if (m_bInAenderung)
        return 1;
    m_bInAenderung = true;
    switch (nId)
    {
    case IDC_GAUPENPOS_PROFIL:
        AktualisiereOberkante(FALSE);
        if (BerechneDachbereich())
            SetzeMittelposition();
        break;
    case IDC_GAUPENPOS_ABSTAND:
    {
        // The gap matters only between copies.
        Int anzahl;
        m_AnzahlEdit.GetWert(&anzahl);
        if (anzahl.m_Value > 0)
            SetzeMittelposition();
        break;
    }
    case IDC_GAUPENPOS_BREITE:
    case IDC_GAUPENPOS_ANZAHL:
        SetzeMittelposition();
        break;
    default:
        break;
    }
    m_bInAenderung = false;
    return 1;
}

BOOL CDlgGaupenPosition::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nId == IDC_GAUPENPOS_MITTE)
    {
        // While centring is on, the longitudinal measure is computed and therefore locked.
        // Unchecking frees it with the last value, since both calls below then do nothing.
        EnableItem(IDC_GAUPENPOS_LAENGS, !IsChecked(IDC_GAUPENPOS_MITTE));
        BerechneDachbereich();
        SetzeMittelposition();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && nId == IDC_GAUPENPOS_OBERKANTE_HALTEN)
    {
        EnableItem(IDC_GAUPENPOS_OBERKANTE, IsChecked(IDC_GAUPENPOS_OBERKANTE_HALTEN));
        AktualisiereOberkante(TRUE);
        return TRUE;
    }
    return CDlgTamrol::OnCommand(wParam, lParam);
}

void CDlgGaupenPosition::OnOK()
{
    if (!CheckNumberFieldsOf(*this))
        return;
    CGaupe* pGaupe = m_Platzierung.GetPlatzierGaupe();
    if (!pGaupe)
    {
        CDlgTamrol::OnOK();
        return;
    }
    Double laengs, profil, breite, oberkante, abstand;
    Int anzahl;
    m_BreiteEdit.GetWert(&breite);
    m_AbstandEdit.GetWert(&abstand);
    m_AnzahlEdit.GetWert(&anzahl);
    // Refused before the centring, which would place the row by the negative entry.
    if (breite.m_Value < 0.0 || abstand.m_Value < 0.0 || anzahl.m_Value < 0)
    {
        AfxMessageBox(LoadLanguageString(IDS_GAUPE_POSITION_NEGATIV), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Centres once more with the entries as they now stand, before the longitudinal measure is
    // read.
    SetzeMittelposition();
    m_LaengsEdit.GetWert(&laengs);
    m_ProfilEdit.GetWert(&profil);
    m_OberkanteEdit.GetWert(&oberkante);
    BeginWaitCursor();
    double dDach = 0.0;
    const double* pDach = nullptr;
    // Must precede the move, as it reads the dormer's old position and top edge. With the edge at
    // 5.2 over a roof at 4.0, a typed 6.0 gives 4.8, and 4.8 plus the old 1.2 is 6.0 again.
    if (IsChecked(IDC_GAUPENPOS_OBERKANTE_HALTEN))
    {
        // The roof height at which the move leaves the top edge exactly where it was typed.
        dDach = oberkante.m_Value + pGaupe->GetDachHoeheAn(pGaupe->GetProfilposition()) -
                pGaupe->m_Hoehenversatz.m_Value;
        pDach = &dDach;
    }
    double L = laengs.m_Value;
    const double q = profil.m_Value, w = breite.m_Value;
    pGaupe->Verschieben(&L, &q, pDach, &w);
    m_Platzierung.BaueMakroGaupe(*pGaupe);
    // Judged only after the rebuild; an invalid dormer gets no copies.
    const bool bLeer = !pGaupe->IsGueltig();
    if (bLeer)
        AfxMessageBox(LoadLanguageString(IDS_GAUPE_NICHT_POSITIONIERBAR), MB_OK | MB_ICONWARNING);
    else
        for (int k = 0; k < anzahl.m_Value; ++k)
        {
            // Same step as in Mittelposition: from 2.5 with width 2 and gap 1 the first copy lies
            // at 5.5. It advances even if a duplicate fails, so later copies keep their places.
            L += w + abstand.m_Value;
            if (CGaupe* pKopie = pGaupe->Duplizieren())
            {
                pKopie->Verschieben(&L, &q, nullptr, nullptr);
                m_Platzierung.BaueMakroGaupe(*pKopie);
            }
        }
    EndWaitCursor();
    m_Platzierung.BeendeGaupenPlatzierung(bLeer);
    CDlgTamrol::OnOK();
}

void CDlgGaupenPosition::OnCancel()
{
    m_Platzierung.BeendeGaupenPlatzierung(TRUE);
    CDlgTamrol::OnCancel();
}
