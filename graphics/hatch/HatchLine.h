// One family of a hatch pattern: parallel lines across a face, their spacings taken in turn, and
// the dash pattern along each line. The positions and dash pieces are worked out in the frame in
// which the family's lines are the lines x = position.
#pragma once

#include <utility>
#include <vector>

struct CHatchLine
{
    double m_dOffset = 0.0;    // position of line 0 across the family
    double m_dDashBase = 0.0;  // dash phase of line 0 along the line
    double m_dDashShift = 0.0; // added to the dash phase for every further line
    double m_dAngle = 0.0;     // in the face's plane, radians
    std::vector<double> m_Spacings; // used cyclically; their sum is the period
    std::vector<double> m_Dashes;   // drawn pieces; empty = solid lines
    std::vector<double> m_Gaps;     // the gap after each dash

    // Without spacings, or with a period that does not move on, no line position exists: such a
    // family is skipped rather than dividing by zero or searching its index range forever.
    bool IsUsable() const;
    double Period() const;

    // Position of line i across the family; negative indices continue the pattern backwards.
    double Position(long i) const;

    // The line indices [lo, hi] whose lines reach from at or before dMin to at or after dMax.
    // Only for a usable family.
    void IndexBereich(double dMin, double dMax, long& lo, long& hi) const;

    // Applies the dash pattern of line i to the sorted crossing values, taken as pieces in pairs
    // (an unpaired last value is dropped); answers the drawn pieces, again as pairs.
    std::vector<double> Striche(const std::vector<double>& pieces, long i) const;
};

// The face laid flat in the family's frame: each curve's vertices in order, closed implicitly.
using HatchKurven = std::vector<std::vector<std::pair<double, double>>>;

// Where the line x crosses the curves, sorted along it. The line is first moved on by 5ε for as
// long as it would pass within 4ε of a vertex, so that no crossing is counted twice or lost; x
// answers the line's final place. Edges along the line are skipped.
std::vector<double> HatchKreuzungen(const HatchKurven& kurven, double& x);
