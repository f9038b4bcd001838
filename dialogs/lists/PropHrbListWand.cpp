#include "dialogs/lists/DlgHrbList.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/ListIds.h"

namespace
{
constexpr CPropHrbList::SEintrag kWandEintraege[] = {
    {"W_Project", IDC_HRB_NACH_PROJEKT},
    {"W_Geschoss", IDC_HRB_NACH_GESCHOSS},
    {"W_Auswahl", IDC_HRB_AUSWAHL_WAENDE},
    {"W_AlleWaende", IDC_HRB_ALLE_WAENDE},
    {"W_Innenwand", IDC_HRB_INNENWAND},
    {"W_Aussenwand", IDC_HRB_AUSSENWAND},
    {"W_Einzelhoelzer", IDC_HRB_EINZELHOELZER},
    {"W_LFM", IDC_HRB_LFM},
    {"W_AlleHoelzer", IDC_HRB_ALLE_HOELZER},
    {"W_Pfosten", IDC_HRB_PFOSTEN},
    {"W_ErsteSchwelle", IDC_HRB_ERSTE_SCHWELLE},
    {"W_SchwellenRaehm", IDC_HRB_SCHWELLEN_RAEHM},
    {"W_InstEbene", IDC_HRB_INST_EBENE},
    {"W_Lattung", IDC_HRB_LATTUNG},
    {"W_Platten", IDC_HRB_PLATTEN},
    {"W_Fassade", IDC_HRB_FASSADE},
    {"W_Schalung", IDC_HRB_SCHALUNG},
    {"W_Daemmung", IDC_HRB_DAEMMUNG},
};
} // namespace

CPropHrbListWand::CPropHrbListWand(CDlgHrbList& sheet, STextAusgabe ausgabe)
    : CPropHrbList(IDD_HRBLISTE_WAND, sheet, std::move(ausgabe))
{
}

std::span<const CPropHrbList::SEintrag> CPropHrbListWand::GetEintraege() const
{
    return kWandEintraege;
}

int CPropHrbListWand::GetAuswahlKnopf() const
{
    return IDC_HRB_AUSWAHL_WAENDE;
}

int CPropHrbListWand::GetListe() const
{
    return IDC_HRB_LISTE_WAENDE;
}

int CPropHrbListWand::GetListenGruppe() const
{
    return IDC_HRB_GRUPPE_AUSWAHL_WAND;
}

SHrbWandWahl CPropHrbListWand::GetWahl() const
{
    SHrbWandWahl wahl;
    wahl.umfang = GetUmfang();
    wahl.bInnenwaende = !IsChecked(IDC_HRB_AUSSENWAND);
    wahl.bHausseiten = !IsChecked(IDC_HRB_INNENWAND);
    wahl.bLaufendeMeter = IsChecked(IDC_HRB_LFM);
    wahl.bAlleHoelzer = IsChecked(IDC_HRB_ALLE_HOELZER);
    wahl.bPfosten = IsChecked(IDC_HRB_PFOSTEN);
    wahl.bErsteSchwelle = IsChecked(IDC_HRB_ERSTE_SCHWELLE);
    wahl.bSchwellenRaehm = IsChecked(IDC_HRB_SCHWELLEN_RAEHM);
    wahl.bInstEbene = IsChecked(IDC_HRB_INST_EBENE);
    wahl.bLattung = IsChecked(IDC_HRB_LATTUNG);
    wahl.bBohlen = IsChecked(IDC_HRB_BOHLEN);
    wahl.bFassade = IsChecked(IDC_HRB_FASSADE);
    wahl.bSchalung = IsChecked(IDC_HRB_SCHALUNG);
    wahl.bPlatten = IsChecked(IDC_HRB_PLATTEN);
    wahl.bDaemmung = IsChecked(IDC_HRB_DAEMMUNG);
    if (wahl.umfang == EHrbUmfang::Geschosse)
        wahl.geschosse = GewaehlteEintraege<CGeschoss>();
    else if (wahl.umfang == EHrbUmfang::Auswahl)
        wahl.waende = GewaehlteEintraege<CWand>();
    return wahl;
}

void CPropHrbListWand::SchreibeInhalt(CHrbListText& datei, const CBauvorhaben& projekt)
{
    SchreibeWandInhalt(datei, projekt, GetWahl());
}

UINT CPropHrbListWand::GetEintragsTitel() const
{
    return IDS_HRBLISTE_WANDNUMMER;
}

void CPropHrbListWand::FuelleEintraege(CListBox& liste, const CGeschoss& geschoss) const
{
    const SHrbWandWahl wahl = GetWahl();
    CRefObjectArray<CWand> waende;
    HrbWaendeDesGeschosses(geschoss, wahl.bInnenwaende, wahl.bHausseiten, waende);
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
    {
        CWand* pWand = waende.GetAt(i);
        CString bezeichnung;
        pWand->GetBezeichnung(bezeichnung);
        liste.SetItemDataPtr(liste.AddString(geschoss.GetName() + ": " + bezeichnung), pWand);
    }
}
