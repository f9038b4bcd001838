// Resource ids of the layer edit sheet: its menu and the edge picker's context menu, its commands
// (each a status text of the same number), the edge picker's tool, the pantile macro files and the
// lath drawing's legend lines.
#pragma once

// The sheet's menu and the context menu of the tile edges.
#define IDR_SCHICHT_EDIT_MENU 5888
#define IDR_LATTEN_KANTEN_KONTEXT 243

// The roof build-up: for all planes, for picked planes, removed from picked planes.
#define ID_DACHAUFBAU_ALLE 34132
#define ID_DACHAUFBAU_GEWAEHLTE 34133
#define ID_DACHAUFBAU_LOESCHEN 34134
// Laths and pantiles: general data, the general division, the macros, the course picked and its
// own division, reset, align, edge pantiles, the edge moved out and in, the tile grid shown.
#define ID_LATTEN_ALLGEMEIN 34179
#define ID_LATTEN_GESAMTTEILUNG 34180
#define ID_LATTEN_MAKRO_LADEN 34181
#define ID_LATTEN_MAKRO_SPEICHERN 34182
#define ID_LATTEN_EINZELTEILUNG 34183
#define ID_LATTEN_AUSRICHTEN 34184
#define ID_LATTEN_RANDPFANNEN 34186
#define ID_LATTEN_ZURUECKSETZEN 34187
#define ID_LATTEN_LAGE_WAEHLEN 34188
#define ID_LATTEN_NACH_AUSSEN 34189
#define ID_LATTEN_NACH_INNEN 34191
#define ID_LATTEN_PFANNEN_ZEIGEN 34216
// Ventilation tiles: placed by the next click, picked to delete.
#define ID_LUEFTUNGSZIEGEL_NEU 36093
#define ID_LUEFTUNGSZIEGEL_LOESCHEN 36094

// The tool that picks the current course's tile edges.
#define ID_WZ_PFANNEN_KANTEN 36286
// Its prompt while the mouse rests: the moves of the picked edge, the edge tile, the tile row's
// halves and wholes, the course's plan spacing and rise, the division distance after each.
#define IDS_LATTEN_VERSCHIEBE_SCHRITTE 10050
#define IDS_LATTEN_MESSUNG_RANDPFANNE 10051
#define IDS_LATTEN_MESSUNG_PFANNEN 10052
#define IDS_LATTEN_MESSUNG_LAGE 10053
#define IDS_LATTEN_MESSUNG_TEILUNG 10054

// Pantile macro files: the dialogs' titles (loading, saving; 9032 is the ground plan's), the
// failures and the file dialog's filter.
#define IDS_PFANNENMAKRO_LADEN 9033
#define IDS_PFANNENMAKRO_SPEICHERN 9038
#define IDS_PFANNENMAKRO_NICHT_GELADEN 9036
#define IDS_PFANNENMAKRO_NICHT_GESPEICHERT 9035
#define IDS_TYPE_PFANNENMAKRO 269

// The lath drawing's legend: tolerance kept or not, area, lath length, whole and half tiles, left
// and right edge pantiles, ventilation tiles.
#define IDS_LEGENDE_TOLERANZ_OK 12021
#define IDS_LEGENDE_TOLERANZ_NICHT_OK 12022
#define IDS_LEGENDE_GESAMTFLAECHE 12023
#define IDS_LEGENDE_LATTENLAENGE 12016
#define IDS_LEGENDE_GANZE_PFANNEN 12017
#define IDS_LEGENDE_HALBE_PFANNEN 12018
#define IDS_LEGENDE_RANDPFANNEN_LINKS 12019
#define IDS_LEGENDE_RANDPFANNEN_RECHTS 12020
#define IDS_LEGENDE_LUEFTUNGSZIEGEL 12024
