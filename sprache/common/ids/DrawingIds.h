// Resource ids of the drawings: the titles of their kinds, the texts they write beside the members and
// the progress of their display lists.
#pragma once

// The titles of the drawing kinds: the 3D view, the top view with measures (and what machine mode
// appends: "(Maschine)"), the roof planes with measures, the 3D view of the selected members and the
// architectural ground plan
#define IDS_ZEICHNUNG_3D 101
#define IDS_ZEICHNUNG_3D_DRAUF 102
#define IDS_ZEICHNUNG_MASCHINE 128
#define IDS_ZEICHNUNG_3D_DACH 129
#define IDS_ZEICHNUNG_3D_HOLZ 137
#define IDS_ZEICHNUNG_ARCHITEKTUR_GRUNDRISS 6017

// The legend of the top view with measures: member text, member number, machine number, width,
// thickness, length of the upper part, rough length
#define IDS_LEGENDE_HOLZTEXT 12004
#define IDS_LEGENDE_HOLZNUMMER 12005
#define IDS_LEGENDE_BREITE 12006
#define IDS_LEGENDE_STAERKE 12007
#define IDS_LEGENDE_LAENGE_OBEN 12008
#define IDS_LEGENDE_MASCHINENNUMMER 12015
#define IDS_LEGENDE_ROHLAENGE 12025
// The legend's setting-out lines by kind (in the slope, horizontal, as an angle): at the top, at the
// bottom
#define IDS_LEGENDE_ANRISS_NEIGUNG_OBEN 7092
#define IDS_LEGENDE_ANRISS_WAAGERECHT_OBEN 7093
#define IDS_LEGENDE_ANRISS_WINKEL_OBEN 7094
#define IDS_LEGENDE_ANRISS_NEIGUNG_UNTEN 7095
#define IDS_LEGENDE_ANRISS_WAAGERECHT_UNTEN 7096
#define IDS_LEGENDE_ANRISS_WINKEL_UNTEN 7097

// The rough-length lines of a drawing: "Rohholzlänge: %s lfm", a further piece "+%s lfm", the total
#define IDS_ROHLAENGE_ERSTE 2577
#define IDS_ROHLAENGE_WEITERE 2578
#define IDS_ROHLAENGE_SUMME 2579

// The progress text while a drawing's display list is compiled: "Berechnung"
#define IDS_ZEICHNUNG_AUFBAU 5074

// The scale before the ratio in an area's label: "M 1 :"
#define IDS_MASSSTAB_VORSATZ 13153

// The titles of the architecture's views: left, right, front, rear, from the four corners, at a
// chosen angle
#define IDS_ANSICHT_LINKS 2332
#define IDS_ANSICHT_RECHTS 2333
#define IDS_ANSICHT_VORNE 2330
#define IDS_ANSICHT_HINTEN 2331
#define IDS_ANSICHT_VORNE_LINKS 2334
#define IDS_ANSICHT_VORNE_RECHTS 2335
#define IDS_ANSICHT_HINTEN_LINKS 2336
#define IDS_ANSICHT_HINTEN_RECHTS 2337
#define IDS_ANSICHT_WINKEL 2338
