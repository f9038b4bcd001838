// CBereichsIndex: items by the range of one coordinate they span. The range from the least to the
// largest bound is cut into parts of equal width, and each item is listed in every part its range
// reaches, in the order the items were given. A query gives the items listed in the part of its
// value: every item whose range holds the value, and some others near it. The part of a value grows
// with the value, so an item not listed there has its whole range below or above the value itself.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

template <class T> class CBereichsIndex
{
public:
    struct Eintrag
    {
        T element;
        double dVon;
        double dBis;
    };

    // Builds the index of the entries, each with finite bounds, dVon <= dBis. False, and no index,
    // when the entries would take more than a few places each, as where many span the whole range.
    bool Aufbauen(const std::vector<Eintrag>& eintraege)
    {
        m_nTeile = 0;
        if (eintraege.empty())
            return false;
        m_dMin = eintraege.front().dVon;
        m_dMax = eintraege.front().dBis;
        for (const Eintrag& e : eintraege)
        {
            m_dMin = std::min(m_dMin, e.dVon);
            m_dMax = std::max(m_dMax, e.dBis);
        }
        const size_t nTeile = std::max<size_t>(1, eintraege.size() / 4);
        m_dBreite = (m_dMax - m_dMin) / static_cast<double>(nTeile);
        m_nTeile = nTeile;
        m_beginn.assign(nTeile + 1, 0);
        size_t nPlaetze = 0;
        for (const Eintrag& e : eintraege)
            nPlaetze += Teil(e.dBis) - Teil(e.dVon) + 1;
        if (nPlaetze > 8 * eintraege.size())
        {
            m_nTeile = 0;
            return false;
        }
        for (const Eintrag& e : eintraege)
            for (size_t t = Teil(e.dVon), t1 = Teil(e.dBis); t <= t1; ++t)
                ++m_beginn[t + 1];
        for (size_t t = 0; t < nTeile; ++t)
            m_beginn[t + 1] += m_beginn[t];
        m_elemente.resize(nPlaetze);
        m_naechster.assign(m_beginn.begin(), m_beginn.end() - 1);
        for (const Eintrag& e : eintraege)
            for (size_t t = Teil(e.dVon), t1 = Teil(e.dBis); t <= t1; ++t)
                m_elemente[m_naechster[t]++] = e.element;
        return true;
    }

    bool IsAufgebaut() const { return m_nTeile > 0; }
    void Leeren() { m_nTeile = 0; }
    // The bytes its arrays hold room for.
    std::size_t Bytes() const
    {
        return (m_beginn.capacity() + m_naechster.capacity()) * sizeof(size_t) +
               m_elemente.capacity() * sizeof(T);
    }

    // The items whose range may hold the value, in their order; none for a value beyond all ranges
    // or no number.
    std::span<const T> Bei(double d) const
    {
        if (!(d >= m_dMin && d <= m_dMax))
            return {};
        const size_t t = Teil(d);
        return {m_elemente.data() + m_beginn[t], m_beginn[t + 1] - m_beginn[t]};
    }

private:
    size_t Teil(double d) const
    {
        const double t = m_dBreite > 0.0 ? std::floor((d - m_dMin) / m_dBreite) : 0.0;
        return t <= 0.0 ? 0 : std::min(static_cast<size_t>(t), m_nTeile - 1);
    }

    double m_dMin = 0.0;
    double m_dMax = 0.0;
    double m_dBreite = 0.0;
    size_t m_nTeile = 0;
    // The items of part t: the places from m_beginn[t] to before m_beginn[t + 1].
    std::vector<size_t> m_beginn;
    std::vector<size_t> m_naechster;
    std::vector<T> m_elemente;
};
