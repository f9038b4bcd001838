/*
 * Runs what the floor and the wall page share, while the derived page supplies its control IDs,
 * its settings entries and the body of the list. The controls hold the current choices: they are
 * filled from the settings at the start, read afresh for each list, and stored on OK. Every click
 * on a scope or kind button ends in Aktualisiere, which refills the list box. Preview and print
 * both go through GibAus, which writes the file first and passes on its path only on success.
 */
#include "dialogs/lists/PropHrbList.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/TextEditor.h"
#include "dialogs/lists/DlgHrbList.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/ListIds.h"

STextAusgabe HrbListStandardAusgabe()
{
    return TextStandardAusgabe(IDS_HRBLISTE_NICHT_GEDRUCKT);
}

// One map serves both pages; a button that a page's template lacks simply never sends its message.
BEGIN_MESSAGE_MAP(CPropHrbList, CPropTamrol)
ON_BN_CLICKED(IDC_HRB_VORSCHAU, &CPropHrbList::OnVorschau)
ON_BN_CLICKED(IDC_HRB_DRUCKEN, &CPropHrbList::OnDrucken)
ON_BN_CLICKED(IDC_HRB_NACH_PROJEKT, &CPropHrbList::OnNachProjekt)
ON_BN_CLICKED(IDC_HRB_NACH_GESCHOSS, &CPropHrbList::OnNachGeschoss)
ON_BN_CLICKED(IDC_HRB_AUSWAHL_BOEDEN, &CPropHrbList::OnNachAuswahl)
ON_BN_CLICKED(IDC_HRB_AUSWAHL_WAENDE, &CPropHrbList::OnNachAuswahl)
// A changed kind refreshes the list box at once, so that it never offers entries of another kind.
ON_BN_CLICKED(IDC_HRB_ALLE_BOEDEN, &CPropHrbList::OnNachAuswahl)
ON_BN_CLICKED(IDC_HRB_MASSIVBODEN, &CPropHrbList::OnNachAuswahl)
ON_BN_CLICKED(IDC_HRB_HOLZBODEN, &CPropHrbList::OnNachAuswahl)
ON_BN_CLICKED(IDC_HRB_ALLE_WAENDE, &CPropHrbList::OnNachAuswahl)
ON_BN_CLICKED(IDC_HRB_INNENWAND, &CPropHrbList::OnNachAuswahl)
ON_BN_CLICKED(IDC_HRB_AUSSENWAND, &CPropHrbList::OnNachAuswahl)
END_MESSAGE_MAP()

CPropHrbList::CPropHrbList(UINT nIDTemplate, CDlgHrbList& sheet, STextAusgabe ausgabe)
    : CPropTamrol(nIDTemplate), m_Sheet(sheet), m_Ausgabe(std::move(ausgabe))
{
}

BOOL CPropHrbList::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    m_Sheet.VersteckeOK();
    // A page that was shown stores its choices on the sheet's OK.
    SetModified();
    for (const SEintrag& eintrag : GetEintraege())
        SetCheck(eintrag.nId, GetSettingInt(eintrag.pszSchluessel));
    // Must follow the loop above, because it reads the scope and kind buttons that the loop has
    // just set.
    Aktualisiere();
    return TRUE;
}

void CPropHrbList::OnOK()
{
    CPropTamrol::OnOK();
    for (const SEintrag& eintrag : GetEintraege())
        SetSettingLong(eintrag.pszSchluessel, IsChecked(eintrag.nId) ? 1 : 0);
}

EHrbUmfang CPropHrbList::GetUmfang() const
{
    if (IsChecked(IDC_HRB_NACH_PROJEKT))
        return EHrbUmfang::Projekt;
    // The chosen entries are the remaining case, so the page's own third button is not asked for
    // here.
    return IsChecked(IDC_HRB_NACH_GESCHOSS) ? EHrbUmfang::Geschosse : EHrbUmfang::Auswahl;
}

CListBox& CPropHrbList::GetListBox() const
{
    // Needs the page's window: before it exists there is no control to refer to.
    return *static_cast<CListBox*>(GetDlgItem(GetListe()));
}

void CPropHrbList::Aktualisiere()
{
    const BOOL bListe = IsChecked(IDC_HRB_NACH_GESCHOSS) || IsChecked(GetAuswahlKnopf());
    EnableItem(GetListenGruppe(), bListe);
    EnableItem(GetListe(), bListe);
    FuelleListe();
}

void CPropHrbList::FuelleListe()
{
    // Clearing also drops the selection and the object pointers, so entries of the previous scope
    // cannot be read as objects of the new one.
    GetListBox().ResetContent();
    switch (GetUmfang())
    {
    case EHrbUmfang::Projekt:
        SetItemTextFromString(GetListenGruppe(), IDS_CADOBJ_LEER);
        return;
    case EHrbUmfang::Geschosse:
        FuelleGeschosse();
        return;
    case EHrbUmfang::Auswahl:
        break;
    }
    SetItemTextFromString(GetListenGruppe(), GetEintragsTitel());
    const CBauvorhaben* pProjekt = CDialogFrame::Get().GetBauvorhaben();
    if (!pProjekt)
        return;
    CRefObjectArray<CGeschoss> geschosse;
    pProjekt->GetGeschosse(geschosse, TRUE);
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        FuelleEintraege(GetListBox(), *geschosse.GetAt(i));
}

void CPropHrbList::FuelleGeschosse()
{
    SetItemTextFromString(GetListenGruppe(), IDS_HRBLISTE_GESCHOSSNAME);
    const CBauvorhaben* pProjekt = CDialogFrame::Get().GetBauvorhaben();
    if (!pProjekt)
        return;
    CRefObjectArray<CGeschoss> geschosse;
    pProjekt->GetGeschosse(geschosse, TRUE);
    CListBox& liste = GetListBox();
    for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
    {
        CGeschoss* pGeschoss = geschosse.GetAt(i);
        // The data goes to the index that AddString returns, which in a sorted list box need not
        // be the loop's index. The box holds bare pointers, so the storeys must outlive its
        // entries.
        liste.SetItemDataPtr(liste.AddString(pGeschoss->GetName()), pGeschoss);
    }
}

std::vector<void*> CPropHrbList::GewaehlteDaten() const
{
    const CListBox& liste = GetListBox();
    std::vector<void*> daten;
    for (int i = 0; i < liste.GetCount(); ++i)
        if (liste.GetSel(i) > 0)
            daten.push_back(liste.GetItemDataPtr(i));
    return daten;
}

// Builds the whole text in memory and saves it last, so an exception from the body leaves the file
// on disk untouched. rPfad is meant for use only after TRUE, since it can already be set when
// writing fails.
BOOL CPropHrbList::SchreibeListe(CString& rPfad)
{
    if (!ProjektBerichtPfad(rPfad, IDS_ENDUNG_TXT, IDS_HRBLISTE_ERST_SPEICHERN))
        return FALSE;
    const CBauvorhaben* pProjekt = CDialogFrame::Get().GetBauvorhaben();
    if (!pProjekt)
        return FALSE;
    try
    {
        CHrbListText datei;
        CString strUmfang = GetItemText(GetUmfang() == EHrbUmfang::Projekt     ? IDC_HRB_NACH_PROJEKT
                                        : GetUmfang() == EHrbUmfang::Geschosse ? IDC_HRB_NACH_GESCHOSS
                                                                               : GetAuswahlKnopf());
        ::SchreibeListe(datei, rPfad, strUmfang,
                        [&](CHrbListText& inhalt) { SchreibeInhalt(inhalt, *pProjekt); });
        datei.Speichere(rPfad);
    }
    catch (CException* e)
    {
        MeldeBerichtFehler(*e, IDS_HRBLISTE_NICHT_GESCHRIEBEN, rPfad);
        // MFC exceptions are caught by pointer and have to be released by the handler that ends
        // them.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CPropHrbList::GibAus(const std::function<BOOL(const CString&)>& ausgabe)
{
    CString strPfad;
    // An empty output function is skipped, as calling it would throw; the list file is written all
    // the same.
    if (SchreibeListe(strPfad) && ausgabe)
        ausgabe(strPfad);
}

void CPropHrbList::OnVorschau()
{
    GibAus(m_Ausgabe.zeige);
}

void CPropHrbList::OnDrucken()
{
    GibAus(m_Ausgabe.drucke);
}

void CPropHrbList::OnNachProjekt()
{
    Aktualisiere();
}

void CPropHrbList::OnNachGeschoss()
{
    Aktualisiere();
}

// Also runs for the kind buttons, which leave the scope as it is, so the scope is read again and
// not assumed.
void CPropHrbList::OnNachAuswahl()
{
    Aktualisiere();
}
