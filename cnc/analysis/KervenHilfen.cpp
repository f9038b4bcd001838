// What the notch analyses of a member piece share.
#include "cnc/analysis/KervenHilfen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Directions count as parallel within this angle in degrees.
constexpr double kAchsParallelGrad = 0.01;
// A carrier plane lies along the partner, a face turns towards it, above these products.
constexpr double kAuflageProdukt = 0.001;
// A bearing edge lies at least this far below the underside.
constexpr double kAuflageMindestTiefe = -0.02;
// Bearing edges are lengthened by this at each end before they are pierced.
constexpr double kVerlaengerung = 0.001;

// Runs from start to end and is not normalised, so its length is the edge's length.
CPunkt KantenVektor(const CObjKante& kante)
{
    return *kante.GetEndPunkt() - *kante.GetAnfangsPunkt();
}

// Whether the edge's faces on both sides turn towards the normal.
bool BeideFlaechenZu(const CObjKante& kante, const CPunkt& normale)
{
    // An edge with a face missing on one side fails. Faces square to the normal fail too: with
    // unit normals and the carrier normal straight up, a box lying flat gives its upper edges a
    // side face with product 0, while turned by 45 degrees about its length its topmost edge has
    // about 0.707 on both sides and passes.
    const CFlaeche* pVor = kante.GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pZurueck = kante.GetFlaecheRueckwaerts(TRUE);
    return pVor && pZurueck && pVor->GetNormale()->Skalarprodukt(normale) > kAuflageProdukt &&
           pZurueck->GetNormale()->Skalarprodukt(normale) > kAuflageProdukt;
}

// The test runs last, so it sees only straight edges that already lie along the partner's axis. A
// partner without a body gives an empty list.
template <class Test> std::vector<CKante> KantenEntlang(const CHolz& partner, Test&& test)
{
    std::vector<CKante> kanten;
    const CHolzMultiPlane* pKoerper = partner.GetKoerper();
    if (!pKoerper)
        return kanten;
    CPunkt x;
    partner.GetRichtungX(x);
    for (const CObjKante* pKante : SetElemente(pKoerper->GetKantenSet()))
        if (pKante->IsStrecke() && KantenVektor(*pKante).IsParallelWinkel(x, kAchsParallelGrad) &&
            test(*pKante))
            kanten.emplace_back(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
    return kanten;
}
} // namespace

namespace kerven
{
std::vector<CHolzFlaeche*> SammleSeitenflaechen(const CHolzMultiPlane& koerper)
{
    // The outer loop runs over the kinds, so the list is grouped by kind and not by the body's
    // face order; face numbers start at 1. The pointers refer to the body's faces and are of use
    // only as long as that body is unchanged.
    std::vector<CHolzFlaeche*> flaechen;
    for (const int nArt : {CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kEndKopf, CHolzFlaeche::kMinusY,
                           CHolzFlaeche::kPlusY, CHolzFlaeche::kUnten, 12, CHolzFlaeche::kOben})
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
            if (koerper.GetFlaeche(i)->GetFlaechenArt() == nArt)
                flaechen.push_back(koerper.GetFlaeche(i));
    return flaechen;
}

std::vector<CKante> SammleLaengskanten(const CHolz& holz, const CHolz& partner)
{
    const CBasePosition* pPosition = holz.GetPosition();
    if (!pPosition)
        return {};
    CPunkt x;
    partner.GetRichtungX(x);
    CTraegerFlaeche* ebenen[2] = {nullptr, nullptr};
    pPosition->GetTraegerFlaechen(ebenen[0], ebenen[1]);
    const CTraegerFlaeche* pTraeger = nullptr;
    // There is no break, so the second plane wins when both fit. For unit vectors a product of
    // 0.001 means the axis leans about 0.06 degrees out of the plane.
    for (const CTraegerFlaeche* pEbene : ebenen)
        if (pEbene && std::fabs(pEbene->GetNormale()->Skalarprodukt(x)) < kAuflageProdukt)
            pTraeger = pEbene;
    if (!pTraeger)
        return {};
    const CPunkt normale = *pTraeger->GetNormale();
    return KantenEntlang(partner,
                         [&normale](const CObjKante& kante) { return BeideFlaechenZu(kante, normale); });
}

std::vector<CKante> SammleAchskanten(const CHolz& partner)
{
    // Accepting every edge makes this a superset of what SammleLaengskanten finds on the same
    // partner.
    return KantenEntlang(partner, [](const CObjKante&) { return true; });
}

// All or nothing: the first edge that fails empties the whole list. A list that is empty from the
// start passes as true.
bool PruefeAuflagekanten(std::vector<CKante>& kanten, const CEbene& unterseite, const CEbene& seite)
{
    for (const CKante& kante : kanten)
    {
        CPunkt p;
        // Distances below the underside are negative: −0.05 passes, −0.01 fails.
        if (!seite.Durchstosspunkt(kante, FALSE, p) || unterseite.Abstand(p) > kAuflageMindestTiefe)
        {
            kanten.clear();
            return false;
        }
    }
    return true;
}

void BehalteDurchstossendeKanten(std::vector<CKante>& kanten, const std::vector<CHolzFlaeche*>& flaechen)
{
    // The predicate answers true to drop an edge, so the first face pierced keeps it; without
    // faces every edge goes.
    std::erase_if(kanten,
                  [&flaechen](const CKante& kante)
                  {
                      for (const CHolzFlaeche* pFlaeche : flaechen)
                      {
                          CPunkt p;
                          // The pierce point is sought on the edge's endless line, so
                          // EnthaeltPunkt has to confine it to the edge itself.
                          if (pFlaeche->GetEbene()->Durchstosspunkt(kante, FALSE, p) &&
                              kante.EnthaeltPunkt(p, 1) && pFlaeche->IsInnen(p) != 0)
                              return false;
                      }
                      return true;
                  });
}

std::vector<CPunkt> SammleDurchstosspunkte(const std::vector<CKante>& kanten,
                                           const std::vector<CHolzFlaeche*>& flaechen, bool bRandZaehlt)
{
    // Points are grouped by face and duplicates stay in, which matters to callers that judge by
    // the number of points.
    std::vector<CPunkt> punkte;
    for (const CHolzFlaeche* pFlaeche : flaechen)
        for (const CKante& kante : kanten)
        {
            const CPunkt a = *kante.GetAnfangsPunkt();
            const CPunkt e = *kante.GetEndPunkt();
            CPunkt d = e - a;
            // An edge without length has no direction to lengthen along.
            if (!d.Normiere())
                continue;
            // Without the extra length, an edge ending on the face or just short of it could be
            // missed by rounding. An edge from 0 to 5 reaches from −0.001 to 5.001, so a returned
            // point may lie slightly beyond the real end.
            const CKante laenger(a - kVerlaengerung * d, e + kVerlaengerung * d);
            CPunkt p;
            if (!pFlaeche->GetEbene()->Durchstosspunkt(laenger, TRUE, p))
                continue;
            // The rim answers with a nonzero value below 1, hence the two different comparisons.
            const int nInnen = pFlaeche->IsInnen(p);
            if (bRandZaehlt ? nInnen != 0 : nInnen >= 1)
                punkte.push_back(p);
        }
    return punkte;
}

int ZaehleGleichePunkte(const std::vector<CPunkt>& punkte, const CPunkt& p)
{
    // A point taken from the list itself counts too, so 1 means it has no duplicate.
    int n = 0;
    for (const CPunkt& q : punkte)
        n += (q - p).BetragQuadrat() < GeoEps2() ? 1 : 0;
    return n;
}

void BehalteNaechsteKante(std::vector<CKante>& kanten, const CKante& bezug)
{
    if (kanten.empty())
        return;
    std::size_t nBeste = 0;
    double dBeste = DBL_MAX;
    // The strict comparison keeps the earlier edge: distances 0.3, 0.1, 0.1 choose index 1.
    for (std::size_t i = 0; i < kanten.size(); ++i)
        if (const double d = kanten[i].AbstandKante(bezug); d < dBeste)
        {
            dBeste = d;
            nBeste = i;
        }
    // Copied first, because assign must not be given a reference to an element of the list it
    // overwrites.
    const CKante beste = kanten[nBeste];
    kanten.assign(1, beste);
}

void NaeheresEnde(const CKante& kante, const CKante& bezug, CPunkt& naeher, CPunkt& anderes)
{
    const CPunkt a = *kante.GetAnfangsPunkt();
    const CPunkt e = *kante.GetEndPunkt();
    const bool bAnfang = bezug.Abstand(a) < bezug.Abstand(e);
    naeher = bAnfang ? a : e;
    anderes = bAnfang ? e : a;
}

// The first match in the order of the body's edge set wins. Without a match, kante and richtung
// keep what the caller put in.
bool FindeQuerkante(const CHolz& holz, const CPunkt& p, CKante& kante, CPunkt& richtung)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return false;
    CPunkt x;
    holz.GetRichtungX(x);
    for (const CObjKante* pKante : SetElemente(pKoerper->GetKantenSet()))
    {
        if (!pKante->IsStrecke())
            continue;
        const CPunkt a = *pKante->GetAnfangsPunkt();
        const CPunkt e = *pKante->GetEndPunkt();
        const CPunkt d = e - a;
        // Any level edge not parallel to the member's axis counts, an oblique one as well as a
        // square one.
        if (d.IsParallelWinkel(x, kAchsParallelGrad) || !IsZero(d.z))
            continue;
        // Only the direction is turned, the edge keeps its own sense: for an edge from (0,0,3) to
        // (2,0,3) and p at (2,0,3), richtung becomes (−1,0,0) while kante still ends at p.
        if ((a - p).BetragQuadrat() < GeoEps2())
            richtung = d;
        else if ((e - p).BetragQuadrat() < GeoEps2())
            richtung = -d;
        else
            continue;
        richtung.Normiere();
        kante = CKante(a, e);
        return true;
    }
    return false;
}

double BegrenzterAcos(double d)
{
    // Rounding can lift the product of two unit vectors just above 1, where acos would give NaN;
    // clamped, it gives 0.
    return std::acos(std::clamp(d, -1.0, 1.0));
}

CPunkt AlsRichtung(CPunkt p)
{
    p.SetPosition(FALSE);
    return p;
}

CEbene EbeneDurch(const CPunkt& normale, const CPunkt& punkt)
{
    CPunkt n = normale;
    n.SetPosition(FALSE);
    // Normalised before the product is taken, so the plane's constant is a true distance: normal
    // (0,0,2) through (0,0,3) gives 3, not 6.
    n.Normiere();
    return CEbene(n, n.Skalarprodukt(punkt));
}
} // namespace kerven
