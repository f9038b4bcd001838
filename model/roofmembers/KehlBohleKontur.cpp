// A valley board's top face. The board lies on plane W of the valley, its underside the offset
// above W, its top the thickness higher (plane Oben); S is the valley's other plane. In the top
// plane its corners are:
//
//        V2 ---------------------- V       along K1, where Oben meets S: the "Kehle" edge
//        |                         |
//        V3 ---------------------- V4      the outer side, the width into W
//
// V on the upper end plane E2 through the upper end t, V2 on the lower end plane E1 through the
// lower end o: plumb planes square to W's level lines, or at the lower end the cut of the rafters
// on S that end at the valley, so that the board's end lines up with theirs. An end plane whose
// corner falls far off its end point (the planes nearly parallel) gives way to the plumb plane
// square to W's fall line. The width is measured at the underside: U, where E1 meets the line of
// Unten and S, moved the width into W, fixes the outer side.
//
// The edge the computation shares with every member on it is only read: which way the board runs
// is worked out on copies of its end points, and no outline beside it is walked (a walk turns the
// edge to run along the outline that reads it).
#include "model/positions/KehlBohle.h"

#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace
{
CPunkt WaagerechteRichtung(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
}

// The point where the infinite line meets the plane.
std::optional<CPunkt> Durchstoss(const CEbene& ebene, const CKante& linie)
{
    if (CPunkt p; ebene.Durchstosspunkt(linie, FALSE, p))
        return p;
    return std::nullopt;
}

// The line where two planes meet.
std::unique_ptr<CKante> Ebenenschnitt(const CEbene& a, const CEbene& b)
{
    CKante* pRoh = nullptr;
    const BOOL bSchnitt = a.SchneideEbene(pRoh, b);
    std::unique_ptr<CKante> pLinie(pRoh);
    if (!bSchnitt || !pLinie || !pLinie->GetAnfangsPunkt())
        return nullptr;
    return pLinie;
}

std::optional<CPunkt> Durchstoss(const CEbene& ebene, const CKante* pLinie)
{
    return pLinie ? Durchstoss(ebene, *pLinie) : std::nullopt;
}

// Where the end plane meets the line, near its end point; else where the plumb plane through the
// end point square to the fall line of the plane with normal n does.
std::optional<CPunkt> EndEcke(const CEbene& ende, const CPunkt& punkt, const CPunkt& n, const CKante* pLinie)
{
    if (const std::optional<CPunkt> p = Durchstoss(ende, pLinie);
        p && p->Abstand(punkt) <= CKehlBohle::kEndpunktReichweite)
        return p;
    CPunkt fall(n.x, n.y, 0.0);
    if (!fall.Normiere())
        return std::nullopt;
    return Durchstoss(CEbene(punkt, fall), pLinie);
}

// The second output of the cut's classification on the plane: its effective elevation.
double SchnittNeigung(const CAbschnittMuster& schnitt, const CTraegerFlaeche& flaeche)
{
    int nArt = 0;
    double dWinkel = 0.0;
    double dVersatz = 0.0;
    schnitt.Klassifiziere(nArt, dWinkel, dVersatz, &flaeche);
    return dWinkel;
}
} // namespace

int CKehlBohle::ErzeugeKonturFlaechen(CTraegerArray& konturFlaechen, CKantenPosition& position,
                                      const CTraegerArray& /*seiteA*/, const CTraegerArray& /*seiteB*/)
{
    CTraegerKante* pKante = position.GetTraegerKante();
    if (!pKante || GetBreiteMass() < GeoEps())
        return 0;
    CTraegerFlaeche* pW = WaehleTraegerFlaeche(*pKante);
    if (!pW)
        return 0;
    CFlaeche* pF1 = nullptr;
    CFlaeche* pF2 = nullptr;
    GetAnschlussFlaechen(pF1, pF2, *pKante);
    const CTraegerFlaeche& W = *pW;
    const CTraegerFlaeche* pS = dynamic_cast<CTraegerFlaeche*>(pF1 == pW ? pF2 : pF1);
    if (!pS)
        return 0;
    const CTraegerFlaeche& S = *pS;

    // The board runs the way the edge runs against W.
    CPunkt o = *pKante->GetAnfangsPunkt();
    CPunkt t = *pKante->GetEndPunkt();
    const bool bWVorwaerts = pKante->GetFlaecheVorwaerts(TRUE) == pW;
    if (bWVorwaerts)
        std::swap(o, t);
    if (m_PunkteAusKante.m_Value == 0)
    {
        o = CPunkt(m_AnfangX.m_Value, m_AnfangY.m_Value, o.z);
        t = CPunkt(m_EndeX.m_Value, m_EndeY.m_Value, t.z);
        W.ProjiziereLotrecht(o);
        W.ProjiziereLotrecht(t);
    }
    const double eps = GeoEps();
    // From the lower end up; a level board runs against the position's width direction.
    if (o.z - eps > t.z)
        std::swap(o, t);
    const bool bWaagerecht = std::fabs(o.z - t.z) <= eps;
    if (bWaagerecht && position.GetRahmen()[1].z > 0.0)
        std::swap(o, t);

    CPunkt F = t - o;
    if (!F.Normiere())
        return 0;
    const CPunkt n = *W.GetNormale();
    CPunkt N = n.Kreuzprodukt(F);
    if (!N.Normiere())
        return 0;
    // N points from the board across the valley line into S. W's outline runs round its normal,
    // so W lies to the left of the edge as W's outline runs it: along the edge when W is its
    // forward face, against it else. (Asking W whether a point is inside would walk its outline,
    // which turns the shared edge to run along it.)
    const CPunkt innen = n.Kreuzprodukt(pKante->GetRichtung());
    if ((N.Skalarprodukt(innen) > 0.0) == bWVorwaerts)
        N = -N;

    CEbene ebeneW;
    W.GetEbene(ebeneW);
    CEbene ebeneS;
    S.GetEbene(ebeneS);
    const double d = ebeneW.GetD();
    const CEbene oben(n, d + GetStaerkeMass() + GetKantenVersatz());
    const CEbene unten(n, d + GetKantenVersatz());
    const std::unique_ptr<CKante> K1 = Ebenenschnitt(oben, ebeneS);
    const std::unique_ptr<CKante> K2 = Ebenenschnitt(unten, ebeneS);

    const double beta = W.GetRichtung();
    const double betaS = S.GetRichtung();
    const CEbene E2(t, WaagerechteRichtung(beta));
    const std::optional<CPunkt> V = EndEcke(E2, t, n, K1.get());

    // The lower end: plumb square to the level lines, or plumb along them, or the cut of S's
    // rafters where they end at the valley.
    CEbene E1(o, WaagerechteRichtung(beta));
    if (!bWaagerecht)
    {
        const double a = SchnittNeigung(GetKopfMusterAnfang()->GetElement(0), W);
        if (std::fabs(std::sin(a)) < eps)
            E1 = CEbene(o, WaagerechteRichtung(beta + kPi / 2));
        else if (std::fabs(std::cos(a)) >= eps)
            if (const CKopfMuster* pSparren = CGratSparren::GetSparrenKopfMuster(S);
                pSparren && pSparren->GetAnzahl() > 0)
            {
                const double a2 = SchnittNeigung(pSparren->GetElement(0), S);
                E1 = CEbene(o, WaagerechteRichtung(betaS), CPunkt(1.0, betaS + kPi / 2, a2, TRUE));
            }
    }
    const std::optional<CPunkt> V2 = EndEcke(E1, o, n, K1.get());
    const std::optional<CPunkt> U = Durchstoss(E1, K2.get());
    if (!V || !V2 || !U)
        return 1;
    const CEbene seite(*U - GetBreiteMass() * N, N);
    const std::unique_ptr<CKante> untenAussen = Ebenenschnitt(E1, oben);
    const std::unique_ptr<CKante> obenAussen = Ebenenschnitt(E2, oben);
    const std::optional<CPunkt> V3 = Durchstoss(seite, untenAussen.get());
    const std::optional<CPunkt> V4 = Durchstoss(seite, obenAussen.get());
    if (!V3 || !V4)
        return 1;

    // The cut along the valley line rises as the line from V's end plane corner to the valley's
    // upper end does.
    double w = 0.0;
    if (const std::optional<CPunkt> Q1 = Durchstoss(E2, CKante(*V, *V2)), Q2 = Durchstoss(E2, CKante(o, t));
        Q1 && Q2)
        w = (*Q2 - *Q1).GetNeigungswinkel();
    const CRefPointer<CKopfMuster> pKehle(new CKopfMuster(w, 0.0));
    const CRefPointer<CKopfMuster> pEnde(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0));

    std::vector<STraegerEcke> ecken = {{*V, CTraegerKante::kKontur, pKehle},
                                       {*V2, CTraegerKante::kKontur, pEnde},
                                       {*V3, CTraegerKante::kKontur, nullptr},
                                       {*V4, CTraegerKante::kKontur, pEnde}};
    // Turned to face up with W: then the edge from each corner runs to the corner before it, and
    // carries what that corner's edge carried.
    const CPunkt normale = (*V2 - *V).Kreuzprodukt(*V3 - *V2);
    if (normale.Skalarprodukt(n) < 0.0)
        ecken = {{*V, CTraegerKante::kKontur, pEnde},
                 {*V4, CTraegerKante::kKontur, nullptr},
                 {*V3, CTraegerKante::kKontur, pEnde},
                 {*V2, CTraegerKante::kKontur, pKehle}};
    CRefPointer<CTraegerFlaeche> pFlaeche;
    BildeTraegerFlaecheAusEcken(pFlaeche, ecken);
    if (pFlaeche)
        konturFlaechen.Add(pFlaeche);
    return 1;
}
