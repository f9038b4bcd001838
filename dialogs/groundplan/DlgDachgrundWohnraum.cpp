/*
 * Takes a few values from the opener and leaves the results in members that it can fetch after OK.
 * In the living-space dialog the radio choice decides between the whole region and a share of it,
 * while the percentage field and the slider keep each other in step through their change messages.
 * All of them end in m_dFlaeche, so the area is current at any moment, whereas the description and
 * the position-text flag are read from the controls on OK.
 */
#include "dialogs/groundplan/DlgDachgrundWohnraum.h"

#include "dialogs/general/DialogItems.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The preset descriptions in the order they are looked at.
constexpr int kVorgaben[] = {IDC_WR_ARBEIT,  IDC_WR_BAD,     IDC_WR_BUERO,    IDC_WR_FLUR, IDC_WR_ESSEN,
                             IDC_WR_KINDER, IDC_WR_KUECHE, IDC_WR_SCHLAFEN, IDC_WR_WC,   IDC_WR_WOHNEN};
// What only a partly counted area uses.
constexpr int kFreiraumItems[] = {IDC_WR_PROZENT, IDC_WR_PROZENT_VON, IDC_WR_REGLER, IDC_WR_GESAMT,
                                  IDC_WR_GESAMT_EINHEIT, IDC_WR_FREIRAUM_TEXT};
constexpr int kFlaechenNachkomma = 2;
} // namespace

CDlgDachgrund::CDlgDachgrund(CWnd* pParentWnd) : CDlgTamrol(IDD_DACHGRUND, pParentWnd) {}

BOOL CDlgDachgrund::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetDlgItemTextId(this, IDC_DACHGRUND_NAME, IDS_DACHGRUND);
    m_Edit.AttachToDlgItem(IDC_DACHGRUND_HOEHE, this, m_UntereHoehe, nullptr);
    return TRUE;
}

void CDlgDachgrund::OnOK()
{
    ReadEdit(&m_Edit, &m_UntereHoehe);
    CDlgTamrol::OnOK();
}

BEGIN_MESSAGE_MAP(CDlgWohnraum, CDlgTamrol)
ON_BN_CLICKED(IDC_WR_ARBEIT, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_BAD, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_BUERO, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_FLUR, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_ESSEN, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_KINDER, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_KUECHE, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_SCHLAFEN, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_WC, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_WOHNEN, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_EIGENE, &CDlgWohnraum::OnBeschreibung)
ON_BN_CLICKED(IDC_WR_FREIRAUM, &CDlgWohnraum::OnBeschreibung)
ON_EN_CHANGE(IDC_WR_PROZENT, &CDlgWohnraum::OnProzentGeaendert)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CDlgWohnraum::CDlgWohnraum(CWnd* pParentWnd, double dGesamtflaeche)
    : CDlgTamrol(IDD_WOHNRAUM, pParentWnd), m_dFlaeche(dGesamtflaeche), m_dGesamtflaeche(dGesamtflaeche)
{
}

BOOL CDlgWohnraum::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    m_GesamtEdit.AttachToDlgItem(IDC_WR_GESAMT, this, Zahl(m_dGesamtflaeche), kFlaechenNachkomma, nullptr);
    m_FlaecheEdit.AttachToDlgItem(IDC_WR_FLAECHE, this, Zahl(m_dFlaeche), kFlaechenNachkomma, nullptr);
    CheckDlgButton(IDC_WR_EIGENE, BST_CHECKED);
    m_Regler.SubclassDlgItem(IDC_WR_REGLER, this);
    m_Regler.SetRange(kProzentMin, kProzentMax, TRUE);
    m_Regler.SetPageSize(10);
    m_Regler.SetLineSize(1);
    m_Regler.SetTicFreq(10);
    m_Regler.SetPos(kProzentStart);
    // Setting the text sends EN_CHANGE at once, so OnProzentGeaendert runs here and puts half the
    // region into m_dFlaeche. OnBeschreibung afterwards restores the whole area for the checked
    // own description and has to stay last.
    SetDlgItemText(IDC_WR_PROZENT, "50");
    OnBeschreibung();
    return TRUE;
}

void CDlgWohnraum::ZeigeFlaeche()
{
    m_FlaecheEdit.SetWert(Zahl(m_dFlaeche), TRUE);
}

void CDlgWohnraum::OnBeschreibung()
{
    const bool bFreiraum = IsDlgButtonChecked(IDC_WR_FREIRAUM) == BST_CHECKED;
    EnableDlgItem(this, IDC_WR_EIGENE_TEXT, IsDlgButtonChecked(IDC_WR_EIGENE) == BST_CHECKED);
    for (int nId : kFreiraumItems)
        EnableDlgItem(this, nId, bFreiraum);
    // The slider supplies the percentage, not the text field: position 30 in a region of 80 m²
    // gives 30 * 80 * 0.01 = 24 m². The position survives a change to another description, so
    // coming back counts the same share.
    m_dFlaeche = bFreiraum ? m_Regler.GetPos() * m_dGesamtflaeche * 0.01 : m_dGesamtflaeche;
    ZeigeFlaeche();
}

void CDlgWohnraum::SetzeProzent(int nProzent)
{
    m_dFlaeche = nProzent * m_dGesamtflaeche * 0.01;
    ZeigeFlaeche();
}

void CDlgWohnraum::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // The message also comes from other scroll bars, with a null pointer for the window's own. The
    // position is asked from the slider below because nPos carries it only for the thumb codes.
    if (!pScrollBar || pScrollBar->m_hWnd != m_Regler.m_hWnd)
        return;
    CString text;
    text.Format("%ld", static_cast<long>(m_Regler.GetPos()));
    // This runs OnProzentGeaendert, which finds the same number and writes nothing back, so the
    // two handlers do not keep calling each other.
    SetDlgItemText(IDC_WR_PROZENT, text);
    SetzeProzent(m_Regler.GetPos());
}

void CDlgWohnraum::OnProzentGeaendert()
{
    // EN_CHANGE can arrive before OnInitDialog has subclassed the slider, and SetPos needs its
    // window.
    if (!m_Regler.m_hWnd)
        return;
    CString text;
    GetDlgItemText(IDC_WR_PROZENT, text);
    // A percentage outside the slider's range would count more than the region or less than
    // nothing: it is held to the range, as the slider is.
    const int nProzent = std::clamp(std::atoi(text), kProzentMin, kProzentMax);
    m_Regler.SetPos(nProzent);
    SetzeProzent(nProzent);
    CString gehalten;
    gehalten.Format("%d", nProzent);
    // An entry of 150 is rewritten as 100, which sends EN_CHANGE once more; that pass finds equal
    // texts and stops. An emptied field counts as 1 percent but stays empty, so that a new number
    // can be typed.
    if (!text.IsEmpty() && gehalten != text)
        SetDlgItemText(IDC_WR_PROZENT, gehalten);
}

void CDlgWohnraum::OnOK()
{
    m_nPositionstext = IsDlgButtonChecked(IDC_WR_POSITIONSTEXT) == BST_CHECKED ? 1 : 0;
    m_Beschreibung.Empty();
    if (IsDlgButtonChecked(IDC_WR_EIGENE) == BST_CHECKED)
        GetDlgItemText(IDC_WR_EIGENE_TEXT, m_Beschreibung);
    else if (IsDlgButtonChecked(IDC_WR_FREIRAUM) == BST_CHECKED)
        GetDlgItemText(IDC_WR_FREIRAUM_TEXT, m_Beschreibung);
    else
        for (int nId : kVorgaben)
            if (IsDlgButtonChecked(nId) == BST_CHECKED)
            {
                // The caption of the checked button is itself the description, so its wording
                // comes from the dialog.
                GetDlgItemText(nId, m_Beschreibung);
                break;
            }
    CDlgTamrol::OnOK();
}
