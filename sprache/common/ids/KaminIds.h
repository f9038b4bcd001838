// The ids of the chimney, its dialog and its commands on the roof-timber sheet.
#pragma once

#include "OpeningIds.h"

// Its values (value items, not strings: their labels are the strings of the same numbers): the
// obstruction's x and y, its width and its extent across (the width in y), its angle, the side-stud
// choice; the clearance between the stack and the trimming, the member assignment its four trimming
// patterns take (a window's too), the top height and the plan symbol's type (0 to 3)
#define IDV_KAMIN_X 40191
#define IDV_KAMIN_Y 40192
#define IDV_KAMIN_BREITE 40193
#define IDV_KAMIN_TIEFE 40194
#define IDV_KAMIN_ABSTAND 40195
#define IDV_KAMIN_SEITENHOLZ 40196
#define IDV_KAMIN_MUSTERWERT 40296
#define IDV_KAMIN_HOEHE 40454
#define IDV_KAMIN_WINKEL 40528
#define IDV_KAMIN_TYP 40529

// The dialog's pages: "Chimney Input", "Trimmer timber", "Shim"
#define IDS_KAMIN_SEITE_EINGABE 3211
#define IDS_KAMIN_SEITE_WECHSEL 3212
#define IDS_KAMIN_SEITE_FUELLHOLZ 3213
// The labels of a chimney without a carrier plane: its widths and position along x and y; and of
// the trimmer's width and thickness
#define IDS_KAMIN_BREITE_X 3406
#define IDS_KAMIN_BREITE_Y 3407
#define IDS_KAMIN_LAGE_X 3408
#define IDS_KAMIN_LAGE_Y 3409
#define IDS_KAMIN_WECHSEL_BREITE 3410
#define IDS_KAMIN_WECHSEL_STAERKE 3411
// The four plan symbols' names, in the order of their types from 0
#define IDS_KAMIN_TYP_EIN_ZUG 63550
#define IDS_KAMIN_TYP_ZUG_UND_SCHACHT 63551
#define IDS_KAMIN_TYP_ZWEI_ZUEGE 63552
#define IDS_KAMIN_TYP_DREITEILIG 63553

// The help contexts of the trimmer's and the filler's inputs and of the three pages
#define IDH_KAMIN_WECHSEL_BREITE 48001
#define IDH_KAMIN_WECHSEL_STAERKE 48002
#define IDH_KAMIN_FUELLHOLZ_BREITE 48003
#define IDH_KAMIN_FUELLHOLZ_STAERKE 48004
#define IDH_KAMIN_FUELLHOLZ_ABSTAND 48005
#define IDH_KAMIN_FUELLHOLZ_WAHL 48006
#define IDH_KAMIN_SEITE_EINGABE 48073
#define IDH_KAMIN_SEITE_WECHSEL 48074
#define IDH_KAMIN_SEITE_FUELLHOLZ 48075

// The roof-timber sheet's menu of its chimney view and its commands: a new chimney on a picked roof
// plane, a new one at a picked point, the picked chimney edited, deleted
#define IDR_HOLZBLATT_KAMIN_MENU 63523
#define ID_KAMIN_NEU 33544
#define ID_KAMIN_PUNKT 36000
#define ID_KAMIN_AENDERN 33545
#define ID_KAMIN_LOESCHEN 33543
// The selection set of the roof plane picked for a command ("Select roof plane")
#define ID_SEL_DACHFLAECHE 33577
