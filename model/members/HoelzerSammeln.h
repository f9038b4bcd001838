// The members of one carrier plane or one wall, as the timber-frame material lists and the machine
// hand-off collect them: each call walks the project store once and visits only members whose class
// is CHolz itself (members of derived classes are left out), in the store's order.
#pragma once

#include "core/RefObjectArray.h"

class CHolz;
class CTraegerFlaeche;
class CWand;

// Appends the members of the kind that lie on the carrier plane; answers how many.
int SammleHoelzerDerFlaeche(const CTraegerFlaeche* pFlaeche, int nArt, CRefObjectArray<CHolz>& hoelzer);
// Appends the members of the kind that belong to the wall; answers how many.
int SammleWandHoelzer(const CWand* pWand, int nArt, CRefObjectArray<CHolz>& hoelzer);
