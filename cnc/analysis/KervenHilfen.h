// What the notch analyses of a member piece share: the piece's faces they measure against, the
// edges of a bearing member along its length, where those edges pierce the piece's faces, and the
// cross edge at a bearing edge's end. Edges are segments between copies of their end points.
#pragma once

#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/Punkt.h"

#include <vector>

class CHolz;
class CHolzFlaeche;
class CHolzMultiPlane;

namespace kerven
{
// The body's faces of the end kinds 5 and 6, the side kinds 2 and 4, the bottom kinds 3 and 12 and
// the top kind 1, in this order.
std::vector<CHolzFlaeche*> SammleSeitenflaechen(const CHolzMultiPlane& koerper);
// The partner's body edges along its X axis (within 0.01 degrees) whose two faces both turn
// towards the last carrier plane of the member that lies along that axis (normal · axis below
// 0.001): the edges the member can rest on. None without such a plane.
std::vector<CKante> SammleLaengskanten(const CHolz& holz, const CHolz& partner);
// The partner's body edges along its X axis within 0.01 degrees.
std::vector<CKante> SammleAchskanten(const CHolz& partner);
// Whether every edge's line meets the side plane at least 0.02 below the underside plane; the list
// emptied when not.
bool PruefeAuflagekanten(std::vector<CKante>& kanten, const CEbene& unterseite, const CEbene& seite);
// Keeps the edges that pierce one of the faces between their ends, inside the face or on its rim.
void BehalteDurchstossendeKanten(std::vector<CKante>& kanten, const std::vector<CHolzFlaeche*>& flaechen);
// The points where the edges, lengthened by 0.001 at each end, pierce the faces: inside or, with
// bRandZaehlt, on the rim too.
std::vector<CPunkt> SammleDurchstosspunkte(const std::vector<CKante>& kanten,
                                           const std::vector<CHolzFlaeche*>& flaechen, bool bRandZaehlt);
// How many points of the list are the point.
int ZaehleGleichePunkte(const std::vector<CPunkt>& punkte, const CPunkt& p);
// Of the edges the one whose line lies nearest the reference edge's line, the earlier on a tie;
// the list keeps only it. Nothing for an empty list.
void BehalteNaechsteKante(std::vector<CKante>& kanten, const CKante& bezug);
// The end of the edge nearer the reference line (the end point on a tie) and the other end.
void NaeheresEnde(const CKante& kante, const CKante& bezug, CPunkt& naeher, CPunkt& anderes);
// A level edge of the member's body across its length that starts or ends at p, and its unit
// direction away from p; false when there is none.
bool FindeQuerkante(const CHolz& holz, const CPunkt& p, CKante& kante, CPunkt& richtung);
// acos of the value clamped to [−1, 1]; the point as a direction, which a frame only turns.
double BegrenzterAcos(double d);
CPunkt AlsRichtung(CPunkt p);
// The plane with the normal through the point.
CEbene EbeneDurch(const CPunkt& normale, const CPunkt& punkt);
} // namespace kerven
