// The rafter's changes of its contour faces.
//
// An oblique jack rafter leans towards the front of its division (cos Winkel1 < 0) or towards the
// back (> 0) and ends at the side face of the nearest regular rafter that way: the face of that
// rafter's width which looks towards this one. Its faces are cut back to that plane, and the edges
// they get in it take a plumb head pattern of their own.
//
// A user-defined trimmer on the rafter's roof plane interrupts the rafters it lies across. Across
// the rafters is measured from E3, the plumb plane through the plane's reference point square to its
// reference direction; up the slope from U, square to the line E3 cuts from the plane, pointing up.
// Of the trimmers across a face, the nearest below it and the nearest above it count: the face goes
// when the one below cuts above it and the one above cuts below it, or when only one counts and it
// cuts towards the face.
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Kante.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreierWechsel.h"
#include "model/positions/HolzMuster.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace
{
// The face kind of a member's top, which gives a trimmer's extent across the rafters.
constexpr int kOberseite = 1;

CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0, FALSE, FALSE);
}

// A trimmer as the rafters see it: its range across them, its place up the slope and where it
// interrupts.
struct SWechselLage
{
    double dVon = 0.0;
    double dBis = 0.0;
    double f = 0.0;
    bool bOben = false;
    bool bUnten = false;
};

// The user-defined trimmers with members on a plane of the carrier plane's identity that interrupt
// rafters above or below them.
std::vector<const CFlaechenPosition*> UnterbrechendeWechsel(const CTraegerFlaeche& tf)
{
    std::vector<const CFlaechenPosition*> wechsel;
    const CKennungsObject* pKennung = tf.GetKennungsObjekt();
    CTypIter<CFlaechenPosition> iter;
    while (const CFlaechenPosition* p = iter.GetNext())
    {
        const auto* pMuster = dynamic_cast<const CFreierWechsel*>(p->GetMuster());
        const CTraegerFlaeche* pFlaeche = p->GetTraegerFlaeche();
        if (pMuster && pFlaeche && p->GetHolzAnzahl() > 0 && p->GetNameID() == IDS_KIND_FREE_TRIMMER &&
            pFlaeche->GetKennungsObjekt() == pKennung &&
            (pMuster->SchneidetOben() || pMuster->SchneidetUnten()))
            wechsel.push_back(p);
    }
    return wechsel;
}

// The trimmer's range across the rafters over its members' tops; none without a top.
std::optional<SWechselLage> WechselLage(const CFlaechenPosition& wechsel, const CEbene& quer,
                                        const CEbene& hang)
{
    std::optional<SWechselLage> lage;
    for (int i = 1; i <= wechsel.GetHolzAnzahl(); ++i)
    {
        const CHolz* pHolz = wechsel.GetHolzNr(i);
        CRefObjectArray<CFlaeche> oben;
        if (!pHolz || pHolz->GetFlaechenNachArt(oben, kOberseite) == 0)
            continue;
        for (int k = oben.m_nBase; k <= oben.GetUpperBound(); ++k)
        {
            double dVon = 0.0, dBis = 0.0;
            if (!GetEckenAbstandsbereich(dVon, dBis, *oben.GetAt(k), quer))
                continue;
            if (!lage)
                lage = SWechselLage{dVon, dBis};
            lage->dVon = std::min(lage->dVon, dVon);
            lage->dBis = std::max(lage->dBis, dBis);
        }
    }
    if (lage)
    {
        const auto& muster = static_cast<const CFreierWechsel&>(*wechsel.GetMuster());
        lage->f = hang.Abstand(wechsel.GetBezugspunkt());
        lage->bOben = muster.SchneidetOben() != FALSE;
        lage->bUnten = muster.SchneidetUnten() != FALSE;
    }
    return lage;
}

// The first regular rafter from the node on, walking with the step; the node itself is left out.
template <class Schritt>
const CTeilungsPosition* NaechsterRegulaererSparren(POSITION knoten, Schritt&& schritt)
{
    schritt(knoten);
    while (knoten)
        if (const CTeilungsPosition* pPosition = schritt(knoten);
            pPosition && pPosition->GetBenutzerBezeichnungId() != IDS_KIND_OBLIQUE_JACK_RAFTER)
            return pPosition;
    return nullptr;
}
} // namespace

void CSparren::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    SchneideAmNachbarsparren(konturFlaechen, position);
    UnterbrechungDurchWechsel(konturFlaechen, position);
}

void CSparren::SchneideAmNachbarsparren(CTraegerArray& konturFlaechen, CBasePosition& position) const
{
    const CTeilungsPosition* pPosition = position.AlsTeilungsPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    if (!IstSchraeg() || konturFlaechen.GetSize() == 0 || !pTeilung || !pTeilung->GetTraegerFlaeche())
        return;
    const CTeilungsListe& liste = pTeilung->GetPositionen();
    const POSITION knoten = liste.FindeKnoten(pPosition);
    if (!knoten)
        return;
    const CPunkt& v = pTeilung->GetRichtung();
    const double c = std::cos(GetWinkel1Wert().m_Value);
    const double eps = GeoEps();
    const CTeilungsPosition* pNachbar = nullptr;
    double dSeite = 0.0;
    if (c < -eps)
    {
        pNachbar = NaechsterRegulaererSparren(knoten, [&](POSITION& k) { return liste.GetPrev(k); });
        dSeite = 1.0;
    }
    else if (c > eps)
    {
        pNachbar = NaechsterRegulaererSparren(knoten, [&](POSITION& k) { return liste.GetNext(k); });
        dSeite = -1.0;
    }
    if (!pNachbar)
        return;
    const CPunkt p = pNachbar->GetBezugspunkt() + (dSeite * pNachbar->GetBreite() / 2) * v;
    const CEbene seite(p, -dSeite * v);
    const CRefPointer<CKopfMuster> pKopf(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0));
    BeschneideTraegerFlaechen(konturFlaechen, seite, nullptr);
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i))
            for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                if (seite.EnthaeltKante(*pKante))
                    pKante->SetKopfMuster(pKopf);
}

void CSparren::UnterbrechungDurchWechsel(CTraegerArray& konturFlaechen, CBasePosition& position) const
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    const CEbene* pEbene = pTF ? pTF->GetEbene() : nullptr;
    if (konturFlaechen.GetSize() == 0 || !pEbene)
        return;
    const std::vector<const CFlaechenPosition*> wechsel = UnterbrechendeWechsel(*pTF);
    if (wechsel.empty())
        return;
    const double eps = GeoEps();
    const CPunkt& r = pTF->GetBezugspunkt();
    const CEbene quer(r, Waagerecht(pTF->GetBezugsRichtung()));
    CKante* pLinie = nullptr;
    if (!quer.SchneideEbene(pLinie, *pEbene) || !pLinie)
        return;
    const std::unique_ptr<CKante> linie(pLinie);
    CPunkt hoch = linie->GetRichtung();
    hoch.SetPosition(FALSE);
    if (!hoch.Normiere())
        return;
    if (hoch.z < -eps)
        hoch = -hoch;
    const CEbene hang(r, hoch);
    // Each trimmer's range across the rafters and its place up the slope.
    std::vector<SWechselLage> lagen;
    for (const CFlaechenPosition* pWechsel : wechsel)
        if (auto lage = WechselLage(*pWechsel, quer, hang))
            lagen.push_back(*lage);
    for (int c = konturFlaechen.m_nBase; c <= konturFlaechen.GetUpperBound();)
    {
        const CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(c);
        double lo1 = 0, hi1 = 0, lo2 = 0, hi2 = 0;
        if (!pFlaeche || !GetFlaechenAbstaende(lo1, hi1, lo2, hi2, *pFlaeche, quer, hang))
        {
            ++c;
            continue;
        }
        const SWechselLage* pUnten = nullptr;
        const SWechselLage* pOben = nullptr;
        for (const SWechselLage& lage : lagen)
        {
            if (!IntervalleUeberlappenEcht(lo1, hi1, lage.dVon, lage.dBis))
                continue;
            if (lage.f < lo2)
            {
                if (!pUnten || lage.f > pUnten->f)
                    pUnten = &lage;
            }
            else if (lage.f > hi2 - eps && (!pOben || lage.f < pOben->f))
                pOben = &lage;
        }
        const bool bWeg = pUnten && pOben ? pUnten->bOben && pOben->bUnten
                          : pUnten        ? pUnten->bOben
                          : pOben         ? pOben->bUnten
                                          : false;
        if (bWeg)
            konturFlaechen.RemoveAt(c);
        else
            ++c;
    }
}
