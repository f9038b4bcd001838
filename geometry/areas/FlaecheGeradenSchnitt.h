// Inside intervals of a line in an area and the overlaps of two interval lists.
#pragma once

#include "geometry/areas/Flaeche.h"
#include "geometry/areas/Schnittpunkt.h"

// Cuts the line p + s·d with the area and pairs its cut points (first with second, third with
// fourth, …) into inside intervals added to intervalle; the cut's count goes to nWert. The caller
// owns the returned list, which outlives the intervals; null when the area made no list.
CSchnittList* BildeSchnittIntervalle(const CFlaeche& flaeche, const CPunkt& p, const CPunkt& d,
                                     CSchnittIntervallList& intervalle, int& nWert);
// The overlaps of two sorted interval lists: their ends as records in punkte, the intervals in ergebnis.
void SchneideIntervalle(const CSchnittIntervallList& a, const CSchnittIntervallList& b,
                        CSchnittIntervallList& ergebnis, CSchnittList& punkte);
