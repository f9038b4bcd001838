// Plan points carried between the frames of carrier planes. A carrier plane's frame is its
// reference point with a plan angle (its direction, or its reference direction); a missing plane
// stands for the global frame. Heights are not touched.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Punkt.h"
#include "platform/base/Array.h"

class CTraegerFlaeche;

// The point's (x, y), local to the source's frame, made local to the target's (direction angles).
void TransformiereZwischenObjekten(CPunkt& p, const CTraegerFlaeche* pQuelle, const CTraegerFlaeche* pZiel);
// The same with the reference-direction angles.
void TransformiereZwischenObjektenBezug(CPunkt& p, const CTraegerFlaeche* pQuelle,
                                        const CTraegerFlaeche* pZiel);
// Each point of the array in order; the array's count.
int TransformierePunkteZwischenObjekten(CArray<CPunkt*>& punkte, const CTraegerFlaeche* pQuelle,
                                        const CTraegerFlaeche* pZiel);
int TransformierePunkteZwischenObjektenBezug(CArray<CPunkt*>& punkte, const CTraegerFlaeche* pQuelle,
                                             const CTraegerFlaeche* pZiel);

// The box of the corners of every plane of the array in the target plane's frame; (0, 0, 0) twice
// when the planes have no corner.
void GetHuellQuaderImSystem(const CRefObjectArray<CTraegerFlaeche>& flaechen, const CTraegerFlaeche* pZiel,
                            CPunkt& minimum, CPunkt& maximum);
