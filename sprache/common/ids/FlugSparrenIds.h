// The ids of the verge rafter pattern and its dialog.
#pragma once

// Its values (value items, not strings), beside the cross-section record (IDS_QUERSCHNITT_DATENSATZ):
// width, thickness, distance from the verge edge to the member's far side, and whether the member
// stands square to the roof plane (else its sides are plumb)
#define IDV_FLUGSPARREN_BREITE 40349
#define IDV_FLUGSPARREN_STAERKE 40350
#define IDV_FLUGSPARREN_ABSTAND 40351
#define IDV_FLUGSPARREN_RECHTWINKLIG 40352

// The roof-timber sheet's edge-rafter commands: the roof plane picked, new edge rafters on its
// picked edges, the picked edge rafters deleted or edited; the tools show each id's text as their
// prompt.
#define ID_FLUGSPARREN_FLAECHE 33929
#define ID_FLUGSPARREN_KANTEN 33930
#define ID_FLUGSPARREN_LOESCHEN 33931
#define ID_FLUGSPARREN_AENDERN 33932
// The sheet's menu in the views of the edge rafters.
#define IDR_HOLZBLATT_FLUGSPARREN_MENU 63525
// The dialog's OK refuses an edge rafter without a width or a height.
#define IDS_FLUGSPARREN_OHNE_QUERSCHNITT 33935
