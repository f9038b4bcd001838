// CBohrMultiPlane: the body of one drilled hole, a member body shaped as a many-sided prism about the
// drill axis from its start point to its end point; the finer the drill, the fewer its sides. Holes
// are never cut out of a member: the drilling machinings own these bodies and enter them in the
// member's drill-body list, which the member shows and the machine transfer reads. A body may also be
// built only where its axis runs inside another body, one prism per stretch.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/solids/HolzMultiPlane.h"

#include <optional>
#include <vector>

class CBohrMultiPlane : public CHolzMultiPlane
{
    DECLARE_SERIAL(CBohrMultiPlane)
public:
    static constexpr WORD kVersion = 2;

    // An empty body: both points zero, diameter and kind 0.
    CBohrMultiPlane();
    explicit CBohrMultiPlane(CForReading tag);
    // The prism from start to end of the diameter (metres); Bohrart is the maker's kind code (0
    // drillings and the circle cut-off, 5 tenon pegs, -99 hanger dowels, 1 to 4 the drillings of
    // butt joints and linear laps, which the transfer counts with the laps).
    CBohrMultiPlane(const CPunkt& start, const CPunkt& ende, double dDurchmesser, int nBohrart);
    // With pKoerper only where the axis runs inside that body: one prism per pair of the points where
    // the axis enters and leaves it, taken along the axis. The given points are kept either way.
    CBohrMultiPlane(const CPunkt& start, const CPunkt& ende, double dDurchmesser, const CMultiPlane* pKoerper,
                    int nBohrart);

    // The drilling as the constructor with a body builds it; pBisher itself when that was built
    // inside a body from the same values and the axis runs inside this body along the same
    // stretches, so that a recomputation that leaves a member's body as it was keeps its drillings
    // instead of building them again.
    static CRefPointer<CBohrMultiPlane> Innerhalb(const CPunkt& start, const CPunkt& ende,
                                                  double dDurchmesser, const CMultiPlane* pKoerper,
                                                  int nBohrart, CBohrMultiPlane* pBisher);

    CMultiPlane* Clone() const override { return new CBohrMultiPlane; }

    // The number of sides of a drilling of diameter d (metres): the integer part of √d × 62.8, at
    // least 5.
    static int GetSeitenzahl(double d);
    // Appends the prism from the circle of diameter d around the start to the same circle around
    // the end, faces outwards; with bHalberSchritt the corners are turned by half a side. False,
    // and nothing built, for a diameter or axis of zero length.
    BOOL CreateBohrung(const CPunkt& start, const CPunkt& ende, double d, int nKurvenFlag,
                       BOOL bHalberSchritt);

    // Where the drill enters and where it stops.
    CPunkt GetStartPunkt() const { return m_StartPunkt; }
    CPunkt GetEndPunkt() const { return m_EndPunkt; }
    double GetDurchmesser() const { return m_dDurchmesser; }
    int GetBohrart() const { return m_nBohrart; }
    // Whether the other drilling lies within this one: a diameter not larger (within the tolerance)
    // and both its ends on this one's axis between its ends. A drilling another one holds makes no
    // machine record of its own.
    BOOL Enthaelt(const CBohrMultiPlane* pAndere) const;

    // The body's points and edges, each shown no more, then the drilling axis: its two ends as
    // dotted markers and the axis as an edge of the body (KoerperSammler.cpp).
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;

    // The member body's part (the prism's faces), then version 2: the kind (version 2 only), the
    // start and end point and the diameter. Versions 1 and 2 are read; a version-1 body has kind 0.
    void Serialize(CArchive& ar) override;

private:
    // Where the axis from the start towards the end enters and leaves the body: the parameters
    // along it, in pairs.
    static std::vector<double> Durchgaenge(const CPunkt& start, const CPunkt& ende,
                                           const CMultiPlane& koerper);
    // Adds one prism for each pair of the parameters along the axis.
    void BaueStrecken(const std::vector<double>& durchgaenge);

    CPunkt m_StartPunkt;
    CPunkt m_EndPunkt;
    double m_dDurchmesser = 0.0;
    int m_nBohrart = 0;
    // The parameters the body was built between when it was built inside another body; none for a
    // body built whole or read.
    std::optional<std::vector<double>> m_durchgaenge;
};
DECLARE_RUNTIME_CLASS_OF(CBohrMultiPlane)
