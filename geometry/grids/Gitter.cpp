/*
 * Keeps a sparse grid as one flat list of filings, each a cell key with a part, and answers
 * queries by binary search in it. Filing only appends and marks the list as unsorted; the next
 * query sorts it before searching, so even a const query may rewrite the list. The key order makes
 * a row one contiguous run, which the column query uses to jump over empty rows. Coordinates have
 * to pass the range test before they are turned into indices.
 */
#include "geometry/grids/Gitter.h"

#include "geometry/GitterObj.h"
#include "geometry/Punkt2D.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// Cell indices stay well inside int, so that neighbours and walks never overflow.
constexpr double kGroessterIndex = 1 << 30;
} // namespace

template <class T> int CTGitter<T>::GetIndex(double w) const
{
    // With a cell width of 0.5, w = 0.7 gives 1.4 and cell 1, w = -0.2 gives -0.4 and cell -1. The
    // cast is undefined for values outside int, so callers test IsImRaster first.
    const double x = w / m_dZellweite;
    const int i = static_cast<int>(x);
    return x < 0.0 ? i - 1 : i;
}

template <class T> bool CTGitter<T>::IsImRaster(double w) const
{
    // NaN and infinity fail this comparison too, so they count as outside.
    return std::fabs(w / m_dZellweite) < kGroessterIndex;
}

template <class T> std::uint64_t CTGitter<T>::Schluessel(int nSpalte, int nZeile)
{
    // Offset so that the unsigned order of the halves is the order of the indices.
    const auto halb = [](int n)
    { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(n) ^ 0x80000000u); };
    // Column -1 in row 0 becomes 0x800000007FFFFFFF, directly before column 0 at
    // 0x8000000080000000.
    return halb(nZeile) << 32 | halb(nSpalte);
}

template <class T> int CTGitter<T>::ZeileVon(std::uint64_t nZelle)
{
    return static_cast<int>(static_cast<std::uint32_t>(nZelle >> 32) ^ 0x80000000u);
}

template <class T> void CTGitter<T>::ClearZellen()
{
    m_eintraege.clear();
    m_bGeordnet = true;
}

template <class T> void CTGitter<T>::EnterZelle(int nSpalte, int nZeile, T* pObjekt)
{
    m_eintraege.push_back({Schluessel(nSpalte, nZeile), pObjekt});
    m_bGeordnet = false;
}

template <class T> void CTGitter<T>::Ordnen() const
{
    if (m_bGeordnet)
        return;
    std::stable_sort(m_eintraege.begin(), m_eintraege.end(),
                     [](const Eintrag& a, const Eintrag& b) { return a.nZelle < b.nZelle; });
    m_bGeordnet = true;
}

template <class T>
typename CTGitter<T>::Eintraege::const_iterator CTGitter<T>::ErsterAb(std::uint64_t nZelle) const
{
    return std::lower_bound(m_eintraege.cbegin(), m_eintraege.cend(), nZelle,
                            [](const Eintrag& e, std::uint64_t n) { return e.nZelle < n; });
}

template <class T> BOOL CTGitter<T>::GetZelle(int nSpalte, int nZeile, Liste& result) const
{
    Ordnen();
    const std::uint64_t nZelle = Schluessel(nSpalte, nZeile);
    auto eintrag = ErsterAb(nZelle);
    // An empty cell leaves before the clear, so result then still holds its old content.
    if (eintrag == m_eintraege.cend() || eintrag->nZelle != nZelle)
        return FALSE;
    result.clear();
    for (; eintrag != m_eintraege.cend() && eintrag->nZelle == nZelle; ++eintrag)
        result.push_back(eintrag->pObjekt);
    return TRUE;
}

template <class T> void CTGitter<T>::GetSpalte(int nSpalte, int nZeile1, int nZeile2, Liste& result) const
{
    Ordnen();
    const auto [nVon, nBis] = std::minmax(nZeile1, nZeile2);
    // Each search lands on the column's cell in the row, or after it on the next filled row, so
    // that empty rows are passed over in one step.
    for (long long nZeile = nVon; nZeile <= nBis;)
    {
        const std::uint64_t nZelle = Schluessel(nSpalte, static_cast<int>(nZeile));
        auto eintrag = ErsterAb(nZelle);
        for (; eintrag != m_eintraege.cend() && eintrag->nZelle == nZelle; ++eintrag)
            result.push_back(eintrag->pObjekt);
        if (eintrag == m_eintraege.cend())
            return;
        // The next filing may lie in the same row further right; nZeile + 1 makes the loop advance
        // even then. The 64-bit counter can step past a last row of INT_MAX.
        nZeile = std::max(nZeile + 1, static_cast<long long>(ZeileVon(eintrag->nZelle)));
    }
}

template <class T> void CTGitter<T>::GetKandidaten(Liste& result, const CPunkt2D& p) const
{
    result.clear();
    if (!IsImRaster(p.x) || !IsImRaster(p.y))
        return;
    const int c = GetIndex(p.x), r = GetIndex(p.y);
    // With cell width 1, the point (2.7, 3.2) lies in cell (2, 3), in its right and lower half, so
    // columns 2 and 3 and rows 2 and 3 are read. The block thus reaches at least half a cell
    // beyond the point on every side.
    const bool bRechts = p.x > (c + 0.5) * m_dZellweite;
    const bool bOben = p.y > (r + 0.5) * m_dZellweite;
    const int nZeile1 = bOben ? r : r - 1, nZeile2 = nZeile1 + 1;
    GetSpalte(c, nZeile1, nZeile2, result);
    GetSpalte(bRechts ? c + 1 : c - 1, nZeile1, nZeile2, result);
    NachIdentitaet(result);
}

template <class T> void CTGitter<T>::Vorbereiten(CZeichenBereich* pBereich, BOOL bEindeutig)
{
    m_pBereich = pBereich;
    ClearZellen();
    // This also reorders the registered list by address, so the registration order is lost.
    if (bEindeutig)
        NachIdentitaet(m_objekte);
}

template <class T> void CTGitter<T>::NachIdentitaet(Liste& liste)
{
    // std::unique drops only neighbouring repeats, hence the sort; std::less orders pointers to
    // unrelated objects, which a plain < does not guarantee.
    std::sort(liste.begin(), liste.end(), std::less<T*>());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
}

template class CTGitter<CKantenGitterObj>;
template class CTGitter<CPunktGitterObj>;
