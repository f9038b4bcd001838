// The faces of the member cut's body: the carrier planes on top, the head planes with the cut edges
// that lie in them, the bottom from the edges left on the lower plane, and the kinds of the faces.
#include "model/members/HolzAusmittlung.h"

#include "core/SwallowExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/PunktListen.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>

namespace
{
// Builds the member's solid face by face from planes and cut edges collected beforehand. Koerper
// makes the top faces first, then the head faces, then the bottom, and hangs the result on the
// member. The order matters: the head step clips its rings at the lower plane and leaves the edges
// found there in m_unterkanten, from which the bottom is chained. Rings are joined by end points
// within small tolerances, and NeueFlaeche admits a face only when it has a plane. Kinds are
// numbers: 1 top, 3 bottom, 2 and 4 the long sides, 5 and 6 the sides towards minus and plus x.
constexpr LPCTSTR kKoerperText = "BOOL CHolzAusmittlung::Koerper(CHolz &H)";
// Head planes this close count as one plane, and body edges this close to it lie in it.
constexpr double kKoplanar = 0.005;

// A directed piece of a face outline. The direction in which it was collected is arbitrary; Kette
// turns it round where the ring needs that.
struct SStrecke
{
    CPunkt P1;
    CPunkt P2;
    // The pair of the group it was collected for.
    std::size_t nPaar = 0;
    // Set once a chain has taken the segment, so that repeated calls of Kette on the same list
    // yield different rings and come to an end.
    bool bBenutzt = false;
};

bool Gleich(const CPunkt& a, const CPunkt& b, double dToleranz)
{
    return (a - b).Betrag() < dToleranz;
}

// Chains the unused segments from the first one into a closed ring, head to tail; the segments
// in ring order, none when the ring does not close.
std::optional<std::vector<SStrecke>> Kette(std::vector<SStrecke>& strecken)
{
    const double dEps = GeoEps();
    std::size_t nStart = 0;
    // Everything before nStart is used already, which is why the search for a follower below can
    // begin at nStart + 1.
    while (nStart < strecken.size() && strecken[nStart].bBenutzt)
        ++nStart;
    if (nStart == strecken.size())
        return std::nullopt;
    std::vector<SStrecke> ring{strecken[nStart]};
    strecken[nStart].bBenutzt = true;
    // A copy, not a reference: ring grows in the loop and may move its elements.
    const CPunkt anfang = ring.front().P1;
    // A first segment shorter than the tolerance closes at once as a ring of one; it gives a
    // single corner, and Kopfseiten makes no face of it.
    while (!Gleich(ring.back().P2, anfang, dEps))
    {
        bool bWeiter = false;
        for (std::size_t m = nStart + 1; m < strecken.size() && !bWeiter; ++m)
        {
            SStrecke& s = strecken[m];
            if (s.bBenutzt)
                continue;
            // Links may gap by twice the tolerance that the closing test allows. A segment that
            // touches with its tail is entered with its ends swapped, so that each P1 of the ring
            // is a corner in running order.
            if (Gleich(s.P1, ring.back().P2, 2 * dEps))
                ring.push_back(s);
            else if (Gleich(s.P2, ring.back().P2, 2 * dEps))
                ring.push_back({s.P2, s.P1, s.nPaar, true});
            else
                continue;
            s.bBenutzt = true;
            bWeiter = true;
        }
        if (!bWeiter)
            return std::nullopt;
    }
    return ring;
}

// Drops the corners at which the ring does not turn.
void OhneGeradeEcken(std::vector<CPunkt>& punkte)
{
    // After an erase the next corner has moved to i, so i stays. With (0,0), (1,0), (2,0), (2,2),
    // (0,2) the corner (1,0) goes and four remain. Three corners are never reduced further.
    for (std::size_t i = 0; punkte.size() > 3 && i < punkte.size();)
    {
        const CPunkt& vor = punkte[(i + punkte.size() - 1) % punkte.size()];
        const CPunkt& nach = punkte[(i + 1) % punkte.size()];
        if ((punkte[i] - vor).IsParallel(nach - punkte[i]))
            punkte.erase(punkte.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

CRefObjectArray<CObjPunkt> AlsPunkte(const std::vector<CPunkt>& punkte)
{
    CRefObjectArray<CObjPunkt> ergebnis;
    for (const CPunkt& p : punkte)
        ergebnis.Add(new CObjPunkt(p));
    return ergebnis;
}
} // namespace

// Adds the points as a face and takes it out again when it turns out empty or without a plane.
// Null means that no face was added, also for fewer than three points. The point list is emptied
// in either case, so callers cannot use it afterwards.
CHolzFlaeche* CHolzAusmittlung::NeueFlaeche(CHolzMultiPlane& koerper, CRefObjectArray<CObjPunkt>& punkte)
{
    CHolzFlaeche* pFlaeche = nullptr;
    if (punkte.GetSize() > 2)
    {
        pFlaeche = koerper.AddObjFlaeche();
        pFlaeche->SetPunkte(punkte);
        if (pFlaeche->IsLeer() || !pFlaeche->GetEbene())
        {
            koerper.RemoveFlaeche(pFlaeche);
            pFlaeche = nullptr;
        }
    }
    punkte.RemoveAll();
    return pFlaeche;
}

BOOL CHolzAusmittlung::Koerper(CHolz& holz)
{
    BOOL bGeschlossen = FALSE;
    // Dropped: a body that cannot be cut this way answers FALSE and the cut tries its next way.
    const bool bGelaufen = SwallowExceptions(
        [&]
        {
            CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
            Oberseiten(*pKoerper);
            Kopfseiten(*pKoerper);
            Unterseite(*pKoerper);
            // Asked after all three steps, since the bottom can be the face that closes the body.
            // An open body is still handed to the member; only the answer tells the caller.
            bGeschlossen = pKoerper->IsGeschlossen();
            holz.SetKoerper(pKoerper);
            ProfilArten(holz, *pKoerper);
        },
        kKoerperText);
    if (!bGelaufen)
    {
        // The failure may have come after the body was set, in ProfilArten, so the member is
        // cleared here.
        holz.SetKoerper(nullptr);
        return FALSE;
    }
    return bGeschlossen;
}

// Takes the start point of every outer edge as a corner, one face per carrier plane; planes
// without an outer curve are passed over.
void CHolzAusmittlung::Oberseiten(CHolzMultiPlane& koerper) const
{
    for (int t = 1; t <= m_traeger.GetSize(); ++t)
    {
        const CTraegerFlaeche& traeger = *m_traeger.GetAt(t);
        const CKurve* pKurve = traeger.GetAussenKurve();
        if (!pKurve)
            continue;
        CRefObjectArray<CObjPunkt> punkte;
        for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
            punkte.Add(new CObjPunkt(CPunkt(*pKurve->GetKante(i)->GetAnfangsPunkt())));
        // The top faces up, also where the member lies on the carrier plane's front.
        if (traeger.GetEbene() && traeger.GetEbene()->GetNormale().Skalarprodukt(m_Z) < 0.0)
            punkte.Reverse();
        NeueFlaeche(koerper, punkte);
    }
    // Marks every face in the body as top, which is right only while no head or bottom face has
    // been added.
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        koerper.GetFlaeche(i)->SetFlaechenArt(1);
}

// Gathers coplanar head planes into groups, collects the segments of each group, chains them into
// rings, clips these at the lower plane and adds what is left as side faces. Edges count from 1,
// the planes of an edge from 0.
void CHolzAusmittlung::Kopfseiten(CHolzMultiPlane& koerper)
{
    const double dEps = GeoEps();
    // Invalid planes share one huge distance: two of them differ by 0, while an invalid and an
    // ordinary valid one never come close.
    const auto abstand = [](const CEbene& e) { return e.IsValid() ? e.GetD() : DBL_MAX; };
    std::vector<std::vector<bool>> erledigt;
    for (const auto& ebenen : m_kopfEbenen)
        erledigt.emplace_back(ebenen.size(), false);
    for (int i = 1; i <= GetAnzahlKanten(); ++i)
        for (int k = 0; k < GetAnzahlKopfEbenen(i); ++k)
        {
            if (erledigt[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k)])
                continue;
            // The group: every head plane in the plane of (i, k).
            const CEbene& ebene = KopfEbene(i, k);
            std::vector<std::pair<int, int>> gruppe;
            for (int e = 1; e <= GetAnzahlKanten(); ++e)
                for (int m = 0; m < GetAnzahlKopfEbenen(e); ++m)
                {
                    // std::vector<bool> hands out a proxy object rather than a bool&; auto&& binds
                    // to it, and the assignment below still reaches the stored flag.
                    auto&& bErledigt = erledigt[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(m)];
                    const CEbene& andere = KopfEbene(e, m);
                    // Normals must agree in direction too: opposite unit normals differ by 2 and
                    // stay in separate groups. The plane (i, k) matches itself, so a group is
                    // never empty.
                    if (bErledigt || (ebene.GetNormale() - andere.GetNormale()).Betrag() >= kKoplanar ||
                        std::fabs(abstand(ebene) - abstand(andere)) >= kKoplanar)
                        continue;
                    bErledigt = true;
                    gruppe.emplace_back(e, m);
                }
            // Its segments: the cut edges in its planes, a boundary between two of them dropped.
            std::vector<SStrecke> strecken;
            for (std::size_t p = 0; p < gruppe.size(); ++p)
            {
                const auto [e, m] = gruppe[p];
                for (const CProfilSchnitt& schnitt : m_eckschnitte)
                    for (const CHolzSchnittKante& kante : schnitt.kanten)
                    {
                        if (!((kante.nKanteA == e && kante.nEbeneA == m) ||
                              (kante.nKanteB == e && kante.nEbeneB == m)))
                            continue;
                        bool bNeu = true;
                        for (std::size_t s = 0; s < strecken.size() && bNeu; ++s)
                        {
                            const bool bGleich = (Gleich(strecken[s].P1, kante.P1, dEps) &&
                                                  Gleich(strecken[s].P2, kante.P2, dEps)) ||
                                                 (Gleich(strecken[s].P1, kante.P2, dEps) &&
                                                  Gleich(strecken[s].P2, kante.P1, dEps));
                            if (!bGleich)
                                continue;
                            // Found again for another pair, the edge runs between two coplanar
                            // planes and would split their common face, so it goes. Found again
                            // for the same pair, it is merely a repeat and the first copy stays.
                            if (strecken[s].nPaar != p)
                                strecken.erase(strecken.begin() + static_cast<std::ptrdiff_t>(s));
                            bNeu = false;
                        }
                        if (bNeu)
                            strecken.push_back({kante.P1, kante.P2, p, false});
                    }
            }
            // A second pass, after all cut edges of the group: body edges skip the duplicate test
            // and so cannot cancel a cut edge.
            for (std::size_t p = 0; p < gruppe.size(); ++p)
            {
                const auto [e, m] = gruppe[p];
                const CEbene& eigene = KopfEbene(e, m);
                for (const CHolzSchnittKante& kante : m_koerperkanten)
                    if (kante.nKanteA == e && (kante.nEbeneA == m || kante.nEbeneB == m) &&
                        !Gleich(kante.P1, kante.P2, dEps) && eigene.Abstand(kante.P1) < kKoplanar &&
                        eigene.Abstand(kante.P2) < kKoplanar)
                        strecken.push_back({kante.P1, kante.P2, p, false});
            }
            // Closed rings of them become faces.
            while (auto ring = Kette(strecken))
            {
                std::vector<CPunkt> punkte;
                const auto nimm = [&punkte, dEps](const CPunkt& p)
                {
                    if (punkte.empty() || !Gleich(punkte.back(), p, dEps))
                        punkte.push_back(p);
                };
                for (const SStrecke& s : *ring)
                {
                    const double d1 = UnterAbstand(s.P1);
                    const double d2 = UnterAbstand(s.P2);
                    // Such short pieces give just their start point, without a test against the
                    // lower plane.
                    if ((s.P2 - s.P1).Betrag() <= 10 * dEps)
                        nimm(s.P1);
                    else if ((d1 < -dEps && d2 > dEps) || (d1 > dEps && d2 < -dEps))
                    {
                        // The negative side of the lower plane is kept. With d1 = -3 and d2 = 1
                        // the factor is -3 / -4 = 0.75, so P1 and the point three quarters along
                        // are taken.
                        const CPunkt treffer = s.P1 + (d1 / (d1 - d2)) * (s.P2 - s.P1);
                        if (d1 < dEps)
                        {
                            nimm(s.P1);
                            nimm(treffer);
                        }
                        else
                        {
                            nimm(treffer);
                            nimm(s.P2);
                        }
                    }
                    else if (UnterAbstand(0.5 * (s.P1 + s.P2)) < dEps)
                    {
                        nimm(s.P1);
                        nimm(s.P2);
                    }
                }
                // The outline closes by itself, so a repeated first corner would be an edge of no
                // length.
                if (punkte.size() > 1 && Gleich(punkte.front(), punkte.back(), dEps))
                    punkte.pop_back();
                // Where clipping cut the ring, two hit points now follow each other and the edge
                // between them lies on the lower plane. The modulo includes the edge from the last
                // corner to the first.
                for (std::size_t n = 0; n < punkte.size(); ++n)
                {
                    const CPunkt& a = punkte[n];
                    const CPunkt& b = punkte[(n + 1) % punkte.size()];
                    if (std::fabs(UnterAbstand(a)) < dEps && std::fabs(UnterAbstand(b)) < dEps &&
                        !Gleich(a, b, dEps))
                        m_unterkanten.push_back({a, b, i, 0, 0, 0});
                }
                OhneGeradeEcken(punkte);
                CRefObjectArray<CObjPunkt> ring3 = AlsPunkte(punkte);
                CPunkt normale;
                double dInhalt = 0.0;
                if (punkte.size() < 3 || !GetNormaleUndInhalt(ring3, normale, dInhalt))
                    continue;
                if ((normale - ebene.GetNormale()).Betrag() > 100 * dEps)
                {
                    ring3.Reverse();
                    // Kept in step with the reversed points, because the x test below reads it.
                    normale = -1.0 * normale;
                }
                const int nArt = SeitenArt(i);
                const double x = ImRahmen(normale).x;
                // Kind 5 has to face towards minus x and kind 6 towards plus x in the member's
                // frame, even against the normal of the head plane.
                if ((nArt == 5 && x > 0.0) || (nArt == 6 && x < 0.0))
                    ring3.Reverse();
                if (CHolzFlaeche* pFlaeche = NeueFlaeche(koerper, ring3))
                    pFlaeche->SetFlaechenArt(nArt);
            }
        }
}

// Chains one ring from the edges Kopfseiten left, so it must run after it. Without edges or a
// closed ring no bottom is added. The points are reversed when their normal departs from that of
// m_unten.
void CHolzAusmittlung::Unterseite(CHolzMultiPlane& koerper) const
{
    if (m_unterkanten.empty())
        return;
    std::vector<SStrecke> strecken;
    for (const CHolzSchnittKante& kante : m_unterkanten)
        strecken.push_back({kante.P1, kante.P2, 0, false});
    const auto ring = Kette(strecken);
    if (!ring)
        return;
    std::vector<CPunkt> punkte;
    for (const SStrecke& s : *ring)
        punkte.push_back(s.P1);
    CRefObjectArray<CObjPunkt> boden = AlsPunkte(punkte);
    CPunkt normale;
    double dInhalt = 0.0;
    if (GetNormaleUndInhalt(boden, normale, dInhalt) && (normale - m_unten.GetNormale()).Betrag() > GeoEps())
        boden.Reverse();
    if (CHolzFlaeche* pFlaeche = NeueFlaeche(koerper, boden))
        pFlaeche->SetFlaechenArt(3);
}

// Turns the direction of edge i back by a quarter and sorts by where that points: +y gives 4, -y
// gives 2, otherwise 6 for positive x and 5 for the rest. An edge along +x points to -y and is 2;
// one at 45 degrees points to about (0.71, -0.71) and is 6.
int CHolzAusmittlung::SeitenArt(int i) const
{
    const CPunkt d = ImRahmen(Richtung(i));
    const double alpha = d.GetWinkelXY() - std::numbers::pi / 2;
    const CPunkt v(std::cos(alpha), std::sin(alpha), 0.0);
    if ((v - CPunkt(0.0, 1.0, 0.0)).Betrag() < GeoEps())
        return 4;
    if ((v - CPunkt(0.0, -1.0, 0.0)).Betrag() < GeoEps())
        return 2;
    return v.x > GeoEps() ? 6 : 5;
}

// Corrects the kinds for profiled members by where the faces really lie; others keep what the
// steps before assigned.
void CHolzAusmittlung::ProfilArten(CHolz& holz, CHolzMultiPlane& koerper) const
{
    if (!holz.IstProfiliert())
        return;
    const CHolzFlaeche* pOben = nullptr;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen() && !pOben; ++i)
        if (koerper.GetFlaeche(i)->GetFlaechenArt() == 1)
            pOben = koerper.GetFlaeche(i);
    if (pOben)
    {
        double dMin = DBL_MAX;
        double dMax = -DBL_MAX;
        const CKurve* pKurve = pOben->GetAussenKurve();
        for (int k = 1; pKurve && k <= pKurve->GetAnzahlKanten(); ++k)
        {
            const double y = m_Y.Skalarprodukt(*pKurve->GetKante(k)->GetAnfangsPunkt());
            dMin = std::min(dMin, y);
            dMax = std::max(dMax, y);
        }
        // Halfway across the top face: corners from y = 2 to y = 8 put the plane at 5.
        CEbene mitte(m_Y, 0.5 * (dMin + dMax));
        // After this a positive distance means the frame's +y side, the side for which SeitenArt
        // gives 4.
        if ((ImRahmen(m_Y) - CPunkt(0.0, 1.0, 0.0)).Betrag() > GeoEps())
            mitte.Umdrehen();
        for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        {
            CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i);
            const CKurve* pAussen = pFlaeche->GetAussenKurve();
            if (!pAussen || pAussen->GetAnzahlKanten() == 0)
                continue;
            // The first corner stands for the whole face. Within the tolerance of the middle the
            // kind stays as it is.
            const double d = mitte.Abstand(*pAussen->GetKante(1)->GetAnfangsPunkt());
            if (pFlaeche->GetFlaechenArt() == 2 && d > GeoEps())
                pFlaeche->SetFlaechenArt(4);
            else if (pFlaeche->GetFlaechenArt() == 4 && d < -GeoEps())
                pFlaeche->SetFlaechenArt(2);
        }
    }
    // Comes last because it overrides any kind, top and bottom included, for a face whose normal
    // leans along m_X; the search for the top face above still needs kind 1. It also runs when no
    // top face was found.
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i);
        const double dX = pFlaeche->GetNormale()->Skalarprodukt(m_X);
        if (std::fabs(dX) >= 0.01)
            pFlaeche->SetFlaechenArt(dX > 0.0 ? 6 : 5);
    }
}
