// CSeitenStaende: what each page of a printed list left for the next one. Pages are laid out in
// order from page 1, and page n starts from what page n - 1 left; page 1 from the list's start
// (the state's own default).
#pragma once

#include <vector>

template <class Stand> class CSeitenStaende
{
public:
    void Leeren() { m_Staende.clear(); }
    Stand Anfang(int nSeite) const
    {
        const auto n = static_cast<std::size_t>(nSeite);
        return n >= 2 && m_Staende.size() >= n - 1 ? m_Staende[n - 2] : Stand{};
    }
    void Merke(int nSeite, const Stand& stand)
    {
        const auto n = static_cast<std::size_t>(nSeite);
        if (m_Staende.size() < n)
            m_Staende.resize(n);
        m_Staende[n - 1] = stand;
    }

private:
    std::vector<Stand> m_Staende;
};
