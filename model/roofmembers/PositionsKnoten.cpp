/*
 * Carries edge positions over a rebuild of the planes in two phases that share the chain's list of
 * knots. SammlePositionen runs first and sorts each usable position through AddPosition into the
 * knot of its plane pair, where Lage fixes its place and offset. AktualisierePositionen runs once
 * the planes are rebuilt, takes the knots out one by one and lets UpdatePosition find new edges.
 * Between the phases a knot keeps references to its planes and the end points of its positions,
 * which are what the new edges are matched against.
 */
#include "model/roofmembers/PositionsKnoten.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
constexpr LPCTSTR kEntfernt = _T("CPositionsKnoten::UpdatePosition: edge members without an edge removed");

CPunkt Punkt(const CPunkt* p)
{
    return p ? CPunkt(p->x, p->y, p->z) : CPunkt();
}

bool IstGemeinsam(const CObjKante& kante)
{
    return kante.GetFlaecheVorwaerts(TRUE) && kante.GetFlaecheRueckwaerts(TRUE);
}

// Whether the plane was superseded by the rebuild: another plane of its identity carries it now.
bool IstErsetzt(const CTraegerFlaeche* pFlaeche)
{
    return !pFlaeche || pFlaeche->GetZustand() == CTraegerFlaeche::Alt;
}

// The two planes of the edge's common edge (both the plane holding it without one); whether the
// edge is itself common.
bool GetKantenFlaechen(const CObjKante& kante, const CTraegerFlaeche* pTraeger, CTraegerFlaeche*& pA,
                       CTraegerFlaeche*& pB)
{
    // Without a common edge both results name the same plane, which later makes a one-plane knot.
    // A neighbour that is not a carrier plane comes out null, and AddPosition then turns the
    // position away.
    const CTraegerKante* pGemeinsam = GetGemeinsameKante(kante, pTraeger);
    if (!pGemeinsam)
    {
        pA = pB = const_cast<CTraegerFlaeche*>(pTraeger);
        return false;
    }
    pA = dynamic_cast<CTraegerFlaeche*>(pGemeinsam->GetFlaecheVorwaerts(TRUE));
    pB = dynamic_cast<CTraegerFlaeche*>(pGemeinsam->GetFlaecheRueckwaerts(TRUE));
    return pGemeinsam == &kante;
}

// The position's two planes, its own first.
void GetPositionsFlaechen(const CKantenPosition& position, CTraegerFlaeche*& pA, CTraegerFlaeche*& pB)
{
    pA = pB = nullptr;
    const CTraegerKante* pKante = position.GetTraegerKante();
    if (!pKante)
        return;
    CTraegerFlaeche* pEigene = position.GetTraegerFlaeche();
    GetKantenFlaechen(*pKante, pEigene, pA, pB);
    // The own plane goes first so that it becomes plane A of a newly made knot. In a knot already
    // made from the other side it may be plane B, and Lage then gives negative offsets.
    if (pB == pEigene && pA != pB)
        std::swap(pA, pB);
}

// The index of the edge among the edges of the plane's curve that holds it; 0 when none does.
int KantenIndex(const CTraegerFlaeche& flaeche, const CObjKante& kante, int* pAnzahl = nullptr)
{
    // Edge places count from 1, which leaves 0 free to mean not found.
    int nIndex = 0, nKurve = 0;
    if (!flaeche.SucheKante(&kante, nIndex, nKurve))
        return 0;
    if (pAnzahl)
        *pAnzahl = flaeche.GetKurve(nKurve)->GetAnzahlKanten();
    return nIndex;
}

// The carrier edge of the plane bordering the other plane that best matches the segment, with its
// match; null without one.
CTraegerKante* KanteZuFlaeche(CTraegerFlaeche* pFlaeche, CTraegerFlaeche* pNachbar, const CPunkt& a,
                              const CPunkt& b, double& dWert)
{
    // Preset so that a search that could not run has match 0 when UpdatePosition compares the two
    // sides.
    dWert = 0.0;
    if (!pFlaeche || !pNachbar)
        return nullptr;
    return dynamic_cast<CTraegerKante*>(pFlaeche->FindeKanteMitNachbar(pNachbar, a, b, &dWert));
}
} // namespace

CTraegerKante* GetGemeinsameKante(const CObjKante& kante, const CTraegerFlaeche* pTraeger)
{
    if (IstGemeinsam(kante))
        return dynamic_cast<CTraegerKante*>(const_cast<CObjKante*>(&kante));
    int nIndex = 0, nKurve = 0;
    if (!pTraeger || !pTraeger->SucheKante(&kante, nIndex, nKurve))
        return nullptr;
    const CKurve* pKurve = pTraeger->GetKurve(nKurve);
    const int n = pKurve->GetAnzahlKanten();
    for (int k = 1; k < n; ++k)
    {
        // Steps backwards round the closed outline with places from 1 to n; n is added because %
        // keeps a negative sign. From edge 2 of 4 the walk visits 1, 4 and 3, and never the
        // starting edge itself.
        const int i = ((nIndex - 1 - k) % n + n) % n + 1;
        if (CObjKante* pAndere = pKurve->GetKante(i, TRUE); pAndere && IstGemeinsam(*pAndere))
            return dynamic_cast<CTraegerKante*>(pAndere);
    }
    return nullptr;
}

CPositionsKnoten::CPositionsKnoten(CTraegerFlaeche* pA, CTraegerFlaeche* pB) : m_pA(pA), m_pB(pB)
{
    BerechneLinie();
}

BOOL CPositionsKnoten::BerechneLinie()
{
    // Cleared first, and set again only when every step has succeeded, so a failure never leaves
    // half a line behind.
    m_richtung = m_basis = CPunkt();
    if (!m_pA || !m_pB)
        return FALSE;
    // One plane has no line of its own but still counts as success. With the null direction every
    // place in such a knot is 0, so all its entries form a single group.
    if (m_pA == m_pB)
        return TRUE;
    CEbene a, b;
    m_pA->GetEbene(a);
    m_pB->GetEbene(b);
    if (!a.IsValid() || !b.IsValid() || a.IsParallel(b))
        return FALSE;
    CPunkt richtung = a.GetNormale().Kreuzprodukt(b.GetNormale());
    if (!richtung.Normiere())
        return FALSE;
    // Swapping the planes reverses the cross product, and this undoes it for sloping lines:
    // normals (0, -0.6, 0.8) and (-0.6, 0, 0.8) give z = -0.36, so the direction is turned. For a
    // level line the sign still depends on which plane is A.
    if (richtung.z < 0.0)
        richtung = -richtung;
    CPunkt basis;
    // The third plane passes through the origin at right angles to the line, so the point found
    // depends on the two planes alone and not on where their edges end.
    if (!SchnittpunktDreiEbenen(basis, a, b, CEbene(CPunkt(0, 0, 0), richtung)))
        return FALSE;
    m_richtung = richtung;
    m_basis = basis;
    return TRUE;
}

bool CPositionsKnoten::IstPaar(const CTraegerFlaeche* pA, const CTraegerFlaeche* pB) const
{
    return (m_pA == pA && m_pB == pB) || (m_pA == pB && m_pB == pA);
}

double CPositionsKnoten::Lage(const CObjKante& kante, const CTraegerFlaeche* pTraeger, int* pIndex) const
{
    const CTraegerKante* pGemeinsam = GetGemeinsameKante(kante, pTraeger);
    if (pIndex)
        *pIndex = 0;
    if (!pGemeinsam)
        return 0.0;
    // Taking the lower end makes the place independent of the edge's own direction: ends at 5.0
    // and 2.0 give 2.0 either way round.
    const double dWert = std::min((Punkt(pGemeinsam->GetAnfangsPunkt()) - m_basis).Skalarprodukt(m_richtung),
                                  (Punkt(pGemeinsam->GetEndPunkt()) - m_basis).Skalarprodukt(m_richtung));
    if (pIndex && pGemeinsam != &kante && pTraeger)
    {
        int nAnzahl = 0;
        // Counts forward from the common edge, matching the backward walk of GetGemeinsameKante.
        // In an outline of 4, edge 1 with common edge 3 gives 1 - 3 = -2, wrapped to 2; on plane B
        // it is stored as -2.
        int nVersatz = KantenIndex(*pTraeger, kante, &nAnzahl) - KantenIndex(*pTraeger, *pGemeinsam);
        if (nVersatz < 0)
            nVersatz += nAnzahl;
        *pIndex = pTraeger == m_pB && m_pA != m_pB ? -nVersatz : nVersatz;
    }
    return dWert;
}

void CPositionsKnoten::AddEintrag(CKantenPosition& position)
{
    CTraegerKante* pKante = position.GetTraegerKante();
    if (!pKante)
        return;
    SEintrag eintrag;
    eintrag.pPosition = &position;
    eintrag.dWert = Lage(*pKante, position.GetTraegerFlaeche(), &eintrag.nIndex);
    if (!position.GetPunkte(eintrag.anfang, eintrag.ende))
    {
        eintrag.anfang = Punkt(pKante->GetAnfangsPunkt());
        eintrag.ende = Punkt(pKante->GetEndPunkt());
    }
    // Points running against the edge are exchanged, so that stored points always follow the
    // edge's direction when they are matched later.
    if ((eintrag.ende - eintrag.anfang).Skalarprodukt(pKante->GetRichtung()) < 0.0)
        std::swap(eintrag.anfang, eintrag.ende);
    position.SetPunkte(eintrag.anfang, eintrag.ende);
    const auto davor = [&](const SEintrag& e)
    {
        // Places are compared exactly, without tolerance: positions sharing a common edge compute
        // theirs from the same end points and so fall into one group. Full ties go behind the
        // entries already there, which keeps the order of arrival.
        return e.dWert < eintrag.dWert ||
               (e.dWert == eintrag.dWert && std::abs(e.nIndex) <= std::abs(eintrag.nIndex));
    };
    const auto it = std::find_if_not(m_eintraege.begin(), m_eintraege.end(), davor);
    m_eintraege.insert(it, std::move(eintrag));
}

int CPositionsKnoten::UpdatePosition(int& nGeloescht)
{
    int nAngehaengt = 0;
    const auto loesche = [&](SEintrag& eintrag)
    {
        // Members are counted, not positions, and this has to happen before the position is
        // deleted.
        nGeloescht += eintrag.pPosition->GetHolzAnzahl();
        CLoeschDienste::Get().LoeschePosition(eintrag.pPosition);
    };
    // The line is computed anew here because the rebuild may have moved the planes, and the places
    // of the candidates below are measured on it. If either plane is gone or they no longer meet,
    // the whole knot is given up.
    if (IstErsetzt(m_pA) || IstErsetzt(m_pB) || !BerechneLinie())
    {
        for (SEintrag& eintrag : m_eintraege)
            loesche(eintrag);
        m_eintraege.clear();
        return 0;
    }
    // The new common edges of the pair along the line, each after those of a lower place. An edge
    // that plane A keeps only among its loose edges is found in plane B's outline, by its loose
    // backward link.
    std::vector<std::pair<double, CTraegerKante*>> kandidaten;
    const auto kandidat = [&](CTraegerKante* pKante, const CTraegerFlaeche* pTraeger)
    {
        const double dWert = Lage(*pKante, pTraeger, nullptr);
        const auto it =
            std::ranges::lower_bound(kandidaten, dWert, {}, &std::pair<double, CTraegerKante*>::first);
        kandidaten.emplace(it, dWert, pKante);
    };
    const auto istKandidat = [&](const CTraegerKante& kante, const CTraegerFlaeche* pTraeger)
    {
        CTraegerFlaeche* pA = nullptr;
        CTraegerFlaeche* pB = nullptr;
        // The pair test drops edges that plane A or B shares with some third plane.
        return IstGemeinsam(kante) && GetKantenFlaechen(kante, pTraeger, pA, pB) && IstPaar(pA, pB);
    };
    if (m_pA == m_pB)
    {
        const std::vector<CTraegerKante*> kanten = m_pA->GetTraegerKanten();
        // This edge only lets the loop below run once, for the single group at place 0; the new
        // edges themselves come from FindeKante. A plane without edges leaves no candidate, so all
        // entries are deleted.
        if (!kanten.empty())
            kandidaten.emplace_back(0.0, kanten.front());
    }
    else
    {
        for (CTraegerKante* pKante : m_pA->GetTraegerKanten())
            if (istKandidat(*pKante, m_pA))
                kandidat(pKante, m_pA);
        for (CTraegerKante* pKante : m_pB->GetTraegerKanten())
            if (pKante->IsRueckwaertsLose() && istKandidat(*pKante, m_pB))
                kandidat(pKante, m_pB);
    }

    std::size_t n = 0;
    for (const auto& [dWert, pKandidat] : kandidaten)
    {
        if (n >= m_eintraege.size())
            break;
        // Each candidate uses up one whole group, whatever its own place. With candidates at 0.5
        // and 3.2 and entries at 0.4, 0.4, 3.0 and 6.1, the first two entries go with the first
        // candidate, the third with the second, and the last is left over.
        const double dGruppe = m_eintraege[n].dWert;
        for (; n < m_eintraege.size() && m_eintraege[n].dWert == dGruppe; ++n)
        {
            SEintrag& eintrag = m_eintraege[n];
            CTraegerKante* pNeu = nullptr;
            if (m_pA != m_pB && eintrag.nIndex == 0)
            {
                double dA = 0.0, dB = 0.0;
                CTraegerKante* pA = KanteZuFlaeche(m_pA, m_pB, eintrag.anfang, eintrag.ende, dA);
                CTraegerKante* pB = KanteZuFlaeche(m_pB, m_pA, eintrag.anfang, eintrag.ende, dB);
                // The better match of the two sides wins, and a tie stays with plane A. The
                // candidate of the group serves only when neither plane offers an edge.
                pNeu = pB && (!pA || dB > dA) ? pB : pA;
                if (!pNeu)
                    pNeu = pKandidat;
            }
            else
            {
                // The sign of the offset tells which plane's outline to search. An offset of 0
                // arrives here only in a one-plane knot, where both choices are the same plane.
                CTraegerFlaeche* pFlaeche = eintrag.nIndex >= 1 ? static_cast<CTraegerFlaeche*>(m_pA)
                                                                : static_cast<CTraegerFlaeche*>(m_pB);
                double dTreffer = 0.0;
                pNeu = dynamic_cast<CTraegerKante*>(
                    pFlaeche->FindeKante(eintrag.anfang, eintrag.ende, &dTreffer));
            }
            if (pNeu)
            {
                eintrag.pPosition->SetKante(pNeu);
                CGesamtBerechnungsDienste::Get().MarkiereGeaendert(eintrag.pPosition, 1);
            }
            ++nAngehaengt;
        }
    }
    // Reached by groups for which no candidate was left, and by all entries when there were no
    // candidates at all.
    for (; n < m_eintraege.size(); ++n)
        loesche(m_eintraege[n]);
    m_eintraege.clear();
    return nAngehaengt;
}

int CPositionsKette::SammlePositionen()
{
    // Gathered completely before anything is deleted, so the store does not change under the
    // running iterator; the references also keep each position alive while it is handled.
    std::vector<CRefPointer<CKantenPosition>> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (pPosition->GetNameID() != IDS_KIND_EDGE_JOIST && pPosition->GetNameID() != IDS_KIND_SILL)
            positionen.emplace_back(pPosition);
    int nAnzahl = 0;
    for (const CRefPointer<CKantenPosition>& pPosition : positionen)
    {
        const CTraegerKante* pKante = pPosition->GetTraegerKante();
        CFlaeche* pErste = nullptr;
        CFlaeche* pZweite = nullptr;
        if (pKante)
            GetNachbarFlaechen(pErste, pZweite, *pKante);
        const bool bZwei = dynamic_cast<const C2KantenHolz*>(pPosition->GetMuster()) != nullptr;
        if (!pKante || (bZwei ? !(pErste && pZweite) : !(pErste || pZweite)))
        {
            CLoeschDienste::Get().LoeschePosition(pPosition);
            continue;
        }
        // A position that AddPosition refuses is merely not counted: it stays in the project with
        // its present edge and belongs to no knot.
        nAnzahl += AddPosition(*pPosition) ? 1 : 0;
    }
    return nAnzahl;
}

BOOL CPositionsKette::AddPosition(CKantenPosition& position)
{
    CTraegerFlaeche* pA = nullptr;
    CTraegerFlaeche* pB = nullptr;
    GetPositionsFlaechen(position, pA, pB);
    // A position without an edge also ends here, since both planes are then null.
    if (!pA || !pB || pA->IsLeer() || pB->IsLeer())
        return FALSE;
    // A knot is made only when this search fails, so a plane pair, in whichever order, has at most
    // one knot in the chain.
    CPositionsKnoten* pKnoten = FindeKnoten(pA, pB);
    if (!pKnoten)
    {
        m_knoten.insert(m_knoten.begin(), std::make_unique<CPositionsKnoten>(pA, pB));
        pKnoten = m_knoten.front().get();
    }
    pKnoten->AddEintrag(position);
    return TRUE;
}

int CPositionsKette::AktualisierePositionen()
{
    int nAngehaengt = 0;
    int nGeloescht = 0;
    while (!m_knoten.empty())
    {
        // The knot leaves the chain before its positions are touched, and it is destroyed at the
        // end of the round, releasing its references to the planes.
        const std::unique_ptr<CPositionsKnoten> pKnoten = std::move(m_knoten.front());
        m_knoten.erase(m_knoten.begin());
        nAngehaengt += pKnoten->UpdatePosition(nGeloescht);
    }
    // The count runs over all knots, so many deletions still give one message.
    if (nGeloescht > 0)
        CGesamtBerechnungsDienste::Get().VermerkeFehler(kEntfernt);
    return nAngehaengt;
}

CPositionsKnoten* CPositionsKette::FindeKnoten(const CTraegerFlaeche* pA, const CTraegerFlaeche* pB) const
{
    for (const std::unique_ptr<CPositionsKnoten>& pKnoten : m_knoten)
        if (pKnoten->IstPaar(pA, pB))
            return pKnoten.get();
    return nullptr;
}
