// The order in which an optimisation step changes the roof-plane definitions picked: the planes of
// one main plane together and up their chain, so that every plane is changed after the plane it
// stands on.
#pragma once

#include <vector>

class CDachflaechenDialogTyp;

// Inserts the definition after the listed ones of its main plane whose chain place is not above
// its own, before the first that is; at the end when no listed plane shares its main plane.
void FuegeNachKetteEin(std::vector<CDachflaechenDialogTyp*>& liste, CDachflaechenDialogTyp* pDefinition);
