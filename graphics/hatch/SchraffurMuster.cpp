/*
 * Builds the hatch patterns from written-out numbers: every pattern is a list of line families,
 * and every family comes from Familie, either directly or through Linien for solid lines.
 * SchraffurMuster picks the list for one number and leaves two patterns that need trigonometry to
 * functions of their own. AlleSchraffurMuster calls it for the whole range, so that a pattern's
 * index is its number. Angles are written in degrees here and become radians in Familie. No state
 * is kept; each call builds its lists anew.
 */
#include "graphics/hatch/SchraffurMuster.h"

#include "geometry/NumberFunctions.h"

#include <cmath>

namespace
{
constexpr int kAnzahlMuster = 101;

// The lists striche and luecken belong together entry by entry, a gap following its dash, so both
// need the same length; left out together, they give solid lines.
CHatchLine Familie(double dWinkel, double dOffset, double dDashBase, double dDashShift,
                   std::vector<double> abstaende, std::vector<double> striche = {},
                   std::vector<double> luecken = {})
{
    CHatchLine f;
    f.m_dAngle = DegToRad(dWinkel);
    f.m_dOffset = dOffset;
    f.m_dDashBase = dDashBase;
    f.m_dDashShift = dDashShift;
    f.m_Spacings = std::move(abstaende);
    f.m_Dashes = std::move(striche);
    f.m_Gaps = std::move(luecken);
    return f;
}

// Solid lines at one angle and spacing.
CHatchLine Linien(double dWinkel, double dAbstand)
{
    return Familie(dWinkel, 0, 0, 0, {dAbstand});
}

// Pattern 12: bricks of 0.15 laid in a herringbone, the oblique joints at the angle whose tangent
// is 0.75.
CHatch Fischgraet()
{
    const double t = std::atan(0.75);
    const double dGrad = t * 180.0 / kPi;
    const double b = 0.15;
    const double c = std::cos(t), s = std::sin(t);
    // With a tangent of 0.75 the cosine is 0.8 and the sine 0.6, so the oblique lines lie 3 * 0.15
    // * 0.8 = 0.36 apart, with dashes of 0.125 and gaps of 0.625. The two oblique families mirror
    // each other in angle, offset and dash shift.
    return {Linien(0, 0.45), Familie(90, 0, 0.075, 0, {0.6}, {0.3}, {0.15}),
            Familie(-dGrad, 0.5 * b * c, -0.5 * b * s, -3 * b * s, {3 * b * c}, {0.5 * b / s}, {2.5 * b / s}),
            Familie(dGrad, -0.5 * b * c, -0.5 * b * s, 3 * b * s, {3 * b * c}, {0.5 * b / s}, {2.5 * b / s})};
}

// Pattern 13: a stone bond whose diagonals are multiples of 1/√2 and whose oblique joints run at
// the angle whose tangent is 0.5.
CHatch Steinverband()
{
    const double r = 1.0 / std::sqrt(2.0);
    const double dSchraeg = std::atan(0.5) * 180.0 / kPi;
    // The horizontal and the vertical joints each take two families, the second moved by half the
    // spacing and half the dash period: 0.1875 of 0.375 across, and 0.5625 - 0.1875 = 0.375 of
    // 0.75 along. That staggers the joints from row to row.
    return {Familie(0, 0, 0.1875, 0, {0.375}, {0.1875}, {0.5625}),
            Familie(0, 0.1875, 0.5625, 0, {0.375}, {0.1875}, {0.5625}),
            Familie(90, 0, 0.125, 0, {0.75}, {0.125}, {0.25}),
            Familie(90, 0.375, 0.3125, 0, {0.75}, {0.125}, {0.25}),
            Familie(45, 0.25 * r, 0.25 * r, 0.9375 * r, {0.1875 * r}, {0.125 * r}, {1.375 * r}),
            Familie(-45, 0.125 * r, -0.125 * r, -0.9375 * r, {0.1875 * r}, {0.125 * r}, {1.375 * r}),
            Familie(dSchraeg, 0.2515576475, 0.195655948, 0.1677050984, {0.3354101966}, {0.1397542486},
                    {0.2795084972}),
            Familie(-dSchraeg, 0.08385254916, 0.02795084973, -0.1677050984, {0.3354101966}, {0.1397542486},
                    {0.2795084972})};
}
} // namespace

// Numbers without a case, among them 0 and 100, give an empty list; CGOFlaeche treats those two
// kinds before it asks for any lines.
CHatch SchraffurMuster(int n)
{
    // Patterns 15 and 17 share their first three families with 11.
    const CHatch elf = {Familie(45, 0, 0, 0, {0.2}, {0.075}, {0.175}),
                        Familie(45, 0.1, 0.125, 0, {0.2}, {0.125}, {0.125})};
    const CHatchLine schraeg = Familie(-30, 0.15, 0.075, 0, {0.25}, {0.175}, {0.125});
    switch (n)
    {
    case 1:
        return {Linien(0, 0.1)};
    case 2:
        return {Linien(90, 0.1)};
    case 3:
        return {Linien(90, 0.05), Familie(0, 0, 0, 0, {0.2}, {0.05}, {0.05}),
                Familie(0, 0.1, 0.05, 0, {0.2}, {0.05}, {0.05})};
    case 4:
        // Courses 0.25 high; the upright joints at 0, 1, 2 and those at 0.5, 1.5 are each one
        // course long and skip the next, and the phase of 0.25 puts the second set into the
        // courses the first leaves free.
        return {Linien(0, 0.25), Familie(90, 0, 0, 0, {1}, {0.25}, {0.25}),
                Familie(90, 0.5, 0.25, 0, {1}, {0.25}, {0.25})};
    case 5:
        // Two spacings in turn give pairs of lines: 0, 0.1, 0.3, 0.4, 0.6 and so on, with a period
        // of 0.3.
        return {Familie(0, 0, 0, 0, {0.1, 0.2})};
    case 9:
        return {Linien(0, 0.15), Familie(90, 0, 0, 0, {0.6}, {0.15}, {0.15}),
                Familie(90, 0.3, 0.15, 0, {0.6}, {0.15}, {0.15})};
    case 11:
        return elf;
    case 12:
        return Fischgraet();
    case 13:
        return Steinverband();
    case 15:
        return {elf[0], elf[1], schraeg};
    case 16:
    case 18:
        return {Linien(45, 0.05)};
    case 17:
        return {elf[0], elf[1], schraeg, Familie(75, 0.125, 0.025, 0, {0.125}, {0.05, 0.075}, {0.075, 0.1})};
    case 19:
        return {Linien(-45, 0.05)};
    case 20:
        // The insulation symbol is drawn by a routine of its own; its family has no spacings.
        return {Familie(0, 0, 0, 0, {})};
    case 21:
        return {Linien(-45, 0.2), Familie(-45, 0.1, 0, 0, {0.2}, {0.05}, {0.05})};
    case 22:
        return {Linien(-45, 0.5)};
    case 23:
    case 27:
        return {Linien(45, 0.5)};
    case 24:
        return {Linien(-45, 0.25)};
    case 25:
        return {Linien(-45, 0.1)};
    case 26:
    case 28:
    case 29:
        return {Linien(45, 0.1)};
    case 30:
        return {Familie(-45, 0, 0, 0, {0.1, 0.1, 0.3}, {0.3}, {0.2}),
                Familie(-45, 0.25, 0.25, 0, {0.1, 0.1, 0.3}, {0.3}, {0.2}),
                Familie(45, 0, -0.05, 0, {0.1, 0.1, 0.3}, {0.3}, {0.2}),
                Familie(45, 0.25, 0.2, 0, {0.1, 0.1, 0.3}, {0.3}, {0.2})};
    case 31:
        return {Linien(45, 0.005), Linien(-45, 0.005)};
    default:
        return {};
    }
}

std::vector<CHatch> AlleSchraffurMuster()
{
    std::vector<CHatch> muster;
    muster.reserve(kAnzahlMuster);
    // Numbers without a pattern are added as empty lists too; skipping them would move all later
    // patterns to a wrong index.
    for (int n = 0; n < kAnzahlMuster; ++n)
        muster.push_back(SchraffurMuster(n));
    return muster;
}
