#include "geometry/booleans/LochZuordnung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/PunktInKurve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace
{
CPunkt ArbeitsNormale(const MultiKistenParam& block)
{
    CPunkt n = block.m_pEbene->GetNormale();
    n.SetPosition(FALSE);
    return block.m_systemAbbildung.GetBild(n);
}

// A point of the outer loop to test against the other faces: the middle of its longest edge. A
// corner will not do, since result loops may touch each other at corners.
CPunkt PruefPunkt(const KantenFlaeche& f)
{
    const KantenArray& kurve = *f.GetAt(0);
    const CSchnittKante* pLaengste = kurve.GetAt(0);
    for (int k = 1; k < kurve.GetSize(); ++k)
        if (kurve.GetAt(k)->GetLaenge() > pLaengste->GetLaenge())
            pLaengste = kurve.GetAt(k);
    CPunkt p = 0.5 * (*pLaengste->GetAnfangsPunkt() + *pLaengste->GetEndPunkt());
    p.SetPosition(TRUE);
    return p;
}

bool HatAussenKurve(const KantenFlaeche& f)
{
    return f.GetSize() > 0 && f.GetAt(0)->GetSize() > 0;
}

bool HatEnden(const CSchnittKante* pKante)
{
    return pKante != nullptr && pKante->GetAnfangsPunkt() != nullptr && pKante->GetEndPunkt() != nullptr;
}

// The edges of a long outer loop by the part of the ray counter's cross coordinate they span, so that
// a test looks only at the edges that reach the point's, where many faces test their points against
// each other: an edge with both ends on one side of it,
// farther than the shift of a vertex level with it, is neither crossed nor holds the point, and the
// counter passes over it (CStrahlZaehler). The edges of a part keep the loop's order, in which the
// first edge holding the point decides.
class CSchleifenIndex
{
public:
    static constexpr int Lang = 64;
    static constexpr size_t VieleFlaechen = 16;

    // Null when the loop is short or a cross coordinate is no finite number.
    static std::optional<CSchleifenIndex> Fuer(const KantenArray& kurve, const CStrahlZaehler& achsen)
    {
        if (kurve.GetSize() < Lang)
            return std::nullopt;
        double dMin = HUGE_VAL, dMax = -HUGE_VAL;
        for (int k = 0; k < kurve.GetSize(); ++k)
            if (const CSchnittKante* pKante = kurve.GetAt(k); HatEnden(pKante))
                for (const double a :
                     {achsen.Quer(*pKante->GetAnfangsPunkt()), achsen.Quer(*pKante->GetEndPunkt())})
                {
                    if (!std::isfinite(a))
                        return std::nullopt;
                    dMin = std::min(dMin, a);
                    dMax = std::max(dMax, a);
                }
        if (!(dMin <= dMax))
            return std::nullopt;
        return CSchleifenIndex(kurve, achsen, dMin, dMax);
    }

    // Calls f with each edge of the loop that may reach the point's cross coordinate a, in the loop's
    // order, while f answers true; false when f stopped.
    template <class F> bool FuerKandidaten(double a, F f) const
    {
        if (!std::isfinite(a) || a < m_dMin - 4.0 * GeoEps() || a > m_dMax + 4.0 * GeoEps())
            return true;
        const size_t t = Teil(a);
        for (size_t i = m_beginn[t]; i < m_beginn[t + 1]; ++i)
            if (!f(*m_kanten[i]))
                return false;
        return true;
    }

private:
    CSchleifenIndex(const KantenArray& kurve, const CStrahlZaehler& achsen, double dMin, double dMax)
        : m_dMin(dMin), m_dMax(dMax), m_nTeile(static_cast<size_t>(kurve.GetSize() / 4)),
          m_dBreite((dMax - dMin) / static_cast<double>(m_nTeile))
    {
        // Each edge goes into the parts its range reaches with twice the tolerance to spare. The part of
        // a coordinate grows with it, so a point in another part lies farther from the edge.
        const double dRand = 2.0 * GeoEps();
        std::vector<std::pair<size_t, size_t>> teile;
        for (int k = 0; k < kurve.GetSize(); ++k)
            if (const CSchnittKante* pKante = kurve.GetAt(k); HatEnden(pKante))
            {
                const double a0 = achsen.Quer(*pKante->GetAnfangsPunkt()),
                             a1 = achsen.Quer(*pKante->GetEndPunkt());
                teile.emplace_back(Teil(std::min(a0, a1) - dRand), Teil(std::max(a0, a1) + dRand));
            }
        m_beginn.assign(m_nTeile + 1, 0);
        for (const auto& [t0, t1] : teile)
            for (size_t t = t0; t <= t1; ++t)
                ++m_beginn[t + 1];
        for (size_t t = 0; t < m_nTeile; ++t)
            m_beginn[t + 1] += m_beginn[t];
        m_kanten.resize(m_beginn.back());
        std::vector<size_t> naechster(m_beginn.begin(), m_beginn.end() - 1);
        size_t n = 0;
        for (int k = 0; k < kurve.GetSize(); ++k)
            if (const CSchnittKante* pKante = kurve.GetAt(k); HatEnden(pKante))
            {
                for (size_t t = teile[n].first; t <= teile[n].second; ++t)
                    m_kanten[naechster[t]++] = pKante;
                ++n;
            }
    }

    size_t Teil(double a) const
    {
        const double t = m_dBreite > 0.0 ? std::floor((a - m_dMin) / m_dBreite) : 0.0;
        return t <= 0.0 ? 0 : std::min(static_cast<size_t>(t), m_nTeile - 1);
    }

    double m_dMin;
    double m_dMax;
    size_t m_nTeile;
    double m_dBreite;
    // The edges of part t: the places from m_beginn[t] to before m_beginn[t + 1].
    std::vector<size_t> m_beginn;
    std::vector<const CSchnittKante*> m_kanten;
};

// KantenFlaeche::IsInnen, with the outer loop's edges taken from its index where it has one.
int IstInnen(const CPunkt& p, const KantenFlaeche& f, const CPunkt& normale, const CSchleifenIndex* pIndex)
{
    CStrahlZaehler zaehler(p, normale, true);
    const auto zaehlen = [&](const CSchnittKante& k)
    { return zaehler.Kante(*k.GetAnfangsPunkt(), *k.GetEndPunkt()); };
    for (int l = 0; l < f.GetSize(); ++l)
    {
        if (l == 0 && pIndex != nullptr)
        {
            if (!pIndex->FuerKandidaten(zaehler.Quer(), zaehlen))
                return 0;
            continue;
        }
        const KantenArray* pKurve = f.GetAt(l);
        for (int k = 0; pKurve != nullptr && k < pKurve->GetSize(); ++k)
            if (const CSchnittKante* pKante = pKurve->GetAt(k); HatEnden(pKante) && !zaehlen(*pKante))
                return 0;
    }
    return zaehler.IsInnen() ? 1 : 0;
}

// KantenFlaeche::IsInnen with the face's box, the outer loop taken from its index.
int IstInnen(const CPunkt& p, const KantenFlaeche& f, const CPunkt& normale, const CSchleifenIndex* pIndex,
             const CPunkt& minEcke, const CPunkt& maxEcke)
{
    return CStrahlZaehler(p, normale, true).KannTreffen(minEcke, maxEcke) ? IstInnen(p, f, normale, pIndex)
                                                                          : 0;
}

// The indices of the faces' outer loops by face, for those that have one.
using CIndices = std::unordered_map<const KantenFlaeche*, CSchleifenIndex>;

const CSchleifenIndex* IndexVon(const CIndices& indices, const KantenFlaeche& f)
{
    const auto it = indices.find(&f);
    return it != indices.end() ? &it->second : nullptr;
}

// Gives the hole loop k to every outer face containing it, turned against the outer loops.
int FehlkurveEinordnen(KantenFlaechenArray& ergebnis, int k, const std::vector<int>& flags,
                       const CPunkt& normale, const CIndices& indices)
{
    KantenFlaeche& loch = *ergebnis.GetAt(k);
    const CPunkt p = PruefPunkt(loch);
    int nAufgenommen = 0;
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        const KantenFlaeche& flaeche = *ergebnis.GetAt(i);
        if (flags[static_cast<size_t>(i)] != 0 || !IstInnen(p, flaeche, normale, IndexVon(indices, flaeche)))
            continue;
        CPunkt n;
        if (KantenFlaeche::BerechneNormale(loch, n, nullptr) && n.AbstandQuadrat(normale) < GeoEps2())
            loch.GetAt(0)->Umdrehen();
        ergebnis.GetAt(i)->Add(*loch.GetAt(0));
        nAufgenommen = 1;
    }
    return nAufgenommen;
}
} // namespace

int FehlkurvenZuordnen(const MultiKistenParam& block, KantenFlaechenArray& ergebnis)
{
    try
    {
        // A loop lies in another only when there are two.
        if (ergebnis.GetSize() < 2)
            return 1;
        const CPunkt normale = ArbeitsNormale(block);
        const auto nFlaechen = static_cast<size_t>(ergebnis.GetSize());
        std::vector<int> flags(nFlaechen, 0);
        // Test points, boxes and, among many faces, the indices of long outer loops once per face, so
        // that the tests of all pairs stay cheap. The outer loops stay as they are while holes are moved.
        std::vector<CPunkt> pruefPunkte(nFlaechen), minEcken(nFlaechen), maxEcken(nFlaechen);
        const CStrahlZaehler achsen(CPunkt(), normale, true);
        CIndices indices;
        for (size_t i = 0; i < nFlaechen; ++i)
            if (const KantenFlaeche& f = *ergebnis.GetAt(static_cast<int>(i)); HatAussenKurve(f))
            {
                pruefPunkte[i] = PruefPunkt(f);
                KantenFlaeche::Ausdehnung(f, minEcken[i], maxEcken[i]);
                if (nFlaechen < CSchleifenIndex::VieleFlaechen)
                    continue;
                if (auto index = CSchleifenIndex::Fuer(*f.GetAt(0), achsen))
                    indices.emplace(&f, std::move(*index));
            }
        for (size_t i = 0; i < nFlaechen; ++i)
            for (size_t j = 0; j < nFlaechen; ++j)
                if (const KantenFlaeche& f = *ergebnis.GetAt(static_cast<int>(j));
                    i != j && HatAussenKurve(*ergebnis.GetAt(static_cast<int>(i))) && HatAussenKurve(f))
                    flags[i] ^=
                        IstInnen(pruefPunkte[i], f, normale, IndexVon(indices, f), minEcken[j], maxEcken[j]);
        for (int k = 0; k < ergebnis.GetSize();)
        {
            if (!flags[static_cast<size_t>(k)])
            {
                ++k;
                continue;
            }
            indices.erase(ergebnis.GetAt(k));
            FehlkurveEinordnen(ergebnis, k, flags, normale, indices);
            flags.erase(flags.begin() + k);
            ergebnis.RemoveAt(k);
        }
        return 1;
    }
    catch (...)
    {
        DropCaughtException("Fehler in FehlkurvenZuordnen()");
        return 0;
    }
}
