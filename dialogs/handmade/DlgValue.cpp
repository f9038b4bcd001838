/*
 * Fills the value dialogs from language strings, binds their edit fields to numbers and carries
 * the numbers back on OK. CDlgValue edits one value object through the caller's pointer,
 * CDlgLaengen a list of plain doubles through theirs, and TDlgValueN keeps its numbers in its own
 * m_Werte. OnInitDialog has to bind the fields before OnOK can read them, and entries, controls
 * and edits are matched by index alone. CDlgValue and TDlgValueN can refuse OK, and then no number
 * has been written back.
 */
#include "dialogs/handmade/DlgValue.h"

#include "dialogs/handmade/ControlItems.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The language text of the id into the control, when the dialog has it; the caption for id 0 of
// the control.
void SetzeText(CWnd& dialog, int nControl, UINT nText)
{
    const CString text = nText ? LoadLanguageString(nText) : CString();
    if (nControl == 0)
        dialog.SetWindowText(text);
    else if (CWnd* pControl = dialog.GetDlgItem(nControl))
        pControl->SetWindowText(text);
}

// A length of the caller's as a set value, as the fields take it.
Double Laenge(double dZahl)
{
    Double wert(dZahl);
    wert.m_Status = CBasisWert::kSet;
    return wert;
}
} // namespace

// ---- One value

CDlgValue::CDlgValue(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText, UINT nEinheit, CBasisWert* pWert)
    : CDlgValue(IDD, pWert, pParentWnd)
{
    // A delegating constructor cannot initialise members itself, so the text ids are assigned once
    // the other constructor has run.
    m_nTitel = nTitel, m_nGruppe = nGruppe, m_nText = nText, m_nEinheit = nEinheit;
}

CDlgValue::CDlgValue(UINT nIDTemplate, CBasisWert* pWert, CWnd* pParentWnd)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_pWert(pWert)
{
}

BOOL CDlgValue::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    for (const auto& [nControl, nText] : {std::pair{0, m_nTitel},
                                          {IDC_VALUE_GRUPPE, m_nGruppe},
                                          {IDC_VALUE_TEXT1, m_nText},
                                          {IDC_VALUE_EINHEIT1, m_nEinheit}})
        SetzeText(*this, nControl, nText);
    if (m_pFlag)
    {
        SetzeText(*this, IDC_VALUE_CHECK, m_nCheckText);
        // Any non-zero flag ticks the box, but OnOK stores 0 or 1: a flag of 5 left ticked comes
        // back as 1.
        CheckDlgButton(IDC_VALUE_CHECK, *m_pFlag != 0);
    }
    // The value's dynamic type picks the edit; a value of neither type leaves both unbound, and
    // OnOK then skips its check for an empty field.
    if (const auto* pWinkel = dynamic_cast<const Winkel*>(m_pWert))
        m_Winkel.AttachToDlgItem(IDC_VALUE_EDIT1, this, *pWinkel, nullptr);
    else if (const auto* pZahl = dynamic_cast<const Double*>(m_pWert))
        m_Zahl.AttachToDlgItem(IDC_VALUE_EDIT1, this, *pZahl, nullptr);
    // Must follow the binding: Feld() chooses by the angle edit's window handle and would answer
    // m_Zahl before it is attached.
    if (Feld().GetUnitLabel())
        if (CWnd* pEinheit = GetDlgItem(IDC_VALUE_EINHEIT1))
            pEinheit->ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgValue::OnOK()
{
    if (CNumberEdit& feld = Feld(); feld.m_hWnd)
    {
        CString typed;
        feld.GetWindowText(typed);
        CString name = LoadLanguageString(m_nText ? m_nText : m_nTitel);
        // The label doubles as the field's name in the message, so its closing colon and blanks
        // go: "Width: " becomes "Width".
        name.TrimRight(": ");
        CString meldung;
        meldung.Format(LoadLanguageString(IDS_WERT_FEHLT), name.GetString());
        if (!CControlItemBase::Check(!typed.Trim().IsEmpty(), TRUE, meldung, &feld))
            return;
    }
    // The same casts as in OnInitDialog, so the edit read here is the one that was bound.
    if (auto* pWinkel = dynamic_cast<Winkel*>(m_pWert))
        m_Winkel.GetWert(pWinkel);
    else if (auto* pZahl = dynamic_cast<Double*>(m_pWert))
        m_Zahl.GetWert(pZahl);
    if (m_pFlag)
        *m_pFlag = IsDlgButtonChecked(IDC_VALUE_CHECK) ? 1 : 0;
    CDlgTamrol::OnOK();
}

CDlgValue_mit_Check::CDlgValue_mit_Check(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText, UINT nEinheit,
                                         UINT nCheckText, CBasisWert* pWert, BYTE* pFlag)
    : CDlgValue(IDD, pWert, pParentWnd)
{
    m_nTitel = nTitel, m_nGruppe = nGruppe, m_nText = nText, m_nEinheit = nEinheit;
    m_nCheckText = nCheckText;
    m_pFlag = pFlag;
}

// ---- Plain numbers

CDlgLaengen::CDlgLaengen(UINT nIDTemplate, CWnd* pParentWnd, UINT nTitel, UINT nGruppe,
                         std::vector<SEintrag> eintraege, std::vector<SFelder> felder)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_nTitel(nTitel), m_nGruppe(nGruppe), m_Eintraege(std::move(eintraege)),
      m_Felder(std::move(felder)), m_Edits(m_Eintraege.size())
{
}

BOOL CDlgLaengen::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetzeText(*this, 0, m_nTitel);
    SetzeText(*this, IDC_VALUE_GRUPPE, m_nGruppe);
    for (std::size_t i = 0; i < m_Eintraege.size(); ++i)
    {
        SetzeText(*this, m_Felder[i].nText, m_Eintraege[i].nText);
        if (m_Felder[i].nEinheit)
            SetzeText(*this, m_Felder[i].nEinheit, m_Eintraege[i].nEinheit);
        // The number is read through the caller's pointer here and written through it in OnOK, so
        // it must outlive the dialog.
        m_Edits[i].AttachToDlgItem(m_Felder[i].nEdit, this, Laenge(*m_Eintraege[i].pZahl), nullptr);
    }
    return TRUE;
}

void CDlgLaengen::OnOK()
{
    for (std::size_t i = 0; i < m_Eintraege.size(); ++i)
    {
        // Starts from the current number, so whatever GetWert leaves unwritten stays as the caller
        // had it.
        Double wert = Laenge(*m_Eintraege[i].pZahl);
        m_Edits[i].GetWert(&wert);
        *m_Eintraege[i].pZahl = wert;
    }
    CDlgTamrol::OnOK();
}

// Entry and control set pair up by position: nText1, nEinheit1 and pZahl1 go with controls 1446,
// 1448 and 1447.
CDlgValue2::CDlgValue2(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText1, UINT nEinheit1, double* pZahl1,
                       UINT nText2, UINT nEinheit2, double* pZahl2)
    : CDlgLaengen(IDD, pParentWnd, nTitel, nGruppe, {{nText1, nEinheit1, pZahl1}, {nText2, nEinheit2, pZahl2}},
                  {std::begin(kFelder), std::end(kFelder)})
{
}

// The unit ids are stored with the entries but not shown, since each control set in kFelder has 0
// for its unit.
CDlg3Value::CDlg3Value(CWnd* pParentWnd, UINT nTitel, UINT nGruppe, UINT nText1, UINT nEinheit1, double* pZahl1,
                       UINT nText2, UINT nEinheit2, double* pZahl2, UINT nText3, UINT nEinheit3, double* pZahl3)
    : CDlgLaengen(IDD, pParentWnd, nTitel, nGruppe,
                  {{nText1, nEinheit1, pZahl1}, {nText2, nEinheit2, pZahl2}, {nText3, nEinheit3, pZahl3}},
                  {std::begin(kFelder), std::end(kFelder)})
{
}

// ---- Members of a derived dialog

template <int N>
TDlgValueN<N>::TDlgValueN(UINT nIDTemplate, CWnd* pParentWnd, std::array<int, N> texte, std::array<int, N> edits,
                          std::array<int, N> einheiten)
    : CDialog(nIDTemplate, pParentWnd), m_TextIds(texte), m_EditIds(edits), m_EinheitIds(einheiten)
{
    m_Werte.fill(Laenge(0.0));
}

template <int N> BOOL TDlgValueN<N>::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetzeText(*this, 0, m_nTitel);
    for (int i = 0; i < N; ++i)
    {
        // The first label is the template's static without an id.
        SetzeText(*this, m_TextIds[i], m_Texte[i]);
        if (m_EinheitIds[i])
            SetzeText(*this, m_EinheitIds[i], m_Einheiten[i]);
        m_Edits[i].AttachToDlgItem(m_EditIds[i], this, m_Werte[i], nullptr);
    }
    return TRUE;
}

template <int N> void TDlgValueN<N>::OnOK()
{
    // Works on a copy, so a refused field leaves m_Werte as it was, even when earlier fields have
    // already been read.
    std::array<Double, N> werte = m_Werte;
    for (int i = 0; i < N; ++i)
    {
        m_Edits[i].GetWert(&werte[i]);
        if (!m_Positiv[i])
            continue;
        CString name = LoadLanguageString(m_Texte[i]);
        name.TrimRight(": ");
        CString meldung;
        meldung.Format(LoadLanguageString(IDS_WERT_NICHT_POSITIV), name.GetString());
        // Zero is refused too. With m_Positiv {true, false, true} and the fields 2, 0, 0 the
        // second passes unchecked and the third is reported.
        if (!CControlItemBase::Check(werte[i].m_Value > 0.0, TRUE, meldung, &m_Edits[i]))
            return;
    }
    CDialog::OnOK();
    m_Werte = werte;
}

// The template's member bodies stand only in this source file, so each N in use needs its
// instantiation here or its dialogs will not link.
template class TDlgValueN<3>;
template class TDlgValueN<4>;

CDlgValue3::CDlgValue3(CWnd* pParentWnd) : TDlgValueN<3>(IDD, pParentWnd, {-1, 6001, 1739}, {1038, 1041, 1042}, {1018, 1022, 1026})
{
}

// The zeros make OnInitDialog skip the unit texts. Id 1026 is the fourth edit here but a unit
// label in CDlgValue3, so the id lists are not interchangeable.
CDlgValue4::CDlgValue4(CWnd* pParentWnd)
    : TDlgValueN<4>(IDD, pParentWnd, {-1, 6001, 1739, 1740}, {1038, 1041, 1042, 1026}, {0, 0, 0, 0})
{
}
