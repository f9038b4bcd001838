/*
 * Sorts the store's members into fifteen lists by way of one table, whose row index is also the
 * list index, and answers queries by kind from them. Aktualisiere classifies the members through
 * ListeVon; SammleHoelzer then finds a row by its query key and filters that row's list. The lists
 * hold plain pointers, so a pointer left in them after its member is deleted would dangle.
 * PfettenAnHausseite uses none of this: it walks the store itself and tests geometry.
 */
#include "model/members/Hoelzer.h"

#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Wechsel.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// The lists' kinds in list order; lists 9 and 10 take the trimmers and filling timbers by pattern.
struct CListe
{
    // An unused slot is 0; ListeVon skips it, so a member whose designation is 0 matches no row.
    UINT nArten[2];
    UINT nAbfrage; // 0: the list cannot be asked for
};
// The row order is tied to kListePfetten and kListeSparren in the header and to the two constants
// below: GetSparren reads index 2, the rafter row. Moving a row means changing them too.
constexpr CListe kListenArten[CHoelzer::kListen] = {
    {{IDS_KIND_PURLIN, 0}, 0},
    {{IDS_KIND_BEARER, 0}, 0},
    {{IDS_KIND_RAFTER, 0}, 0},
    {{IDS_KIND_DOUBLE_TIE, IDS_KIND_RIDGE_CLEAT}, 0},
    {{IDS_KIND_SILL, 0}, IDS_KIND_SILL},
    {{IDS_KIND_STUD, IDS_KIND_CORNER_STUD}, IDS_KIND_STUD},
    {{IDS_KIND_STRUT, 0}, IDS_KIND_STRUT},
    {{IDS_KIND_NOG, 0}, IDS_KIND_NOG},
    {{IDS_KIND_WALL_BRACE, 0}, IDS_KIND_WALL_BRACE},
    {{0, 0}, IDS_KIND_WALL_TRIMMER},
    {{0, 0}, IDS_KIND_FILLING},
    {{IDS_KIND_JOIST, 0}, IDS_KIND_JOIST},
    {{IDS_KIND_EDGE_JOIST, 0}, IDS_KIND_EDGE_JOIST},
    {{IDS_KIND_FREE_JOIST, 0}, IDS_KIND_FREE_JOIST},
    {{IDS_KIND_LOG, 0}, IDS_KIND_LOG},
};
constexpr int kListeWechsel = 9;
constexpr int kListeFuellHolz = 10;

// How far a purlin may lie off a house side's plane, exclusive.
constexpr double kPfettenAbstandZurSeite = 0.2;
} // namespace

CHoelzer* CHoelzer::GetInstanz()
{
    static CHoelzer s_instanz;
    return &s_instanz;
}

int CHoelzer::ListeVon(const CHolz& holz)
{
    // The designation is tried before the pattern: a member designated IDS_KIND_NOG goes to list 7
    // even if its pattern is a CWechsel.
    const UINT nArt = holz.GetBezeichnungsId();
    for (int i = 0; i < kListen; ++i)
        for (const UINT n : kListenArten[i].nArten)
            if (n != 0 && n == nArt)
                return i;
    const CHolzMuster* pMuster = holz.GetMuster();
    if (KindCast<const CWechsel>(pMuster))
        return kListeWechsel;
    if (KindCast<const CFuellHolz>(pMuster))
        return kListeFuellHolz;
    return -1;
}

void CHoelzer::Leeren()
{
    for (std::vector<CHolz*>& liste : m_listen)
        liste.clear();
}

void CHoelzer::Aktualisiere()
{
    // Without this, a second call would append every member again.
    Leeren();
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
    {
        auto* pHolz = KindCast<CHolz>(pObjekt);
        if (!pHolz || !pHolz->GetKoerper())
            continue;
        const int nListe = ListeVon(*pHolz);
        if (nListe >= 0)
            m_listen[nListe].push_back(pHolz);
    }
}

void CHoelzer::SammleHoelzer(CRefObjectArray<CHolz>& ziel, UINT nArt, const CKennungsObject* pKennung,
                             const CGeschoss* pGeschoss) const
{
    // Rows with query key 0 are ruled out explicitly; otherwise nArt 0 would match the first row
    // and answer the purlins.
    const auto* pListe =
        std::find_if(std::begin(kListenArten), std::end(kListenArten),
                     [nArt](const CListe& liste) { return liste.nAbfrage != 0 && liste.nAbfrage == nArt; });
    if (pListe == std::end(kListenArten))
        return;
    // The offset of the row found is the list index: IDS_KIND_STUD gives 5, whose list holds the
    // corner studs as well.
    const std::vector<CHolz*>& hoelzer = m_listen[pListe - std::begin(kListenArten)];
    for (auto it = hoelzer.rbegin(); it != hoelzer.rend(); ++it)
    {
        CHolz* pHolz = *it;
        if (pHolz->IstWerkstoff2())
            continue;
        if (pKennung)
        {
            // Both stay null for a member without a position, which then matches no identity
            // object.
            CTraegerFlaeche* pErste = nullptr;
            CTraegerFlaeche* pZweite = nullptr;
            if (const CBasePosition* pPosition = pHolz->GetPosition())
                pPosition->GetTraegerFlaechen(pErste, pZweite);
            for (const CTraegerFlaeche* pFlaeche : {pErste, pZweite})
                if (pFlaeche && pFlaeche->GetKennungsObjekt() == pKennung)
                {
                    ziel.Add(pHolz);
                    // Ends the search at the first match, so a member with both planes under the
                    // same identity object is added once.
                    break;
                }
        }
        else if (!pGeschoss || pHolz->GehoertZuGeschoss(pGeschoss))
            ziel.Add(pHolz);
    }
}

CRefObjectArray<CHolz> PfettenAnHausseite(CWand& seite)
{
    const CEbene ebene(seite.GetBezugsC(), seite.GetNormale());
    const double dHoehe = seite.GetUntereHoehe() + 0.01;
    CHausGrund* pHausGrund = seite.GetHausGrund();
    const bool bGaupe = pHausGrund && pHausGrund->IsGaupe();
    CRefObjectArray<CHolz> hoelzer;
    CTypIter<CHolz> iter;
    for (CHolz* pHolz = iter.GetNext(); pHolz; pHolz = iter.GetNext())
    {
        // Tests the user designation, whereas ListeVon sorts by GetBezeichnungsId.
        if (pHolz->GetBenutzerBezeichnung() != IDS_KIND_PURLIN || !pHolz->GetKoerper())
            continue;
        if (bGaupe)
        {
            const CTraegerFlaeche* pTraeger = pHolz->GetTraegerFlaeche();
            if (!pTraeger || pTraeger->GetArt() != CTraegerFlaeche::kArtDachArt3)
                continue;
        }
        CPunkt laengs;
        pHolz->GetRichtungX(laengs);
        // A direction square to the plane's normal runs along the side, so the product must be
        // zero within the tolerance.
        if (std::fabs(laengs.Skalarprodukt(ebene.GetNormale())) > GeoEps())
            continue;
        CPunkt p1, p2;
        pHolz->HuellKoerper(p1, p2);
        // Both box points must be low for the purlin to drop out: with a lower height of 2.50 the
        // limit is 2.51, and one point at 2.60 keeps it.
        if (p1.z <= dHoehe && p2.z <= dHoehe)
            continue;
        const double d1 = ebene.Abstand(p1);
        const double d2 = ebene.Abstand(p2);
        // The distances are signed, so the smaller and the larger are tested against opposite
        // limits: -0.05 and 0.15 pass, -0.05 and 0.25 do not.
        if (std::min(d1, d2) > -kPfettenAbstandZurSeite && std::max(d1, d2) < kPfettenAbstandZurSeite)
            hoelzer.Add(pHolz);
    }
    return hoelzer;
}
