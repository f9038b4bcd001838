// CreateMaschinenUebergabe: the writer of a machine type for one transfer run. Codes: 0 and 1 the K1
// family, whose settings' "Maschinentyp" picks K2 (1), K2 5-axis (2), Speedcut (3) or K1; 2 the P10
// family, P8 when its settings say so; 3 Mafell, 4 Burmek SPL160, 5 Burmek SPL270, 6 Schmidler (and
// the Integra 3000); 7 to 10 K2, K2 5-axis, P8 and Speedcut directly; any other code the K1.
#pragma once

#include "core/RefPointer.h"

class CMaschinenUebergabe;

CRefPointer<CMaschinenUebergabe> CreateMaschinenUebergabe(int nTyp);
