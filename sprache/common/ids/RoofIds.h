// Resource ids of the roof: the house-side and profile dialogs with their commands and labels, the
// legend of a profile, and what the roof design reports when a side cannot be computed.
#pragma once

// The titles of the house side's dialog and its pages: the house side, the profile and its input, the
// lath input and the lathing, a following plane (mansard roof), a sprocket, a dormer
#define IDS_HAUSSEITE 154
#define IDS_PROFIL 1235
#define IDS_PROFILEINGABE 158
#define IDS_LATTENEINGABE 1271
#define IDS_LATTUNG 1270
#define IDS_FOLGEFLAECHE 156
#define IDS_AUFSCHIEBLING 40020
#define IDS_GAUPE 1051
// The house side's values: its length, the wall width, the pitch, the bottom plate's width, the ground
// angle, the pointer, the height of the top plate, whether it is the last side, and "Ja"
#define IDS_SEITENLAENGE 1060
#define IDS_MAUERBREITE 1019
#define IDS_NEIGUNG 1017
#define IDS_SCHWELLENBREITE 1048
#define IDS_GRUNDWINKEL 1062
#define IDS_ZEIGER 1015
#define IDS_SCHWELLE_OBEN 4062
#define IDS_LETZTE_SEITE 1225
#define IDS_JA 32783
// A following plane entered by its mansard purlin or its roof arris, and why its values are refused:
// the pitch must differ, must lie in its range, the arris must lie higher than the one before
#define IDS_MANSARDPFETTE 7003
#define IDS_DACHKNICK 40009
#define IDS_NEIGUNG_GLEICH 1085
#define IDS_NEIGUNG_BEREICH 1086
#define IDS_KNICK_TIEFER 1087
// The question before a change deletes a side's roof arrises
#define IDS_KETTE_LOESCHEN 5200

// The profile's labels: the top piece at right angles (under the input's own id, as the string 1038
// is the hand-made dialogs' "no tooltip" mark of their control 1038), the eaves cut with lath substructure,
// the horizontal overhang adjusted
#define IDS_OBHOLZ_RECHTWINKLIG 40035
#define IDS_TRAUFSCHNITT_LATTUNG 40153
#define IDS_UEBERSTAND_ANPASSEN 40154

// The legend of a profile: the unit "m", the building side
#define IDS_PROFIL_METER 40001
#define IDS_GEBAEUDESEITE 40005

// The roof design's reports: a side that cannot be computed, an unexpected failure, a joint of walls
// that cannot be considered, a roof arris whose planes do not intersect; too little memory
#define IDS_HAUSSEITE_NICHT_BERECHENBAR 8012
#define IDS_DACHAUSMITTLUNG_UNERWARTET 8014
#define IDS_VMT_NICHT_BERUECKSICHTIGT 8026
#define IDS_DACHKNICK_KEIN_SCHNITT 8074
// What a failed roof design tells: "Fehler in ", the computation cancelled (with and without the object
// it failed on), an internal failure
#define IDS_FEHLER_IN 8024
#define IDS_BERECHNUNG_ABGEBROCHEN 8025
#define IDS_ABGEBROCHEN_OHNE_OBJEKT 8027
#define IDS_INTERNER_FEHLER 8023
