/*
 * Holds one outline as shared state and replaces it by painting over the old lines.
 */
#include "geometry/Vorschau.h"

#include "geometry/ZeichenBereich.h"

#include <array>

namespace
{
// The corners of the figure now on screen; only the user-interface thread draws previews.
std::array<CPunkt, 4> g_vorschauecken;
} // namespace

void ZeichneVorschau(CZeichenBereich& bereich, COLORREF nFarbe)
{
    // The modulo closes the outline: side 3 runs from corner 3 back to corner 0.
    for (std::size_t i = 0; i < g_vorschauecken.size(); ++i)
        bereich.ZeichneLinie(g_vorschauecken[i], g_vorschauecken[(i + 1) % g_vorschauecken.size()], nullptr,
                             CZeichenBereich::kKeinStift, FALSE, nFarbe);
}

void VergissVorschau()
{
    g_vorschauecken.fill(CPunkt(0.0, 0.0, 0.0));
}

void SetzeVorschau(CZeichenBereich& bereich, const CPunkt& e1, const CPunkt& e2, const CPunkt& e3,
                   const CPunkt& e4)
{
    // Must come before the assignment, which overwrites the only record of the lines to paint
    // over.
    ZeichneVorschau(bereich, kVorschauWeiss);
    g_vorschauecken = {e1, e2, e3, e4};
    ZeichneVorschau(bereich, kVorschauSchwarz);
}
