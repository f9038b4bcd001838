// The one rubber-band figure of placement previews, kept for the whole program: a closed outline
// through four model points (1 → 2 → 3 → 4 → 1; repeated corners show it as a segment). Replacing
// it draws the old figure again in white, then the new one in black; there is no exclusive-or
// drawing, so the white stays where the old lines were until the work area repaints.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/ColorRef.h"

class CZeichenBereich;

inline constexpr COLORREF kVorschauWeiss = 0xFFFFFF;
inline constexpr COLORREF kVorschauSchwarz = 0x000000;

// Draws the four sides of the stored figure in the colour into the area's own window.
void ZeichneVorschau(CZeichenBereich& bereich, COLORREF nFarbe);
// Forgets the figure (all corners at the origin) without touching the screen.
void VergissVorschau();
// Erases the stored figure, stores the four global corners and draws them.
void SetzeVorschau(CZeichenBereich& bereich, const CPunkt& e1, const CPunkt& e2, const CPunkt& e3,
                   const CPunkt& e4);
