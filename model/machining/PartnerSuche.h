// What the connection coggings' partner searches share: a member's kind, taking a partner into the
// list once, the walk over the project's members that have a position, and the test whether a
// member's body reaches into a box given by two corners.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <vector>

class CBearbeitetesHolz;
class CPunkt;

// The string id of the member's kind, its position's; 0 without a position.
int GetHolzArt(CBearbeitetesHolz& holz);

// Appends the member unless the list holds it already.
void NimmAuf(std::vector<CBearbeitetesHolz*>& hoelzer, CBearbeitetesHolz& holz);

// Calls the function for every member of the project store that has a position, in store order.
void FuerHoelzerMitPosition(const std::function<void(CBearbeitetesHolz&)>& tun);

// Calls the function for every other member with a position that lies square to the member's axis
// and reaches by more than 0.001 into the member's bounding box extended by 0.002 along its axis at
// both ends; hands it that box's two corners.
void FuerHoelzerAmKopf(CBearbeitetesHolz& holz,
                       const std::function<void(CBearbeitetesHolz&, const CPunkt&, const CPunkt&)>& tun);

// Whether the box with the corners pMin and pMax, seen from member A, and member B's body overlap by
// more than -dToleranz along each of five directions: A's axis X when it is parallel to B's, else
// A's X × B's X; then A's Y and Z, then B's Y and Z. A negative tolerance asks for more than its size
// of overlap. FALSE when either member has no frame or B no body.
BOOL KastenUeberschneidetHolz(const CPunkt& pMin, const CPunkt& pMax, const CBearbeitetesHolz& a,
                              const CBearbeitetesHolz& b, double dToleranz);
