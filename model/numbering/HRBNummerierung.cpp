/*
 * Gives wall and floor members numbers that identical parts share. The constructor does the whole
 * run: it fetches the analysis, refreshes the shared member collection, turns the collect mode
 * into groups and calls NummeriereArt for each group and each kind of the two tables.
 * NummeriereArt asks the collection for the matching members, lets the analysis group them and
 * writes number and name. The collection therefore has to be filled before the two passes and may
 * be emptied only after them.
 */
#include "model/numbering/HRBNummerierung.h"

#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Hoelzer.h"
#include "model/members/Holz.h"
#include "model/numbering/GleichteilAnalyse.h"
#include "model/numbering/NummernDurchgang.h"
#include "model/numbering/NummernSchema.h"
#include "model/settings/HolzrahmenEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <string>
#include <utility>

namespace
{
// The bases of different kinds lie at least 1000 apart, so group numbers up to 999 stay inside the
// range of their kind: the second group of studs gets 3000 + 2 = 3002.
struct SHRBArt
{
    UINT nArt;
    const char* pszPraefix;
    int nBasis;
};

constexpr SHRBArt kWandArten[] = {
    {IDS_KIND_STUD, "PF", 3000},   {IDS_KIND_SILL, "SR", 1000},       {IDS_KIND_STRUT, "ST", 4000},
    {IDS_KIND_NOG, "R", 5000},     {IDS_KIND_WALL_BRACE, "KB", 6000}, {IDS_KIND_WALL_TRIMMER, "W", 7000},
    {IDS_KIND_FILLING, "F", 8000}, {IDS_KIND_LOG, "BB", 12000},
};
constexpr SHRBArt kDeckenArten[] = {
    {IDS_KIND_JOIST, "BA", 9000},        {IDS_KIND_EDGE_JOIST, "RB", 10000},
    {IDS_KIND_FREE_JOIST, "STI", 11000}, {IDS_KIND_WALL_TRIMMER, "W", 7000},
    {IDS_KIND_FILLING, "F", 8000},
};

int SammelModus()
{
    // Without settings the mode counts as not collecting, which also makes IstHRBNummerierungAktiv
    // false. Of the five values GetHRBListe fills in, only the mode is used here.
    const CHolzrahmenEinstellungen* pEinstellungen = GetEinstellungen<CHolzrahmenEinstellungen>();
    if (!pEinstellungen)
        return CHRBNummerierung::kNichtSammeln;
    int nModus = 0, nWandHolz = 0, nWandPlatten = 0, nDeckenHolz = 0, nDeckenPlatten = 0;
    pEinstellungen->GetHRBListe(nModus, nWandHolz, nWandPlatten, nDeckenHolz, nDeckenPlatten);
    return nModus;
}

// A group of the collect mode: an element (a wall or floor) and a storey, either possibly null.
using Gruppe = std::pair<const CKennungsObject*, const CGeschoss*>;

// The groups shared by walls and floors: one per storey, or one for the project.
std::vector<Gruppe> GeschossGruppen(int nModus, const CRefObjectArray<CGeschoss>& geschosse)
{
    // Mode 1 and unknown modes leave the list empty; for mode 1 the callers add the walls or
    // floors themselves.
    std::vector<Gruppe> gruppen;
    if (nModus == CHRBNummerierung::kProGeschoss)
        for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
            gruppen.emplace_back(nullptr, geschosse.GetAt(i));
    else if (nModus == CHRBNummerierung::kProProjekt)
        gruppen.emplace_back(nullptr, nullptr);
    return gruppen;
}
} // namespace

BOOL IstHRBNummerierungAktiv()
{
    return IstBauvorhabenArt2() && SammelModus() != CHRBNummerierung::kNichtSammeln;
}

CHRBNummerierung::CHRBNummerierung()
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    // Returning here leaves m_pAnalyse null. A later call of the public passes then changes no
    // member, because NummeriereArt stops without an analysis.
    if (!pBerechnung || !pBerechnung->IsHRBNummernVeraltet())
        return;
    m_pAnalyse = CGleichteilDienste::Get().ErzeugeAnalyse();
    CHoelzer& hoelzer = *CHoelzer::GetInstanz();
    hoelzer.Aktualisiere();
    const int nModus = SammelModus();
    CRefObjectArray<CGeschoss> geschosse(1);
    if (const CBauvorhaben* pProjekt = GetBauvorhaben())
        pProjekt->GetGeschosse(geschosse, FALSE);
    NummeriereWandHoelzer(nModus, geschosse);
    NummeriereDeckenHoelzer(nModus, geschosse);
    hoelzer.Leeren();
    // The flag is cleared last, so an exception in one of the passes leaves it set and the next
    // construction numbers again.
    pBerechnung->SetHRBNummernVeraltet(FALSE);
}

// Defined here because the header only declares CGleichteilAnalyse, and the unique_ptr needs the
// complete type to delete it.
CHRBNummerierung::~CHRBNummerierung() = default;

void CHRBNummerierung::NummeriereWandHoelzer(int nModus, const CRefObjectArray<CGeschoss>& geschosse)
{
    std::vector<Gruppe> gruppen = GeschossGruppen(nModus, geschosse);
    if (nModus == kProWand)
    {
        const CGeschoss* pAktiv = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
        for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
        {
            const CGeschoss* pGeschoss = geschosse.GetAt(i);
            if (!pGeschoss || pGeschoss == pAktiv)
                continue;
            CRefObjectArray<CWand> waende(1);
            pGeschoss->GetAlleWaende(waende, FALSE, FALSE);
            for (int w = waende.m_nBase; w <= waende.GetUpperBound(); ++w)
                gruppen.emplace_back(waende.GetAt(w), nullptr);
        }
    }
    // Each call groups afresh, so the count restarts at 1 for every group and kind: in mode 1 the
    // first studs of two walls both get 3001, whether or not they are identical.
    for (const auto& [pElement, pGeschoss] : gruppen)
        for (const SHRBArt& art : kWandArten)
            NummeriereArt(art.nArt, art.pszPraefix, art.nBasis, pElement, pGeschoss);
}

void CHRBNummerierung::NummeriereDeckenHoelzer(int nModus, const CRefObjectArray<CGeschoss>& geschosse)
{
    std::vector<Gruppe> gruppen = GeschossGruppen(nModus, geschosse);
    if (nModus == kProWand)
    {
        CRefObjectArray<CBoden> boeden(1);
        // These floors do not come from the storeys passed in, and unlike the walls they are not
        // filtered by the active storey. A floor without a storey forms no group.
        SammleAlleBoeden(boeden);
        for (int b = boeden.m_nBase; b <= boeden.GetUpperBound(); ++b)
            if (CBoden* pBoden = boeden.GetAt(b); const CGeschoss* pGeschoss = pBoden->GetGeschoss())
                gruppen.emplace_back(pBoden, pGeschoss);
    }
    for (const auto& [pElement, pGeschoss] : gruppen)
        for (const SHRBArt& art : kDeckenArten)
            NummeriereArt(art.nArt, art.pszPraefix, art.nBasis, pElement, pGeschoss);
}

void CHRBNummerierung::NummeriereArt(UINT nArt, const CString& strPraefix, int nBasis,
                                     const CKennungsObject* pElement, const CGeschoss* pGeschoss)
{
    CRefObjectArray<CHolz> gesammelt(1);
    CHoelzer::GetInstanz()->SammleHoelzer(gesammelt, nArt, pElement, pGeschoss);
    std::vector<CHolz*> hoelzer;
    for (int i = gesammelt.m_nBase; i <= gesammelt.GetUpperBound(); ++i)
        hoelzer.push_back(gesammelt.GetAt(i));
    if (hoelzer.empty() || !m_pAnalyse)
        return;
    const std::vector<int> gruppen = m_pAnalyse->Gruppiere(hoelzer);
    // The index is tested before it is lowered, so three members are visited as 2, 1, 0 and the
    // unsigned value is not used after wrapping.
    for (std::size_t i = hoelzer.size(); i-- > 0;)
    {
        // A member without group, or one beyond the end of a shorter result from an installed
        // analysis, gets the bare base, such as 3000 for a stud.
        const int nNummer = nBasis + (i < gruppen.size() ? gruppen[i] : 0);
        // The label follows each member's own plane, so identical parts on different planes share
        // prefix and number while their full names can differ.
        BenenneHolz(*hoelzer[i], nNummer,
                    EbenenLabel(TraegerFlaecheVon(*hoelzer[i]), "  ") + strPraefix +
                        CString(std::to_string(nNummer).c_str()));
    }
}
