/*
 * Builds tile faces in plan, orders them, cuts them with lines and carries user settings from one
 * build to the next. SetzePlanRand flattens a boundary to z = 0 and hands it to the face, then
 * BerechneBezugspunkt sets the reference point and sorts the holes. IstVor orders faces by that
 * point and the angle, and UebernehmeKantenDaten uses both to lay an older face over the new one
 * before edge switches move across. Holes are paired there by curve index, so both faces need them
 * in the sorted order. Schneide leaves the boundary alone and returns a linked list that the
 * caller owns.
 */
#include "model/rooflayers/PfannenFlaeche.h"

#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CPfannenFlaeche, CFlaeche, VERSIONABLE_SCHEMA | 1)

namespace
{
// The vertices of the curve in its own order: where each edge starts as the curve runs.
std::vector<const CPunkt*> Ecken(const CKurve& k)
{
    // An edge that is null or has no start point is left out, so the list can be shorter than the
    // number of edges.
    std::vector<const CPunkt*> ecken;
    for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
        if (const CObjKante* e = k.GetKante(i); e && e->GetAnfangsPunkt(&k))
            ecken.push_back(e->GetAnfangsPunkt(&k));
    return ecken;
}

// A point in the frame turned by -a about the origin.
CPunkt2D Gedreht(double x, double y, double a)
{
    // With a = 90 degrees the point (0, 1) becomes (1, 0): a direction that runs along angle a
    // ends up on the x axis.
    return {x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a)};
}

// Order by x, then by y. The comparison is exact, without a tolerance, which keeps it a valid
// ordering for the sort.
bool Vor(const CPunkt2D& a, const CPunkt2D& b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// Inserts the crossing(s) of the edge into the list by parameter: a single t, or the pair t1, t2 of
// an edge lying in the line (nothing when the entry before the insertion point lies beyond it).
void FuegeSchnittEin(CPfannenFlaeche::CSchnittEntry*& pListe, CPfannenKante* pKante, double t1,
                     const double* pT2)
{
    // For a single crossing both bounds equal t1, so the code below serves the two cases alike.
    const double dMax = pT2 ? std::max(t1, *pT2) : t1;
    const double dMin = pT2 ? std::min(t1, *pT2) : t1;
    // Pointing at the link instead of the entry lets an insertion at the head work like any other
    // and update the caller's pointer.
    CPfannenFlaeche::CSchnittEntry** ppStelle = &pListe;
    CPfannenFlaeche::CSchnittEntry* pVorher = nullptr;
    // The second condition steps over an entry on the same edge as the one before it, so nothing
    // is put between the two entries of an edge lying in the line.
    while (*ppStelle &&
           ((*ppStelle)->m_dParameter < dMax || (pVorher && (*ppStelle)->m_pKante == pVorher->m_pKante)))
    {
        pVorher = *ppStelle;
        ppStelle = &(*ppStelle)->m_pNext;
    }
    // With 2 and 5 in the list, the pair 3, 4 goes between them. The pair 3, 6 stops behind 5,
    // which is greater than 3, and is dropped because inserting 3 there would break the ascending
    // order.
    if (pT2 && pVorher && pVorher->m_dParameter > dMin)
        return;
    const auto einfuegen = [&ppStelle](double t, CPfannenKante* pK)
    {
        auto* pNeu = new CPfannenFlaeche::CSchnittEntry(t, pK);
        pNeu->m_pNext = *ppStelle;
        *ppStelle = pNeu;
        // Moves on behind the new entry so that dMax follows dMin.
        ppStelle = &pNeu->m_pNext;
    };
    einfuegen(dMin, pKante);
    if (pT2)
        einfuegen(dMax, pKante);
}

// Takes the switches of the old curve's tile edges over into the new curve's edges that lie on
// them, the old face moved into the new one's frame; whether an old edge is no longer covered.
BOOL UebertrageKantenDaten(const CKurve& neu, const CKurve& alt, double dDelta, const CPunkt2D& pn,
                           const CPunkt2D& pa)
{
    // A curve without edges gives nothing to compare and counts as changed.
    if (neu.GetAnzahlKanten() == 0 || alt.GetAnzahlKanten() == 0)
        return TRUE;
    BOOL bGeaendert = FALSE;
    const double eps = GeoEps();
    // New edges that have already received switches in this call. A further old edge on the same
    // new edge then adds to them instead of replacing them.
    std::set<const CPfannenKante*> beruehrt;
    // Turns a point of the old face by dDelta about the old reference point and sets it down at
    // the new one. With pa = (1, 0), pn = (5, 5) and a quarter turn, (3, 0) lands on (5, 7).
    const auto bewegt = [&](const CPunkt& p)
    {
        const double dx = p.x - pa.x, dy = p.y - pa.y;
        return CPunkt(dx * std::cos(dDelta) - dy * std::sin(dDelta) + pn.x,
                      dx * std::sin(dDelta) + dy * std::cos(dDelta) + pn.y, 0.0);
    };
    for (int i = alt.GetAnzahlKanten(); i >= 1; --i)
    {
        auto* e = KindCast<CPfannenKante>(alt.GetKante(i));
        // Edges that are not straight, or are no tile edges, are passed over and do not count as a
        // change either.
        if (e == nullptr || !e->IsStrecke())
            continue;
        const CPunkt a = bewegt(*e->GetAnfangsPunkt(&alt));
        const CPunkt b = bewegt(*e->GetEndPunkt(&alt));
        const CKante E(a, b);
        CPunkt D = b - a;
        const double dLaenge = D.Betrag();
        if (dLaenge < eps)
            continue;
        // With D at length 1 the scalar products below are lengths along the old edge, from 0 at a
        // to dLaenge at b.
        D = (1.0 / dLaenge) * D;
        std::vector<std::pair<double, double>> intervalle;
        for (int j = neu.GetAnzahlKanten(); j >= 1; --j)
        {
            CObjKante* n = neu.GetKante(j);
            if (n == nullptr || !n->IsStrecke())
                continue;
            const CPunkt na = *n->GetAnfangsPunkt(&neu);
            const CPunkt nb = *n->GetEndPunkt(&neu);
            // Both ends of the new edge must lie on the moved old edge's line and it must run the
            // same way, so an edge of opposite sense on the same line takes nothing.
            if (E.Abstand(na) >= eps || E.Abstand(nb) >= eps || (nb - na).Skalarprodukt(D) <= 0.0)
                continue;
            // Clips the new edge to the old one. Touching at an end or overlapping by no more than
            // eps is no coverage.
            const double t1 = std::max(0.0, (na - a).Skalarprodukt(D));
            const double t2 = std::min(dLaenge, (nb - a).Skalarprodukt(D));
            if (t2 - t1 <= eps)
                continue;
            // Once a change is certain the intervals are not needed any more, but the loops run on
            // because the switches still have to be handed over.
            if (!bGeaendert)
                intervalle.emplace_back(t1, t2);
            if (auto* pNeu = KindCast<CPfannenKante>(n))
            {
                // A new edge over several old ones keeps what an earlier one gave it.
                const bool bWeitere = !beruehrt.insert(pNeu).second;
                const DWORD dwNeu = pNeu->GetFlags();
                pNeu->SetSchalter((e->GetFlags() | dwNeu) & CPfannenKante::AusrichtungsKante,
                                  e->IstAusrichtbar() || (bWeitere && pNeu->IstAusrichtbar()),
                                  (e->GetFlags() & CPfannenKante::Randpfannen) ||
                                      (bWeitere && (dwNeu & CPfannenKante::Randpfannen)));
                // The mark moves rather than being copied: if the old edge is split over several
                // new ones, only the first one visited gets it. This writes to the old face's
                // edge, so a later run from the same old face does not find the mark there.
                e->SetAusrichtungsKante(FALSE);
            }
        }
        if (bGeaendert)
            continue;
        // Sorted by start, the intervals must join end to end. On a length of 10, (0, 4) and (4,
        // 10) cover the edge, while (0, 4) and (5, 10) leave a gap. An overlap beyond eps also
        // counts as not covered.
        std::sort(intervalle.begin(), intervalle.end());
        double dBis = 0.0;
        bool bBedeckt = !intervalle.empty();
        for (const auto& [t1, t2] : intervalle)
        {
            if (std::abs(t1 - dBis) > eps)
                bBedeckt = false;
            dBis = t2;
        }
        if (!bBedeckt || std::abs(dBis - dLaenge) > eps)
            bGeaendert = TRUE;
    }
    return bGeaendert;
}
} // namespace

// Sums the signed triangles between the origin and each edge. For the square (0, 0), (2, 0), (2,
// 2), (0, 2) dDoppelt is 8 and mx is 24, giving x = 24 / (3 * 8) = 1. The sign of the area cancels
// in the quotient, so the sense in which the curve runs does not matter. Only vertices count: a
// curved edge enters as its chord. On FALSE, p is left as it was.
BOOL Schwerpunkt(const CKurve& k, CPunkt2D& p)
{
    if (k.IsOffen() || !k.IsEben())
        return FALSE;
    const std::vector<const CPunkt*> ecken = Ecken(k);
    double dDoppelt = 0.0, mx = 0.0, my = 0.0;
    for (size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = *ecken[i];
        const CPunkt& b = *ecken[(i + 1) % ecken.size()];
        const double c = a.x * b.y - b.x * a.y;
        dDoppelt += c;
        mx += (a.x + b.x) * c;
        my += (a.y + b.y) * c;
    }
    // dDoppelt is twice the area and the divisor below, so a curve that collapses to a line in
    // plan must stop here.
    if (std::abs(dDoppelt) <= GeoEps())
        return FALSE;
    p = CPunkt2D(mx / (3.0 * dDoppelt), my / (3.0 * dDoppelt));
    return TRUE;
}

CPfannenFlaeche::CPfannenFlaeche(const double& dWinkel, CGeoSet* pSet)
    : CTFlaeche<CPfannenKante>(pSet), m_dWinkel(dWinkel)
{
}

// The template must not be null, since its set is read before anything is checked.
CPfannenFlaeche::CPfannenFlaeche(CFlaeche* pVorlage) : CTFlaeche<CPfannenKante>(pVorlage->GetGeoSet())
{
    if (auto* pPfanne = KindCast<CPfannenFlaeche>(pVorlage))
        Kopiere(*pPfanne);
    else
        Kopiere(*pVorlage);
}

CPfannenFlaeche::~CPfannenFlaeche() = default;

CFlaeche* CPfannenFlaeche::CreateFlaeche(CGeoSet* pSet)
{
    CGeoSet* pZiel = pSet ? pSet : GetGeoSet();
    if (KindCast<CTGeoSet<CPfannenKante>>(pZiel) == nullptr)
        return nullptr;
    return new CPfannenFlaeche(0.0, pZiel);
}

int CPfannenFlaeche::Kopiere(const CFlaeche& quelle)
{
    if (const auto* pPfanne = KindCast<const CPfannenFlaeche>(&quelle))
        return Kopiere(*pPfanne);
    const int nErgebnis = CFlaeche::Kopiere(quelle);
    // The angle is set before the reference point is computed because BerechneBezugspunkt sorts
    // the holes in the frame of this angle.
    m_dWinkel = 0.0;
    BerechneBezugspunkt();
    return nErgebnis;
}

int CPfannenFlaeche::Kopiere(const CPfannenFlaeche& quelle)
{
    const int nErgebnis = CFlaeche::Kopiere(quelle);
    const CKurve* pNeu = GetKurve(1);
    const CKurve* pAlt = quelle.GetKurve(1);
    // Edge data is paired by position on the outer curve, which relies on the copied boundary
    // keeping the order of edges. The smaller count bounds the loop, and an edge common to both
    // curves is skipped.
    if (pNeu && pAlt)
        for (int i = std::min(pNeu->GetAnzahlKanten(), pAlt->GetAnzahlKanten()); i >= 1; --i)
        {
            auto* pZiel = KindCast<CPfannenKante>(pNeu->GetKante(i));
            const auto* pQuelle = KindCast<const CPfannenKante>(pAlt->GetKante(i));
            if (pZiel && pQuelle && pZiel != pQuelle)
                pZiel->UebernimmDaten(*pQuelle);
        }
    // Taken over rather than computed, so the curves keep the order they have in the source.
    m_bezugspunkt = quelle.m_bezugspunkt;
    m_dWinkel = quelle.m_dWinkel;
    return nErgebnis;
}

BOOL CPfannenFlaeche::BerechneBezugspunkt()
{
    const CKurve* pAussen = GetKurve(1);
    // Writes the member directly. If a hole fails further down, the new reference point stays
    // although the result is FALSE.
    if (pAussen == nullptr || !Schwerpunkt(*pAussen, m_bezugspunkt))
        return FALSE;
    const int nKurven = GetAnzahlKurven();
    // With at most one hole there is nothing to sort, and that hole's centroid is not examined.
    if (nKurven < 3)
        return TRUE;
    // The counted pointers keep the holes alive between their removal from the face and their
    // return. Nothing is removed until each hole has yielded a centroid.
    std::vector<std::pair<CPunkt2D, CRefPointer<CKurve>>> loecher;
    for (int i = 2; i <= nKurven; ++i)
    {
        CPunkt2D c;
        if (!Schwerpunkt(*GetKurve(i), c))
            return FALSE;
        loecher.emplace_back(Gedreht(c.x, c.y, m_dWinkel), GetKurve(i));
    }
    std::stable_sort(loecher.begin(), loecher.end(),
                     [](const auto& a, const auto& b) { return Vor(a.first, b.first); });
    // Curve 1, the outline, stays in place; the holes follow from index 2 in sorted order.
    EntferneKurven(2, nKurven);
    for (const auto& [schwerpunkt, pKurve] : loecher)
        AddKurve(pKurve);
    return TRUE;
}

// Uses this face's angle for both points, so the order is meaningful among faces of the same
// angle. With angle 0, (1, 5) comes before (2, 0). Equal points give FALSE both ways.
BOOL CPfannenFlaeche::IstVor(const CPfannenFlaeche& andere) const
{
    const CPunkt2D d(m_bezugspunkt.x - andere.m_bezugspunkt.x, m_bezugspunkt.y - andere.m_bezugspunkt.y);
    const CPunkt2D gedreht = Gedreht(d.x, d.y, m_dWinkel);
    return gedreht.x < 0.0 || (gedreht.x == 0.0 && gedreht.y < 0.0);
}

BOOL CPfannenFlaeche::Schneide(const CKante& linie, CSchnittEntry*& pListe) const
{
    // The list passed in is deleted first, so the pointer must be null or hold a list from an
    // earlier call.
    delete pListe;
    pListe = nullptr;
    const CEbene* pEbene = GetEbene();
    if (pEbene == nullptr || !linie.IsValid())
        return FALSE;
    CPunkt d = linie.GetRichtung();
    if (!d.Normiere())
        return FALSE;
    const CPunkt& n = pEbene->GetNormale();
    // The direction in the face's plane across the line. It vanishes when the line is
    // perpendicular to the face, and then there is no cut.
    CPunkt quer = n.Kreuzprodukt(d);
    if (!quer.Normiere())
        return FALSE;
    const CPunkt& o = *linie.GetAnfangsPunkt();
    const double eps = GeoEps();
    const auto abstand = [&](const CPunkt& p) { return (p - o).Skalarprodukt(quer); };
    // Measured from the foot of the origin, not from the start of the line: a line along x from
    // (5, 0) that crosses at (8, 0) reports 8, not 3. Parameters of lines with the same direction
    // can therefore be compared.
    const auto parameter = [&](const CPunkt& p) { return p.Skalarprodukt(d); };
    for (int k = 1; k <= GetAnzahlKurven(); ++k)
    {
        const CKurve& kurve = *GetKurve(k);
        const int m = kurve.GetAnzahlKanten();
        std::vector<double> s(static_cast<size_t>(m));
        // The walk starts at a vertex off the line, so that a run of vertices on the line is never
        // split where the indices wrap. A curve lying wholly on the line has no such vertex and is
        // skipped.
        int nStart = -1;
        for (int i = 0; i < m; ++i)
        {
            s[static_cast<size_t>(i)] = abstand(*kurve.GetKante(i + 1)->GetAnfangsPunkt(&kurve));
            if (nStart < 0 && std::abs(s[static_cast<size_t>(i)]) >= eps)
                nStart = i;
        }
        if (nStart < 0)
            continue;
        const auto ecke = [&](int i) -> const CPunkt&
        { return *kurve.GetKante((i % m) + 1)->GetAnfangsPunkt(&kurve); };
        const auto kante = [&](int i) { return KindCast<CPfannenKante>(kurve.GetKante((i % m) + 1)); };
        const auto seite = [&](int i) { return s[static_cast<size_t>(i % m)]; };
        const auto auf = [&](int i) { return std::abs(seite(i)) < eps; };
        for (int i = nStart; i < nStart + m;)
        {
            if (!auf(i + 1))
            {
                if (seite(i) * seite(i + 1) < 0.0)
                {
                    // The edge from i to i + 1 crosses the line.
                    const CPunkt& a = ecke(i);
                    const CPunkt& b = ecke(i + 1);
                    // Share of the edge up to the crossing: distances 2 and -1 give f = 2 / 3.
                    const double f = seite(i) / (seite(i) - seite(i + 1));
                    FuegeSchnittEin(pListe, kante(i), parameter(a + f * (b - a)), nullptr);
                }
                ++i;
                continue;
            }
            // A run of vertices on the line from a = i + 1 to b, between P = i and Q = b + 1.
            const int a = i + 1;
            int b = a;
            while (b + 1 < nStart + m + 1 && auf(b + 1))
                ++b;
            const CPunkt d1 = ecke(a) - ecke(i);
            const CPunkt d2 = ecke(a + 1) - ecke(a);
            // TRUE for a right turn at a, seen against the normal.
            const bool bDreht = n.Kreuzprodukt(d1).Skalarprodukt(d2) < 0.0;
            // TRUE when the boundary returns to the side it came from instead of passing through
            // the line.
            const bool bZurueck = seite(i) * seite(b + 1) > 0.0;
            // A right turn records a crossing where the run begins and, if the boundary returns, a
            // second one where it ends. A left turn records one only when the boundary passes
            // through, so a tip that merely touches the line adds nothing.
            if (bDreht)
            {
                FuegeSchnittEin(pListe, kante(i), parameter(ecke(a)), nullptr);
                if (bZurueck)
                    FuegeSchnittEin(pListe, kante(b), parameter(ecke(b)), nullptr);
            }
            else if (!bZurueck)
                FuegeSchnittEin(pListe, a == b ? kante(i) : kante(b), parameter(ecke(a == b ? a : b)),
                                nullptr);
            // Each edge inside the run lies in the line and goes in as a pair, after the single
            // crossings, because FuegeSchnittEin checks a pair against what is already listed.
            for (int j = a; j < b; ++j)
            {
                const double t2 = parameter(ecke(j + 1));
                FuegeSchnittEin(pListe, kante(j), parameter(ecke(j)), &t2);
            }
            i = b;
        }
    }
    return pListe != nullptr;
}

BOOL CPfannenFlaeche::UebernehmeKantenDaten(const CPfannenFlaeche& alt)
{
    const double dDelta = m_dWinkel - alt.m_dWinkel;
    if (GetKurve(1) == nullptr || alt.GetKurve(1) == nullptr)
        return TRUE;
    // A changed outline ends the transfer here, and the holes' switches are not taken over.
    if (UebertrageKantenDaten(*GetKurve(1), *alt.GetKurve(1), dDelta, m_bezugspunkt, alt.m_bezugspunkt))
        return TRUE;
    if (GetAnzahlKurven() != alt.GetAnzahlKurven())
        return TRUE;
    BOOL bGeaendert = FALSE;
    // The call stands left of ||, so each hole is processed even after a change has been found.
    for (int k = GetAnzahlKurven(); k >= 2; --k)
        bGeaendert =
            UebertrageKantenDaten(*GetKurve(k), *alt.GetKurve(k), dDelta, m_bezugspunkt, alt.m_bezugspunkt) ||
            bGeaendert;
    return bGeaendert;
}

BOOL CPfannenFlaeche::VerschiebeRandKanten(BOOL bAlle, const double& dTraufe, const double& dFirst,
                                           const CPfannenKante* pTraufKante, const CPfannenKante* pFirstKante)
{
    const CKurve* pAussen = GetKurve(1);
    if (pAussen == nullptr)
        return TRUE;
    // Edges are collected first and moved afterwards, since moving one can replace edges of the
    // curve being walked. The counted pointers hold them meanwhile.
    std::vector<std::pair<CRefPointer<CObjKante>, double>> gewaehlt;
    for (int i = pAussen->GetAnzahlKanten(); i >= 1; --i)
    {
        auto* pKante = KindCast<CPfannenKante>(pAussen->GetKante(i));
        if (pKante == nullptr)
            continue;
        const bool bFirst = pKante->GetTyp() == CPfannenKante::kFirstseite;
        if (!bFirst && pKante->GetTyp() != CPfannenKante::kTraufseite)
            continue;
        const CPfannenKante* pSeite = bFirst ? pFirstKante : pTraufKante;
        const DWORD dwFlags = pKante->GetFlags();
        // With bAlle the alignment switch alone decides. Otherwise the alignment mark suffices, or
        // lying on the line of the given edge of the same side, which may be null.
        const bool bWahl = bAlle ? (dwFlags & CPfannenKante::NichtAusrichten) == 0
                                 : (dwFlags & CPfannenKante::AusrichtungsKante) != 0 ||
                                       (pSeite && pSeite->IsValid() && pKante->IsKollinear(*pSeite));
        if (bWahl)
            gewaehlt.emplace_back(pKante, bFirst ? dFirst : dTraufe);
    }
    for (const auto& [pKante, dAbstand] : gewaehlt)
        if (std::abs(dAbstand) > GeoEps())
            VerschiebeKante(pKante, dAbstand);
    return TRUE;
}

BOOL CPfannenFlaeche::GibKantenDatenWeiter(const CPfannenKante* k)
{
    const CKurve* pAussen = GetKurve(1);
    if (k == nullptr || pAussen == nullptr)
        return FALSE;
    BOOL bGefunden = FALSE;
    for (int i = pAussen->GetAnzahlKanten(); i >= 1; --i)
        if (auto* pKante = KindCast<CPfannenKante>(pAussen->GetKante(i));
            pKante && pKante != k && pKante->GetTraegerKante() == k->GetTraegerKante())
        {
            pKante->UebernimmDaten(*k);
            bGefunden = TRUE;
        }
    return bGefunden;
}

// Reading and writing must keep the same order: base data, version word, x, y, angle.
void CPfannenFlaeche::Serialize(CArchive& ar)
{
    CTFlaeche<CPfannenKante>::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
        ar << m_bezugspunkt.x << m_bezugspunkt.y << m_dWinkel;
    else
        ar >> m_bezugspunkt.x >> m_bezugspunkt.y >> m_dWinkel;
}

int SetzePlanRand(CPfannenFlaeche& flaeche, const KantenFlaeche& rand)
{
    KantenFlaeche plan;
    for (int l = 0; l < rand.GetSize(); ++l)
    {
        // A missing loop is added as an empty one, and a cut edge lacking an end point is dropped.
        const KantenArray* pSchleife = rand.GetAt(l);
        KantenArray schleife;
        for (int k = 0; pSchleife != nullptr && k < pSchleife->GetSize(); ++k)
        {
            const CSchnittKante& kante = *pSchleife->GetAt(k);
            if (kante.GetAnfangsPunkt() == nullptr || kante.GetEndPunkt() == nullptr)
                continue;
            const CPunkt& a = *kante.GetAnfangsPunkt();
            const CPunkt& b = *kante.GetEndPunkt();
            CSchnittKante& neu = schleife.AddNeu(CPunkt(a.x, a.y, 0.0), CPunkt(b.x, b.y, 0.0), -1);
            // The flattened edge keeps its source edges, because its role is determined from them
            // and cannot be read from the plan geometry.
            for (CObjKante* pQuelle : kante.GetQuellKanten())
                neu.AddQuellKante(pQuelle);
        }
        plan.Add(schleife);
    }
    const int nErgebnis = flaeche.SetAusFlaeche(plan, 0);
    if (nErgebnis)
        flaeche.BerechneBezugspunkt();
    return nErgebnis;
}
