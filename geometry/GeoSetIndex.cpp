#include "geometry/GeoSetIndex.h"

#include "core/store/SetIter.h"
#include "geometry/GeoSet.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// The indexes pay when the holder asks this many questions of a set that then holds this many.
constexpr int nLohnendeFragen = 8;
constexpr DWORD nLohnendeGroesse = 32;

// Where an element stands in the set's walk: its bucket and its place in the bucket's chain. An
// element entered later stands before every earlier one of its bucket, so its place counts down
// from the first place below those the chains had when the index was made.
struct Platz
{
    UINT nBucket;
    long long nFolge;
};

std::uint64_t Mischen(std::uint64_t a, std::uint64_t b)
{
    a ^= b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2);
    return a * 0xBF58476D1CE4E5B9ull;
}

// A chained hash table of elements with their places under 64-bit keys; two keys that mix to one
// slot only cost a comparison. Elements that leave the set stay as empty entries.
template <class T> class CTabelle
{
public:
    struct Eintrag
    {
        std::uint64_t nSchluessel;
        T* p;
        Platz platz;
        std::int32_t nNaechster;
    };

    void Aufnehmen(std::uint64_t nSchluessel, T* p, Platz platz)
    {
        if (2 * (m_eintraege.size() + 1) > m_koepfe.size())
            Vergroessern();
        const std::size_t nSlot = Slot(nSchluessel);
        m_eintraege.push_back({nSchluessel, p, platz, m_koepfe[nSlot]});
        m_koepfe[nSlot] = static_cast<std::int32_t>(m_eintraege.size() - 1);
    }
    // Calls f with every entry under the key.
    template <class F> void FuerSchluessel(std::uint64_t nSchluessel, F f) const
    {
        if (m_koepfe.empty())
            return;
        for (std::int32_t i = m_koepfe[Slot(nSchluessel)]; i >= 0;
             i = m_eintraege[static_cast<std::size_t>(i)].nNaechster)
            if (const Eintrag& e = m_eintraege[static_cast<std::size_t>(i)];
                e.nSchluessel == nSchluessel && e.p)
                f(e);
    }
    void Entfernen(std::uint64_t nSchluessel, const T* p)
    {
        if (m_koepfe.empty())
            return;
        for (std::int32_t i = m_koepfe[Slot(nSchluessel)]; i >= 0;
             i = m_eintraege[static_cast<std::size_t>(i)].nNaechster)
            if (Eintrag& e = m_eintraege[static_cast<std::size_t>(i)]; e.p == p)
                e.p = nullptr;
    }

private:
    std::size_t Slot(std::uint64_t nSchluessel) const
    {
        return static_cast<std::size_t>(Mischen(nSchluessel, 0) >> 7) & (m_koepfe.size() - 1);
    }
    void Vergroessern()
    {
        m_koepfe.assign(std::max<std::size_t>(64, 2 * m_koepfe.size()), -1);
        for (std::size_t i = 0; i < m_eintraege.size(); ++i)
        {
            std::int32_t& nKopf = m_koepfe[Slot(m_eintraege[i].nSchluessel)];
            m_eintraege[i].nNaechster = nKopf;
            nKopf = static_cast<std::int32_t>(i);
        }
    }

    std::vector<Eintrag> m_eintraege;
    std::vector<std::int32_t> m_koepfe;
};

// Whether place a comes before place b in a search over the buckets in the given order.
bool Vorher(const Platz& a, const Platz& b, const UINT* pReihenfolge, int nBuckets)
{
    const auto rang = [&](UINT nBucket)
    {
        int r = 0;
        while (r < nBuckets && pReihenfolge[r] != nBucket)
            ++r;
        return r;
    };
    const int ra = rang(a.nBucket), rb = rang(b.nBucket);
    return ra != rb ? ra < rb : a.nFolge < b.nFolge;
}

// The index of one hash set: built from its chains, then told of every element it takes in or lets
// go. A reset of the set (new bucket count, emptied) ends it.
template <class T> class CSetHoerer : public CSetIter
{
public:
    explicit CSetHoerer(CTHashSet<T>& set) : CSetIter(&set), m_set(set) {}

    bool IsGueltig() const { return m_bGueltig && m_pSet; }

    void OnInsert(CRefObject* pElement) override
    {
        if (m_bGueltig)
            Aufnehmen(static_cast<T*>(pElement), {m_set.Hash(pElement, 0), --m_nNeueFolge});
        CSetIter::OnInsert(pElement);
    }
    void OnRemove(CRefObject* pElement, BOOL bForced) override
    {
        if (m_bGueltig)
            Entfernen(static_cast<T*>(pElement));
        CSetIter::OnRemove(pElement, bForced);
    }
    void Reset(int nMode) override
    {
        m_bGueltig = false;
        CSetIter::Reset(nMode);
    }
    CRefObject* GetCurrent() override { return nullptr; }
    void SetNextPosition() override {}

protected:
    // Every element with its place, in the order of the chains.
    void Fuellen()
    {
        for (UINT b = 0; b < m_set.GetBucketCount(); ++b)
        {
            long long nFolge = 0;
            for (const CHashSetNode* pKnoten = m_set.GetBucketHead(b); pKnoten; pKnoten = pKnoten->m_pNext)
                Aufnehmen(static_cast<T*>(pKnoten->m_pElement), {b, nFolge++});
        }
    }
    virtual void Aufnehmen(T* p, Platz platz) = 0;
    virtual void Entfernen(T* p) = 0;

    CTHashSet<T>& m_set;
    bool m_bGueltig = true;

private:
    long long m_nNeueFolge = 0;
};

// A grid whose cells are four tolerances wide: a point equal to another lies in one of the at most
// eight cells that the tolerance around that one touches.
class CRaster
{
public:
    CRaster() : m_dEps2(GeoEps2()), m_dRadius(std::sqrt(m_dEps2) * 1.001), m_dZelle(4.0 * m_dRadius) {}

    // Whether the tolerance is still the one the grid was made for.
    bool IsAktuell() const { return GeoEps2() == m_dEps2 && m_dZelle > 0.0; }
    // Points far away or not numbers have no cell.
    bool Platzierbar(const CPunkt& p) const
    {
        const double dGrenze = 1e15 * m_dZelle;
        return m_dZelle > 0.0 && std::fabs(p.x) < dGrenze && std::fabs(p.y) < dGrenze &&
               std::fabs(p.z) < dGrenze;
    }
    std::uint64_t Schluessel(const CPunkt& p) const { return Schluessel(Zelle(p.x), Zelle(p.y), Zelle(p.z)); }
    // Calls f with the key of every cell that the tolerance around p touches.
    template <class F> void FuerNachbarn(const CPunkt& p, F f) const
    {
        const auto von = [&](double x) { return Zelle(x - m_dRadius); };
        const auto bis = [&](double x) { return Zelle(x + m_dRadius); };
        for (long long i = von(p.x); i <= bis(p.x); ++i)
            for (long long j = von(p.y); j <= bis(p.y); ++j)
                for (long long k = von(p.z); k <= bis(p.z); ++k)
                    f(Schluessel(i, j, k));
    }

private:
    long long Zelle(double x) const { return static_cast<long long>(std::floor(x / m_dZelle)); }
    static std::uint64_t Schluessel(long long i, long long j, long long k)
    {
        return Mischen(Mischen(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(j)),
                       static_cast<std::uint64_t>(k));
    }

    const double m_dEps2;
    const double m_dRadius;
    const double m_dZelle;
};

// The set's Find over the candidates it is shown: the first that the walk over the key's bucket and
// its neighbours meets and that equals the key. A candidate shown twice counts once.
template <class T> class CErsteGleiche
{
public:
    CErsteGleiche(const CTHashSet<T>& set, const T& schluessel)
        : m_set(set), m_schluessel(schluessel),
          m_nBuckets(set.NeighbourBuckets(set.Hash(&schluessel, 0), m_reihenfolge))
    {
    }

    void operator()(const typename CTabelle<T>::Eintrag& e)
    {
        if (m_pBester && !Vorher(e.platz, m_pBester->platz, m_reihenfolge, m_nBuckets))
            return;
        const UINT* pAnfang = m_reihenfolge;
        const UINT* pEnde = pAnfang + m_nBuckets;
        if (std::find(pAnfang, pEnde, e.platz.nBucket) != pEnde && m_set.Equal(e.p, &m_schluessel))
            m_pBester = &e;
    }
    T* Ergebnis() const { return m_pBester ? m_pBester->p : nullptr; }

private:
    const CTHashSet<T>& m_set;
    const T& m_schluessel;
    UINT m_reihenfolge[3];
    int m_nBuckets;
    const typename CTabelle<T>::Eintrag* m_pBester = nullptr;
};
} // namespace

// The points by their cells. Points the grid cannot place are tried with every question.
class CGeoSetIndex::CPunktIndex final : public CSetHoerer<CObjPunkt>
{
public:
    explicit CPunktIndex(CTHashSet<CObjPunkt>& set) : CSetHoerer(set) { Fuellen(); }

    // Usable while the tolerance is the one the grid was made for and the set holds plain points
    // only, whose equality is the distance that the grid follows.
    bool KannSuchen(const CObjPunkt& q) const
    {
        return IsGueltig() && m_bNurPunkte && m_raster.IsAktuell() &&
               q.GetRuntimeClass() == RUNTIME_CLASS(CObjPunkt) && m_raster.Platzierbar(q);
    }

    // The set's Find: the first equal point in the chains of the key's bucket and its neighbours.
    CObjPunkt* Finde(const CObjPunkt& q) const
    {
        if (m_set.GetAnzahl() == 0)
            return nullptr;
        CErsteGleiche<CObjPunkt> suche(m_set, q);
        m_raster.FuerNachbarn(q, [&](std::uint64_t nZelle)
                              { m_zellen.FuerSchluessel(nZelle, std::ref(suche)); });
        m_fern.FuerSchluessel(0, std::ref(suche));
        return suche.Ergebnis();
    }

private:
    void Aufnehmen(CObjPunkt* p, Platz platz) override
    {
        m_bNurPunkte = m_bNurPunkte && p->GetRuntimeClass() == RUNTIME_CLASS(CObjPunkt);
        if (m_raster.Platzierbar(*p))
            m_zellen.Aufnehmen(m_raster.Schluessel(*p), p, platz);
        else
            m_fern.Aufnehmen(0, p, platz);
    }
    void Entfernen(CObjPunkt* p) override
    {
        if (m_raster.Platzierbar(*p))
            m_zellen.Entfernen(m_raster.Schluessel(*p), p);
        else
            m_fern.Entfernen(0, p);
    }

    const CRaster m_raster;
    bool m_bNurPunkte = true;
    CTabelle<CObjPunkt> m_zellen;
    CTabelle<CObjPunkt> m_fern;
};

// The segments by the cells of their two corners, in either order: a segment equal to another has
// one corner within the tolerance of that one's start and the other within that of its end (edge
// equality compares the corners in either order, and only segments equal segments). Every other
// edge is tried with every question. The key an edge was entered under is kept, so that it leaves
// its entry even where its corners have changed.
class CGeoSetIndex::CStreckenIndex final : public CSetHoerer<CObjKante>
{
public:
    explicit CStreckenIndex(CTHashSet<CObjKante>& set) : CSetHoerer(set) { Fuellen(); }

    bool KannSuchen(const CObjKante& e) const
    {
        return IsGueltig() && m_raster.IsAktuell() && Platzierbar(e);
    }

    // The set's Find: the first equal edge in the chains of the key's bucket and its neighbours.
    CObjKante* Finde(const CObjKante& e) const
    {
        if (m_set.GetAnzahl() == 0)
            return nullptr;
        CErsteGleiche<CObjKante> suche(m_set, e);
        std::vector<std::uint64_t> enden;
        m_raster.FuerNachbarn(*e.GetEndPunkt(), [&](std::uint64_t nZelle) { enden.push_back(nZelle); });
        m_raster.FuerNachbarn(*e.GetAnfangsPunkt(),
                              [&](std::uint64_t nStart)
                              {
                                  for (const std::uint64_t nEnde : enden)
                                      m_strecken.FuerSchluessel(Schluessel(nStart, nEnde), std::ref(suche));
                              });
        m_fern.FuerSchluessel(0, std::ref(suche));
        return suche.Ergebnis();
    }

private:
    static std::uint64_t Schluessel(std::uint64_t nStart, std::uint64_t nEnde)
    {
        return Mischen(std::min(nStart, nEnde), std::max(nStart, nEnde));
    }
    bool Platzierbar(const CObjKante& e) const
    {
        return e.IsStrecke() && e.GetAnfangsPunkt() && e.GetEndPunkt() &&
               m_raster.Platzierbar(*e.GetAnfangsPunkt()) && m_raster.Platzierbar(*e.GetEndPunkt());
    }

    void Aufnehmen(CObjKante* e, Platz platz) override
    {
        if (!Platzierbar(*e))
        {
            m_fern.Aufnehmen(0, e, platz);
            m_eingetragen[e] = std::nullopt;
            return;
        }
        const std::uint64_t nSchluessel =
            Schluessel(m_raster.Schluessel(*e->GetAnfangsPunkt()), m_raster.Schluessel(*e->GetEndPunkt()));
        m_strecken.Aufnehmen(nSchluessel, e, platz);
        m_eingetragen[e] = nSchluessel;
    }
    void Entfernen(CObjKante* e) override
    {
        const auto it = m_eingetragen.find(e);
        if (it == m_eingetragen.end())
            return;
        if (it->second)
            m_strecken.Entfernen(*it->second, e);
        else
            m_fern.Entfernen(0, e);
        m_eingetragen.erase(it);
    }

    const CRaster m_raster;
    CTabelle<CObjKante> m_strecken;
    CTabelle<CObjKante> m_fern;
    // The key of each entered edge; none for one tried with every question.
    std::unordered_map<const CObjKante*, std::optional<std::uint64_t>> m_eingetragen;
};

// The edges by their two objects, in either order.
class CGeoSetIndex::CKantenIndex final : public CSetHoerer<CObjKante>
{
public:
    explicit CKantenIndex(CTHashSet<CObjKante>& set) : CSetHoerer(set) { Fuellen(); }

    // The first edges of the walk over the set that can answer CGeoSet::FindGegenkante (a, b), of
    // each kind.
    std::pair<CObjKante*, CObjKante*> Finde(const CObjPunkt* a, const CObjPunkt* b) const
    {
        const Eintrag* pGegenlaeufig = nullptr;
        const Eintrag* pGleichlaufend = nullptr;
        m_kanten.FuerSchluessel(Schluessel(a, b),
                                [&](const Eintrag& e)
                                {
                                    const auto frueher = [&](const Eintrag* pBester)
                                    {
                                        return !pBester || e.platz.nBucket < pBester->platz.nBucket ||
                                               (e.platz.nBucket == pBester->platz.nBucket &&
                                                e.platz.nFolge < pBester->platz.nFolge);
                                    };
                                    switch (CGeoSet::GegenkantenArt(*e.p, a, b))
                                    {
                                    case CGeoSet::Gegenkante::Gegenlaeufig:
                                        if (frueher(pGegenlaeufig))
                                            pGegenlaeufig = &e;
                                        break;
                                    case CGeoSet::Gegenkante::Gleichlaufend:
                                        if (frueher(pGleichlaufend))
                                            pGleichlaufend = &e;
                                        break;
                                    case CGeoSet::Gegenkante::Keine:
                                        break;
                                    }
                                });
        return {pGegenlaeufig ? pGegenlaeufig->p : nullptr, pGleichlaufend ? pGleichlaufend->p : nullptr};
    }

private:
    using Eintrag = CTabelle<CObjKante>::Eintrag;

    static std::uint64_t Schluessel(const CObjPunkt* a, const CObjPunkt* b)
    {
        const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
        return Mischen(std::min(x, y), std::max(x, y));
    }
    static std::uint64_t SchluesselVon(const CObjKante& e)
    {
        return Schluessel(e.GetAnfangsPunkt(), e.GetZweitesObjekt());
    }

    void Aufnehmen(CObjKante* e, Platz platz) override { m_kanten.Aufnehmen(SchluesselVon(*e), e, platz); }
    void Entfernen(CObjKante* e) override { m_kanten.Entfernen(SchluesselVon(*e), e); }

    CTabelle<CObjKante> m_kanten;
};

CGeoSetIndex::CGeoSetIndex(CGeoSet& set, int nFragen, Umfang umfang)
    : m_set(set), m_bAntwortet(set.m_pIndex == nullptr), m_nFragen(nFragen), m_umfang(umfang)
{
    if (m_bAntwortet)
        set.m_pIndex = this;
}

CGeoSetIndex::~CGeoSetIndex()
{
    if (m_bAntwortet)
        m_set.m_pIndex = nullptr;
}

namespace
{
bool Lohnt(int nFragen, DWORD nAnzahl)
{
    return nFragen >= nLohnendeFragen && nAnzahl + static_cast<DWORD>(nFragen) >= nLohnendeGroesse;
}
} // namespace

CObjPunkt* CGeoSetIndex::PunktVereinigen(CObjPunkt* p)
{
    CTHashSet<CObjPunkt>& punkte = m_set.GetPunktSet();
    if (punkte.Contains(p))
        return p;
    if (!m_pPunkte && m_umfang == Umfang::Alles && Lohnt(m_nFragen, punkte.GetAnzahl()))
        m_pPunkte = std::make_unique<CPunktIndex>(punkte);
    if (!m_pPunkte || !m_pPunkte->KannSuchen(*p))
        return punkte.AddUnique(p);
    if (CObjPunkt* pGleich = m_pPunkte->Finde(*p))
        return pGleich;
    return punkte.Add(p);
}

CObjKante* CGeoSetIndex::FindGegenkante(CObjPunkt* a, CObjPunkt* b)
{
    CTHashSet<CObjKante>& kanten = m_set.GetKantenSet();
    if (!m_pKanten && Lohnt(m_nFragen, kanten.GetAnzahl()))
        m_pKanten = std::make_unique<CKantenIndex>(kanten);
    if (!m_pKanten || !m_pKanten->IsGueltig())
        return m_set.GegenkanteSuchen(a, b);
    const auto [pGegenlaeufig, pGleichlaufend] = m_pKanten->Finde(a, b);
    return CGeoSet::NimmGegenkante(pGegenlaeufig, pGleichlaufend);
}

CObjKante* CGeoSetIndex::KanteVereinigen(CObjKante* e)
{
    CTHashSet<CObjKante>& kanten = m_set.GetKantenSet();
    if (kanten.Contains(e))
        return e;
    if (!m_pStrecken && m_umfang == Umfang::Alles && Lohnt(m_nFragen, kanten.GetAnzahl()))
        m_pStrecken = std::make_unique<CStreckenIndex>(kanten);
    if (!m_pStrecken || !m_pStrecken->KannSuchen(*e))
        return kanten.AddUnique(e);
    if (CObjKante* pGleich = m_pStrecken->Finde(*e))
        return pGleich;
    return kanten.Add(e);
}
