// Resource ids of the roof window: its values, its dialog's title, pages and help, the labels of
// its values (the strings of the values' own numbers), its kind's name and the skylight commands of
// the window-and-door sheet.
#pragma once

// The window base's values: the window's length (along the slope of a roof window); the member
// assignment its trimming patterns take over is the chimney's item of the same meaning,
// IDV_KAMIN_MUSTERWERT (KaminIds.h), labelled by the string of its number.
#define IDV_FENSTER_LAENGE 40187
// The roof window's values: its position along the eaves, the height of its upper edge, its width,
// the distance of its lower edge from the batten below (aligned to the lathing while unentered),
// the allowances above and below it.
#define IDV_DACHFENSTER_POSITION 40185
#define IDV_DACHFENSTER_OBERE_HOEHE 40186
#define IDV_DACHFENSTER_BREITE 40188
#define IDV_DACHFENSTER_LATTENABSTAND 40189
#define IDV_DACHFENSTER_ZUGABE_OBEN 40445
#define IDV_DACHFENSTER_ZUGABE_UNTEN 40446
// The opening's side-stud values the roof window's dialog shows: the choice, their width and
// thickness, the side clearance and the parameter.
#define IDV_SEITENHOLZ_WAHL 40190
#define IDV_SEITENHOLZ_BREITE 40292
#define IDV_SEITENHOLZ_STAERKE 40293
#define IDV_SEITEN_ABSTAND 40294
#define IDV_SEITENHOLZ_PARAMETER 40416

// The labels of those values and of the opening's clearances, distances and choices.
#define IDS_DACHFENSTER_POSITION_TEXT 40185
#define IDS_DACHFENSTER_OBERE_HOEHE_TEXT 40186
#define IDS_FENSTER_LAENGE_TEXT 40187
#define IDS_DACHFENSTER_BREITE_TEXT 40188
#define IDS_DACHFENSTER_LATTENABSTAND_TEXT 40189
#define IDS_SEITENHOLZ_WAHL_TEXT 40190
#define IDS_DACHFENSTER_ZUGABE_OBEN_TEXT 40445
#define IDS_DACHFENSTER_ZUGABE_UNTEN_TEXT 40446
#define IDS_WECHSEL_ABSTAND_OBEN_TEXT 40200
// 40201 is a string of the timber list: the lower clearance's label takes another number.
#define IDS_WECHSEL_ABSTAND_UNTEN_TEXT 3160
#define IDS_FUELLHOLZ_ABSTAND_TEXT 40204
#define IDS_FUELLHOLZ_WAHL_TEXT 40205

// The roof window's kind ("Window") and its dialog: the title and the pages' titles (trimmer timber,
// then two pages of shims), with their help.
#define IDS_DACHFENSTER 1167
#define IDS_DACHFENSTER_EINGABE 3156
#define IDS_DACHFENSTER_SEITE_WECHSEL 3157
#define IDS_DACHFENSTER_SEITE_FUTTER 3158
#define IDH_DACHFENSTER_SEITE_WECHSEL 48070
#define IDH_DACHFENSTER_SEITE_FUTTER 48071
#define IDH_DACHFENSTER_SEITE_FUELLHOLZ 48072
// A roof window on a plane without pitch: its hole cannot be worked out.
#define IDS_DACHFENSTER_FLACHE_EBENE 17292

// The skylight commands of the window-and-door sheet (each a status text of the same number): insert
// a skylight on a picked roof plane, edit one, delete picked ones.
#define ID_DACHFENSTER_NEU 34245
#define ID_DACHFENSTER_BEARBEITEN 34246
#define ID_DACHFENSTER_LOESCHEN 34247
