// CTIntervall<T>: a closed range between two values. For numbers it has the tolerant containment
// and the joining and removing of ranges that the interval edges build on; the cut lists use it
// with cut points as its ends.
#pragma once

#include "core/RefObject.h"
#include "geometry/Parameter.h"

#include <algorithm>

template <class T> class CTIntervall : public CRefObject
{
public:
    CTIntervall(const T& anfang, const T& ende) : m_anfang(anfang), m_ende(ende) {}
    CTIntervall(const CTIntervall& i) : CRefObject(), m_anfang(i.m_anfang), m_ende(i.m_ende) {}
    CTIntervall& operator=(const CTIntervall& i)
    {
        m_anfang = i.m_anfang;
        m_ende = i.m_ende;
        return *this;
    }

    // ---- Number ranges ----
    // Empty when the end lies below the start by the tolerance or more.
    bool IsLeer() const { return m_ende < m_anfang - GeoEps(); }
    bool Enthaelt(const T& x) const { return m_anfang - GeoEps() <= x && x <= m_ende + GeoEps(); }
    // Joins j when the two overlap properly (no tolerance); touching ranges stay apart.
    bool Vereinige(const CTIntervall& j)
    {
        if (!(m_anfang < j.m_ende && m_ende > j.m_anfang))
            return false;
        m_anfang = std::min(m_anfang, j.m_anfang);
        m_ende = std::max(m_ende, j.m_ende);
        return true;
    }
    // Removes j from this range. 2: j lay inside, this range keeps the part above j and rest the
    // part below; 1: j cut one end off, or missed the range; 0: nothing happened because a range
    // was empty, or j covered this range, which then becomes [0, −1].
    int Abziehen(const CTIntervall& j, CTIntervall& rest)
    {
        if (IsLeer() || j.m_anfang - GeoEps() > j.m_ende)
            return 0;
        const bool bAnfangInnen = Enthaelt(j.m_anfang);
        const bool bEndeInnen = Enthaelt(j.m_ende);
        if (bAnfangInnen && bEndeInnen)
        {
            rest = CTIntervall(m_anfang, j.m_anfang);
            m_anfang = j.m_ende;
            return 2;
        }
        if (bAnfangInnen)
            m_ende = j.m_anfang;
        else if (bEndeInnen)
            m_anfang = j.m_ende;
        else if (j.Enthaelt(m_anfang) && j.Enthaelt(m_ende))
        {
            m_anfang = T(0);
            m_ende = T(-1);
            return 0;
        }
        return 1;
    }

    T m_anfang;
    T m_ende;
};
