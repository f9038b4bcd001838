// The edge joist's frame along its edge and its end cuts: square at the edge's ends, at the bearers
// that cross it, and around an opening at the joists or the neighbouring edge joists
// (model/positions/Randbalken.h).
#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Randbalken.h"
#include "model/positions/Unterzug.h"
#include "model/positions/UnterzugGeschossPosition.h"

#include "core/iter/SimpleIter.h"

#include <cmath>
#include <optional>
#include <utility>

namespace
{
// A bearer cuts the edge joists whose level lies within this many of its heights.
constexpr double kUnterzugReichweite = 1.1;

// Takes away what lies on the side the normal points to, so callers pass one that leads out of the
// joist: d at the end b, -d at the start a.
void Schneide(CTraegerArray& konturFlaechen, const CPunkt& punkt, const CPunkt& normale)
{
    BeschneideTraegerFlaechen(konturFlaechen, CEbene(punkt, normale), nullptr);
}

// Where the line through a along d meets the plane through q with the normal; none when they run
// parallel.
std::optional<CPunkt> Durchstoss(const CPunkt& a, const CPunkt& d, const CPunkt& q, const CPunkt& normale)
{
    // The line is put into the plane's equation and solved for its parameter. With a (0, 0, 0), d
    // (1, 0, 0), q (3, 5, 0) and normal (1, 0, 0) the divisor is 1 and the parameter 3, which
    // gives (3, 0, 0). The GeoEps test keeps a near-zero divisor from throwing the point far away.
    const double dNenner = d.Skalarprodukt(normale);
    if (std::fabs(dNenner) < GeoEps())
        return std::nullopt;
    return a + ((q - a).Skalarprodukt(normale) / dNenner) * d;
}

CPunkt Richtung(const CTraegerKante& kante)
{
    CPunkt d = kante.GetRichtung();
    // Marked as a direction and brought to length 1, so that scalar products of two such vectors
    // are cosines.
    d.SetPosition(FALSE);
    d.Normiere();
    return d;
}

CPunkt Punkt(const CObjPunkt* pPunkt)
{
    return pPunkt ? CPunkt(pPunkt->x, pPunkt->y, pPunkt->z) : CPunkt();
}

// An edge from a to b along d as a plane beside it runs it: turned round where the plane is not
// the first of its two. The edge itself, which the planes share, keeps its direction.
struct SKantenLauf
{
    CPunkt a;
    CPunkt b;
    CPunkt d;
};

// For the plane that does not run the edge forwards, an edge from (0, 0, 0) to (4, 0, 0) comes out
// with a (4, 0, 0), b (0, 0, 0) and d (-1, 0, 0). Points and direction must turn together, since
// the end cuts rely on d leading from a to b.
SKantenLauf KantenLauf(const CTraegerKante& kante, const CTraegerFlaeche& tf)
{
    SKantenLauf lauf{Punkt(kante.GetAnfangsPunkt()), Punkt(kante.GetEndPunkt()), Richtung(kante)};
    if (kante.GetFlaecheVorwaerts(TRUE) != &tf)
    {
        std::swap(lauf.a, lauf.b);
        lauf.d = -lauf.d;
    }
    return lauf;
}

// The bearers that let it take their footprint out of the edge joist lying at a's level.
void SchneideAnUnterzuegen(CTraegerArray& konturFlaechen, const CPunkt& a, const CPunkt& normale)
{
    const CEbene ebene(a, normale);
    CTypIter<CUnterzug_Geschoss_Position> iter;
    for (CUnterzug_Geschoss_Position* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        const auto* pUnterzug = KindCast<const CUnterzug>(pPosition->GetMuster());
        if (!pUnterzug || pUnterzug->m_Anschluss.m_Value == 0)
            continue;
        for (int i = 1; i <= pPosition->GetHolzAnzahl(); ++i)
        {
            const CHolz* pHolz = pPosition->GetHolzNr(i);
            const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
            if (!pKoerper)
                continue;
            CPunkt minimum, maximum;
            pHolz->HuellKoerper(minimum, maximum);
            // Compares levels only, by the minimum corner of the piece's bounding box: a piece
            // 0.24 high counts while that corner is less than 0.264 from the joist's plane. Where
            // it lies in plan is left to the cut itself.
            if (!(std::fabs(ebene.Abstand(minimum)) < kUnterzugReichweite * pHolz->GetHoehe()))
                continue;
            CTraegerArray unterzug;
            for (int f = 1; f <= pKoerper->GetAnzahlFlaechen(); ++f)
            {
                CRefPointer<CTraegerFlaeche> pFlaeche;
                if (const CFlaeche* pKoerperFlaeche = pKoerper->GetFlaeche(f))
                    BildeTraegerFlaecheAusFlaeche(pFlaeche, *pKoerperFlaeche);
                if (pFlaeche)
                    unterzug.Add(pFlaeche);
            }
            // Earlier pieces may already have used up the whole contour.
            if (unterzug.GetSize() == 0 || konturFlaechen.GetSize() == 0)
                continue;
            CGesbeFla_Decke rest;
            // The set must take the contour before the array is emptied, and the array must be
            // empty before the result returns, or uncut faces would stay beside the cut ones. The
            // next piece then cuts what this one left.
            rest.Uebernehme(konturFlaechen, FALSE);
            rest.VerschneideFlaechen(unterzug);
            konturFlaechen.RemoveAll();
            konturFlaechen.Uebernehme(rest, FALSE);
        }
    }
}
} // namespace

BOOL CRandbalken::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                  const CBasePosition& position)
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pKante || !pTF || !pTF->GetNormale())
        return TRUE;
    const SKantenLauf lauf = KantenLauf(*pKante, *pTF);
    x = lauf.d;
    z = *pTF->GetNormale();
    z.SetPosition(FALSE);
    y = z.Kreuzprodukt(x);
    y.Normiere();
    bezug = lauf.a + GetAbstand() * y;
    bezug.SetPosition(TRUE);
    return TRUE;
}

void CRandbalken::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    const CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!position.AsKantenPosition() || !pKante || !pTF || !pTF->GetNormale())
        return;
    const SKantenLauf lauf = KantenLauf(*pKante, *pTF);
    // Ends at an opening do not stop square at the edge's corners, so this case replaces the three
    // cuts below.
    if (LiegtAnAussparung(position))
    {
        SchneideEndenAnAussparung(konturFlaechen, position, *pTF, *pKante, lauf.a, lauf.b, lauf.d);
        return;
    }
    Schneide(konturFlaechen, lauf.b, lauf.d);
    Schneide(konturFlaechen, lauf.a, -lauf.d);
    SchneideAnUnterzuegen(konturFlaechen, lauf.a, *pTF->GetNormale());
}

// Cuts each end at the joist beside the opening or at the neighbouring edge joist's reference
// line, and square at the corner when neither gives a point. Without a joist division, or when no
// curve from the second on holds the edge, the contour stays uncut.
void CRandbalken::SchneideEndenAnAussparung(CTraegerArray& konturFlaechen, CBasePosition& position,
                                            const CTraegerFlaeche& tf, const CTraegerKante& kante,
                                            const CPunkt& a, const CPunkt& b, const CPunkt& d) const
{
    const CBalkenTeilung* pTeilung = tf.GetBalkenTeilung();
    if (!pTeilung)
        return;
    CTraegerArray flaechen;
    flaechen.Add(const_cast<CTraegerFlaeche*>(&tf));
    CPunkt J = pTeilung->GetRichtung();
    J.SetPosition(FALSE);
    J.Normiere();
    // The joists run square to the division's axis: for J (1, 0, 0) the angle is 90 degrees and u
    // is (0, 1, 0).
    const double dJoist = std::atan2(J.y, J.x) + kPi / 2;
    const CPunkt u(std::cos(dJoist), std::sin(dJoist), 0.0, FALSE, FALSE);

    // The opening's curve that holds the edge, and the edge's place in it.
    const CKurve* pLoch = nullptr;
    int j = 0;
    for (int k = 2; k <= tf.GetAnzahlKurven() && !pLoch; ++k)
        if (const CKurve* pKurve = tf.GetKurve(k))
            for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
                if (pKurve->GetKante(i, TRUE) == &kante)
                {
                    pLoch = pKurve;
                    j = i;
                    break;
                }
    if (!pLoch)
        return;
    const int n = pLoch->GetAnzahlKanten();
    const CPunkt x = position.GetRahmen()[0];
    // True when the edge is not parallel to the joists; a parallel one would never meet a joist's
    // side.
    const bool bQuer = std::fabs(std::fabs(u.Skalarprodukt(d)) - 1.0) >= GeoEps();

    for (const bool bAnfang : {true, false})
    {
        // The neighbours wrap round the closed curve: with four edges, edge 1 has edge 4 before it
        // and edge 4 has edge 1 after it.
        const auto* pNachbar = dynamic_cast<const CTraegerKante*>(
            pLoch->GetKante(bAnfang ? (j == 1 ? n : j - 1) : (j == n ? 1 : j + 1), TRUE));
        CKantenPosition* pAndere = FindeKantenPosition(pNachbar);
        const CPunkt& P = bAnfang ? a : b;
        const CPunkt& P2 = bAnfang ? b : a;
        std::optional<CPunkt> I;
        CPunkt N;
        const double dNachbarQuer = pNachbar ? std::fabs(J.Skalarprodukt(Richtung(*pNachbar))) : 0.0;
        // Of two edge joists meeting at a corner, the one running more squarely across the joists
        // goes through to the joist, and the other stops against it. With J (1, 0, 0), an edge
        // along (1, 0, 0) compares 1 with 0 and goes through. At equal angles neither does, and
        // each stops at the other's line.
        if (bQuer && (!pAndere || std::fabs(J.Skalarprodukt(d)) > dNachbarQuer))
        {
            const double G = pTeilung->GetAchsposition(P);
            const double F = pTeilung->GetAchsposition(P2);
            double dUnten = 0.0, dOben = 0.0;
            pTeilung->GetNachbarSeiten(dUnten, dOben, G, flaechen);
            // The joist wanted lies beyond this corner, away from the other end. With G 2.0 and F
            // 3.5 that is the lower neighbour's side; at the opposite end, G 3.5 and F 2.0, the
            // upper one's.
            const CPunkt Q = pTeilung->GetUrsprung() + (F > G ? dUnten : dOben) * J;
            I = Durchstoss(a, d, Q, J);
            N = J;
        }
        else if (CRandbalken* pRandbalken = pAndere ? KindCast<CRandbalken>(pAndere->GetMuster()) : nullptr)
        {
            // The neighbour's reference line, along its x through its reference point, met in the
            // carrier plane.
            CPunkt x2, y2, z2, o2;
            if (pRandbalken->Init_Berechnung(x2, y2, z2, o2, *pAndere))
            {
                // y2 stands square to the neighbour's line, so the plane through o2 contains that
                // line, already moved by the neighbour's own distance from its edge.
                I = Durchstoss(a, d, o2, y2);
                N = y2;
            }
        }
        if (I)
        {
            // The cosine between the cut's normal and the joist's x. J and y2 may point either
            // way, so the normal is turned to lead against x at the start and along x at the end,
            // out of the joist.
            const double c = N.Skalarprodukt(x) / (N.Betrag() * x.Betrag());
            if ((bAnfang && c > GeoEps()) || (!bAnfang && c < -GeoEps()))
                N = -N;
            Schneide(konturFlaechen, *I, N);
            continue;
        }
        // Reached without a neighbouring edge joist to stop at, or with a cut plane parallel to
        // the edge. The other end P2 must lie behind the plane to be kept, so the normal turns
        // round if P2 is in front.
        CEbene ende(P, bAnfang ? -d : d);
        if (ende.Abstand(P2) > 0.0)
            ende = CEbene(P, bAnfang ? d : -d);
        BeschneideTraegerFlaechen(konturFlaechen, ende, nullptr);
    }
}
