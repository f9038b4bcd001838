// The validity sweep of the openings, run by the building computation's main run and when the
// window sheet closes, and the store's hold on their member positions.
#pragma once

#include "core/FeldPtr.h"

class CBasePosition;

// Deletes every opening whose hole is narrower or lower than the least measure. Each that had a
// carrier plane is named, with its plane, in one note the run tells at its end; those without one
// go silently. Answers how many went.
int PruefeAuswechslungen();

// Puts every position of the list that is not both in the project store and kept there into the
// store, kept: an opening's member positions live in the store from the trimming that makes them,
// as a project read from its file has them.
void BehalteOeffnungsPositionen(const Feld_Ptr<CBasePosition>& positionen);
