// An independent reference for roofs of many pitches: the weighted straight skeleton of a simple
// ground plan, found by moving every side inwards at the horizontal speed of its roof plane (the
// cotangent of its pitch; the height is the time) and following the outline through its events: a
// side that shrinks to nothing leaves it, and a corner turning right that runs into a side beyond
// its neighbours splits it in two, each going on by itself. The plan area each side's plane
// covers is the area the side sweeps. Nothing of the roof solver is used.
#pragma once

#include "geometry/Punkt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace dach_test
{
namespace skelett
{
// A side's line at the time t: n . x = d + c t, n its inward unit normal seen from above.
struct Linie
{
    double nx, ny, d, c;
    double dx() const { return ny; }
    double dy() const { return -nx; }
};

// Where the lines of two sides meet, a point moving with the time: p + v t.
struct Ecke
{
    double px, py, vx, vy;
    double X(double t) const { return px + vx * t; }
    double Y(double t) const { return py + vy * t; }
};

// None for lines that run parallel.
inline std::optional<Ecke> Schnitt(const Linie& a, const Linie& b)
{
    const double dDet = a.nx * b.ny - a.ny * b.nx;
    if (std::fabs(dDet) < 1e-9)
        return std::nullopt;
    return Ecke{(a.d * b.ny - b.d * a.ny) / dDet, (a.nx * b.d - b.nx * a.d) / dDet,
                (a.c * b.ny - b.c * a.ny) / dDet, (a.nx * b.c - b.nx * a.c) / dDet};
}

// The outlines of the sweep, each the ring of its sides, and the area every side has swept.
class CUmrisse
{
public:
    CUmrisse(const std::vector<CPunkt>& ecken, const std::vector<double>& neigungen)
        : m_flaechen(ecken.size(), 0.0)
    {
        const size_t n = ecken.size();
        std::vector<int> ring;
        for (size_t i = 0; i < n; ++i)
        {
            const CPunkt& a = ecken[i];
            const CPunkt& b = ecken[(i + 1) % n];
            const double l = std::hypot(b.x - a.x, b.y - a.y);
            const double nx = -(b.y - a.y) / l, ny = (b.x - a.x) / l;
            m_linien.push_back(
                {nx, ny, nx * a.x + ny * a.y, 1.0 / std::tan(neigungen[i % neigungen.size()])});
            ring.push_back(static_cast<int>(i));
        }
        m_umrisse.push_back(ring);
    }

    // Runs the sweep to its end; false where an event is degenerate.
    bool Laufe()
    {
        for (size_t nSchritt = 0; !m_umrisse.empty(); ++nSchritt)
            if (nSchritt > 20 * m_linien.size() || !NaechstesEreignis())
                return false;
        return true;
    }

    const std::vector<double>& GetFlaechen() const { return m_flaechen; }

private:
    static constexpr double kEps = 1e-7;

    // The corner between the sides at positions k - 1 and k of the ring.
    std::optional<Ecke> EckeVor(const std::vector<int>& r, size_t k) const
    {
        return Schnitt(m_linien[r[(k + r.size() - 1) % r.size()]], m_linien[r[k]]);
    }
    // The length of the side at position k of the ring at the time t.
    std::optional<double> Laenge(const std::vector<int>& r, size_t k, double t) const
    {
        const auto a = EckeVor(r, k);
        const auto b = EckeVor(r, (k + 1) % r.size());
        if (!a || !b)
            return std::nullopt;
        const Linie& s = m_linien[r[k]];
        return (b->X(t) - a->X(t)) * s.dx() + (b->Y(t) - a->Y(t)) * s.dy();
    }

    struct Ereignis
    {
        double t = 1e300;
        size_t nRing = 0;
        // The side that shrinks to nothing, or the corner before position k that runs into the
        // side at position j.
        size_t k = 0, j = 0;
        bool bTeilung = false;
    };

    // The earliest event of every ring; false where a corner runs into a corner.
    bool SucheEreignis(Ereignis& e) const
    {
        for (size_t u = 0; u < m_umrisse.size(); ++u)
        {
            const std::vector<int>& r = m_umrisse[u];
            const size_t m = r.size();
            for (size_t k = 0; k < m; ++k)
            {
                const auto l0 = Laenge(r, k, 0.0), l1 = Laenge(r, k, 1.0);
                if (!l0 || !l1)
                    return false;
                if (*l1 - *l0 < -1e-9)
                {
                    const double t = *l0 / (*l0 - *l1);
                    if (t > m_dJetzt - kEps && t < e.t)
                        e = {t, u, k, 0, false};
                }
                const Linie& a = m_linien[r[(k + m - 1) % m]];
                const Linie& b = m_linien[r[k]];
                if (a.dx() * b.dy() - a.dy() * b.dx() > -1e-9)
                    continue;
                const Ecke ecke = *EckeVor(r, k);
                for (size_t j = 0; j < m; ++j)
                {
                    // Its own sides and the sides next to them it reaches only where they shrink.
                    if (j == k || (j + 1) % m == k || (j + 2) % m == k || j == (k + 1) % m)
                        continue;
                    const Linie& s = m_linien[r[j]];
                    const double f0 = s.nx * ecke.px + s.ny * ecke.py - s.d;
                    const double f1 = s.nx * ecke.vx + s.ny * ecke.vy - s.c;
                    if (!(f1 < -1e-9))
                        continue;
                    const double t = -f0 / f1;
                    if (!(t > m_dJetzt - kEps) || !(t < e.t + kEps))
                        continue;
                    const auto von = EckeVor(r, j);
                    const auto bis = EckeVor(r, (j + 1) % m);
                    if (!von || !bis)
                        return false;
                    const double sa = (ecke.X(t) - von->X(t)) * s.dx() + (ecke.Y(t) - von->Y(t)) * s.dy();
                    const double sb = (bis->X(t) - ecke.X(t)) * s.dx() + (bis->Y(t) - ecke.Y(t)) * s.dy();
                    if (sa < -kEps || sb < -kEps)
                        continue;
                    if (sa < kEps || sb < kEps)
                        return false;
                    if (t < e.t)
                        e = {t, u, k, j, true};
                }
            }
        }
        return e.t < 1e299;
    }

    bool NaechstesEreignis()
    {
        Ereignis e;
        if (!SucheEreignis(e))
            return false;
        // Every side sweeps its area up to the event.
        for (const std::vector<int>& r : m_umrisse)
            for (size_t k = 0; k < r.size(); ++k)
            {
                const double a = *Laenge(r, k, m_dJetzt), b = *Laenge(r, k, e.t);
                if (a < -1e-6 || b < -1e-6)
                    return false;
                m_flaechen[static_cast<size_t>(r[k])] += m_linien[r[k]].c * (a + b) / 2 * (e.t - m_dJetzt);
            }
        m_dJetzt = std::max(m_dJetzt, e.t);
        std::vector<int> r = m_umrisse[e.nRing];
        m_umrisse.erase(m_umrisse.begin() + static_cast<std::ptrdiff_t>(e.nRing));
        const size_t m = r.size();
        const Ecke ort = *EckeVor(r, e.k);
        m_ortX = ort.X(m_dJetzt);
        m_ortY = ort.Y(m_dJetzt);
        std::vector<std::vector<int>> neue;
        if (!e.bTeilung)
        {
            r.erase(r.begin() + static_cast<std::ptrdiff_t>(e.k));
            neue.push_back(r);
        }
        else
        {
            // The part from the corner's right side to the side it runs into, and the part from
            // that side on to the corner's left side.
            std::vector<int> a, b;
            for (size_t i = e.k;; i = (i + 1) % m)
            {
                a.push_back(r[i]);
                if (i == e.j)
                    break;
            }
            for (size_t i = e.j; i != e.k; i = (i + 1) % m)
                b.push_back(r[i]);
            neue = {a, b};
        }
        for (std::vector<int>& u : neue)
        {
            if (!Bereinige(u))
                return false;
            // A ring whose sides all meet at the event has closed there.
            bool bOffen = false;
            for (size_t k = 0; u.size() >= 3 && k < u.size(); ++k)
            {
                const auto l = Laenge(u, k, m_dJetzt);
                if (!l)
                    return false;
                bOffen = bOffen || *l > kEps;
            }
            if (bOffen)
                m_umrisse.push_back(u);
        }
        return true;
    }

    // Sides that come next to each other at the event running parallel lie on one line then.
    // Running against each other, the shorter one is gone and the longer one runs on from the
    // other's far corner. Of one direction, their planes meet in a level line, along which the
    // corner between them runs to the nearer of their far corners (as the roof solver has it):
    // the shorter side ends there, its face below that line, and the longer one runs on. False
    // where they do not meet.
    bool Bereinige(std::vector<int>& u) const
    {
        for (size_t k = 0; u.size() >= 3 && k < u.size();)
        {
            const size_t j = (k + 1) % u.size();
            const Linie& a = m_linien[u[k]];
            const Linie& b = m_linien[u[j]];
            if (std::fabs(a.nx * b.ny - a.ny * b.nx) > 1e-9)
            {
                ++k;
                continue;
            }
            const bool bGegen = a.nx * b.nx + a.ny * b.ny < 0.0;
            const double dAbstand = bGegen ? a.d + a.c * m_dJetzt + b.d + b.c * m_dJetzt
                                           : a.d + a.c * m_dJetzt - b.d - b.c * m_dJetzt;
            if (std::fabs(dAbstand) > kEps)
                return false;
            const auto von = EckeVor(u, k);
            const auto bis = EckeVor(u, (j + 1) % u.size());
            if (!von || !bis)
                return false;
            const double la = std::hypot(von->X(m_dJetzt) - m_ortX, von->Y(m_dJetzt) - m_ortY);
            const double lb = std::hypot(bis->X(m_dJetzt) - m_ortX, bis->Y(m_dJetzt) - m_ortY);
            if (!bGegen || std::fabs(la - lb) > kEps)
                u.erase(u.begin() + static_cast<std::ptrdiff_t>(la < lb ? k : j));
            else
            {
                u.erase(u.begin() + static_cast<std::ptrdiff_t>(std::max(k, j)));
                u.erase(u.begin() + static_cast<std::ptrdiff_t>(std::min(k, j)));
            }
            k = 0;
        }
        return true;
    }

    std::vector<Linie> m_linien;
    std::vector<std::vector<int>> m_umrisse;
    std::vector<double> m_flaechen;
    double m_dJetzt = 0.0;
    // Where the last event happened.
    double m_ortX = 0.0, m_ortY = 0.0;
};
} // namespace skelett

// Per side of the counter-clockwise plan, the plan area of its face in the weighted straight
// skeleton whose sides rise at the pitches (one for all or one per side); none where the sweep
// meets a degenerate event (lines running parallel side by side that do not meet, a corner that
// runs into a corner).
inline std::optional<std::vector<double>> GewichteteSkelettFlaechen(const std::vector<CPunkt>& ecken,
                                                                    const std::vector<double>& neigungen)
{
    skelett::CUmrisse umrisse(ecken, neigungen);
    if (!umrisse.Laufe())
        return std::nullopt;
    return umrisse.GetFlaechen();
}
} // namespace dach_test
