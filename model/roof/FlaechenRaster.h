// CFlaechenRaster: the faces of a step ring in a grid over the plan, by how far each reaches before
// the events that close it, for the split search of the step engine: a corner's line can run only
// into a face whose reach overlaps its own, up to its own first event. Without the grid each line
// would be tested against every face of the ring at every event, the square of the corners each.
#pragma once

#include "geometry/Punkt.h"

#include <algorithm>
#include <limits>
#include <vector>

// How far something reaches in plan: an axis-parallel box, empty until it takes a point.
struct SPlanReichweite
{
    double x0 = std::numeric_limits<double>::infinity();
    double y0 = std::numeric_limits<double>::infinity();
    double x1 = -std::numeric_limits<double>::infinity();
    double y1 = -std::numeric_limits<double>::infinity();

    // Inline: the split search widens reaches by every segment of every line at every event.
    void Nimm(const CPunkt& p)
    {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    void Nimm(const SPlanReichweite& andere)
    {
        x0 = std::min(x0, andere.x0);
        y0 = std::min(y0, andere.y0);
        x1 = std::max(x1, andere.x1);
        y1 = std::max(y1, andere.y1);
    }
    // Whether the two overlap, widened by dRand on every side.
    bool Ueberlappt(const SPlanReichweite& andere, double dRand) const
    {
        return x0 <= andere.x1 + 2 * dRand && andere.x0 <= x1 + 2 * dRand && y0 <= andere.y1 + 2 * dRand &&
               andere.y0 <= y1 + 2 * dRand;
    }
};

class CFlaechenRaster
{
public:
    // The reaches of the ring's faces, by the index of the face's node; dRand widens each of them.
    CFlaechenRaster(std::vector<SPlanReichweite> reichweiten, double dRand);

    // The faces whose reach overlaps the given one, in ascending order of their index.
    void Suche(const SPlanReichweite& reichweite, std::vector<size_t>& rTreffer) const;

private:
    // The cells a reach covers, clamped to the grid.
    void Zellen(const SPlanReichweite& r, int& rVonX, int& rVonY, int& rBisX, int& rBisY) const;

    std::vector<SPlanReichweite> m_reichweiten;
    double m_dRand;
    double m_x0 = 0.0, m_y0 = 0.0, m_dZelle = 1.0;
    int m_nx = 0, m_ny = 0;
    // The faces of cell c stand in m_inZellen from m_zellenAnfang[c] to m_zellenAnfang[c + 1].
    std::vector<size_t> m_zellenAnfang;
    std::vector<size_t> m_inZellen;
    // Reaches that cover too many cells stand outside the grid: every search tests them.
    std::vector<size_t> m_ausserhalb;
};
