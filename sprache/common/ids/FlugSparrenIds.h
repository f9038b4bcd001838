// The ids of the verge rafter pattern and its dialog.
#pragma once

// Its values (value items, not strings), beside the cross-section record (IDS_QUERSCHNITT_DATENSATZ):
// width, thickness, distance from the verge edge to the member's far side, and whether the member
// stands square to the roof plane (else its sides are plumb)
#define IDV_FLUGSPARREN_BREITE 40349
#define IDV_FLUGSPARREN_STAERKE 40350
#define IDV_FLUGSPARREN_ABSTAND 40351
#define IDV_FLUGSPARREN_RECHTWINKLIG 40352
