// The member picks of the 3D sheets offer the members behind a drawing's objects and keep what the
// user picked when they are filled again after a model update.
#pragma once

#include "sheets/tools/WZAuswahl.h"

#include <functional>

class CHolz;

// The members picked so far come first, still selected, in pick order; then every member that is
// the root object of one of the objects, not selected (each member once). A failure while the
// objects are examined ends the filling without a message. With a filter only the members it lets
// through are offered.
void LadeHoelzerMitAuswahl(CWZGraphObjAuswahl<CHolz>& wahl, const CGraphObjArray& objekte,
                           const std::function<bool(const CHolz&)>& filter = {});
// The filter of the picks that offer only members with a body.
bool HatKoerper(const CHolz& holz);
