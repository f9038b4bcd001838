// Resource ids of the questions the view commands ask: the construction mode (the storey of a plate
// plan is chosen from the list dialog).
#pragma once

#define IDD_KONSTRUKTIONSMODUS 132
#define IDC_KONSTRUKTION_EINSCHICHTIG 1230
#define IDC_KONSTRUKTION_MEHRSCHICHTIG 1231

// The storey choice in the list dialog: its title ("Aktives Geschoss wählen") and its column
// ("Geschossname")
#define IDS_STOREY_CHOICE_TITLE 13073
#define IDS_STOREY_CHOICE_COLUMN 13074

// The cursors and default prompts of the pick tools
#define IDC_AUSWAHL_OBJEKT 5410
#define IDC_AUSWAHL_KANTE 5414
#define IDC_AUSWAHL_FLAECHE 5415
#define IDS_AUSWAHL_OBJEKT 10011
#define IDS_AUSWAHL_FLAECHE 10016
#define IDS_AUSWAHL_KANTE 10017
#define IDC_AUSWAHL_PUNKT 5409
#define IDS_AUSWAHL_PUNKT 10010

// The point constructions of the extended point pick
#define IDS_LINIEN_OHNE_SCHNITT 9003

// The polygon pick, the side choice and the polygon move
#define IDC_POLYGON_WAHL 5419
#define IDS_POLYGON_WAHL 63478
#define IDC_SEITE_WAEHLEN 5423
#define IDS_SEITE_WAEHLEN 10018
#define IDC_POLYGON_VERSCHIEBEN 5422
// The floor edit's cursor while it takes an angle
#define IDC_BODEN_WINKEL 5421

// The cursors of the measuring, dimension, box, frame, drag and edge-shift tools
#define IDC_MESSEN 108
#define IDC_MESSEN_PUNKT_PUNKT 5417
#define IDC_ZOOM_RAHMEN 28014
#define IDC_GUMMIBAND 5428
#define IDC_OBJEKT_ZIEHEN 5408
