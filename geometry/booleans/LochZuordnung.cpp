#include "geometry/booleans/LochZuordnung.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/Bereichsindex.h"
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
    CPunkt n = block.Normale();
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

// The edges of a long outer loop by the range of the ray counter's cross coordinate they span, so
// that a test looks only at the edges that reach the point's, where many faces test their points
// against each other: an edge with both ends on one side of it, farther than the shift of a vertex
// level with it, is neither crossed nor holds the point, and the counter passes over it
// (CStrahlZaehler). The edges keep the loop's order, in which the first edge holding the point decides.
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
        // Twice the tolerance to spare beyond each edge's range.
        const double dRand = 2.0 * GeoEps();
        std::vector<CBereichsIndex<const CSchnittKante*>::Eintrag> eintraege;
        for (int k = 0; k < kurve.GetSize(); ++k)
            if (const CSchnittKante* pKante = kurve.GetAt(k); HatEnden(pKante))
            {
                const double a0 = achsen.Quer(*pKante->GetAnfangsPunkt()),
                             a1 = achsen.Quer(*pKante->GetEndPunkt());
                if (!std::isfinite(a0) || !std::isfinite(a1))
                    return std::nullopt;
                eintraege.push_back({pKante, std::min(a0, a1) - dRand, std::max(a0, a1) + dRand});
            }
        CSchleifenIndex index;
        if (!index.m_kanten.Aufbauen(eintraege))
            return std::nullopt;
        return index;
    }

    // Calls f with each edge of the loop that may reach the cross coordinate a, in the loop's order,
    // while f answers true; false when f stopped.
    template <class F> bool FuerKandidaten(double a, F f) const
    {
        for (const CSchnittKante* pKante : m_kanten.Bei(a))
            if (!f(*pKante))
                return false;
        return true;
    }

private:
    CBereichsIndex<const CSchnittKante*> m_kanten;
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
        // Answers 0: the driver's next attempt takes over.
        DropCaughtException("Fehler in FehlkurvenZuordnen()");
        return 0;
    }
}
