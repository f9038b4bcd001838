// The cut of the ridge gap (CFirstSpalt, model/machining/FirstSpalt.h): it reads the ridge purlins
// and the ridge lines of the building computation.
//
// For each carrier plane F of the rafter, the purlins concerned are the edge positions of exactly
// the edge-position class (a shed-dormer ridge purlin's derived position is not one) whose pattern
// is an edge purlin with a gap g, lying on a ridge line of which some edge borders F. The gap is
// split between the ridge's two planes A and B by their pitches; a rafter that overlaps a piece of
// the purlin and reaches the ridge is cut by the vertical plane parallel to the ridge, set back
// from it horizontally by its plane's part of the gap.
#include "model/machining/FirstSpalt.h"

#include "core/RefObjectArray.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/object/FirstLinie.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/members/HolzUeberlappung.h"
#include "model/positions/KantenPfette.h"
#include "model/positions/KantenPosition.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace first_spalt
{
// How near a rafter's corner must come to a ridge edge's line to count as at the ridge.
constexpr double kFirstNaehe = 0.5;
// The overlap a rafter and a purlin piece need.
constexpr double kUeberlappung = 0.0001;

struct SFirstpfette
{
    CKantenPosition* pPosition;
    double dSpalt;
    std::vector<CTraegerKante*> firste;
};

CTraegerFlaeche* Traeger(CFlaeche* pFlaeche)
{
    return dynamic_cast<CTraegerFlaeche*>(pFlaeche);
}

// The two planes beside the carrier edge, or false.
bool NachbarFlaechen(const CTraegerKante& kante, CTraegerFlaeche*& pA, CTraegerFlaeche*& pB)
{
    CFlaeche* pErste = nullptr;
    CFlaeche* pZweite = nullptr;
    if (!GetNachbarFlaechen(pErste, pZweite, kante))
        return false;
    pA = Traeger(pErste);
    pB = Traeger(pZweite);
    return pA && pB;
}

// The purlins with a gap on a ridge line one of whose edges borders the plane, last found first.
std::vector<SFirstpfette> FirstpfettenAn(const CTraegerFlaeche& flaeche, const CFirstLinien& linien)
{
    std::vector<SFirstpfette> pfetten;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        const auto* pPfette = KindCast<const CKantenPfette>(pPosition->GetMuster());
        if (!pPfette || !(pPfette->GetFirstspalt() > GeoEps()) || !pPosition->GetTraegerKante())
            continue;
        SFirstpfette pfette{pPosition, pPfette->GetFirstspalt(), {}};
        GetZugehoerigeFirste(pfette.firste, pPosition->GetTraegerKante(), linien);
        const bool bAnFlaeche =
            std::any_of(pfette.firste.begin(), pfette.firste.end(),
                        [&](const CTraegerKante* pKante)
                        {
                            CTraegerFlaeche* pA = nullptr;
                            CTraegerFlaeche* pB = nullptr;
                            return NachbarFlaechen(*pKante, pA, pB) && (pA == &flaeche || pB == &flaeche);
                        });
        if (bAnFlaeche)
            pfetten.push_back(std::move(pfette));
    }
    std::reverse(pfetten.begin(), pfetten.end());
    return pfetten;
}

std::vector<CPunkt> Ecken(const CHolzMultiPlane& koerper)
{
    CRefObjectArray<CObjPunkt> ecken(1);
    koerper.GetPunkte(ecken);
    std::vector<CPunkt> punkte;
    for (int i = ecken.m_nBase; i <= ecken.GetUpperBound(); ++i)
        punkte.push_back(*ecken.GetAt(i));
    return punkte;
}

// Whether a corner lies along the edge (within eps past its ends), less than 0.5 m from its line
// and less than the gap (and eps) before the vertical plane through it.
bool AmFirst(const std::vector<CPunkt>& ecken, const CTraegerKante& kante, double dSpalt)
{
    const double dEps = GeoEps();
    const CPunkt s = *kante.GetAnfangsPunkt();
    CPunkt d = kante.GetRichtung();
    const double dLaenge = kante.GetLaenge();
    CPunkt quer = d.Kreuzprodukt(CPunkt(0.0, 0.0, 1.0));
    if (!d.Normiere() || !quer.Normiere())
        return false;
    for (const CPunkt& p : ecken)
    {
        const double t = (p - s).Skalarprodukt(d);
        const CPunkt lot = p - (s + t * d);
        if (t >= -dEps && t <= dLaenge + dEps && lot.Betrag() < kFirstNaehe &&
            (p - s).Skalarprodukt(quer) < dSpalt + dEps)
            return true;
    }
    return false;
}

// The gap split between the ridge's planes by their pitches; false when a pitch is zero.
bool TeileSpalt(double dSpalt, const CTraegerFlaeche& a, const CTraegerFlaeche& b, double& fA, double& fB)
{
    const double alpha = std::fabs(a.GetNeigung());
    const double beta = std::fabs(b.GetNeigung());
    if (alpha < GeoEps() || beta < GeoEps())
        return false;
    fA = dSpalt * alpha / (alpha + beta);
    fB = dSpalt - fA;
    return true;
}

// The horizontal unit vector down the plane's slope; false on a level plane.
bool Gefaelle(const CTraegerFlaeche& flaeche, CPunkt& h)
{
    const CPunkt v = flaeche.GetSteigungsvektor();
    h = CPunkt(-v.x, -v.y, 0.0);
    return h.Normiere();
}

// Cuts the rafter at the ridge edge's start, on the side of the plane it mostly lies down from;
// whether the body changed.
bool SchneideAmFirst(CHolz& sparren, const CTraegerKante& kante, const CTraegerFlaeche& a,
                     const CTraegerFlaeche& b, double fA, double fB)
{
    CHolzMultiPlane* pKoerper = sparren.GetKoerper();
    if (!pKoerper)
        return false;
    const CPunkt s = *kante.GetAnfangsPunkt();
    const std::vector<CPunkt> ecken = Ecken(*pKoerper);
    CPunkt hA, hB;
    if (!Gefaelle(a, hA) || !Gefaelle(b, hB))
        return false;
    // The side is told in plan, by the vertical plane through the ridge: measured along the slope
    // itself, a rafter of the other plane of a 45° roof lies square to it and reads as on both.
    const CEbene gegenA(s, hA);
    double dMin = 1e30, dMax = -1e30;
    for (const CPunkt& p : ecken)
    {
        dMin = std::min(dMin, gegenA.Abstand(p));
        dMax = std::max(dMax, gegenA.Abstand(p));
    }
    const bool bSeiteA = dMax > -dMin;
    const CPunkt& h = bSeiteA ? hA : hB;
    // Vertical, through the edge's start set back down the slope, facing back to the ridge: the
    // part of the rafter beyond it, in the gap, goes.
    const CEbene schnitt(s + (bSeiteA ? fA : fB) * h, -h);
    const auto vorne = std::count_if(ecken.begin(), ecken.end(),
                                     [&](const CPunkt& p) { return schnitt.Abstand(p) > GeoEps(); });
    if (vorne == 0 || vorne == static_cast<long>(ecken.size()))
        return false;
    CPunkt x;
    sparren.GetRichtungX(x);
    const CRefPointer<CHolzFlaeche> pSchnittFlaeche(new CHolzFlaeche);
    pSchnittFlaeche->SetFlaechenArt(x.Skalarprodukt(schnitt.GetNormale()) < 0.0 ? CHolzFlaeche::kAnfangsKopf
                                                                                : CHolzFlaeche::kEndKopf);
    const CRefObjectArray<CHolzMultiPlane> teile =
        SchneideKoerperMitEbene(pKoerper, &schnitt, pSchnittFlaeche);
    if (teile.GetSize() == 0)
        return false;
    sparren.SetKoerper(teile.GetAt(teile.m_nBase));
    return true;
}

// The cut at every purlin on the plane's ridges that the rafter meets there.
bool SchneideAnFlaeche(CHolz& sparren, const CTraegerFlaeche& flaeche, const CFirstLinien& linien)
{
    bool bGeschnitten = false;
    // A split that is not possible keeps the parts of the last one.
    double fA = 0.0, fB = 0.0;
    for (const SFirstpfette& pfette : FirstpfettenAn(flaeche, linien))
    {
        const CTraegerKante& kante = *pfette.pPosition->GetTraegerKante();
        CTraegerFlaeche* pA = nullptr;
        CTraegerFlaeche* pB = nullptr;
        if (!NachbarFlaechen(kante, pA, pB))
            continue;
        for (int i = 1; i <= pfette.pPosition->GetHolzAnzahl(); ++i)
        {
            const CHolz* pStueck = pfette.pPosition->GetHolzNr(i);
            const CHolzMultiPlane* pKoerper = sparren.GetKoerper();
            if (!pStueck || !pKoerper ||
                !KoerperUeberschneidenSich(&sparren, pStueck, nullptr, nullptr, kUeberlappung))
                continue;
            const std::vector<CPunkt> ecken = Ecken(*pKoerper);
            const bool bAmFirst = std::any_of(pfette.firste.begin(), pfette.firste.end(),
                                              [&](const CTraegerKante* pFirst)
                                              { return AmFirst(ecken, *pFirst, pfette.dSpalt); });
            if (!bAmFirst)
                continue;
            TeileSpalt(pfette.dSpalt, *pA, *pB, fA, fB);
            bGeschnitten = SchneideAmFirst(sparren, kante, *pA, *pB, fA, fB) || bGeschnitten;
        }
    }
    return bGeschnitten;
}
} // namespace first_spalt

void CFirstSpalt::ErneuereFuer(CBearbeitetesHolz& sparren)
{
    if (!HatFirstpfetteMitSpalt(sparren))
        CFirstSpalt().KillAlteBearbeitung(&sparren, nullptr);
    else if (!HatFirstSpalt(sparren))
        const CRefPointer<CFirstSpalt> pSpalt(new CFirstSpalt(sparren, TRUE));
}

BOOL CFirstSpalt::HatFirstpfetteMitSpalt(const CBearbeitetesHolz& sparren)
{
    const CHolz* pSparren = dynamic_cast<const CHolz*>(&sparren);
    const CBasePosition* pPosition = pSparren ? pSparren->GetPosition() : nullptr;
    CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung();
    if (!pPosition || !pBerechnung)
        return FALSE;
    CTraegerFlaeche* flaechen[2] = {nullptr, nullptr};
    pPosition->GetTraegerFlaechen(flaechen[0], flaechen[1]);
    return std::any_of(
        std::begin(flaechen), std::end(flaechen),
        [&](const CTraegerFlaeche* pFlaeche) {
            return pFlaeche && !first_spalt::FirstpfettenAn(*pFlaeche, pBerechnung->GetFirstLinien()).empty();
        });
}

BOOL CFirstSpalt::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    CHolz* pSparren = pHolz ? pHolz->AlsHolz() : nullptr;
    CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung();
    if (m_Schalter.m_Value != 0 || !pSparren || !pSparren->GetKoerper() || !pBerechnung)
        return FALSE;
    const CBasePosition* pPosition = pSparren->GetPosition();
    if (!pPosition)
        return FALSE;
    CTraegerFlaeche* flaechen[2] = {nullptr, nullptr};
    pPosition->GetTraegerFlaechen(flaechen[0], flaechen[1]);
    bool bGeschnitten = false;
    for (const CTraegerFlaeche* pFlaeche : flaechen)
        if (pFlaeche)
            bGeschnitten =
                first_spalt::SchneideAnFlaeche(*pSparren, *pFlaeche, pBerechnung->GetFirstLinien()) ||
                bGeschnitten;
    return bGeschnitten;
}
