/*
 * Supplies the floor page's side of the list: its controls, its settings entries and its floors
 * for the list box. GetWahl is the one place where the controls become a floor choice, and both
 * the body and the list box use it, so the box offers the same kinds of floor as the list would
 * take.
 */
#include "dialogs/lists/DlgHrbList.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/ListIds.h"

namespace
{
// The base page walks this table to load and to store the choices. Each radio button has an entry
// of its own, and a renamed key would no longer find the value stored under the old one.
constexpr CPropHrbList::SEintrag kBodenEintraege[] = {
    {"B_Project", IDC_HRB_NACH_PROJEKT},
    {"B_Geschoss", IDC_HRB_NACH_GESCHOSS},
    {"B_Auswahl", IDC_HRB_AUSWAHL_BOEDEN},
    {"B_AlleBoeden", IDC_HRB_ALLE_BOEDEN},
    {"B_Massivboden", IDC_HRB_MASSIVBODEN},
    {"B_Holzboden", IDC_HRB_HOLZBODEN},
    {"B_Einzelhoelzer", IDC_HRB_EINZELHOELZER},
    {"B_LFM", IDC_HRB_LFM},
    {"B_AlleHoelzer", IDC_HRB_ALLE_HOELZER},
    {"B_Balken", IDC_HRB_BALKEN},
    {"B_Randbalken", IDC_HRB_RANDBALKEN},
    {"B_Stiche", IDC_HRB_STICHE},
    {"B_Unterzug", IDC_HRB_UNTERZUG},
    {"B_Lattung", IDC_HRB_LATTUNG},
    {"B_Platten", IDC_HRB_PLATTEN},
    {"B_Belag", IDC_HRB_BELAG},
    {"B_Daemmung", IDC_HRB_DAEMMUNG},
    {"B_Estrich", IDC_HRB_ESTRICH},
};
} // namespace

CPropHrbListBoden::CPropHrbListBoden(CDlgHrbList& sheet, STextAusgabe ausgabe)
    : CPropHrbList(IDD_HRBLISTE_BODEN, sheet, std::move(ausgabe))
{
}

std::span<const CPropHrbList::SEintrag> CPropHrbListBoden::GetEintraege() const
{
    return kBodenEintraege;
}

int CPropHrbListBoden::GetAuswahlKnopf() const
{
    return IDC_HRB_AUSWAHL_BOEDEN;
}

int CPropHrbListBoden::GetListe() const
{
    return IDC_HRB_LISTE_BOEDEN;
}

int CPropHrbListBoden::GetListenGruppe() const
{
    return IDC_HRB_GRUPPE_AUSWAHL_BODEN;
}

SHrbBodenWahl CPropHrbListBoden::GetWahl() const
{
    SHrbBodenWahl wahl;
    wahl.umfang = GetUmfang();
    // Each kind is ruled out by the button for the other: with IDC_HRB_HOLZBODEN checked bMassiv
    // is false and bHolz true, and with neither checked both are true.
    wahl.bMassiv = !IsChecked(IDC_HRB_HOLZBODEN);
    wahl.bHolz = !IsChecked(IDC_HRB_MASSIVBODEN);
    wahl.bLaufendeMeter = IsChecked(IDC_HRB_LFM);
    wahl.bAlleHoelzer = IsChecked(IDC_HRB_ALLE_HOELZER);
    wahl.bBalken = IsChecked(IDC_HRB_BALKEN);
    wahl.bRandbalken = IsChecked(IDC_HRB_RANDBALKEN);
    wahl.bStiche = IsChecked(IDC_HRB_STICHE);
    // The type must match what the list box was filled with for this scope, because the item data
    // comes back as untyped pointers.
    if (wahl.umfang == EHrbUmfang::Geschosse)
        wahl.geschosse = GewaehlteEintraege<CGeschoss>();
    else if (wahl.umfang == EHrbUmfang::Auswahl)
        wahl.boeden = GewaehlteEintraege<CBoden>();
    return wahl;
}

void CPropHrbListBoden::SchreibeInhalt(CHrbListText& datei, const CBauvorhaben& projekt)
{
    SchreibeBodenInhalt(datei, projekt, GetWahl());
}

UINT CPropHrbListBoden::GetEintragsTitel() const
{
    return IDS_HRBLISTE_BODENNUMMER;
}

void CPropHrbListBoden::FuelleEintraege(CListBox& liste, const CGeschoss& geschoss) const
{
    // Only the kind flags matter here; nothing is selected yet while the box is being filled.
    const SHrbBodenWahl wahl = GetWahl();
    CRefObjectArray<CBoden> boeden;
    HrbBoedenDesGeschosses(geschoss, wahl.bMassiv, wahl.bHolz, boeden);
    for (int i = boeden.m_nBase; i <= boeden.GetUpperBound(); ++i)
    {
        CString text;
        // The number is the position among the floors of the chosen kind, counted from 1 whatever
        // the array's base.
        text.Format("%s:%ld", static_cast<LPCTSTR>(geschoss.GetName()),
                    static_cast<long>(i - boeden.m_nBase + 1));
        liste.SetItemDataPtr(liste.AddString(text), boeden.GetAt(i));
    }
}
