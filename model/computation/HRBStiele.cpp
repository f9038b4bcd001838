// The fill of a frame-wall division after the base's: the corners adjust it, then studs go beside
// opening side studs and corner posts where the gap is too wide, and at the joints of the wall's
// panels.
#include "model/computation/HRBTeilung.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/computation/TeilungsPosition.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"
#include "model/walls/WandPlatten.h"

namespace
{
CHRBPos Eintrag(const CTeilungsPosition& position)
{
    return {&position, position.GetPosition(), position.GetBreite(), position.GetStaerke()};
}
} // namespace

// The order matters: the base fills the bays, the corners adjust the result, and only then is the
// stud list taken, so that gaps and panel joints are measured against the adjusted positions.
void CHRBTeilung::FuelleZwischenPunkten()
{
    CPfostenTeilung::FuelleZwischenPunkten();
    CTeilungsPosition::LoescheFestWerte(*this);
    if (const CWand* pWand = GetWand())
    {
        std::vector<CEckeWandWand*> ecken = SammleDurchlaufendeEcken(*pWand);
        CEckeWandWand* pAnfang = nullptr;
        CEckeWandWand* pEnde = nullptr;
        FindeEcke(*pWand, pAnfang, pEnde);
        for (CEckeWandWand* pEcke : {pAnfang, pEnde})
            if (pEcke)
                ecken.push_back(pEcke);
        for (const CEckeWandWand* pEcke : ecken)
            pEcke->PasseTeilungAn(*this);
    }
    CHRBPosArr stiele;
    SammleHRBPos(stiele);
    stiele.Sortiere();
    const CHRBPosArr ergaenzt = ErgaenzeStiele(stiele);
    stiele.insert(stiele.end(), ergaenzt.begin(), ergaenzt.end());
    // The added studs must be in the list before the joints are checked, or a joint one of them
    // covers would get a second stud.
    stiele.Sortiere();
    StieleAnPlattenStoessen(stiele);
}

// The entries come out unsorted, positions first and opening studs behind them; the caller sorts.
// Without a wall there are only the positions.
void CHRBTeilung::SammleHRBPos(CHRBPosArr& stiele) const
{
    const CTeilungsListe& positionen = GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
        stiele.push_back(Eintrag(*positionen.GetNext(pos)));
    const CWand* pWand = GetWand();
    if (!pWand)
        return;
    CTypIter<CAuswechslung> iter;
    while (const CAuswechslung* pOeffnung = iter.GetNext())
    {
        if (pOeffnung->GetWand() != pWand)
            continue;
        // The opening's reference point, its first side, in world coordinates.
        const CStoerung* pStoerung = pOeffnung->GetStoerung();
        CPunkt bezug;
        pStoerung->ProjiziereBezugspunkt(bezug, nullptr);
        const double r = GetAchsposition(bezug);
        // An entry holds the stud's centre, hence the half width. With r = 2.00, offsets of 0.02,
        // widths of 0.06 and an opening 1.00 wide, the left stud stands at 1.95 and the right one
        // at 3.05.
        const CAuswechslung::SeitenStiel links = pOeffnung->GetSeitenStiel(false);
        if (links.bVorhanden && links.dBreite > GeoEps())
            stiele.push_back(
                {nullptr, r - links.dVersatz - links.dBreite / 2, links.dBreite, links.dStaerke});
        const CAuswechslung::SeitenStiel rechts = pOeffnung->GetSeitenStiel(true);
        if (rechts.bVorhanden && rechts.dBreite > GeoEps())
            stiele.push_back({nullptr, r + rechts.dVersatz + rechts.dBreite / 2 + pStoerung->GetBreite(),
                              rechts.dBreite, rechts.dStaerke});
    }
}

// Needs the list sorted by value, since it compares neighbours. A gap gets at most one stud, which
// is entered in the division; only the new ones are returned, for the caller to merge.
CHRBPosArr CHRBTeilung::ErgaenzeStiele(const CHRBPosArr& stiele)
{
    CHRBPosArr neue;
    double w = GetHolzBreite();
    if (w <= GeoEps())
        return neue;
    double d = GetAbstand();
    CWand* pWand = GetWand();
    const double dTragschicht = pWand ? pWand->GetTragschichtDicke() : 0.0;
    // Only studs through the whole bearing layer bound a gap.
    std::vector<const CHRBPos*> volle;
    for (const CHRBPos& stiel : stiele)
        if (stiel.dStaerke > dTragschicht - GeoEps())
            volle.push_back(&stiel);
    for (size_t i = 0; i + 1 < volle.size(); ++i)
    {
        const CHRBPos& s = *volle[i];
        const CHRBPos& r = *volle[i + 1];
        // A stud with a division point sets spacing and width for the gaps after it.
        if (const CTeilungsPunkt* pPunkt = s.pPosition ? s.pPosition->GetTeilungsPunkt() : nullptr)
        {
            d = pPunkt->GetAbstand();
            w = s.dBreite;
        }
        if (r.dWert - s.dWert <= d + kSpielraum)
            continue;
        // The new stud goes against r if r is an opening stud or corner post, or if s is an
        // ordinary division position. It goes against s only where s is an opening stud or corner
        // post and r is an ordinary position.
        const bool bNebenR =
            !r.pPosition || r.pPosition->IstEckPfosten() || (s.pPosition && !s.pPosition->IstEckPfosten());
        // The two studs touch: r at 1.00 and both 0.06 wide give b = 0.94.
        const double b = bNebenR ? r.dWert - r.dBreite / 2 - w / 2 : s.dWert + s.dBreite / 2 + w / 2;
        // The new stud's far face may reach the other neighbour but not run into it; without that
        // room the gap stays as it is.
        const bool bPlatz = bNebenR ? b - w / 2 > s.dWert + s.dBreite / 2 - GeoEps()
                                    : b + w / 2 < r.dWert - r.dBreite / 2 + GeoEps();
        if (!bPlatz)
            continue;
        if (const CTeilungsPosition* pNeu = FuegePositionEin(b, &w))
            neue.push_back(Eintrag(*pNeu));
    }
    return neue;
}

void CHRBTeilung::StieleAnPlattenStoessen(CHRBPosArr& stiele)
{
    double w = GetHolzBreite();
    const CEbene achsEbene(GetUrsprung(), GetRichtung());
    std::vector<CWandPlatten*> platten;
    SammleWandPlatten(platten);
    for (const CWandPlatten* pPlatten : platten)
    {
        if (pPlatten->GetPlattenArt() != CWandPlatten::kStielPlatten)
            continue;
        // A new stud joins the list at once, so that a joint at the same place in another panel
        // finds it. This breaks the sorting, which FindePos does not need.
        for (const double x : pPlatten->GetStossWerte(achsEbene))
            if (!stiele.FindePos(x))
                if (const CTeilungsPosition* pNeu = FuegePositionEin(x, &w))
                    stiele.push_back(Eintrag(*pNeu));
    }
}
