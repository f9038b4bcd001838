/*
 * Turns loops of cut edges round and answers questions about a face: whether a point lies inside
 * it, its bounding box, its normal and its area. The inside tests and the box share one walk over
 * the edges, which the callback can end early. Normal and area read the start points of the edges
 * alone, so they rely on each loop being closed and its edges being in running order.
 */
#include "geometry/booleans/KantenFlaeche.h"

#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "geometry/booleans/PunktInKurve.h"

#include <algorithm>
#include <limits>

// Both passes are needed to keep the edges joined end to end: AB, BC, CA is first reordered to CA,
// BC, AB and then becomes AC, CB, BA. With an odd count the middle edge keeps its place but is
// still turned.
void KantenArray::Umdrehen()
{
    const int n = GetSize();
    for (int j = 0; j < n / 2; ++j)
        m_kanten.Swap(j, n - 1 - j);
    for (int j = 0; j < n; ++j)
        if (CSchnittKante* k = GetAt(j))
            k->Umdrehen();
}

namespace
{
// Calls f with the start and end point of every edge of every loop that has both.
template <class F> void FuerJedeKante(const KantenFlaeche& flaeche, F f)
{
    for (int l = 0; l < flaeche.GetSize(); ++l)
    {
        const KantenArray* pKurve = flaeche.GetAt(l);
        for (int k = 0; pKurve != nullptr && k < pKurve->GetSize(); ++k)
        {
            const CSchnittKante* pKante = pKurve->GetAt(k);
            // A false from f ends the walk over all loops, not just the current one.
            if (pKante != nullptr && pKante->GetAnfangsPunkt() != nullptr &&
                pKante->GetEndPunkt() != nullptr && !f(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt()))
                return;
        }
    }
}

// One counter runs through all loops, so a point in a hole crosses the outer loop and the hole, an
// even count, and is outside.
int Zaehlen(CStrahlZaehler& zaehler, const KantenFlaeche& f)
{
    bool bAufKante = false;
    FuerJedeKante(f,
                  [&](const CPunkt& a, const CPunkt& b)
                  {
                      bAufKante = !zaehler.Kante(a, b);
                      return !bAufKante;
                  });
    return !bAufKante && zaehler.IsInnen() ? 1 : 0;
}
} // namespace

int KantenFlaeche::IsInnen(const CPunkt& p, const KantenFlaeche& f, const CPunkt& normale)
{
    CStrahlZaehler zaehler(p, normale, true);
    return Zaehlen(zaehler, f);
}

int KantenFlaeche::IsInnen(const CPunkt& p, const KantenFlaeche& f, const CPunkt& normale,
                           const CPunkt& minEcke, const CPunkt& maxEcke)
{
    CStrahlZaehler zaehler(p, normale, true);
    // The box must belong to the face as it stands now, since a miss answers 0 without looking at
    // any edge.
    return zaehler.KannTreffen(minEcke, maxEcke) ? Zaehlen(zaehler, f) : 0;
}

void KantenFlaeche::Ausdehnung(const KantenFlaeche& f, CPunkt& minEcke, CPunkt& maxEcke)
{
    // A face without usable edges keeps these inverted limits, so its minimum lies above its
    // maximum.
    const double dUnendlich = std::numeric_limits<double>::infinity();
    double lo[3] = {dUnendlich, dUnendlich, dUnendlich}, hi[3] = {-dUnendlich, -dUnendlich, -dUnendlich};
    FuerJedeKante(f,
                  [&](const CPunkt& a, const CPunkt& b)
                  {
                      for (const CPunkt* q : {&a, &b})
                      {
                          const double k[3] = {q->x, q->y, q->z};
                          for (int i = 0; i < 3; ++i)
                          {
                              lo[i] = std::min(lo[i], k[i]);
                              hi[i] = std::max(hi[i], k[i]);
                          }
                      }
                      return true;
                  });
    minEcke = CPunkt(lo[0], lo[1], lo[2]);
    maxEcke = CPunkt(hi[0], hi[1], hi[2]);
}

int KantenFlaeche::BerechneNormale(const KantenFlaeche& f, CPunkt& normale, double* pInhalt)
{
    if (pInhalt != nullptr)
        *pInhalt = 0.0;
    // Without pInhalt only index 0 is visited, even in an empty face, hence the size check below.
    const int nLetzte = pInhalt != nullptr ? f.GetSize() - 1 : 0;
    for (int l = nLetzte; l >= 0; --l)
    {
        const KantenArray* pKurve = l < f.GetSize() ? f.GetAt(l) : nullptr;
        std::vector<const CPunkt*> punkte;
        for (int k = 0; pKurve != nullptr && k < pKurve->GetSize(); ++k)
            punkte.push_back(pKurve->GetAt(k)->GetAnfangsPunkt());
        CPunkt n;
        double dInhalt = 0.0;
        if (!GetNormaleUndInhalt(punkte.data(), static_cast<int>(punkte.size()), n, dInhalt))
            return 0;
        if (l == 0)
            normale = n;
        // Holes come first: an outer loop of 10 with a hole of 3 gives -3, then 7. A return of 0
        // can leave a partial sum here.
        if (pInhalt != nullptr)
            *pInhalt += l == 0 ? dInhalt : -dInhalt;
    }
    return CParameter::IsNull(normale.Betrag()) ? 0 : 1;
}
