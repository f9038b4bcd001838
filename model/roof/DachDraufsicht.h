// A roof body's sloped faces seen from above, for the check that no piece of the plan lies under two
// of them: the straight pieces of their boundaries, where those pieces divide each other, and how many
// layers of faces lie over a point. Both questions look only at what lies near a place, through a
// grid of cells: a piece is filed in each cell it passes within a margin of, a face in each cell its
// boundary passes within that margin of and in each cell inside it. Boxes would not do: the faces of
// a round building all meet at its top, and nearly every box there holds nearly every other.
#pragma once

#include "geometry/Punkt.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CFlaeche;
class CMultiPlane;

namespace draufsicht
{
// A face that faces up: a roof face seen from above.
bool IstGeneigt(const CFlaeche& flaeche);

// A straight piece of a sloped face's boundary.
struct SRand
{
    CPunkt a, b;
    int nFlaeche;
};

// A grid of nSeite × nSeite cells over a box seen from above. A place outside the box lies in the
// cells at its border, one that is not a number in the first.
class CRaster
{
public:
    CRaster() = default;
    CRaster(double x0, double y0, double x1, double y1, size_t nSeite);

    size_t Seite() const { return m_nSeite; }
    size_t Zelle(const CPunkt& p) const { return Zeile(p.y) * m_nSeite + Spalte(p.x); }
    size_t Spalte(double x) const { return Index(x, m_x0, m_dZelleX); }
    size_t Zeile(double y) const { return Index(y, m_y0, m_dZelleY); }
    // The middle of a cell.
    CPunkt Mitte(size_t nZeile, size_t nSpalte) const;
    // Calls f(nZeile, nVonSpalte, nBisSpalte) for each row of cells that the stretch from a to b,
    // both of finite coordinates, passes within dRand of, with the columns it passes there.
    template <class F> void FuerStrecke(const CPunkt& a, const CPunkt& b, double dRand, F&& f) const;

private:
    size_t Index(double d, double dAnfang, double dZelle) const;
    // The range of x the stretch takes between the heights yVon and yBis, both within its own.
    void XBereich(const CPunkt& a, const CPunkt& b, double yVon, double yBis, double& x0, double& x1) const;

    size_t m_nSeite = 1;
    double m_x0 = 0.0, m_y0 = 0.0, m_dZelleX = 1.0, m_dZelleY = 1.0;
};

// Where seen from above p lies on the piece short of its ends, within tol of it: the parameter along
// it, inside (0, 1); none at an end, where it is exactly 0 or 1, nor on a piece shorter than tol.
std::optional<double> TeilungDurch(const SRand& rand, const CPunkt& p, double tol);

// Per boundary piece the parameters along it, 0 and 1 among them, in ascending order, where seen from
// above another piece crosses it or ends on it within tol: between two neighbouring ones the same
// faces lie on either side. Each crossing and each end counts once per pair of pieces, as a walk over
// every pair would find them.
std::vector<std::vector<double>> Teilungen(const std::vector<SRand>& raender, double tol);

// The boundaries of a body's sloped faces, to tell how often a point lies under them.
class CDachUmrisse
{
public:
    explicit CDachUmrisse(const CMultiPlane& koerper);

    const std::vector<SRand>& Raender() const { return m_raender; }

    // How many times p lies under the sloped faces: per face whose box holds p, how often its
    // boundary winds round p, either way; a face turned over there, whose boundary winds round p
    // the wrong way, counts as two, since no sound roof has it.
    int Lagen(const CPunkt& p) const;

private:
    // A face's boundary pieces [nVon, nBis) and their box.
    struct SUmriss
    {
        size_t nVon, nBis;
        double x0, y0, x1, y1;
    };

    // How often the face's boundary winds round p: anticlockwise positive.
    int Umlauf(const SUmriss& umriss, const CPunkt& p) const;
    // Files face i in the cells its boundary passes near and in those inside it.
    void Einordnen(uint32_t i, double dRand);

    std::vector<SRand> m_raender;
    std::vector<SUmriss> m_umrisse;
    CRaster m_raster;
    std::vector<std::vector<uint32_t>> m_zellen;
};
} // namespace draufsicht
