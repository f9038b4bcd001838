// The numbers of a timber-frame project's wall plates, which the wall numbering renews. The wall
// plates keep no numbers yet (model/walls/WandPlatten.h), so neither has anything to number; the
// wall-panel subsystem fills them in.
#pragma once

// Renumbers the wall plates when their renewal flag is set.
inline void AktualisiereWandPlattenNummern() {}
// Numbers the wall plates grouped by the collect mode.
inline void NummeriereWandPlatten() {}
