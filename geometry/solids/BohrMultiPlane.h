// CBohrMultiPlane: the drilling body, a member body built as a many-sided prism around the drilling
// axis; the finer the drilling, the fewer its sides.
#pragma once

#include "geometry/solids/HolzMultiPlane.h"

class CBohrMultiPlane : public CHolzMultiPlane
{
    DECLARE_SERIAL(CBohrMultiPlane)
public:
    CBohrMultiPlane() = default;
    explicit CBohrMultiPlane(CForReading tag) : CHolzMultiPlane(tag) {}

    CMultiPlane* Clone() const override { return new CBohrMultiPlane; }

    // The number of sides of a drilling of diameter d (metres): the integer part of √d × 62.8, at
    // least 5.
    static int GetSeitenzahl(double d);
    // Appends the prism from the circle of diameter d around the start to the same circle around
    // the end, faces outwards; with bHalberSchritt the corners are turned by half a side. False,
    // and nothing built, for a diameter or axis of zero length.
    BOOL CreateBohrung(const CPunkt& start, const CPunkt& ende, double d, int nKurvenFlag,
                       BOOL bHalberSchritt);

    // The ends of the drilling axis: the centres of the circle faces around the start (the body's
    // first face) and around the end (its last); false for a body without faces.
    BOOL GetStartPunkt(CPunkt& out) const;
    BOOL GetEndPunkt(CPunkt& out) const;

    // The body's points and edges, each shown no more, then the drilling axis: its two ends as
    // dotted markers and the axis as an edge of the body (KoerperSammler.cpp).
    WORD SammlePunkte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
};
DECLARE_RUNTIME_CLASS_OF(CBohrMultiPlane)
