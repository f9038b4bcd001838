/*
 * Writes the timbers and sheets of the walls, then those of the floors, grouped as the settings'
 * mode demands. Modes 0 and 1 make a group of each wall, mode 2 of each storey and mode 4 of the
 * whole project; floors are listed singly up to mode 2. Each group is read from the member
 * collection or the sheet collection, turned into records and handed to the writers in
 * wandhoelzer. The member collection must be refreshed before the first group and is emptied after
 * the last.
 */
#include "app/views/BlattWandHoelzerListe.h"

#include "app/views/WandHoelzerListe.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/members/Hoelzer.h"
#include "model/members/Holz.h"
#include "model/numbering/Nummern.h"
#include "model/settings/HolzrahmenEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/WandListenIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CBlattWandHoelzerListe, CBlattListenBase)

namespace
{
constexpr int kWandNummerBreite = 2;
constexpr int kProProjekt = 4;

// The member kinds of a wall group and of a floor, each with the title of its rows.
const std::initializer_list<std::pair<UINT, UINT>> kWandArten = {
    {IDS_KIND_SILL, IDS_WHL_SCHWELLEN_RAEHME},  {IDS_KIND_STUD, IDS_WHL_PFOSTEN},
    {IDS_KIND_STRUT, IDS_WHL_STREBEN},          {IDS_KIND_NOG, IDS_WHL_RIEGEL},
    {IDS_KIND_WALL_BRACE, IDS_WHL_KOPFBAENDER}, {IDS_KIND_WALL_TRIMMER, IDS_WHL_WECHSEL},
    {IDS_KIND_FILLING, IDS_WHL_FUELLHOELZER}};
// ListeArten works through such a list from front to back, so its order is the order of the kinds
// in the output.
const std::initializer_list<std::pair<UINT, UINT>> kBodenArten = {{IDS_KIND_JOIST, IDS_WHL_BALKEN},
                                                                  {IDS_KIND_EDGE_JOIST, IDS_WHL_RANDBALKEN},
                                                                  {IDS_KIND_FREE_JOIST, IDS_HRBLISTE_STICHE}};

double UntereHoehe(const CWandhoehe* pHoehe)
{
    // A missing height counts as 0.0, so storeys and floors without one are sorted as if they lay
    // at zero.
    return pHoehe ? pHoehe->GetUntereHoehe() : 0.0;
}

// Turns an array that starts at its own base index into a vector that starts at 0, in the same
// order. The vector holds plain pointers and does not keep the elements alive.
template <class T> std::vector<T*> Zeiger(const CRefObjectArray<T>& feld)
{
    std::vector<T*> zeiger;
    for (int i = feld.m_nBase; i <= feld.GetUpperBound(); ++i)
        zeiger.push_back(feld.GetAt(i));
    return zeiger;
}

CString WandTitel(const CGeschoss& geschoss, const CWand& wand)
{
    return geschoss.GetName() + " " +
           LoadLanguageString(wand.IsInnenWand() ? IDS_WFL_INNENWAND : IDS_WFL_AUSSENWAND) + " " +
           wandhoelzer::NummerText(geschoss.GetWandIndex(&wand), kWandNummerBreite);
}

CString BodenTitel(const CBoden& boden)
{
    const CGeschoss* pGeschoss = boden.GetGeschoss();
    CString hoehe;
    // Two decimals, so 2.5 becomes 2.50; a floor without a storey, or whose storey has no height,
    // shows 0.00.
    hoehe.Format("%.2lf", UntereHoehe(pGeschoss ? pGeschoss->GetWandhoehe() : nullptr));
    return LoadLanguageString(IDS_WHL_DECKE) + " " + hoehe;
}
} // namespace

CBlattWandHoelzerListe::CBlattWandHoelzerListe()
{
    m_strFormat = "cccccc";
}

void CBlattWandHoelzerListe::ErzeugeListe()
{
    // Stands before the preparation, as the numbers have to be there when the rows are written;
    // the object lives until the end of the method.
    CNummern nummern(CNummern::kWaendeUndDecken);
    PrepareWandHoelzerListe();
    SetzeTabelle(2.0, 1.5, 4);
}

CBlattWandHoelzerListe::SEinstellungen CBlattWandHoelzerListe::LiesEinstellungen()
{
    SEinstellungen einstellungen;
    const CHolzrahmenEinstellungen* pEinstellungen = GetEinstellungen<CHolzrahmenEinstellungen>();
    // For another kind of project, or without settings, the initial values of SEinstellungen
    // decide what is listed.
    if (!IstBauvorhabenArt2() || !pEinstellungen)
        return einstellungen;
    // GetHRBListe fills whole numbers, which are turned into flags below; a value other than 0
    // switches the group on.
    int nWandHolz = 0, nWandPlatten = 0, nDeckenHolz = 0, nDeckenPlatten = 0;
    pEinstellungen->GetHRBListe(einstellungen.nModus, nWandHolz, nWandPlatten, nDeckenHolz, nDeckenPlatten);
    einstellungen.bWandHolz = nWandHolz != 0;
    einstellungen.bWandPlatten = nWandPlatten != 0;
    einstellungen.bDeckenHolz = nDeckenHolz != 0;
    einstellungen.bDeckenPlatten = nDeckenPlatten != 0;
    return einstellungen;
}

void CBlattWandHoelzerListe::PrepareWandHoelzerListe()
{
    m_Zeilen.RemoveAll();
    CHoelzer& hoelzer = *CHoelzer::GetInstanz();
    // The members gathered in ListeArten come from this refreshed collection. It has to stay
    // filled until the floors are done, hence the emptying at the end.
    hoelzer.Aktualisiere();
    const SEinstellungen einstellungen = LiesEinstellungen();
    // For the walls this flag is the one difference between modes 0 and 1: both write a group per
    // wall, and mode 1 also has the writers combine rows.
    m_bZusammenfassen = einstellungen.nModus != 0;
    CRefObjectArray<CGeschoss> geschosse(1);
    if (const CBauvorhaben* pProjekt = ::GetBauvorhaben())
        pProjekt->GetGeschosse(geschosse, FALSE);
    ListeWaende(einstellungen, geschosse);
    ListeBoeden(einstellungen, geschosse);
    hoelzer.Leeren();
}

void CBlattWandHoelzerListe::ListeWaende(const SEinstellungen& einstellungen,
                                         const CRefObjectArray<CGeschoss>& geschosse)
{
    const CBauvorhaben* pProjekt = ::GetBauvorhaben();
    const CGeschoss* pDachgrund = pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
    std::vector<CGeschoss*> ordnung = Zeiger(geschosse);
    // The roof storey is left out of the wall groups. When there is none the pointer is null and
    // no storey is removed.
    std::erase(ordnung, pDachgrund);
    wandhoelzer::Tauschsortierung(ordnung,
                                  [](const CGeschoss* a, const CGeschoss* b) {
                                      // The lowest storey comes first: lower heights of 2.75,
                                      // −2.50 and 0.00 are listed as −2.50, 0.00, 2.75.
                                      return UntereHoehe(a->GetWandhoehe()) < UntereHoehe(b->GetWandhoehe());
                                  });
    switch (einstellungen.nModus)
    {
    case 0:
    case 1:
        for (const CGeschoss* pGeschoss : ordnung)
        {
            CRefObjectArray<CWand> waende(1);
            pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
            // Two passes over the storey's walls: the exterior walls first, then the interior
            // ones.
            for (const bool bInnen : {false, true})
                for (const CWand* pWand : Zeiger(waende))
                    if ((pWand->IsInnenWand() != FALSE) == bInnen)
                        ListeWandGruppe(einstellungen, WandTitel(*pGeschoss, *pWand), pWand, nullptr);
        }
        break;
    case 2:
        for (const CGeschoss* pGeschoss : ordnung)
            ListeWandGruppe(einstellungen, pGeschoss->GetName(), nullptr, pGeschoss);
        break;
    case kProProjekt:
        // Null for both wall and storey stands for the whole project; the order of storeys worked
        // out above plays no part here.
        ListeWandGruppe(einstellungen, LoadLanguageString(IDS_WHL_PROJEKT), nullptr, nullptr);
        break;
    // Other modes, such as 3, list no walls.
    default:
        break;
    }
}

void CBlattWandHoelzerListe::ListeWandGruppe(const SEinstellungen& einstellungen, const CString& titel,
                                             const CWand* pWand, const CGeschoss* pGeschoss)
{
    if (einstellungen.bWandHolz)
        ListeArten(kWandArten, titel, pWand, pGeschoss);
    if (!einstellungen.bWandPlatten)
        return;
    // One flag serves both sides, so the call for side −1 can tell whether the call for side 1 has
    // already written the heading.
    bool bKopfGeschrieben = false;
    for (const int nSeite : {1, -1})
    {
        std::vector<CHLDatenSatz> saetze;
        for (const SListenPlatte& platte : CListenPlatten::Get().GetWandPlatten(pWand, pGeschoss, nSeite))
            saetze.push_back(wandhoelzer::PlattenSatz(platte));
        wandhoelzer::SchreibePlatten(m_Zeilen, titel, bKopfGeschrieben, std::move(saetze),
                                     m_bZusammenfassen != FALSE);
    }
}

// The title is a copy of its own: if SchreibeArt changes it, the change carries over to the next
// kind but does not reach the caller. Element and storey narrow the members down; ListeWandGruppe
// sets at most one of them.
void CBlattWandHoelzerListe::ListeArten(std::initializer_list<std::pair<UINT, UINT>> arten, CString titel,
                                        const CKennungsObject* pElement, const CGeschoss* pGeschoss)
{
    for (const auto& [nArt, nTitel] : arten)
    {
        CRefObjectArray<CHolz> hoelzer(1);
        CHoelzer::GetInstanz()->SammleHoelzer(hoelzer, nArt, pElement, pGeschoss);
        std::vector<CHLDatenSatz> saetze;
        for (const CHolz* pHolz : Zeiger(hoelzer))
            saetze.push_back(wandhoelzer::HolzSatz(*pHolz));
        wandhoelzer::SchreibeArt(m_Zeilen, titel, nTitel, std::move(saetze), m_bZusammenfassen != FALSE);
    }
}

// Writes the floor sheets of one storey, or those of the project for null, without a group title.
void CBlattWandHoelzerListe::ListeBodenPlatten(const CGeschoss* pGeschoss)
{
    std::vector<CHLDatenSatz> saetze;
    for (const SListenPlatte& platte : CListenPlatten::Get().GetBodenPlatten(pGeschoss))
        saetze.push_back(wandhoelzer::PlattenSatz(platte));
    bool bKopfGeschrieben = false;
    wandhoelzer::SchreibePlatten(m_Zeilen, CString(), bKopfGeschrieben, std::move(saetze),
                                 m_bZusammenfassen != FALSE);
}

void CBlattWandHoelzerListe::ListeBoeden(const SEinstellungen& einstellungen,
                                         const CRefObjectArray<CGeschoss>& geschosse)
{
    std::vector<CGeschoss*> liste = Zeiger(geschosse);
    if (const CBauvorhaben* pProjekt = ::GetBauvorhaben())
    {
        CRefObjectArray<CGeschoss> schnitte(1);
        pProjekt->GetHoehenschnittGeschosse(schnitte);
        const std::vector<CGeschoss*> umgekehrt = Zeiger(schnitte);
        // Appended in reverse because the loop below runs backwards. With storeys A, B and section
        // storeys S1, S2 the list is A, B, S2, S1, and the floors are gathered from S1, S2, B, A.
        liste.insert(liste.end(), umgekehrt.rbegin(), umgekehrt.rend());
    }
    std::vector<CBoden*> boeden;
    for (auto g = liste.rbegin(); g != liste.rend(); ++g)
    {
        CRefObjectArray<CBoden> eigene(1);
        (*g)->GetBoeden(eigene, TRUE, FALSE, TRUE);
        const std::vector<CBoden*> zeiger = Zeiger(eigene);
        // Within a storey the floors are taken last to first as well.
        boeden.insert(boeden.end(), zeiger.rbegin(), zeiger.rend());
    }
    // Without a floor nothing is written, in project mode either.
    if (boeden.empty())
        return;
    // Sorted by lower height over all storeys, so the order gathered above is merely the starting
    // order.
    wandhoelzer::Tauschsortierung(boeden,
                                  [](const CBoden* a, const CBoden* b) {
                                      return UntereHoehe(a->GetWandhoehe()) < UntereHoehe(b->GetWandhoehe());
                                  });
    // Project mode writes one group of members and one of sheets, then leaves before the loop over
    // single floors.
    if (einstellungen.nModus == kProProjekt)
    {
        if (einstellungen.bDeckenHolz)
            ListeArten(kBodenArten, CString(), nullptr, nullptr);
        if (einstellungen.bDeckenPlatten)
            ListeBodenPlatten(nullptr);
        return;
    }
    // Mode 4 has already returned, so this stops mode 3 and those above 4. Mode 2 goes on and
    // lists floor by floor, like 0 and 1.
    if (einstellungen.nModus > 2)
        return;
    for (std::size_t i = 0; i < boeden.size(); ++i)
    {
        if (einstellungen.bDeckenHolz)
            ListeArten(kBodenArten, BodenTitel(*boeden[i]), boeden[i], nullptr);
        const CGeschoss* pGeschoss = boeden[i]->GetGeschoss();
        // Sheets are fetched by storey, not by floor, so they wait for the last of neighbouring
        // floors of the same storey. With floors of storeys A, A, B they follow the second and the
        // third. Testing for the end first keeps the access to the next floor within the vector.
        const bool bLetzterDesGeschosses =
            i + 1 == boeden.size() || boeden[i + 1]->GetGeschoss() != pGeschoss;
        if (einstellungen.bDeckenPlatten && bLetzterDesGeschosses)
            ListeBodenPlatten(pGeschoss);
    }
}
