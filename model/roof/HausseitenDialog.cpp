// The dialog of a house side in the ground-plan input: eleven pages of the side, its roof type, the
// eaves values of each roof type, the purlin, the chord and the pitch from a measure; the pages the
// roof type and the link show, the extra buttons and the caption.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include "geometry/NumberFunctions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "model/positions/Pfette.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/HelpIds.h"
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
constexpr UINT kProfileingabe = ID_PROFILEINGABE;
// Index of the last page, not the number of pages. ZeigeDialog runs from 0 to 10 inclusive and
// reads kSeiten at each index, so the table needs eleven rows.
constexpr int kLetzteSeite = 10;

// One input on a page. The target doubles as the switch for the link button, so page 0 cannot be a
// target.
struct SEintrag
{
    UINT nWert;
    // The page a link button opens; 0 for none.
    int nZiel;
};
// Inputs of a page that are tied together as a group. Each has to be among the page's own entries,
// because ZeigeDialog looks up its item key with the key of that page.
struct SGruppe
{
    // Art and number go to AddGroupTab together with the number of inputs; the flag goes to
    // AddToGroup with each input.
    int nArt;
    int nNummer;
    short nFlag;
    std::initializer_list<UINT> werte;
};
// A page with its title, its inputs in the order they are added, and its groups, which may be
// empty.
struct SSeite
{
    UINT nTitel;
    std::initializer_list<SEintrag> eintraege;
    std::initializer_list<SGruppe> gruppen;
};

// The row index is the page number. Other code relies on it: kSeitenJeDachart, the link targets 9
// and 10, the page loops in SetzeVerbund and SetzeSeiten, and the page constants of the input
// code. Inserting a row shifts all of them.
const SSeite kSeiten[] = {
    {IDS_HAUSGRUND,
     {{IDS_WERT_DACHART, 0},
      {IDS_WERT_LAENGE, 0},
      {IDS_WERT_WINKEL, 9},
      {IDS_WERT_VMT, 0},
      {IDS_WERT_WANDSTAERKE, 0},
      {IDS_WERT_LETZTE_SEITE, 0}},
     {}},
    {IDS_PROFIL_ROOF_TYPE,
     {{IDS_KIND_PURLIN, 0},
      {IDS_WERT_PFETTE_ABSTAND, 0},
      {IDS_OBHOLZ_RECHTWINKLIG, 0},
      {IDS_WERT_PFETTE_HOEHE, 0},
      {IDS_WERT_TRAUFHOEHE, 0},
      {IDS_WERT_MAUERHOEHE_SPARREN, 0},
      {IDS_WERT_NEIGUNG, 10}},
     {{1, 0, 0, {IDS_WERT_PFETTE_HOEHE, IDS_WERT_TRAUFHOEHE, IDS_WERT_MAUERHOEHE_SPARREN}}}},
    {IDS_WERT_ROOF_OVERHANG, {{IDS_KIND_PURLIN, 0}, {IDS_WERT_NEIGUNG, 10}}, {}},
    {IDS_PROFIL_ROOF_TYPE,
     {{IDS_WERT_PFETTE_ABSTAND, 0},
      {IDS_WERT_PFETTE_HOEHE, 0},
      {IDS_OBHOLZ_RECHTWINKLIG, 0},
      {IDS_WERT_NEIGUNG, 10}},
     {{1, 1, 1, {IDS_WERT_PFETTE_ABSTAND, IDS_WERT_PFETTE_HOEHE}}}},
    {IDS_PROFIL_ROOF_TYPE,
     {{IDS_KIND_PURLIN, 0},
      {IDS_WERT_TRAUFHOEHE, 0},
      {IDS_WERT_PFETTE_HOEHE, 0},
      {IDS_WERT_SCHWELLE_AUSSEN, 0},
      {IDS_WERT_MASS_SCHWELLE, 0},
      {IDS_OBHOLZ_RECHTWINKLIG, 0},
      {IDS_WERT_NEIGUNG, 10}},
     {{1, 3, 1, {IDS_WERT_TRAUFHOEHE, IDS_WERT_PFETTE_HOEHE, IDS_WERT_SCHWELLE_AUSSEN}}}},
    {IDS_PROFIL_ROOF_TYPE,
     {{IDS_WERT_PFETTE_HOEHE, 0},
      {IDS_WERT_SCHWELLE_AUSSEN, 0},
      {IDS_WERT_MASS_SCHWELLE, 0},
      {IDS_WERT_NEIGUNG, 10}},
     {{1, 4, 1, {IDS_WERT_PFETTE_HOEHE, IDS_WERT_SCHWELLE_AUSSEN}}}},
    {IDS_KIND_PURLIN, {{IDS_WERT_PFETTENBREITE, 0}, {IDS_WERT_PFETTENSTAERKE, 0}}, {}},
    {IDS_STEIGENDE_TRAUFE,
     {{IDS_WERT_TRAUFHOEHE_ANFANG, 0},
      {IDS_WERT_TRAUFHOEHE_ENDE, 0},
      {IDS_WERT_TRAUFWINKEL, 0},
      {IDS_WERT_ASCENDING_EAVES_KIND, 0}},
     {}},
    {IDS_KIND_PURLIN,
     {{IDS_WERT_TRANSOM_OFFSET, 0}, {IDS_WERT_TRANSOM_FURTHER_MEASURE, 0}, {IDS_WERT_SCHWELLENBREITE, 0}},
     {}},
    {IDS_WERT_CHORD_INPUT,
     {{IDS_WERT_SEHNE_1, 0}, {IDS_WERT_SEHNE_2, 0}},
     {{1, 5, 0, {IDS_WERT_SEHNE_1, IDS_WERT_SEHNE_2}}}},
    {IDS_WERT_GRUNDMASS_HOEHE, {{IDS_WERT_GRUNDMASS, 0}, {IDS_WERT_HOEHE, 0}}, {}},
};

// The label of every input of the dialog, so that none depends on the item table for it.
constexpr std::pair<UINT, UINT> kLabels[] = {
    {IDS_WERT_DACHART, IDS_PROFIL_ROOF_TYPE},
    {IDS_WERT_LAENGE, IDS_SEITENLAENGE},
    {IDS_WERT_WINKEL, IDS_GRUNDWINKEL},
    {IDS_WERT_VMT, IDS_PROFIL_CONNECT_TO},
    {IDS_WERT_WANDSTAERKE, IDS_MAUERBREITE},
    {IDS_WERT_LETZTE_SEITE, IDS_LETZTE_SEITE},
    {IDS_KIND_PURLIN, IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG},
    {IDS_WERT_PFETTE_ABSTAND, IDS_PROFIL_WALL_PLATE_DISTANCE},
    {IDS_OBHOLZ_RECHTWINKLIG, IDS_OBHOLZ_RECHTWINKLIG},
    {IDS_WERT_PFETTE_HOEHE, IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE},
    {IDS_WERT_TRAUFHOEHE, IDS_PROFIL_EAVES_HEIGHT},
    {IDS_WERT_MAUERHOEHE_SPARREN, IDS_PROFIL_WALL_HEIGHT_RAFTERS},
    {IDS_WERT_NEIGUNG, IDS_NEIGUNG},
    {IDS_WERT_SCHWELLE_AUSSEN, IDS_PROFIL_HEIGHT_OUTER_EDGE_TRANSOM},
    {IDS_WERT_MASS_SCHWELLE, IDS_PROFIL_MEASURE_TO_TRANSOM_TOP},
    {IDS_WERT_PFETTENBREITE, IDS_PROFIL_WALL_PLATE_WIDTH},
    {IDS_WERT_PFETTENSTAERKE, IDS_PROFIL_WALL_PLATE_STRENGTH},
    {IDS_WERT_TRAUFHOEHE_ANFANG, IDS_WERT_TRAUFHOEHE_ANFANG},
    {IDS_WERT_TRAUFHOEHE_ENDE, IDS_WERT_TRAUFHOEHE_ENDE},
    {IDS_WERT_TRAUFWINKEL, IDS_WERT_TRAUFWINKEL},
    {IDS_WERT_ASCENDING_EAVES_KIND, IDS_WERT_ASCENDING_EAVES_KIND},
    {IDS_WERT_TRANSOM_OFFSET, IDS_WERT_TRANSOM_OFFSET},
    {IDS_WERT_TRANSOM_FURTHER_MEASURE, IDS_WERT_TRANSOM_FURTHER_MEASURE},
    {IDS_WERT_SCHWELLENBREITE, IDS_SCHWELLENBREITE},
    {IDS_WERT_SEHNE_1, IDS_WERT_SEHNE_1},
    {IDS_WERT_SEHNE_2, IDS_WERT_SEHNE_2},
    {IDS_WERT_GRUNDMASS, IDS_WERT_GRUNDMASS},
    {IDS_WERT_HOEHE, IDS_WERT_HOEHE}};

// The pages each roof type 0 to 5 shows beside page 0, with their help topics (0: none).
struct SSeitenwahl
{
    // Page number and help topic.
    std::initializer_list<std::pair<int, UINT>> seiten;
};
// Indexed directly by the value of m_Dachart, so the order of the rows is fixed. Pages 7 to 10 are
// in no row; 9 and 10 are the targets of link buttons on other pages.
const SSeitenwahl kSeitenJeDachart[] = {
    {{{0, IDH_HAUSSEITE_DACHART0_SEITE0},
      {1, IDH_HAUSSEITE_DACHART0_SEITE1},
      {6, IDH_HAUSSEITE_DACHART0_SEITE6}}},
    {{{0, IDH_HAUSSEITE_DACHART1_SEITE0},
      {3, IDH_HAUSSEITE_DACHART1_SEITE3},
      {6, IDH_HAUSSEITE_DACHART1_SEITE6}}},
    {{{0, IDH_HAUSSEITE_DACHART2_SEITE0},
      {4, IDH_HAUSSEITE_DACHART2_SEITE4},
      {6, IDH_HAUSSEITE_DACHART2_SEITE6}}},
    {{{0, IDH_HAUSSEITE_DACHART3_SEITE0},
      {5, IDH_HAUSSEITE_DACHART3_SEITE5},
      {6, IDH_HAUSSEITE_DACHART3_SEITE6}}},
    {{{0, IDH_HAUSSEITE_DACHART4_SEITE0}, {2, IDH_HAUSSEITE_DACHART4_SEITE2}}},
    {{{0, 0}, {1, 0}, {6, 0}}},
};
} // namespace

// Builds all eleven pages first and narrows them down afterwards: the roof type chooses pages, the
// position in the outline and the sides edited together disable inputs, and the link has the final
// word over the pages.
void CKonstruktionsDachflaechenDialogTyp::ZeigeDialog()
{
    CString mitSeiten;
    // The text is used further down only to tell whether other sides are edited together. The
    // blank makes it non-empty even for a side with an empty short name.
    for (const CKonstruktionsDachflaechenDialogTyp* pSeite : GetMitSeiten())
        mitSeiten += pSeite->GetKurzname() + " ";
    if (m_Bezeichnung.m_Text.IsEmpty())
        m_Bezeichnung = GetLangname();
    // Filling in the default name must not count as a change by the user.
    m_Bezeichnung.m_Changed = false;
    // Brought in line before PruefeGiebel runs for the first time. PruefeGiebel takes a TRUE flag
    // with another roof type as a side that has just left the gable and would build rafter and
    // purlin anew.
    m_bGiebel = m_Dachart.m_Value == kGiebel;
    LiesPfettenwerte();
    CHausGrund* pHausGrund = GetHausGrund();
    const int nPosition = GetSeitenIndex();
    // The side counts as the last one when its position equals the number of sides: position 4 of
    // 4 gives 1, position 3 of 4 gives 0. An invalid or absent ground plan gives 0.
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
            if (eintrag.nWert == IDS_WERT_DACHART)
                m_Dachart.m_Status = CBasisWert::kTakenOver;
            if (eintrag.nWert == IDS_WERT_LETZTE_SEITE)
                m_bLetzteSeite.m_Status = CBasisWert::kTakenOver;
            if (eintrag.nWert == IDS_WERT_WANDSTAERKE)
            {
                // The wall width before its input shows: layer 0's thickness, in a project of
                // several layers also when that has none.
                const double dSchicht0 = GetTragschichtDicke();
                // The order decides the result. With a layer thickness of 0.3 the width becomes
                // 0.3 in either kind of project; with thickness 0 it becomes 0 in a project of
                // this kind and keeps its stored value in others.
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
            // The group is created after all inputs of the page, since GetItemKey needs them to
            // exist.
            const UINT nGruppe =
                AddGroupTab(nSeitenKey, static_cast<int>(gruppe.werte.size()), gruppe.nArt, gruppe.nNummer);
            for (UINT nWert : gruppe.werte)
                AddToGroup(nGruppe, GetItemKey(nWert, nSeitenKey), gruppe.nFlag);
        }
        // Labels are set for each page on which the input appears: the pitch, for instance, is on
        // pages 1 to 5 and gets its label on each.
        for (const SEintrag& eintrag : seite.eintraege)
            for (const auto& [nWert, nLabel] : kLabels)
                if (nWert == eintrag.nWert)
                    SetItemLabel(nWert, n, nLabel);
        UpdatePage(n);
    }
    // On these two pages the height field takes the number IDS_WERT_SCHWELLE_OBEN, which
    // HatAbhaengige lists for roof types 2 and 3.
    for (int nSeite : {4, 5})
        SetItemNumber(IDS_WERT_PFETTE_HOEHE, nSeite, IDS_WERT_SCHWELLE_OBEN);

    ShowDialog(0, 0, nullptr);
    // Pages 9 and 10 belong to no roof type's row, so SetzeSeiten does not give them a help topic.
    SetPageParam(9, IDH_HAUSSEITE_SEITE9);
    SetPageParam(10, IDH_HAUSSEITE_SEITE10);
    SetzeKnoepfe();
    SetzeSeiten();

    SetItemLabel(IDS_WERT_PFETTENBREITE, 6, IDS_PROFIL_WALL_PLATE_WIDTH);
    SetItemLabel(IDS_WERT_PFETTENSTAERKE, 6, IDS_PROFIL_WALL_PLATE_STRENGTH);
    // A purlin whose cross-section record fixes its sizes keeps them.
    if (const CPfette* pPfette = m_pPfette; pPfette && pPfette->GetQuerschnittFlag() == 0)
        for (UINT nWert : {40033u, 40034u})
            DisableItem(nWert, 6);

    CString nummer;
    IntWertToText(nummer, Int(GetNummer()));
    // Side 3 gets the caption "HS 3" when others are edited with it; alone it gets the word for a
    // house side, the number, and a colon with the name of its ground plan if it has one.
    if (!mitSeiten.IsEmpty())
        PrepareDialog("HS " + nummer);
    else
        PrepareDialog(LoadLanguageString(IDS_HAUSSEITE) + nummer +
                      (pHausGrund ? ": " + pHausGrund->GetBezeichnung() : CString()));

    if (nPosition == 1)
        DisableItem(IDS_WERT_WINKEL, 0);
    // An outline needs at least three sides to close. SchliesseGrundriss refuses the same
    // positions when it is reached another way.
    if (nPosition < 3)
        DisableItem(IDS_WERT_LETZTE_SEITE, 0);
    if (!mitSeiten.IsEmpty())
        for (UINT nWert : {40046u, 40047u, 40116u})
            DisableItem(nWert, 0);
    // Comes after SetzeSeiten, because a link overrides the pages of the roof type; in the reverse
    // order the roof type would bring its own pages back.
    SetzeVerbund();
    PruefeGiebel();
}

// Switches the dialog between a side with its own roof and one joined to another side. Without an
// open dialog it returns at once and leaves the values alone too.
void CKonstruktionsDachflaechenDialogTyp::SetzeVerbund()
{
    CDialogMapper5* pMapper = GetMapper();
    if (!pMapper)
        return;
    constexpr UINT kEigeneWerte[] = {IDS_WERT_PFETTE_ABSTAND,     IDS_OBHOLZ_RECHTWINKLIG,
                                     IDS_WERT_PFETTE_HOEHE,       IDS_WERT_TRAUFHOEHE,
                                     IDS_WERT_MAUERHOEHE_SPARREN, IDS_WERT_NEIGUNG};
    // Zero or a negative number means no link. The inputs are released and the roof type chooses
    // the pages again, but values emptied while the side was linked are not brought back.
    if (m_VMT.m_Value <= 0)
    {
        pMapper->EnableItem(IDS_WERT_DACHART, 0);
        for (UINT nWert : kEigeneWerte)
            pMapper->EnableItem(nWert, 1);
        SetzeSeiten();
        return;
    }
    // Page 1 is shown whatever the roof type, as it holds the overhang, the one input there that
    // stays open. Pages 0, 9 and 10 are left as they are.
    EnablePage(1);
    for (int n = 2; n <= 8; ++n)
        DisablePage(n);
    pMapper->DisableItem(IDS_WERT_DACHART, 0);
    for (UINT nWert : kEigeneWerte)
        if (nWert != IDS_WERT_NEIGUNG)
            pMapper->DisableItem(nWert, 1);
    pMapper->DisableItem(IDS_WERT_NEIGUNG, 1);
    // A linked side takes its roof from the side it joins: only its overhang stays its own.
    for (CBasisWert* pWert : std::initializer_list<CBasisWert*>{&m_PfetteAbstand, &m_Obholz, &m_PfetteHoehe,
                                                                &m_Traufhoehe, &m_MauerhoeheSparren})
    {
        // The cast is valid because the five values listed are of type Double; a value of another
        // type must not be added to this list.
        static_cast<Double*>(pWert)->m_Value = 0.0;
        pWert->m_Status = CBasisWert::kUnset;
    }
    // The pitch is emptied separately from the list. PruefeNeigung accepts a pitch of 0 as
    // finished on a linked side, so this does not block OK.
    m_Neigung.m_Value = 0.0;
    m_Neigung.m_Status = CBasisWert::kUnset;
}

// Shows the pages of the current roof type and then brings the gable state in line. A roof type
// outside 0 to 5 leaves the choice of pages as it was, except that page 7 is still disabled.
void CKonstruktionsDachflaechenDialogTyp::SetzeSeiten()
{
    if (!GetMapper())
        return;
    const int nDachart = m_Dachart.m_Value;
    if (nDachart >= 0 && nDachart <= 5)
    {
        // Everything but page 0 is disabled first, so pages of the previous roof type do not
        // remain. Roof type 1, for example, ends with pages 0, 3 and 6.
        for (int n = 1; n <= kLetzteSeite; ++n)
            DisablePage(n);
        EnablePage(0);
        for (const auto& [nSeite, nHilfe] : kSeitenJeDachart[nDachart].seiten)
        {
            EnablePage(nSeite);
            // A topic of 0 leaves the page's present help topic in place.
            if (nHilfe)
                SetPageParam(nSeite, nHilfe);
        }
    }
    // The field is shared with the purlin roofs, where it is the height of the wall plate; here it
    // stands for the top of the transom.
    if (nDachart == kSparrenDachMitUeberstand)
        SetItemLabel(IDS_WERT_PFETTE_HOEHE, 4, IDS_SCHWELLE_OBEN);
    if (nDachart == kSparrenDachOhneUeberstand)
        SetItemLabel(IDS_WERT_PFETTE_HOEHE, 5, IDS_SCHWELLE_OBEN);
    // Runs after the roof type's row, so page 7 stays disabled whichever roof type is set.
    DisablePage(7);
    PruefeGiebel();
}

// Called again when the length or the roof type changes, as both decide which buttons appear.
void CKonstruktionsDachflaechenDialogTyp::SetzeKnoepfe()
{
    // A side without a length has no end point to continue from, so it offers no button for the
    // next side.
    const BOOL bLaenge = !IsZero(m_Laenge.m_Value);
    const CString zurueck = "<<", weiter = ">>";
    // These two roof types get no profile button. With a length of 8 they show back and forward,
    // other types back, profile and forward; with length 0 other types show back alone.
    if (m_Dachart.m_Value == kGiebel || m_Dachart.m_Value == kSteigendeTraufe)
        SetButtons(ID_GRUND_VORIGE_SEITE, zurueck, bLaenge ? ID_GRUND_NEUE_SEITE_VON : 0, weiter, 0, "", 0, "",
                   nullptr);
    else if (bLaenge)
        SetButtons(ID_GRUND_VORIGE_SEITE, zurueck, kProfileingabe, LoadLanguageString(IDS_PROFIL),
                   ID_GRUND_NEUE_SEITE_VON, weiter, 0, "", nullptr);
    else
        SetButtons(ID_GRUND_VORIGE_SEITE, zurueck, 0, "", 0, "", 0, "", nullptr);
}
