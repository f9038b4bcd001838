/*
 * Works out where the lines of a hatch family lie and which parts of them are drawn. IndexBereich
 * finds the line numbers that span a face, Position gives the place of each, HatchKreuzungen cuts
 * a line with the curves and Striche breaks the resulting pieces into dashes. Pieces travel as a
 * flat list of start and end values. IsUsable must hold before Position or IndexBereich is called,
 * since both divide by what it checks.
 */
#include "graphics/hatch/HatchLine.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

bool CHatchLine::IsUsable() const
{
    return !m_Spacings.empty() && Period() > 0.0 && std::isfinite(Period());
}

double CHatchLine::Period() const
{
    return std::accumulate(m_Spacings.begin(), m_Spacings.end(), 0.0);
}

namespace
{
// Floor division, so that the spacing pattern continues unbroken below index 0.
long FloorDiv(long i, long n)
{
    // C++ division rounds towards zero: -1 / 3 is 0 with remainder -1, which is corrected to -1
    // here.
    const long q = i / n;
    return (i % n != 0 && (i < 0) != (n < 0)) ? q - 1 : q;
}
} // namespace

double CHatchLine::Position(long i) const
{
    const long n = static_cast<long>(m_Spacings.size());
    const long q = FloorDiv(i, n);
    const long r = i - q * n;
    double d = m_dOffset + static_cast<double>(q) * Period();
    for (long k = 0; k < r; ++k)
        d += m_Spacings[static_cast<size_t>(k)];
    return d;
}

void CHatchLine::IndexBereich(double dMin, double dMax, long& lo, long& hi) const
{
    const long n = static_cast<long>(m_Spacings.size());
    const double p = Period();
    // A first guess that ignores the offset; the loops then widen it until both limits are
    // covered. With spacings 1 and 2, offset 0 and dMin = -4, lo starts at -2 (position -3) and
    // steps to -3 (position -5).
    lo = n * static_cast<long>(std::trunc(dMin / p));
    hi = n * static_cast<long>(std::trunc(dMax / p));
    while (Position(lo) > dMin)
        --lo;
    while (Position(hi) < dMax)
        ++hi;
}

std::vector<double> CHatchLine::Striche(const std::vector<double>& pieces, long i) const
{
    if (m_Dashes.empty())
        return pieces;
    const double dStart = m_dDashBase + static_cast<double>(i) * m_dDashShift;
    double dPeriod = 0.0;
    for (size_t j = 0; j < m_Dashes.size(); ++j)
        dPeriod += m_Dashes[j] + (j < m_Gaps.size() ? m_Gaps[j] : 0.0);
    // A pattern that does not advance would never leave the piece.
    if (!(dPeriod > 0.0) || !std::isfinite(dPeriod))
        return pieces;

    std::vector<double> drawn;
    for (size_t k = 0; k + 1 < pieces.size(); k += 2)
    {
        const double a = pieces[k], b = pieces[k + 1];
        const double dVorlauf = (a - dStart) / dPeriod;
        const double dGanz = std::floor(dVorlauf);
        // Starts at or before the piece in either case. With dStart 0 and period 3, a = 7 begins
        // at 3 and a = -4 begins at -6. Dashes outside the piece are clipped away below.
        const double kPhase = (dVorlauf >= 0.0 || dVorlauf == dGanz) ? dGanz - 1.0 : dGanz;
        for (double phase = dStart + kPhase * dPeriod; phase < b + 2.0 * dPeriod;)
        {
            for (size_t j = 0; j < m_Dashes.size(); ++j)
            {
                const double von = std::max(phase, a), bis = std::min(phase + m_Dashes[j], b);
                // The tolerance keeps a dash of length zero and one that just touches the end of
                // the piece.
                if (bis >= von - GeoEps())
                {
                    drawn.push_back(von);
                    drawn.push_back(bis);
                }
                phase += m_Dashes[j] + (j < m_Gaps.size() ? m_Gaps[j] : 0.0);
            }
        }
    }
    return drawn;
}

std::vector<double> HatchKreuzungen(const HatchKurven& kurven, double& x)
{
    // A line through a vertex could meet both adjoining edges or neither and upset the pairing of
    // crossings. The check repeats after each shift, because the new x may lie close to another
    // vertex.
    for (bool bVerschoben = true; bVerschoben;)
    {
        bVerschoben = false;
        for (const auto& kurve : kurven)
            for (const auto& p : kurve)
                if (IsZero((p.first - x) / 4.0))
                    bVerschoben = true;
        if (bVerschoben)
            x += 5.0 * GeoEps();
    }
    std::vector<double> werte;
    for (const auto& kurve : kurven)
        for (size_t k = 0; k < kurve.size(); ++k)
        {
            const auto& von = kurve[k];
            const auto& bis = kurve[(k + 1) % kurve.size()];
            const double dx = bis.first - von.first;
            // An edge parallel to the line has no single crossing, and dx would be a divisor near
            // zero.
            if (IsZero(dx))
                continue;
            const double t = (x - von.first) / dx;
            if (t > 0.0 && t < 1.0)
                werte.push_back(von.second + t * (bis.second - von.second));
        }
    // Sorted, the crossings pair up as entry and exit over all curves: an outline cut at 0 and 10
    // with an opening from 4 to 6 gives the pieces 0 to 4 and 6 to 10.
    std::sort(werte.begin(), werte.end());
    return werte;
}
