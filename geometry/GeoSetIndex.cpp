#include "geometry/GeoSetIndex.h"

#include "core/store/SetIter.h"
#include "geometry/GeoSet.h"
#include "geometry/Parameter.h"

#include <cmath>
#include <cstdint>
#include <limits>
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
} // namespace

// The points by the cell of a grid whose cells are four tolerances wide: a point equal to another
// lies in one of the at most eight cells that the tolerance around that one touches. Points the grid
// cannot place (far away or not numbers) are tried with every question.
class CGeoSetIndex::CPunktIndex final : public CSetHoerer<CObjPunkt>
{
public:
    explicit CPunktIndex(CTHashSet<CObjPunkt>& set)
        : CSetHoerer(set), m_dEps2(GeoEps2()), m_dRadius(std::sqrt(m_dEps2) * 1.001),
          m_dZelle(4.0 * m_dRadius)
    {
        Fuellen();
    }

    // Usable while the tolerance is the one the grid was made for and the set holds plain points
    // only, whose equality is the distance that the grid follows.
    bool KannSuchen(const CObjPunkt& q) const
    {
        return IsGueltig() && m_bNurPunkte && GeoEps2() == m_dEps2 && m_dZelle > 0.0 &&
               q.GetRuntimeClass() == RUNTIME_CLASS(CObjPunkt) && Platzierbar(q);
    }

    // The set's Find: the first equal point in the chains of the key's bucket and its neighbours.
    CObjPunkt* Finde(const CObjPunkt& q) const
    {
        if (m_set.GetAnzahl() == 0)
            return nullptr;
        UINT reihenfolge[3];
        const int nBuckets = m_set.NeighbourBuckets(m_set.Hash(&q, 0), reihenfolge);
        const Eintrag* pBester = nullptr;
        const auto pruefen = [&](const Eintrag& e)
        {
            if (pBester && !Vorher(e.platz, pBester->platz, reihenfolge, nBuckets))
                return;
            bool bGesucht = false;
            for (int i = 0; i < nBuckets; ++i)
                bGesucht = bGesucht || reihenfolge[i] == e.platz.nBucket;
            if (bGesucht && m_set.Equal(e.p, &q))
                pBester = &e;
        };
        const auto von = [&](double x)
        { return static_cast<long long>(std::floor((x - m_dRadius) / m_dZelle)); };
        const auto bis = [&](double x)
        { return static_cast<long long>(std::floor((x + m_dRadius) / m_dZelle)); };
        for (long long i = von(q.x); i <= bis(q.x); ++i)
            for (long long j = von(q.y); j <= bis(q.y); ++j)
                for (long long k = von(q.z); k <= bis(q.z); ++k)
                    m_zellen.FuerSchluessel(Schluessel(i, j, k), pruefen);
        m_fern.FuerSchluessel(0, pruefen);
        return pBester ? pBester->p : nullptr;
    }

private:
    using Eintrag = CTabelle<CObjPunkt>::Eintrag;

    bool Platzierbar(const CPunkt& p) const
    {
        const double dGrenze = 1e15 * m_dZelle;
        return std::fabs(p.x) < dGrenze && std::fabs(p.y) < dGrenze && std::fabs(p.z) < dGrenze;
    }
    long long Zelle(double x) const { return static_cast<long long>(std::floor(x / m_dZelle)); }
    static std::uint64_t Schluessel(long long i, long long j, long long k)
    {
        return Mischen(Mischen(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(j)),
                       static_cast<std::uint64_t>(k));
    }
    std::uint64_t SchluesselVon(const CObjPunkt& p) const
    {
        return Schluessel(Zelle(p.x), Zelle(p.y), Zelle(p.z));
    }

    void Aufnehmen(CObjPunkt* p, Platz platz) override
    {
        m_bNurPunkte = m_bNurPunkte && p->GetRuntimeClass() == RUNTIME_CLASS(CObjPunkt);
        if (m_dZelle > 0.0 && Platzierbar(*p))
            m_zellen.Aufnehmen(SchluesselVon(*p), p, platz);
        else
            m_fern.Aufnehmen(0, p, platz);
    }
    void Entfernen(CObjPunkt* p) override
    {
        if (m_dZelle > 0.0 && Platzierbar(*p))
            m_zellen.Entfernen(SchluesselVon(*p), p);
        else
            m_fern.Entfernen(0, p);
    }

    const double m_dEps2;
    const double m_dRadius;
    const double m_dZelle;
    bool m_bNurPunkte = true;
    CTabelle<CObjPunkt> m_zellen;
    CTabelle<CObjPunkt> m_fern;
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

CGeoSetIndex::CGeoSetIndex(CGeoSet& set, int nFragen)
    : m_set(set), m_bAntwortet(set.m_pIndex == nullptr), m_nFragen(nFragen)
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
    if (!m_pPunkte && Lohnt(m_nFragen, punkte.GetAnzahl()))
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
