#include "dialogs/lists/PropHrbList.h"

#include "core/store/DataBase.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/general/TextEditor.h"
#include "dialogs/lists/DlgHrbList.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/Process.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/ListIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// Hands the file to the print service's queue; lp returns as soon as the job is queued.
BOOL DruckeTextDatei(const CString& strPfad)
{
    if (AfxStartProgram({"lp", strPfad}) == ERROR_SUCCESS)
        return TRUE;
    CString text;
    text.Format(LoadLanguageString(IDS_HRBLISTE_NICHT_GEDRUCKT), static_cast<LPCTSTR>(strPfad));
    TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
    return FALSE;
}

CString FehlerText(const CException& e)
{
    char text[512] = {};
    e.GetErrorMessage(text, sizeof(text));
    return text;
}
} // namespace

SHrbListAusgabe HrbListStandardAusgabe()
{
    return {[](const CString& strPfad) { return OeffneImTextEditor(GetTextEditor(), strPfad); },
            DruckeTextDatei};
}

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

CPropHrbList::CPropHrbList(UINT nIDTemplate, CDlgHrbList& sheet, SHrbListAusgabe ausgabe)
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
    return IsChecked(IDC_HRB_NACH_GESCHOSS) ? EHrbUmfang::Geschosse : EHrbUmfang::Auswahl;
}

CListBox& CPropHrbList::GetListBox() const
{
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

BOOL CPropHrbList::SchreibeListe(CString& rPfad)
{
    // A project never saved has no file to write the list beside, only its default name.
    CString strProjekt;
    if (GetDataBase()->GetPath().IsDefaulted() || !GetDataBase()->GetProjektName(strProjekt, TRUE) ||
        strProjekt.IsEmpty())
    {
        TamrolMessageBoxId(IDS_HRBLISTE_ERST_SPEICHERN, MB_OK | MB_ICONINFORMATION, 0);
        return FALSE;
    }
    const CBauvorhaben* pProjekt = CDialogFrame::Get().GetBauvorhaben();
    if (!pProjekt)
        return FALSE;
    rPfad = HrbListPfad(strProjekt);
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
    catch (CFileException* e)
    {
        CString text;
        text.Format(LoadLanguageString(IDS_HRBLISTE_NICHT_GESCHRIEBEN), static_cast<LPCTSTR>(rPfad),
                    static_cast<LPCTSTR>(FehlerText(*e)));
        e->Delete();
        TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
        return FALSE;
    }
    catch (CException* e)
    {
        const CString text = FehlerText(*e);
        e->Delete();
        TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
        return FALSE;
    }
    return TRUE;
}

void CPropHrbList::GibAus(const std::function<BOOL(const CString&)>& ausgabe)
{
    CString strPfad;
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

void CPropHrbList::OnNachAuswahl()
{
    Aktualisiere();
}
