// Resource ids of the work sheets: the commands of their menus and tool bars that every sheet handles
// (snap, grid, drawing tools, dimensions, texts, exports), the prompts of their tools and the texts of
// their dialogs and messages.
#pragma once

// The snap commands: none, points, points on edges, the foot of a perpendicular, grid points,
// midpoints of edges, intersections of edges, tangent points on circles
#define ID_FANG_AUS 20032
#define ID_FANG_PUNKT 20033
#define ID_FANG_KANTE 20034
#define ID_FANG_LOT 20035
#define ID_FANG_RASTER 20036
#define ID_FANG_MITTE 20037
#define ID_FANG_SCHNITTPUNKT 20077
#define ID_FANG_TANGENTE 20081

// The grid commands: hidden, as lines, as points, its spacing halved and doubled, the spacing dialog,
// the origin set on a picked point
#define ID_RASTER_AUS 20072
#define ID_RASTER_LINIEN 20073
#define ID_RASTER_PUNKTE 20074
#define ID_RASTER_HALBIEREN 20075
#define ID_RASTER_VERDOPPELN 20076
#define ID_RASTER_ABSTAND 20039
#define ID_RASTER_URSPRUNG 20038

// The tool-bar pop-ups of the grid settings, of the tool bars and display settings, of the exports
#define ID_LEISTE_RASTER 34535
#define ID_LEISTE_WERKZEUGE 34536
#define ID_LEISTE_EXPORT 34537

// The running tool finished or cancelled; the storey choice shown or hidden
#define ID_AKTION_FERTIG 33560
#define ID_AKTION_ABBRECHEN 33561
#define ID_GESCHOSSWAHL 36375

// The drawing's settings: which objects it shows, dimensions and labels; its legend shown or hidden
#define ID_ZEICHNUNG_EINSTELLUNGEN 33361
#define ID_LEGENDE 406

// The drawing tools: a line through two points, a rectangle over two corners, a circle from centre and
// rim, a polygon point by point, an arc through three points
#define ID_CAD_LINIE_NEU 20078
#define ID_CAD_RECHTECK_NEU 20086
#define ID_CAD_KREIS_NEU 20087
#define ID_CAD_POLYGON_NEU 20089
#define ID_CAD_BOGEN_NEU 20170
// The CAD objects mirrored at an edge, shortened at the picked cutting objects, lengthened to the
// picked bounds
#define ID_CAD_SPIEGELN_AN_KANTE 20175
#define ID_CAD_STUTZEN 20168
#define ID_CAD_VERLAENGERN 20169
// The CAD objects' property sheet "Eigenschaften", and the properties of a stair
#define IDS_CAD_EIGENSCHAFTEN 13187
#define ID_CAD_TREPPE_EIGENSCHAFTEN 20120
// The CAD objects' turn by a typed angle (title, label) and their parallel shift (title, distance)
#define IDS_DREHWINKEL_TITEL 13158
#define IDS_DREHWINKEL_TEXT 13097
#define IDS_PARALLEL_TITEL 13202
#define IDS_PARALLEL_TEXT 13201
// The polygon entry's own commands: the polygon closed
#define ID_CAD_POLYGON_SCHLIESSEN 33529
// The extended point pick's point constructions: the intersection of two picked edges, the foot of
// the perpendicular from a picked point
#define ID_PUNKT_SCHNITTPUNKT 20003
#define ID_PUNKT_LOTPUNKT 20005

// The texts (a height mark is ID_BLATT_HOEHENKOTE): a text from the positioning bar, a free text of
// the user
#define ID_TEXT_NEU 20115
#define ID_BENUTZERTEXT_NEU 33181
// The resets beside them: the whole work plan, the angles; the user's dimensions deleted
#define ID_ZURUECKSETZEN_ALLES 20083
#define ID_ZURUECKSETZEN_WINKEL 20085
#define ID_MASSE_LOESCHEN 36330
// The resets' caption "Zurücksetzen" and their questions: the user's texts, the angle dimensions, the
// user's dimensions deleted, the construction drawing reset
#define IDS_ZURUECKSETZEN_TITEL 9004
#define IDS_FRAGE_TEXTE 9090
#define IDS_FRAGE_WINKEL 9091
#define IDS_FRAGE_MASSE 9092
#define IDS_FRAGE_ALLES 9093

// The dimensions: cursor to cursor, point to point, point to an intersection, intersection to
// intersection, point to edge, the angle between two edges, intersection to edge, a dimension from the
// positioning bar; the positioning of a new dimension's offset
#define ID_MASS_FREI 33524
#define ID_MASS_PUNKT_PUNKT 33525
#define ID_MASS_PUNKT_SCHNITTPUNKT 33526
#define ID_MASS_SCHNITTPUNKTE 33527
#define ID_MASS_PUNKT_KANTE 33528
#define ID_MASS_WINKEL 33558
#define ID_MASS_SCHNITTPUNKT_KANTE 33559
#define ID_MASS_EINGABE 20117
#define ID_MASS_NEU_POSITIONIEREN 33534
// "Enter position of measure by simple mouse movement"
#define IDS_MASS_POSITION_ANGEBEN 10006

// The wall view turned to the wall's other side (the member information is ID_EDIT_TIMBER_INFO)
#define ID_WANDANSICHT_DREHEN 261

// The rendering of the planes or of the members, the layers of a DXF underlay
#define ID_RENDERN_FLAECHEN 33889
#define ID_RENDERN_HOELZER 33890
#define ID_DXF_LAYER 33708

// The exports: the view to the clipboard, to a picture file, to DXF in 2D and 3D; the project to
// VRML, to the architecture program and as walls; the list printed, handed to a word processor or a
// spreadsheet
#define ID_EXPORT_ZWISCHENABLAGE 20004
#define ID_EXPORT_GRAFIK 20002
#define ID_EXPORT_DXF_2D 33611
#define ID_EXPORT_DXF_3D 33612
#define ID_EXPORT_VRML 36331
#define ID_EXPORT_ARCHITEKTUR 36029
#define ID_EXPORT_WAENDE 36168
#define ID_LISTE_DRUCKEN 41009
#define ID_LISTE_TEXTVERARBEITUNG 36231
#define ID_LISTE_TABELLE 36232
// The list sheets' context menu: zoom, the printer, printing and the two exports
#define IDR_LISTEN_KONTEXT 5817
// The list export's file type "description\n*.htm", and what it says when the file cannot be
// written or opened
#define IDS_FILTER_HTML 299
#define IDS_LISTE_NICHT_GESCHRIEBEN 17300
#define IDS_LISTE_NICHT_GEOEFFNET 17301
// The command that asks for the area's further kind bits
#define ID_BEREICH_ZUSATZART 36329
// Exports this version does not hold yet: the rendering, the other exports
#define IDS_KEIN_RENDERN 13281
#define IDS_KEIN_EXPORT 13282
// The picture export's title, and what it says when the picture or the DXF file cannot be written
#define IDS_GRAFIK_EXPORTIEREN 13204
#define IDS_BILD_NICHT_GESCHRIEBEN 13232
#define IDS_DXF_NICHT_GESCHRIEBEN 13234
// The file type "description\n*.wrl" (the DXF one is IDS_TYPE_DXF)
#define IDS_DATEITYP_VRML 289

// The free members: a connecting member, a new one the user defines, one edited, one deleted, a new
// one in a plane
#define ID_FREIHOLZ_VERBINDUNGSHOLZ 613
#define ID_FREIHOLZ_NEU 34024
#define ID_FREIHOLZ_BEARBEITEN 34025
#define ID_FREIHOLZ_LOESCHEN 34026
#define ID_FREIHOLZ_IN_EBENE 34075
// The free-timber sheet's menu; its "3D-timber" commands: a new timber on a picked plane or polygon,
// the reference point moved to the origin, the turns into the model planes, the adjustment to an
// edge, the connection (which does nothing) and the move from a first to a second point
#define IDR_FREIESHOLZ_MENU 5841
#define ID_FREIHOLZ_AUS_POLYGON 582
#define ID_FREIHOLZ_BEZUGSPUNKT 586
#define ID_FREIHOLZ_IN_XY 587
#define ID_FREIHOLZ_IN_XZ 588
#define ID_FREIHOLZ_IN_YZ 589
#define ID_FREIHOLZ_AN_KANTE 590
#define ID_FREIHOLZ_VERBINDEN 591
#define ID_FREIHOLZ_VERSCHIEBEN 592
// The prompts of the free timber's picks: its first and second point, its plane; the selection
// set that marks a timber being placed
#define ID_FREIHOLZ_ERSTER_PUNKT 34027
#define ID_FREIHOLZ_ZWEITER_PUNKT 34028
#define ID_FREIHOLZ_EBENE_WAEHLEN 34080
#define ID_FREIHOLZ_VERSCHIEBEN_MARKE 34081
// The two member picks of a connecting timber: its first member, then its second
#define ID_FREIHOLZ_HOLZ1 617
#define ID_FREIHOLZ_HOLZ2 618
// The free-timber sheet's "3D-timber > Openings": its member pick runs with tool id 1.
#define ID_FREIHOLZ_OEFFNUNGEN 583
#define IDS_FREIHOLZ_OEFFNUNGEN_WAHL 1

// The reference-point dialog at a tool's end: title, x and y with their unit (its group has the empty
// text IDS_CADOBJ_LEER)
#define IDS_BEZUGSPUNKT 2412
#define IDS_BEZUGSPUNKT_X 4006
#define IDS_BEZUGSPUNKT_Y 4007

// The measuring tool's lines: the projected length, absolute, relative to the reference point,
// relative to the start point
#define IDS_PROJEKTIONSLAENGE 10034
#define IDS_MESSEN_ABSOLUT 10046
#define IDS_MESSEN_RELATIV_BEZUGSPUNKT 10047
#define IDS_MESSEN_RELATIV_STARTPUNKT 10048

// The member picks of the single-member view and of the member editor: the members shown by
// themselves, the visible members, the planes holding them (also the tool id of the machining list),
// a member for a tool without a prompt of its own, a member whose dimension changes
#define IDS_HOLZ_EINZELN_WAEHLEN 2
#define IDS_SICHTBARE_HOELZER_WAEHLEN 3061
#define IDS_FLAECHEN_SICHTBARER_HOELZER_WAEHLEN 3062
#define IDS_HOLZ_WAEHLEN 661
#define IDS_DIMENSION_HOLZ_WAEHLEN 34349
// The cleat pick: "Bitte Pfette wählen"
#define IDS_PFETTE_WAEHLEN 36259
// The machining list of the member editor: its title, the last machinings
#define IDS_BEARBEITUNGSLISTE 1858
#define IDS_LETZTE_BEARBEITUNG 1879
// The member editor's commands: all, the planes or the members shown; the machinings of the picked
// members, all machinings or the last ones reset; the orphaned machining of a cancelled dialog
// deleted (its text is the status "Dialog abgebrochen"); the collision check
#define ID_HOLZEDIT_ALLE_ZEIGEN 34125
#define ID_HOLZEDIT_FLAECHEN_ZEIGEN 34126
#define ID_HOLZEDIT_HOELZER_ZEIGEN 34127
#define ID_HOLZEDIT_ZURUECKSETZEN_WAHL 33725
#define ID_HOLZEDIT_ZURUECKSETZEN_ALLE 33726
#define ID_HOLZEDIT_ZURUECKSETZEN_LETZTE 34356
#define ID_HOLZEDIT_VERWAISTE_LOESCHEN 34339
#define ID_HOLZEDIT_KOLLISION 36339
// The member editor: the question of resetting all, and its caption; a machining whose kind this
// version does not hold
#define IDS_ALLE_BEARBEITUNGEN_ZURUECKSETZEN 33660
#define IDS_BESTAETIGUNG 63481
#define IDS_BEARBEITUNG_NICHT_VERFUEGBAR 13255

// The roof-plane optimisation's picks: the reference plane, then the planes to change
#define IDS_OPT_WAHL_BEZUG 33947
#define IDS_OPT_WAHL_FLAECHEN 33948

// The timber list handed over: the save dialog's title and file type, no member to hand over, the
// caption "Holzliste erzeugen", a program that did not start or is missing; the progress of
// collecting the members and of making their records, the round timber and metal parts left out;
// a transfer file not written (its path and why: not made, not written whole), and one written
// whose program did not start (its path, the program and why)
#define IDS_HOLZLISTE_SPEICHERN 13251
#define IDS_HOLZLISTE_FILTER 13252
#define IDS_KEIN_HOLZ 11008
#define IDS_HOLZLISTE_ERZEUGEN 2392
#define IDS_PROGRAMM_NICHT_GESTARTET 17341
#define IDS_PROGRAMM_FEHLT 17342
#define IDS_HOELZER_SAMMELN 2194
#define IDS_TRANSFERHOELZER_ERZEUGEN 2198
#define IDS_RUNDHOLZ_NICHT_UEBERGEBEN 8130
#define IDS_METALL_NICHT_UEBERGEBEN 8131
#define IDS_HOLZLISTE_NICHT_GESCHRIEBEN 17320
#define IDS_HOLZLISTE_NICHT_ANGELEGT 17321
#define IDS_HOLZLISTE_SCHREIBFEHLER 17322
#define IDS_HOLZLISTE_GESCHRIEBEN_NICHT_GESTARTET 17323

// The rafter list: its header rows (the first two for the setting-out modes and for the angle mode,
// the third by mode with and without the interim measure), the letters of a horizontal and a
// vertical setting-out, and the units row by input format (m, cm, mm, ft) for the angle mode and
// for the setting-out modes
#define IDS_SPARRENLISTE_KOPF1_ANRISS 7031
#define IDS_SPARRENLISTE_KOPF1_WINKEL 7032
#define IDS_SPARRENLISTE_KOPF2_WINKEL 7033
#define IDS_SPARRENLISTE_KOPF3_WINKEL_ZWISCHENMASS 7034
#define IDS_SPARRENLISTE_KOPF3_WINKEL 7035
#define IDS_SPARRENLISTE_KOPF2_ANRISS 7081
#define IDS_SPARRENLISTE_KOPF3_SCHRAEGE_ZWISCHENMASS 7082
#define IDS_SPARRENLISTE_KOPF3_WAAGERECHT_ZWISCHENMASS 7083
#define IDS_SPARRENLISTE_KOPF3_SCHRAEGE 7084
#define IDS_SPARRENLISTE_KOPF3_WAAGERECHT 7085
#define IDS_SPARRENLISTE_WAAGERECHT_LOTRECHT 7086
#define IDS_SPARRENLISTE_EINHEITEN_WINKEL_M 7106
#define IDS_SPARRENLISTE_EINHEITEN_WINKEL_CM 7107
#define IDS_SPARRENLISTE_EINHEITEN_WINKEL_MM 7108
#define IDS_SPARRENLISTE_EINHEITEN_WINKEL_FT 7109
#define IDS_SPARRENLISTE_EINHEITEN_ANRISS_M 7111
#define IDS_SPARRENLISTE_EINHEITEN_ANRISS_CM 7112
#define IDS_SPARRENLISTE_EINHEITEN_ANRISS_MM 7113
#define IDS_SPARRENLISTE_EINHEITEN_ANRISS_FT 7114
// The companion programs: the timber list without members, with the visible members, with all
// members, without the laths; the wall-layer editor on the material database; the building-material
// editor
#define ID_QORVIN_OHNE_HOLZ 36324
#define ID_QORVIN_SICHTBARE_HOELZER 34330
#define ID_QORVIN_ALLE_HOELZER 34331
#define ID_QORVIN_OHNE_LATTEN 34340
#define ID_WENKAL 36056
#define ID_BRISOL 36147

// The architecture sheet: its ground plan, the four elevations, the 3D views from the four corners
// and from the cursor
#define ID_ARCH_GRUNDRISS 20007
#define ID_ARCH_LINKS 20028
#define ID_ARCH_RECHTS 20029
#define ID_ARCH_HINTEN 20030
#define ID_ARCH_VORNE 20031
#define ID_ARCH_3D_VL 36018
#define ID_ARCH_3D_VR 36019
#define ID_ARCH_3D_HL 36020
#define ID_ARCH_3D_HR 36021
#define ID_ARCH_3D_CURSOR 36026

// Its tool bar: symbols, stairs, define a section, a living area, show the measures, the plot, a
// drain line and its labels DN 50, DN 70 and DN 100, exchange a hatching
#define ID_ARCH_SYMBOLE 20011
#define ID_ARCH_TREPPE 20012
#define ID_ARCH_SCHNITT 20013
#define ID_ARCH_WOHNFLAECHE 20014
#define ID_ARCH_MASSE_ZEIGEN 20016
#define ID_ARCH_GRUNDSTUECK 20018
#define ID_ARCH_ABFLUSS 20066
#define ID_ARCH_DN50 20067
#define ID_ARCH_DN70 20068
#define ID_ARCH_DN100 20069
#define ID_ARCH_SCHRAFFUR_TAUSCHEN 20114

// The member editor's machinings, as its menu offers them: connect, lengthen and shorten, split up,
// cut off and along, the decorative ends, the joints and the metal parts
#define ID_HE_STOSS_GERADE 33648
#define ID_HE_STOSS_WINKEL 33649
#define ID_HE_BLATT 33650
#define ID_HE_BLATT_MITTE 34030
#define ID_HE_KREUZECKE 34031
#define ID_HE_SCHERZAPFEN 34377
#define ID_HE_DECKENBALKEN 468
#define ID_HE_TRIMMEN_CURSOR 33965
#define ID_HE_TRIMMEN_KANTE 33961
#define ID_HE_TRIMMEN_PARALLEL 34326
#define ID_HE_TRIMMEN_SPITZ 34199
#define ID_HE_TRIMMEN_STUMPF 34200
#define ID_HE_TRIMMEN_HOLZ 33962
#define ID_HE_STOSSEN_GERADE 33652
#define ID_HE_STOSSEN_HAKEN 33654
#define ID_HE_STOSSEN_HAKENBLATT 33653
#define ID_HE_STOSSEN_ZAPFEN 486
#define ID_HE_STOSSEN_STUMPF 33655
#define ID_HE_STOSSEN_ERSTES 33669
#define ID_HE_STOSSEN_ZWEITES 33670
#define ID_HE_TEILEN_KANTE 34359
#define ID_HE_TEILEN_HOLZ 34029
#define ID_HE_TEILEN_STUMPF 34360
#define ID_HE_ZAPFEN 33656
#define ID_HE_ABSCHNEIDEN_KANTE 33645
#define ID_HE_ABSCHNEIDEN_KREIS 560
#define ID_HE_ABSCHNEIDEN_LINIENZUG 526
#define ID_HE_ABSCHNEIDEN_HOLZ 33646
#define ID_HE_LAENGS_KANTE 36248
#define ID_HE_LAENGS_ZWEI 36249
#define ID_HE_ZIER_SCHRAEG 34364
#define ID_HE_ZIER_KONKAV 34276
#define ID_HE_ZIER_KONVEX 34277
#define ID_HE_ZIER_GESCHWUNGEN 34278
#define ID_HE_ZIER_HALBKREIS 34280
#define ID_HE_ZAPFEN_FREI 34050
#define ID_HE_KAMM 33665
#define ID_HE_VERSATZ 33664
#define ID_HE_BOHRUNG 33663
#define ID_HE_BOHRVERBINDUNG 34273
#define ID_HE_SCHWALBE 34034
#define ID_HE_SCHWALBE_VERDECKT 36003
#define ID_HE_PARALLEL 34352
#define ID_HE_MARKER 36325
#define ID_HE_BESCHRIFTUNG 36166
#define ID_HE_HOBELN 36214
#define ID_HE_AUSKAEMMUNG_GERADE 36217
#define ID_HE_AUSKAEMMUNG_FREI 481
#define ID_HE_SCHLITZ 34033
#define ID_HE_NUT 36247
#define ID_HE_MATERIAL 36150
#define ID_HE_KANTEN 20121
#define ID_HE_BLATT_WENDEN 34383
#define ID_HE_LOESCHEN 34082
#define ID_HE_BALKENSCHUH 34393
#define ID_HE_PFOSTENTRAEGER 36164
#define ID_HE_KOPFPLATTE 36261
#define ID_HE_RISPENBAND 34391
#define ID_HE_SPARRENPFETTENANKER 36315
#define ID_HE_DOPPELANKER 34457
#define ID_HE_METALL_LOESCHEN 36314

// The member editor's picks, each the tool id of a machining and the prompt it shows, named by the
// machining that starts it
#define IDS_HE_STOSS_GERADE_WAHL 657
#define IDS_HE_STOSS_WINKEL_WAHL 658
#define IDS_HE_BLATT_WAHL 659
#define IDS_HE_BLATT_MITTE_WAHL 1767
#define IDS_HE_KREUZECKE_WAHL 34065
#define IDS_HE_SCHERZAPFEN_WAHL 34381
#define IDS_HE_SCHERZAPFEN_ZAPFEN 34382
#define IDS_HE_DECKENBALKEN_WAHL 36313
#define IDS_HE_TRIMMEN_CURSOR_WAHL 34044
#define IDS_HE_TRIMMEN_KANTE_WAHL 34042
#define IDS_HE_TRIMMEN_PARALLEL_WAHL 34327
#define IDS_HE_TRIMMEN_HOLZ_WAHL 34043
#define IDS_HE_STOSSEN_HAKEN_WAHL 665
#define IDS_HE_STOSSEN_HAKENBLATT_WAHL 667
#define IDS_HE_STOSSEN_STUMPF_WAHL 671
#define IDS_HE_STOSSEN_ERSTES_WAHL 668
#define IDS_HE_STOSSEN_ZWEITES_WAHL 669
#define IDS_HE_TEILEN_KANTE_WAHL 34357
#define IDS_HE_TEILEN_HOLZ_WAHL 34084
#define IDS_HE_TEILEN_STUMPF_WAHL 674
#define IDS_HE_ABSCHNEIDEN_KANTE_WAHL 34038
#define IDS_HE_ABSCHNEIDEN_LINIENZUG_WAHL 63477
#define IDS_HE_ABSCHNEIDEN_HOLZ_WAHL 34039
#define IDS_HE_LAENGS_KANTE_WAHL 36250
#define IDS_HE_LAENGS_ZWEI_WAHL 36252
// The later steps of the cut-offs and longitudinal cuts: the edge of a cut at an edge (no prompt of
// its own), the circle, the side of a polygon line, the hard member; the edges and sides of a
// longitudinal cut
#define IDS_HE_ABSCHNEIDEN_KANTE_SCHRITT 33951
#define IDS_HE_ABSCHNEIDEN_KREIS_SCHRITT 562
#define IDS_HE_ABSCHNEIDEN_LINIENZUG_SEITE 63479
#define IDS_HE_ABSCHNEIDEN_HOLZ_HART 34040
#define IDS_HE_LAENGS_KANTE_SCHRITT 36251
#define IDS_HE_LAENGS_ERSTE_KANTE 36253
#define IDS_HE_LAENGS_ZWEITE_KANTE 36254
#define IDS_HE_LAENGS_SEITE 36255
#define IDS_HE_LAENGS_SEITE_ZWEITE 36256
#define IDS_HE_LAENGS_SEITE_ERSTE 36257
#define IDS_HE_ZIER_SCHRAEG_WAHL 34363
#define IDS_HE_ZIER_KONKAV_WAHL 34282
#define IDS_HE_ZIER_KONVEX_WAHL 34283
#define IDS_HE_ZIER_GESCHWUNGEN_WAHL 34285
#define IDS_HE_ZIER_HALBKREIS_WAHL 34284
#define IDS_HE_ZAPFEN_FREI_WAHL 34048
// The user-defined tenon's second step: the members that get the tenon
#define IDS_HE_ZAPFEN_FREI_ZAPFEN 34049
#define IDS_HE_KAMM_WAHL 34036
// The cogging's second step: the member that makes the combs
#define IDS_HE_KAMM_HART 34041
#define IDS_HE_VERSATZ_WAHL 34046
// The step joint's second step: the member that the notch is cut into
#define IDS_HE_VERSATZ_HART 36279
#define IDS_HE_BOHRUNG_WAHL 34058
#define IDS_HE_BOHRVERBINDUNG_WAHL 34274
// The drilling's corner pick and the further members of a drilled connection
#define IDS_HE_BOHRUNG_PUNKT_WAHL 34060
#define IDS_HE_BOHRVERBINDUNG_ZWEITES_WAHL 34275
#define IDS_HE_SCHWALBE_WAHL 34063
#define IDS_HE_SCHWALBE_VERDECKT_WAHL 36004
// The dovetails' second step: the members that receive the tenon
#define IDS_HE_SCHWALBE_ZAPFEN 34064
#define IDS_HE_SCHWALBE_VERDECKT_ZAPFEN 36005
#define IDS_HE_PARALLEL_WAHL 34353
#define IDS_HE_MARKER_WAHL 36326
#define IDS_HE_MARKER_SCHRITT 36327
#define IDS_HE_BESCHRIFTUNG_WAHL 36167
#define IDS_HE_HOBELN_WAHL 36215
#define IDS_HE_AUSKAEMMUNG_GERADE_WAHL 36216
#define IDS_HE_AUSKAEMMUNG_FREI_WAHL 482
// The free notching's second step: the corner its steps are measured from
#define IDS_HE_AUSKAEMMUNG_FREI_PUNKT_WAHL 483
#define IDS_HE_NUT_WAHL 36258
// The groove's face and reference point
#define IDS_HE_NUT_FLAECHE 36266
#define IDS_HE_NUT_PUNKT 36260
#define IDS_HE_MATERIAL_WAHL 36151
#define IDS_HE_KANTEN_WAHL 20122
#define IDS_HE_BLATT_WENDEN_WAHL 34384
#define IDS_HE_BALKENSCHUH_WAHL 34388
#define IDS_HE_BALKENSCHUH_SCHRITT 34389
#define IDS_HE_BALKENSCHUH_OHNE_DATENBANK 34390
#define IDS_HE_KOPFPLATTE_WAHL 36262
#define IDS_HE_RISPENBAND_WAHL 34398
#define IDS_HE_SPARRENPFETTENANKER_WAHL 34461
#define IDS_HE_DOPPELANKER_WAHL 34464
#define IDS_HE_METALL_LOESCHEN_WAHL 34460

// "Attach tenon": how many picked member ends no member meets, so that they keep no tenon
#define IDS_HE_ZAPFEN_OHNE_PARTNER 34399

// The halving of the tool bar's comb, which no menu offers, and its pick
#define ID_HE_KAMM_LEISTE 34376
#define IDS_HE_KAMM_LEISTE_WAHL 34375

// A measure whose start and end are one point is not made: the two texts that say so
#define IDS_MASS_PUNKTE_GLEICH 9012
#define IDS_MASS_NICHT_ERZEUGT 9013

// The grid distance's question: its title, the horizontal and the vertical distance
#define IDS_RASTER_EINGEBEN 13164
#define IDS_RASTER_ABSTAND_X 13162
#define IDS_RASTER_ABSTAND_Y 13163

// The graphics export's file types for the save dialog, and as the export dialog lists them
#define IDS_FILTER_BMP 13205
#define IDS_FILTER_PCX 13206
#define IDS_FILTER_JPEG 13214
#define IDS_GRAFIK_TYP_BMP 13211
#define IDS_GRAFIK_TYP_JPEG 13212
#define IDS_GRAFIK_TYP_PCX 13213
// The second picks of the laps: of a corner lap, of a cross lap, of a lap with step
#define IDS_HE_BLATT_SCHRITT 33757
#define IDS_HE_BLATT_MITTE_SCHRITT 1886
#define IDS_HE_KAMM_LEISTE_SCHRITT 34374
// The pick of the rafters whose head sections are edited
#define IDS_HE_ABSCHNITT_WAHL 34087

// The edge steps of the Lengthen/Shorten commands.
#define IDS_HE_TRIMMEN_SCHNITTKANTE 36376
#define IDS_HE_TRIMMEN_SPITZ_ERSTE_KANTE 34203
#define IDS_HE_TRIMMEN_STUMPF_ERSTE_KANTE 34204
#define IDS_HE_TRIMMEN_SPITZ_ZWEITE_KANTE 34202
#define IDS_HE_TRIMMEN_STUMPF_ZWEITE_KANTE 34201
#define IDS_HE_TRIMMEN_ENDLAGE 33964
#define IDS_HE_TRIMMEN_PARALLEL_KANTE 34328
#define IDS_HE_TRIMMEN_KANTE_VERSCHIEBEN 34329
#define IDS_HE_TRIMMEN_ABSTAND_TITEL 13138
#define IDS_HE_TRIMMEN_ABSTAND 13139

// The later steps of the splits: the crossing member of a split at a member, the edge of a split at
// an edge
#define IDS_HE_TEILEN_HOLZ_SCHRITT 34085
#define IDS_HE_TEILEN_KANTE_SCHRITT 34358
// The parallel move's reference edge, after its members
#define IDS_HE_PARALLEL_KANTE 34354
