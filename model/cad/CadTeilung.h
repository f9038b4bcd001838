// What the two small dialogs of the CAD elements add to the project: a circle or arc broken into a
// polyline of equal pieces, and parallel copies of a line at a fixed distance. Both work in the
// drawing plane of the area the element was picked in and leave the source as it is.
#pragma once

#include "model/cad/CadKreis.h"

// The number of pieces of a circle: at least 2, at most 50.
inline constexpr int kMinTeile = 2;
inline constexpr int kMaxTeile = 50;
// The number of copies of a line: at least 1, at most 50.
inline constexpr int kMinKopien = 1;
inline constexpr int kMaxKopien = 50;

// The polyline through n + 1 points on the circle (the number brought into 2..50): equal steps of
// 2π/n round a full circle, whose last point falls on the first, or of sweep/n along an arc. The
// circle's pen and layer; status 0x580, no marker. The null-reference exception without an arc.
CGOCadPolyline* CreateKreisTeilung(const CGOCadCircle& kreis, const CZeichenBereich& bereich, int nAnzahl);

// The copies of the line (the number brought into 1..50), copy k at k times the distance beside it:
// on the side of the normal (dy, -dx) with bSeite, on the other without. The line's pen and layer;
// status 0x580, no marker. The null-reference exception without an edge.
void CreateParallelKopien(const CGOCadLine& linie, const CZeichenBereich& bereich, double dAbstand, int nAnzahl,
                          BOOL bSeite, CRefObjectArray<CGOCadLine>& kopien);
