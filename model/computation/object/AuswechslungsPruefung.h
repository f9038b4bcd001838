// The validity sweep of the openings, run by the building computation's main run and when the
// window sheet closes.
#pragma once

// Deletes every opening whose hole is narrower or lower than the least measure. Each that had a
// carrier plane is named, with its plane, in one note the run tells at its end; those without one
// go silently. Answers how many went.
int PruefeAuswechslungen();
