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
    const double x = w / m_dZellweite;
    const int i = static_cast<int>(x);
    return x < 0.0 ? i - 1 : i;
}

template <class T> bool CTGitter<T>::IsImRaster(double w) const
{
    return std::fabs(w / m_dZellweite) < kGroessterIndex;
}

template <class T> void CTGitter<T>::ClearZellen()
{
    m_zeilen.clear();
    m_bLetzteZeile = false;
}

template <class T> void CTGitter<T>::EnterZelle(int nSpalte, int nZeile, T* pObjekt)
{
    if (!m_bLetzteZeile || m_letzteZeile->first != nZeile)
    {
        m_letzteZeile = m_zeilen.try_emplace(nZeile).first;
        m_bLetzteZeile = true;
    }
    m_letzteZeile->second[nSpalte].push_back(pObjekt);
}

template <class T> BOOL CTGitter<T>::GetZelle(int nSpalte, int nZeile, Liste& result) const
{
    const auto zeile = m_zeilen.find(nZeile);
    if (zeile == m_zeilen.end())
        return FALSE;
    const auto zelle = zeile->second.find(nSpalte);
    if (zelle == zeile->second.end())
        return FALSE;
    result = zelle->second;
    return TRUE;
}

template <class T> void CTGitter<T>::GetSpalte(int nSpalte, int nZeile1, int nZeile2, Liste& result) const
{
    const auto [nVon, nBis] = std::minmax(nZeile1, nZeile2);
    for (auto zeile = m_zeilen.lower_bound(nVon); zeile != m_zeilen.end() && zeile->first <= nBis; ++zeile)
    {
        const auto zelle = zeile->second.find(nSpalte);
        if (zelle != zeile->second.end())
            result.insert(result.end(), zelle->second.begin(), zelle->second.end());
    }
}

template <class T> void CTGitter<T>::GetKandidaten(Liste& result, const CPunkt2D& p) const
{
    result.clear();
    if (!IsImRaster(p.x) || !IsImRaster(p.y))
        return;
    const int c = GetIndex(p.x), r = GetIndex(p.y);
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
    if (bEindeutig)
        NachIdentitaet(m_objekte);
}

template <class T> void CTGitter<T>::NachIdentitaet(Liste& liste)
{
    std::sort(liste.begin(), liste.end(), std::less<T*>());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
}

template class CTGitter<CKantenGitterObj>;
template class CTGitter<CPunktGitterObj>;
