// Resource ids of the dormer's dialogs beyond its first pages (OpeningIds.h): the opening size, the
// fixed rafters, the DDS offsets, the roof-to-wall distances and the timber-frame walls of the input
// dialog; the pages, values and buttons of the timber dialog; the help of the pages; the dormer
// macro files and the placing of a dormer loaded from one. Where a number the dormer would use is
// taken by another text, the dormer's text has a number of its own.
#pragma once

// ---- The input dialog
#define IDS_GAUPE_OEFFNUNGSMASS 1046
#define IDS_GAUPE_FESTSPARREN 3133
#define IDS_GAUPE_DDS_VERSATZ 2005
#define IDS_GAUPE_WANDABSTAND 61489
#define IDS_GAUPE_WANDAUFBAU 3435
// The opening size: the ridge base distance, its offset and its height.
#define IDV_GAUPE_FIRST_ABSTAND 40221
#define IDV_GAUPE_FIRST_VERSATZ 40222
#define IDV_GAUPE_FIRST_HOEHE 40269
// The side angle of the trapezoid front, on no page.
#define IDV_GAUPE_SEITENWINKEL 40232
// The fixed rafters beside the dormer: the switch, the second switch, their distance, the mode.
#define IDV_GAUPE_FESTSPARREN 40259
#define IDV_GAUPE_FESTSPARREN2 40625
#define IDV_GAUPE_FESTSPARREN_ABSTAND 40260
#define IDV_GAUPE_FLANKENHOELZER 40261
// The offsets for the DDS export.
#define IDV_GAUPE_DDS_VERSATZ1 40450
#define IDV_GAUPE_DDS_VERSATZ2 40448
#define IDV_GAUPE_DDS_VERSATZ3 40449
// The roof-to-wall distances of the front and the left and right cheeks.
#define IDV_GAUPE_WANDABSTAND_VORNE 40640
#define IDV_GAUPE_WANDABSTAND_LINKS 40641
#define IDV_GAUPE_WANDABSTAND_RECHTS 40642
// The walls: timber-frame walls, which walls and the window are made, the build-ups of the
// timber-frame walls of the front and the cheeks.
#define IDV_GAUPE_HRB 40521
#define IDV_GAUPE_WAND_VORNE 40522
#define IDV_GAUPE_WAND_LINKS 40523
#define IDV_GAUPE_WAND_RECHTS 40524
#define IDV_GAUPE_WAND_BACKE 40525
#define IDV_GAUPE_WAND_FENSTER 40526
#define IDV_GAUPE_AUFBAU_VORNE 40531
#define IDV_GAUPE_AUFBAU_LINKS 40532
#define IDV_GAUPE_AUFBAU_RECHTS 40533
// The checks of the inputs: the round dormer's width against its height over the purlin, the
// ox-eye's height against its width.
#define IDS_GAUPE_RUND_BREITE 2245
#define IDS_GAUPE_OCHSENAUGE_HOEHE 9049
// The help of the input dialog's measures of the dormer plane and the longitudinal measure to a
// triangular dormer's middle.
#define IDH_GAUPE_LAENGSMASS_MITTE 48047
#define IDH_GAUPE_EBENE_MASS1 48015
#define IDH_GAUPE_EBENE_MASS2 48016
#define IDH_GAUPE_EBENE_DACHSTAERKE 48017
#define IDH_GAUPE_GIEBEL_MASS1 48151
#define IDH_GAUPE_GIEBEL_MASS2 48152
// The help of each kind's pages, numbered on in the order of the pages from the first.
#define IDH_GAUPE_SCHLEPP 48155
#define IDH_GAUPE_GIEBEL 48160
#define IDH_GAUPE_TRAPEZ 48165
#define IDH_GAUPE_FLEDERMAUS 48171
#define IDH_GAUPE_WALM 48179
#define IDH_GAUPE_RUND 48185
#define IDH_GAUPE_OCHSENAUGE 48191
#define IDH_GAUPE_DREIECK 48195

// ---- The timber dialog: its title, its pages with their help, the 18 member values (from the
// stud's width on), the member switches and the cross-section records, the buttons that pick a wall
// build-up or a cross-section
#define IDS_GAUPE_HOLZ 2626
#define IDS_GAUPE_HOLZ_PFOSTEN 2627
#define IDS_GAUPE_HOLZ_PFETTE 2628
#define IDS_GAUPE_HOLZ_SCHWELLE 2629
#define IDS_GAUPE_HOLZ_BRUESTUNG 2630
#define IDS_GAUPE_HOLZ_RAEHM 2631
#define IDS_GAUPE_HOLZ_ORTGANGRIEGEL 2632
#define IDH_GAUPE_HOLZ_PFOSTEN 26261
#define IDH_GAUPE_HOLZ_SCHWELLE 26262
#define IDH_GAUPE_HOLZ_BRUESTUNG 26263
#define IDH_GAUPE_HOLZ_RAEHM 26264
#define IDH_GAUPE_HOLZ_ORTGANGRIEGEL 26265
#define IDH_GAUPE_HOLZ_PFETTE 26266
#define IDV_GAUPE_PFOSTEN_BREITE 40241
#define IDV_GAUPE_PFOSTEN_HOEHE 40242
#define IDV_GAUPE_BRUESTUNG_BREITE 40243
#define IDV_GAUPE_BRUESTUNG_HOEHE 40244
#define IDV_GAUPE_SCHWELLE_BREITE 40245
#define IDV_GAUPE_SCHWELLE_HOEHE 40246
#define IDV_GAUPE_FENSTER_HOEHE 40248
#define IDV_GAUPE_STURZ_BREITE 40249
#define IDV_GAUPE_STURZ_HOEHE 40250
#define IDV_GAUPE_RAEHM_BREITE 40251
#define IDV_GAUPE_RAEHM_HOEHE 40252
#define IDV_GAUPE_ORTGANGRIEGEL_BREITE 40253
#define IDV_GAUPE_ORTGANGRIEGEL_HOEHE 40254
#define IDV_GAUPE_ORTGANGRIEGEL_WERT 40255
#define IDV_GAUPE_PFETTE_BREITE 40256
#define IDV_GAUPE_PFETTE_HOEHE 40257
#define IDV_GAUPE_PFETTE_WERT 40258
#define IDV_GAUPE_PFOSTEN_SCHALTER 40271
#define IDV_GAUPE_FENSTER_SCHALTER 40311
#define IDV_GAUPE_BACKENRIEGEL_SCHALTER 40620
#define IDV_GAUPE_ORTGANGRIEGEL_SCHALTER 40272
#define IDV_GAUPE_RAEHM_SCHALTER 40621
#define IDV_GAUPE_FESTSPARREN3 40626
#define IDV_GAUPE_QUERSCHNITT_PFOSTEN 40273
#define IDV_GAUPE_QUERSCHNITT_SCHWELLE 40610
#define IDV_GAUPE_QUERSCHNITT_PFETTE 40609
#define IDV_GAUPE_QUERSCHNITT_BRUESTUNG 40611
#define IDV_GAUPE_QUERSCHNITT_RAEHM 40612
#define IDV_GAUPE_QUERSCHNITT_ORTGANGRIEGEL 40613
#define ID_GAUPE_AUFBAU_VORNE 44531
#define ID_GAUPE_AUFBAU_LINKS 44532
#define ID_GAUPE_AUFBAU_RECHTS 44533
#define ID_GAUPE_QUERSCHNITT_PFOSTEN 44550
#define ID_GAUPE_QUERSCHNITT_PFETTE 44609
#define ID_GAUPE_QUERSCHNITT_SCHWELLE 44610
#define ID_GAUPE_QUERSCHNITT_BRUESTUNG 44611
#define ID_GAUPE_QUERSCHNITT_RAEHM 44612
#define ID_GAUPE_QUERSCHNITT_ORTGANGRIEGEL 44613
// A wall build-up pick needs the material database, which the program does not have yet.
#define IDS_GAUPE_KEINE_MATERIALDATENBANK 9052
// The pick buttons of the pages: the page's cross-section, the wall build-ups.
#define IDS_GAUPE_KNOPF_QUERSCHNITT 9054
#define IDS_GAUPE_KNOPF_AUFBAU_VORNE 9055
#define IDS_GAUPE_KNOPF_AUFBAU_LINKS 9056
#define IDS_GAUPE_KNOPF_AUFBAU_RECHTS 9057

// ---- The dormer macro files: the filters of all kinds and of each, the titles of the load and
// save dialogs, the messages of a failed save and load
#define IDS_TYPE_GAUPEN 264
#define IDS_TYPE_GAUPE_SCHLEPP 279
#define IDS_TYPE_GAUPE_TRAPEZ 280
#define IDS_TYPE_GAUPE_DREIECK 281
#define IDS_TYPE_GAUPE_GIEBEL 282
#define IDS_TYPE_GAUPE_WALM 283
#define IDS_TYPE_GAUPE_RUND 284
#define IDS_TYPE_GAUPE_OCHSENAUGE 285
#define IDS_TYPE_GAUPE_FLEDERMAUS 286
#define IDS_GAUPENMAKRO_SPEICHERN 9050
#define IDS_GAUPENMAKRO_LADEN 9051
#define IDS_GAUPENMAKRO_NICHT_GESPEICHERT 9022
#define IDS_GAUPENMAKRO_NICHT_GELADEN 9023

// ---- Placing a dormer: the tool's status, the position dialog's failure and its caption
#define IDS_GAUPE_POSITION_STATUS 10044
#define IDS_GAUPE_POSITIONIEREN 9045
#define IDS_GAUPE_NICHT_POSITIONIERBAR 9046
// A negative width, distance or number of copies typed into the position dialog.
#define IDS_GAUPE_POSITION_NEGATIV 9053

// ---- The dormer sheet's macro commands and their tools: save the picked dormer, load a macro onto a
// picked roof plane (the roof-plane pick asks for the file) or the last macro again, and the drag
// that places the loaded dormer
#define ID_GAUPE_MAKRO_SPEICHERN 33971
#define ID_GAUPE_MAKRO_LADEN 33972
#define ID_GAUPE_MAKRO_WIEDERHOLEN 33976
#define ID_WZ_GAUPE_MAKRO_GAUPE 33970
#define ID_WZ_GAUPE_MAKRO_DACHFLAECHE 33977
#define ID_WZ_GAUPE_POSITION 33981

// ---- The position dialog of a dormer loaded from a macro
#define IDD_GAUPE_POSITION 187
#define IDC_GAUPENPOS_LAENGS 1510
#define IDC_GAUPENPOS_PROFIL 1513
#define IDC_GAUPENPOS_BREITE 1516
#define IDC_GAUPENPOS_ANZAHL 1518
#define IDC_GAUPENPOS_ABSTAND 1519
#define IDC_GAUPENPOS_MITTE 1520
#define IDC_GAUPENPOS_OBERKANTE_HALTEN 1523
#define IDC_GAUPENPOS_OBERKANTE 1524
#define IDC_GAUPENPOS_OBERKANTE_TEXT 1526
