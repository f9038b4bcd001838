/*
 * Ties each value of a load dialog to its control and its settings key through tables that the
 * derived constructors fill. The shared code then loops over these tables: registering reads the
 * setting, OnInitDialog attaches the edits, OnOK reads them back and SchreibeEinstellungen writes
 * the keys. OnOK itself writes no setting. The roof dialog additionally keeps two factors at 1 or
 * more, both while they are edited and before they are written.
 */
#include "dialogs/statics/StatikGrundwerte.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/settings/SettingFunctions.h"

namespace
{
constexpr int kNachkomma = 3;
}

CDlgStatikWerte::CDlgStatikWerte(UINT nIDTemplate, CWnd* pParentWnd)
    : CDlgStatikSchalter(nIDTemplate, pParentWnd)
{
    // The template ID also serves as the help ID that OnCommand passes on.
    m_nIDHelp = nIDTemplate;
}

// To be called before OnInitDialog, which attaches only the rows it finds. The table keeps the
// addresses of the value and the key, so both must live as long as the dialog; members and string
// literals do.
void CDlgStatikWerte::Zahlfeld(UINT nId, const char* pKey, Zahl& wert)
{
    wert = Zahl(GetSettingDouble(pKey));
    // The edit lives on the heap, so its address stays the same when the vector grows and moves
    // its rows.
    m_Zahlen.push_back({nId, pKey, &wert, std::make_unique<CZahlEdit>()});
}

void CDlgStatikWerte::Laengenfeld(UINT nId, const char* pKey, Double& wert)
{
    wert = Double(GetSettingDouble(pKey));
    m_Laengen.push_back({nId, pKey, &wert, std::make_unique<CDblEdit>()});
}

void CDlgStatikWerte::Schalter(UINT nId, const char* pKey, int& bWert)
{
    // Any non-zero setting becomes 1, so a stored 5 is written back as 1. The flag is entered
    // twice: Binde links it to the check box in the base's table, and the table here links it to
    // its key.
    bWert = GetSettingInt(pKey) != 0 ? 1 : 0;
    Binde(nId, bWert);
    m_Schalter.push_back({pKey, &bWert});
}

BOOL CDlgStatikWerte::OnInitDialog()
{
    CDlgStatikSchalter::OnInitDialog();
    // The last argument makes the dialog the callback of its edits, which is how OnChange is
    // reached.
    for (auto& feld : m_Zahlen)
        feld.pEdit->AttachToDlgItem(feld.nId, this, *feld.pWert, kNachkomma, this);
    for (auto& feld : m_Laengen)
        feld.pEdit->AttachToDlgItem(feld.nId, this, *feld.pWert, this);
    return TRUE;
}

BOOL CDlgStatikWerte::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_STATIK_HILFE)
    {
        CDialogFrame::Get().ShowHelp(m_nIDHelp);
        return TRUE;
    }
    return CDlgStatikSchalter::OnCommand(wParam, lParam);
}

void CDlgStatikWerte::OnOK()
{
    // The edits are read before the base call, which ends the dialog.
    for (auto& feld : m_Zahlen)
        feld.pEdit->GetWert(feld.pWert);
    for (auto& feld : m_Laengen)
        ReadEdit(feld.pEdit.get(), feld.pWert);
    CDlgStatikSchalter::OnOK();
}

// Updates the bound member as well and returns its address, so a caller can correct the value in
// place and show it with ZeigeZahl.
Zahl* CDlgStatikWerte::LeseZahl(UINT nId)
{
    for (auto& feld : m_Zahlen)
        if (feld.nId == nId)
        {
            feld.pEdit->GetWert(feld.pWert);
            return feld.pWert;
        }
    return nullptr;
}

void CDlgStatikWerte::ZeigeZahl(UINT nId)
{
    for (auto& feld : m_Zahlen)
        if (feld.nId == nId)
            feld.pEdit->SetWert(*feld.pWert, TRUE);
}

// Works from the members alone and needs no open window, so it can run after the dialog has
// closed.
void CDlgStatikWerte::SchreibeEinstellungen()
{
    for (const auto& feld : m_Zahlen)
        SetSettingDouble(feld.pKey, feld.pWert->m_Value);
    for (const auto& feld : m_Laengen)
        SetSettingDouble(feld.pKey, feld.pWert->m_Value);
    for (const SSchalter& schalter : m_Schalter)
        SetSettingLong(schalter.pKey, *schalter.pWert);
}

CDlgGrundwerte::CDlgGrundwerte(CWnd* pParentWnd) : CDlgStatikWerte(IDD, pParentWnd)
{
    Zahlfeld(IDC_STATIK_EINDECKUNG, "Eindeckung", m_Eindeckung);
    Zahlfeld(IDC_STATIK_AUSBAU_SPARREN, "AusbauSparren", m_AusbauSparren);
    Zahlfeld(IDC_STATIK_AUSBAU_ZANGE, "AusbauZange", m_AusbauZange);
    Zahlfeld(IDC_STATIK_VERKEHRSLAST, "Verkehrslast", m_Verkehrslast);
    Zahlfeld(IDC_STATIK_SCHNEELAST, "Schneelast", m_Schneelast);
    Zahlfeld(IDC_STATIK_SCHNEESACKFAKTOR, "Schneesackfaktor", m_Schneesackfaktor);
    Zahlfeld(IDC_STATIK_WINDLAST, "Windlast", m_Windlast);
    Laengenfeld(IDC_STATIK_SCHNEESACK, "Schneesack", m_Schneesack);
    Laengenfeld(IDC_STATIK_BEZUGSHOEHE, "Bezugshoehe", m_Bezugshoehe);
    Laengenfeld(IDC_STATIK_MIN_KRAGARM, "MinKragarm", m_MinKragarm);
    Schalter(IDC_STATIK_DACHAUSBAU, "Dachausbau", m_bDachausbau);
    Schalter(IDC_STATIK_MIT_SCHNEELAST, "MitSchneelast", m_bMitSchneelast);
    Schalter(IDC_STATIK_MIT_SCHNEESACK, "MitSchneesack", m_bMitSchneesack);
}

BOOL CDlgGrundwerte::BegrenzeFaktor(Zahl& faktor, UINT nMeldung)
{
    // Exactly 1.0 passes. 0.8 becomes 1.0, and so does a value that is no number, because its
    // comparison is false. The factor is raised before the message opens.
    if (faktor.m_Value >= 1.0)
        return FALSE;
    faktor = Zahl(1.0);
    TamrolMessageBoxId(nMeldung, MB_OK | MB_ICONEXCLAMATION, 0);
    return TRUE;
}

int CDlgGrundwerte::OnChange(UINT nId)
{
    // 0 marks an edit without a check; pFaktor then stays null and nothing is read or shown.
    const UINT nMeldung = nId == IDC_STATIK_WINDLAST           ? IDS_STATIK_WINDLAST_UNGUELTIG
                          : nId == IDC_STATIK_SCHNEESACKFAKTOR ? IDS_STATIK_SCHNEESACKFAKTOR_UNGUELTIG
                                                               : 0;
    // The typed text has to be read in first. With 0.5 typed as wind factor, LeseZahl puts 0.5
    // into m_Windlast, BegrenzeFaktor turns it into 1 and ZeigeZahl puts the 1 into the edit.
    Zahl* pFaktor = nMeldung ? LeseZahl(nId) : nullptr;
    if (pFaktor && BegrenzeFaktor(*pFaktor, nMeldung))
        ZeigeZahl(nId);
    return 1;
}

void CDlgGrundwerte::SchreibeEinstellungen()
{
    // Checked again because a factor loaded from the settings and never edited has not passed
    // OnChange. The results are ignored, as no edit needs refreshing here, and the base writes
    // last so that the keys receive the raised factors.
    BegrenzeFaktor(m_Windlast, IDS_STATIK_WINDLAST_UNGUELTIG);
    BegrenzeFaktor(m_Schneesackfaktor, IDS_STATIK_SCHNEESACKFAKTOR_UNGUELTIG);
    CDlgStatikWerte::SchreibeEinstellungen();
}

CDlgGrundwerteBoden::CDlgGrundwerteBoden(CWnd* pParentWnd) : CDlgStatikWerte(IDD, pParentWnd)
{
    Zahlfeld(IDC_STATIK_AUSBAU_BALKEN, "AusbauBalken", m_AusbauBalken);
    Zahlfeld(IDC_STATIK_VERKEHRSLAST_BALKEN, "VerkehrslastBalken", m_VerkehrslastBalken);
    Laengenfeld(IDC_STATIK_LAGERABSTAND, "RandbalkenLagerabstand", m_Lagerabstand);
    // The roof dialog uses the same key, so a length written by one dialog is what the other reads
    // when it is next made.
    Laengenfeld(IDC_STATIK_MIN_KRAGARM, "MinKragarm", m_MinKragarm);
}
