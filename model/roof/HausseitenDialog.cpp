// The dialog of a house side in the ground-plan input: eleven pages of the side, its roof type, the
// eaves values of each roof type, the purlin, the chord and the pitch from a measure; the pages the
// roof type and the link show, the extra buttons and the caption.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/positions/Pfette.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/numbers/NumberText.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"
#include "values/text/LanguageStrings.h"

#include <initializer_list>

namespace
{
constexpr UINT kStandardSeite = IDD_STANDARD_PAGE;
// The profile input, one of the extra buttons beside the previous side and the values for a new side.
constexpr UINT kProfileingabe = 33154;
constexpr int kLetzteSeite = 10;

struct SEintrag
{
    UINT nWert;
    // The page a link button opens; 0 for none.
    int nZiel;
};
struct SGruppe
{
    int nArt;
    int nNummer;
    short nFlag;
    std::initializer_list<UINT> werte;
};
struct SSeite
{
    UINT nTitel;
    std::initializer_list<SEintrag> eintraege;
    std::initializer_list<SGruppe> gruppen;
};

const SSeite kSeiten[] = {
    {40012, {{40029, 0}, {40046, 0}, {40047, 9}, {40048, 0}, {40010, 0}, {40116, 0}}, {}},
    {1028,
     {{40006, 0}, {40031, 0}, {40035, 0}, {40032, 0}, {40004, 0}, {40063, 0}, {40030, 10}},
     {{1, 0, 0, {40032, 40004, 40063}}}},
    {40008, {{40006, 0}, {40030, 10}}, {}},
    {1028, {{40031, 0}, {40032, 0}, {40035, 0}, {40030, 10}}, {{1, 1, 1, {40031, 40032}}}},
    {1028,
     {{40006, 0}, {40004, 0}, {40032, 0}, {40064, 0}, {40041, 0}, {40035, 0}, {40030, 10}},
     {{1, 3, 1, {40004, 40032, 40064}}}},
    {1028, {{40032, 0}, {40064, 0}, {40041, 0}, {40030, 10}}, {{1, 4, 1, {40032, 40064}}}},
    {40006, {{40033, 0}, {40034, 0}}, {}},
    {40017, {{40050, 0}, {40051, 0}, {40144, 0}, {40077, 0}}, {}},
    {40006, {{40066, 0}, {40067, 0}, {40040, 0}}, {}},
    {40018, {{40088, 0}, {40089, 0}}, {{1, 5, 0, {40088, 40089}}}},
    {40019, {{40112, 0}, {40113, 0}}, {}},
};

// The label of every input of the dialog, so that none depends on the item table for it.
constexpr std::pair<UINT, UINT> kLabels[] = {
    {40029, 1028},  {40046, 1060},  {40047, 1062},  {40048, 1005},  {40010, 1019},  {40116, 1225},
    {40006, 1054},  {40031, 1013},  {40035, 40035}, {40032, 1009},  {40004, 1052},  {40063, 1105},
    {40030, 1017},  {40064, 1107},  {40041, 4063},  {40033, 2129},  {40034, 2130},  {40050, 40050},
    {40051, 40051}, {40144, 40144}, {40077, 40077}, {40066, 40066}, {40067, 40067}, {40040, 1048},
    {40088, 40088}, {40089, 40089}, {40112, 40112}, {40113, 40113}};

// The pages each roof type 0 to 5 shows beside page 0, with their help topics (0: none).
struct SSeitenwahl
{
    std::initializer_list<std::pair<int, UINT>> seiten;
};
const SSeitenwahl kSeitenJeDachart[] = {
    {{{0, 48117}, {1, 48118}, {6, 48119}}},
    {{{0, 48120}, {3, 48121}, {6, 48122}}},
    {{{0, 48123}, {4, 48124}, {6, 48125}}},
    {{{0, 48126}, {5, 48127}, {6, 48128}}},
    {{{0, 48115}, {2, 48116}}},
    {{{0, 0}, {1, 0}, {6, 0}}},
};
} // namespace

void CKonstruktionsDachflaechenDialogTyp::ZeigeDialog()
{
    CString mitSeiten;
    for (const CKonstruktionsDachflaechenDialogTyp* pSeite : GetMitSeiten())
        mitSeiten += pSeite->GetKurzname() + " ";
    if (m_Bezeichnung.m_Text.IsEmpty())
        m_Bezeichnung = GetLangname();
    m_Bezeichnung.m_Changed = false;
    m_bGiebel = m_Dachart.m_Value == kGiebel;
    LiesPfettenwerte();
    CHausGrund* pHausGrund = GetHausGrund();
    const int nPosition = GetSeitenIndex();
    m_bLetzteSeite.m_Value =
        pHausGrund && !pHausGrund->IsUngueltig() && nPosition == pHausGrund->GetAnzahlHausseiten() ? 1 : 0;
    m_bLetzteSeite.m_Status = CBasisWert::kSet;

    CreateMapper(kLetzteSeite, IDS_HAUSSEITE);
    for (int n = 0; n <= kLetzteSeite; ++n)
    {
        const SSeite& seite = kSeiten[n];
        const UINT nSeitenKey = AddPage(n, seite.nTitel, kStandardSeite);
        for (const SEintrag& eintrag : seite.eintraege)
        {
            if (eintrag.nWert == 40029)
                m_Dachart.m_Status = CBasisWert::kTakenOver;
            if (eintrag.nWert == 40116)
                m_bLetzteSeite.m_Status = CBasisWert::kTakenOver;
            if (eintrag.nWert == 40010)
            {
                // The wall width before its input shows: layer 0's thickness, in a project of
                // several layers also when that has none.
                const double dSchicht0 = GetTragschichtDicke();
                if (IstBauvorhabenArt2())
                    m_Wandstaerke.m_Value = 0.0;
                if (!IsZero(dSchicht0))
                    m_Wandstaerke.m_Value = dSchicht0;
                SetWandstaerke(m_Wandstaerke.m_Value);
                Refresh();
            }
            AddEingabe(eintrag.nWert, n, eintrag.nZiel != 0, eintrag.nZiel);
        }
        for (const SGruppe& gruppe : seite.gruppen)
        {
            const UINT nGruppe =
                AddGroupTab(nSeitenKey, static_cast<int>(gruppe.werte.size()), gruppe.nArt, gruppe.nNummer);
            for (UINT nWert : gruppe.werte)
                AddToGroup(nGruppe, GetItemKey(nWert, nSeitenKey), gruppe.nFlag);
        }
        for (const SEintrag& eintrag : seite.eintraege)
            for (const auto& [nWert, nLabel] : kLabels)
                if (nWert == eintrag.nWert)
                    SetItemLabel(nWert, n, nLabel);
        UpdatePage(n);
    }
    for (int nSeite : {4, 5})
        SetItemNumber(40032, nSeite, 40039);

    ShowDialog(0, 0, nullptr);
    SetPageParam(9, 48129);
    SetPageParam(10, 48130);
    SetzeKnoepfe();
    SetzeSeiten();

    SetItemLabel(40033, 6, 2129);
    SetItemLabel(40034, 6, 2130);
    // A purlin whose cross-section record fixes its sizes keeps them.
    if (const CPfette* pPfette = m_pPfette; pPfette && pPfette->GetQuerschnittFlag() == 0)
        for (UINT nWert : {40033u, 40034u})
            DisableItem(nWert, 6);

    CString nummer;
    IntWertToText(nummer, Int(GetNummer()));
    if (!mitSeiten.IsEmpty())
        PrepareDialog("HS " + nummer);
    else
        PrepareDialog(LoadLanguageString(IDS_HAUSSEITE) + nummer +
                      (pHausGrund ? ": " + pHausGrund->GetBezeichnung() : CString()));

    if (nPosition == 1)
        DisableItem(40047, 0);
    if (nPosition < 3)
        DisableItem(40116, 0);
    if (!mitSeiten.IsEmpty())
        for (UINT nWert : {40046u, 40047u, 40116u})
            DisableItem(nWert, 0);
    SetzeVerbund();
    PruefeGiebel();
}

void CKonstruktionsDachflaechenDialogTyp::SetzeVerbund()
{
    CDialogMapper5* pMapper = GetMapper();
    if (!pMapper)
        return;
    constexpr UINT kEigeneWerte[] = {40031, 40035, 40032, 40004, 40063, 40030};
    if (m_VMT.m_Value <= 0)
    {
        pMapper->EnableItem(40029, 0);
        for (UINT nWert : kEigeneWerte)
            pMapper->EnableItem(nWert, 1);
        SetzeSeiten();
        return;
    }
    EnablePage(1);
    for (int n = 2; n <= 8; ++n)
        DisablePage(n);
    pMapper->DisableItem(40029, 0);
    for (UINT nWert : kEigeneWerte)
        if (nWert != 40030)
            pMapper->DisableItem(nWert, 1);
    pMapper->DisableItem(40030, 1);
    // A linked side takes its roof from the side it joins: only its overhang stays its own.
    for (CBasisWert* pWert : std::initializer_list<CBasisWert*>{&m_PfetteAbstand, &m_Obholz, &m_PfetteHoehe,
                                                                &m_Traufhoehe, &m_MauerhoeheSparren})
    {
        static_cast<Double*>(pWert)->m_Value = 0.0;
        pWert->m_Status = CBasisWert::kUnset;
    }
    m_Neigung.m_Value = 0.0;
    m_Neigung.m_Status = CBasisWert::kUnset;
}

void CKonstruktionsDachflaechenDialogTyp::SetzeSeiten()
{
    if (!GetMapper())
        return;
    const int nDachart = m_Dachart.m_Value;
    if (nDachart >= 0 && nDachart <= 5)
    {
        for (int n = 1; n <= kLetzteSeite; ++n)
            DisablePage(n);
        EnablePage(0);
        for (const auto& [nSeite, nHilfe] : kSeitenJeDachart[nDachart].seiten)
        {
            EnablePage(nSeite);
            if (nHilfe)
                SetPageParam(nSeite, nHilfe);
        }
    }
    if (nDachart == kSparrenDachMitUeberstand)
        SetItemLabel(40032, 4, IDS_SCHWELLE_OBEN);
    if (nDachart == kSparrenDachOhneUeberstand)
        SetItemLabel(40032, 5, IDS_SCHWELLE_OBEN);
    DisablePage(7);
    PruefeGiebel();
}

void CKonstruktionsDachflaechenDialogTyp::SetzeKnoepfe()
{
    const BOOL bLaenge = !IsZero(m_Laenge.m_Value);
    const CString zurueck = "<<", weiter = ">>";
    if (m_Dachart.m_Value == kGiebel || m_Dachart.m_Value == kSteigendeTraufe)
        SetButtons(ID_GRUND_VORIGE_SEITE, zurueck, bLaenge ? ID_GRUND_NEUE_SEITE_VON : 0, weiter, 0, "", 0, "",
                   nullptr);
    else if (bLaenge)
        SetButtons(ID_GRUND_VORIGE_SEITE, zurueck, kProfileingabe, LoadLanguageString(IDS_PROFIL),
                   ID_GRUND_NEUE_SEITE_VON, weiter, 0, "", nullptr);
    else
        SetButtons(ID_GRUND_VORIGE_SEITE, zurueck, 0, "", 0, "", 0, "", nullptr);
}
