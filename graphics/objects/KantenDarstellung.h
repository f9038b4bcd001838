// What the edge graphic objects share: the sparse grey dotted line of hidden edges, the storey rule
// of layer 17 and the dotted line style.
#pragma once

#include "core/GraphObj.h"

#include <optional>

class CPunkt;

// The layer whose objects show only in the active storey.
inline constexpr WORD kLayerAktivesGeschoss = 17;
// The line style of a dotted edge's pen record.
inline constexpr int kStilPunktiert = 101;
// The colour of the dots.
inline constexpr COLORREF kPunktFarbe = 0x808080;

// The line a–b of model points, digitised in device pixels: every sixth pixel is set in grey. One
// counter serves the whole program and is never reset, so the phase runs on from one line to the
// next. The context's pen is not used.
void ZeichnePunktiert(const CZeichenBereich& bereich, CDC* pDC, const CPunkt& a, const CPunkt& b);

// An object on layer 17 (its own layer, not an owner's) shows only in the active storey.
BOOL IstKanteImGeschoss(const CGraphObj& objekt, BOOL bAktivesGeschoss);
// The dotted line style when the combined status marks the object dotted, else none.
std::optional<int> PunktierterStil(const CGraphObj& objekt);
