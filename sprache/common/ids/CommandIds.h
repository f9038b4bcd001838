// Command ids of the menus, accelerators and tool bars: the framework's and the main program's.
#pragma once

// Commands of the framework
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_CLOSE 57602
#define ID_FILE_SAVE 57603
#define ID_FILE_SAVE_AS 57604
#define ID_FILE_PAGE_SETUP 57605
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP_FINDER 57667
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393

// Commands of the main program
#define ID_VIEW_REFRESH 33343
#define ID_VIEW_3D 33347
#define ID_EDIT_GROUND_NUMERIC 33348
#define ID_EDIT_ROOF_TIMBER 33349
// Alt+2 of the ground-plan input: the roof timber input as well.
#define ID_EDIT_ROOF_TIMBER_KEY 33434
#define ID_GRAPHICS_TEXT_SCALE 33433
#define ID_EDIT_PROJECT_INFO 33467
#define ID_EDIT_CHIMNEY 33490
#define ID_EDIT_WINDOWS_DOORS 33491
#define ID_VIEW_SECTION 33671
#define ID_EDIT_DORMER 33709
#define ID_EDIT_CAM 33727
#define ID_EDIT_LATHS 33744
#define ID_EDIT_GROUND_GRAPHIC 33745
#define ID_SETTINGS_GENERAL 33832
#define ID_EDIT_WALL_TIMBER 33839
#define ID_EDIT_FLOOR_TIMBER 33841
#define ID_SETTINGS_MACHINE 34045
#define ID_SETTINGS_PROJECT 34467
#define ID_VIEW_LIST_FRAMING 20096
#define ID_VIEW_LIST_LIVING_AREA 20097
#define ID_VIEW_HIDDEN_PLANES 33887
#define ID_VIEW_HIDDEN_TIMBER 33888
#define ID_EDIT_QUANTITIES 36047
#define ID_PRINTER_MANAGER 495
// Two commands that the main window enables always though no menu, tool bar or handler of the
// program uses them
#define ID_STETS_FREI_1 36030
#define ID_STETS_FREI_2 39
#define ID_SYSTEM_INFO 34232
#define ID_FILE_OPEN_IN 524
#define ID_MAIL_PROJECT 36031
#define ID_WEB_SITE 88
#define ID_WEB_UPDATES 556
#define ID_LAYOUT_PRINTER_SETUP 34332
#define ID_SETTINGS_ARCHITECTURE 20027
#define ID_STOREY_NEW 34018
#define ID_STOREY_EDIT 34051
#define ID_ROOF_GROUND_HEIGHT 34083
#define ID_ROOF_DESIGN_CHANGE 33954
#define ID_ROOF_OPTIMIZE 33675
// Commands of the main menu that the sheets handle: mirror the ground plan at a wall, insert a
// double-tie layer and change one (on the member sheet), a member's information, the selected
// members in 3D, the roof planes, a height mark
#define ID_EDIT_MIRROR_GROUND 585
#define ID_EDIT_DOUBLE_TIES 33506
#define ID_EDIT_DOUBLE_TIE_LAYER 33507
#define ID_EDIT_TIMBER_INFO 20111
#define ID_VIEW_3D_HOLZ 33818
#define ID_VIEW_ROOF_PLANES 34019
#define ID_BLATT_HOEHENKOTE 20171
// The roof-timber sheet's menu and its commands that enter rafters for all profiles and for the
// picked ones
#define IDR_HOLZBLATT_MENU 63520
#define ID_SPARREN_ALLE_PROFILE 33400
#define ID_SPARREN_GEWAEHLTE_PROFILE 33401
// The trimmer sheet's menu and its commands: pick the roof plane, a new trimmer between two
// members of its division, edit a picked trimmer, delete the picked trimmers (the strings of the
// plane's and the trimmer's pick are their prompts); the prompts of the two members' picks
#define IDR_WECHSEL_MENU 63555
#define ID_WECHSEL_NEU 34052
#define ID_WECHSEL_BEARBEITEN 34053
#define ID_WECHSEL_LOESCHEN 34054
#define ID_WECHSEL_DACHFLAECHE 34055
#define IDS_WECHSEL_ERSTER_SPARREN 34056
#define IDS_WECHSEL_ZWEITER_SPARREN 34057

// Commands of the main program beside its menus, from keys, tool bars and the sheets: switch the
// OpenGL display, the free member and its input, the construction drawings, the corner joints, the
// timber sheet, new boardings, delete the house ground; the sections, a range
#define ID_VIEW_OPENGL_TOGGLE 558
#define ID_EDIT_FREE_TIMBER 580
#define ID_EDIT_FREE_TIMBER_INPUT 33372
#define ID_VIEW_CONSTRUCTION_DRAWINGS 36292
#define ID_VIEW_CORNER_JOINT 36374
#define ID_VIEW_TIMBER_SHEET 33060
#define ID_HAUSGRUND_LOESCHEN 33393
#define ID_VIEW_SECTIONS_FIRST 20040
#define ID_VIEW_SECTIONS_LAST 20065

// Commands that show and hide the bars
#define ID_VIEW_MEASURE_BAR 33940
#define ID_VIEW_STATUS_BAR_TOGGLE 33941
#define ID_VIEW_SPECIAL_TOOLBAR 33942
#define ID_VIEW_POSITIONING_BAR 34533
#define ID_VIEW_NAVIGATION_BAR 34534
#define ID_VIEW_CAD_BAR 34540

// The roof-plane optimisation sheet's menu and its commands
#define IDR_OPT_MENU 5843
#define IDR_HOLZEDIT_MENU 5896
#define ID_OPT_BEZUGSEBENE 33943
#define ID_OPT_BEZUG_SEITE_1 33944
#define ID_OPT_RUECKGAENGIG 33945
#define ID_OPT_ALLES_ZURUECKSETZEN 33946
// The optimisation's prompts in the status bar: it starts, the reference plane, the reference point
// and the planes to choose, the old and the new pitch (%s, %s), the planes are adjusted
#define IDS_OPT_INITIALISIEREN 10035
#define IDS_OPT_BEZUGSEBENE_WAEHLEN 10036
#define IDS_OPT_BEZUGSPUNKT_WAEHLEN 10037
#define IDS_OPT_FLAECHEN_WAEHLEN 10039
#define IDS_OPT_NEIGUNG_ALT_NEU 10040
#define IDS_OPT_FLAECHEN_ANPASSEN 10041
// Its messages under their title ("Optimierung"): not possible with this reference point, not possible
// at all (the computation goes back), take the new data?
#define IDS_OPT_TITEL 9017
#define IDS_OPT_PUNKT_NICHT_MOEGLICH 9014
#define IDS_OPT_NICHT_MOEGLICH 9015
#define IDS_OPT_UEBERNEHMEN 9016

// The roof edit sheet's prompts: its data is prepared, the house sides to change are to be chosen
#define IDS_DACH_EDIT_INITIALISIEREN 10042
#define IDS_DACH_EDIT_SEITEN_WAEHLEN 10043

// The ground-plan input sheet's menus: the top view's ground plan and house sides, the side view's
// following planes, and their commands.
#define IDR_GRUNDEINGABE_MENU 5826
#define IDR_FOLGEFLAECHEN_MENU 5863
// The house sides: edit the current one, the next and the previous, a new one from an existing one,
// delete the current one (the model's side dialog asks for it), the side view of its following planes
#define ID_GRUND_SEITE_BEARBEITEN 33392
#define ID_GRUND_NAECHSTE_SEITE 33390
#define ID_GRUND_VORIGE_SEITE 33391
#define ID_GRUND_NEUE_SEITE_VON 33408
#define ID_GRUND_SEITE_LOESCHEN 36242
#define ID_GRUND_SEITENANSICHT 33836
// The following planes: back to the top view, a new one, edit the current one, the next and the
// previous, delete the current one
#define ID_FOLGE_ZURUECK 33835
#define ID_FOLGE_NEU 33378
#define ID_FOLGE_BEARBEITEN 33375
#define ID_FOLGE_NAECHSTE 33380
#define ID_FOLGE_VORIGE 33381
#define ID_FOLGE_LOESCHEN 33618
// The sheet's titles in its views: the profile, from above, along the current side
#define IDS_GRUND_TITEL_PROFIL 1898
#define IDS_GRUND_TITEL_DRAUFSICHT 1899
#define IDS_GRUND_TITEL_SEITENANSICHT 2243

// The dormer sheet's menu and commands: a new dormer on a picked roof plane, edit or delete picked
// dormers, delete the current dormer; and the picks they start
#define IDR_GAUPEN_MENU 5878
#define ID_GAUPE_NEU 33538
#define ID_GAUPE_BEARBEITEN 33539
#define ID_GAUPE_LOESCHEN 33540
#define ID_GAUPE_AKTUELLE_LOESCHEN 33719
#define ID_WZ_GAUPE_DACHFLAECHE 33969
#define ID_WZ_GAUPE_BEARBEITEN 33718
#define ID_WZ_GAUPE_LOESCHEN 33717
// The roof-timber sheet's dormer timber: for all dormers, for the picked ones, deleted
#define ID_GAUPE_HOLZ_ALLE 33640
#define ID_GAUPE_HOLZ_GEWAEHLTE 33641
#define ID_GAUPE_HOLZ_LOESCHEN 33642

// The 3D view sheet's menus: the roof plan's measures and the roof intersection's debugging steps
#define IDR_3D_DACH_MENU 5877
#define IDR_3D_SCHNITT_MENU 5816
#define ID_3D_SPARRENMASS 33959
// The 3D view sheet's own commands: a single roof plane, the top view and the machine's top view,
// run the timber macros
#define ID_3D_EINZELFLAECHE 34213
#define ID_3D_DRAUFSICHT 34231
#define ID_3D_DRAUFSICHT_MASCHINE 34296
#define ID_3D_HOLZMAKROS 34008
#define ID_3D_SCHNITT_1 33820
#define ID_3D_SCHNITT_2 33821
#define ID_3D_SCHNITT_3 33822
#define ID_3D_SCHNITT_4 33823
#define ID_3D_SCHNITT_5 33824
#define ID_3D_SCHNITT_6 33825
#define ID_3D_SCHNITT_7 33826
#define ID_3D_SCHNITT_8 33827
#define ID_3D_SCHNITT_9 33828
#define ID_3D_SCHNITT_10 33829
#define ID_3D_SCHNITT_WEITER 33830
#define ID_3D_SCHNITT_ZURUECK 33831

// Commands of the help menu
#define ID_HELP_INDEX_TOPICS 33517
#define ID_HELP_FIRST_STEPS 33884
#define ID_HELP_GLOSSARY 33885
#define ID_HELP_INDEX 57666
#define ID_HELP_KEY 57670
#define ID_DEFAULT_HELP 57671

// The view commands of the work sheets ("Reset rotation"), one for each view key
#define ID_ROTATION_RESET 62458
#define ID_ROTATION_ABOVE 62457
#define ID_ROTATION_FRONT 62472
#define ID_ROTATION_180 61471
#define ID_ROTATION_SIDE 61470
#define ID_ROTATION_PLANE 62473
#define ID_ROTATION_USER 62474
#define ID_ROTATION_SET_USER 62475
#define ID_ROTATION_EDGE 63476
#define ID_ROTATION_PLANE_SIDE 61477
#define ID_ROTATION_TIMBER 61478

// The measuring commands of every work sheet
#define ID_MESSEN_FREI 33511
#define ID_MESSEN_PUNKT_PUNKT 33512
#define ID_MESSEN_POSITIONIERUNG 20118

// The reference-point commands of every work sheet: a new reference point, a new point of
// intersection
#define ID_BEZUGSPUNKT 34061
#define ID_SCHNITTPUNKT_NEU 34169

// The work sheet's own context menu and its zoom commands
#define IDR_BLATT_KONTEXT 5871
// The first printer setup of the sheet's print mode; the placeholder of the menu's printer pop-up
#define ID_BLATT_DRUCKER 36340
#define ID_BLATT_ZOOM_RAHMEN 32774
#define ID_BLATT_ZOOM_ALLES 32776
#define ID_BLATT_ZOOM_GROESSER 32785
#define ID_BLATT_ZOOM_KLEINER 33300

// The layout sheet of construction drawings: its menu and context menu, its commands and the
// Insert commands that take a view into the selected section.
#define IDR_ZV_MENU 5895
#define IDR_ZV_KONTEXT 5939
#define ID_ZV_NEUE_ZEICHNUNG 36293
#define ID_ZV_ZEICHNUNG_LOESCHEN 36296
#define ID_ZV_RAHMEN_LOESCHEN 34346
#define ID_ZV_RAHMEN_DRUCKEN 34347
#define ID_ZV_VERTIKAL 34348
#define ID_ZV_MASSSTAB 36298
#define ID_ZV_SEITE_1 34322
#define ID_ZV_SEITE_2 34323
#define ID_ZV_SEITE_3 34324
#define ID_ZV_SEITE_4 34325
#define ID_ZV_SEITE_5 34344
#define ID_ZV_SEITE_6 34345
#define ID_ZV_PROJEKTINFO 34422
#define ID_ZV_3D 36301
#define ID_ZV_SCHNITT 34312
#define ID_ZV_ARCH_GRUNDRISS 36009
#define ID_ZV_ARCH_VORNE 36011
#define ID_ZV_ARCH_RECHTS 36012
#define ID_ZV_ARCH_HINTEN 36013
#define ID_ZV_ARCH_LINKS 36015
// Define the title block; the Insert commands of the sections, "A-A" to "Z-Z"
#define ID_ZV_ZKOPF_DEFINIEREN 20119
#define ID_ZV_SCHNITT_EINFUEGEN_ERSTER 36175
#define ID_ZV_SCHNITT_EINFUEGEN_LETZTER 36200
// The sheet's title ("Anordnung der Werkpläne - Seite %d")
#define IDS_ZV_TITEL 16009
#define IDD_ZV_TYPWAHL 151
#define IDD_ZV_UEBERNAHME 217
#define IDC_ZV_VOLL 1832
#define IDC_ZV_HAELFTEN 1833
#define IDC_ZV_LINKS_GETEILT 1834
#define IDC_ZV_RECHTS_GETEILT 1224
#define IDC_ZV_VIERTEL 1835
#define IDC_ZV_FREI 1836
// The pictures of the partition and take-over buttons: up, down and with the focus.
#define IDB_ZV_VOLL 255
#define IDB_ZV_VOLL_GEDRUECKT 1141
#define IDB_ZV_VOLL_FOKUS 1140
#define IDB_ZV_HAELFTEN 1142
#define IDB_ZV_HAELFTEN_GEDRUECKT 1143
#define IDB_ZV_HAELFTEN_FOKUS 1144
#define IDB_ZV_LINKS_GETEILT 1145
#define IDB_ZV_LINKS_GETEILT_GEDRUECKT 1146
#define IDB_ZV_LINKS_GETEILT_FOKUS 1147
#define IDB_ZV_RECHTS_GETEILT 1148
#define IDB_ZV_RECHTS_GETEILT_GEDRUECKT 1149
#define IDB_ZV_RECHTS_GETEILT_FOKUS 1150
#define IDB_ZV_VIERTEL 1151
#define IDB_ZV_VIERTEL_GEDRUECKT 1152
#define IDB_ZV_VIERTEL_FOKUS 1153
#define IDB_ZV_FREI 1154
#define IDB_ZV_FREI_GEDRUECKT 1155
#define IDB_ZV_FREI_FOKUS 1156
#define IDB_ZV_UEBERNEHMEN 1157
#define IDB_ZV_UEBERNEHMEN_GEDRUECKT 1158
#define IDB_ZV_UEBERNEHMEN_FOKUS 1159
#define IDB_ZV_ZURUECK 1160
#define IDB_ZV_ZURUECK_GEDRUECKT 1161
#define IDB_ZV_ZURUECK_FOKUS 1162
// The drawings sheet: the View menu's profiles and single members, the plate plans, and the sheet's
// menu of the single-member views.
#define ID_ZEICH_SPARRENPROFIL 32788
#define ID_ZEICH_DACHFLAECHENPROFIL 34385
#define ID_ZEICH_GRAT 33008
#define ID_ZEICH_GAUPE 33594
#define ID_ZEICH_PFETTENPLAN 33614
#define ID_ZEICH_EINZELSTAB_2D 33615
#define ID_ZEICH_EINZELSTAB_3D 33616
#define ID_ZEICH_KAEMPFER 33955
#define ID_ZEICH_STREBENBOCK 34097
#define ID_ZEICH_KOPFPLATTE 561
#define ID_ZEICH_PLATTENPLAN 559
#define ID_ZEICH_PLATTENPLAN_MASCHINE 593
#define IDR_ZEICH_EINZELSTAB_MENU 5899
#define ID_ZEICH_NACHBAR_FLAECHEN 34430
#define ID_ZEICH_NACHBAR_HOELZER 34431

// The View menu's drawings from above that the 3D view and the wall view sheets make: the roof, the
// wall planes (also with their material list), the constructions, the walls of all storeys, the floor
// ground, the joists and the additional layer; "_M" with the machine's numbers
#define ID_VIEW_ROOF 33358
#define ID_VIEW_ROOF_M 36280
#define ID_VIEW_WALL_PLANES 34099
#define ID_VIEW_WALL_PLANES_LIST 34109
#define ID_VIEW_WALL_PLANES_M 34113
#define ID_VIEW_CONSTRUCTION 36123
#define ID_VIEW_CONSTRUCTION_M 36125
#define ID_VIEW_WALLS_ALL 34367
#define ID_VIEW_FLOOR_GROUND 36281
#define ID_VIEW_JOISTS 34115
#define ID_VIEW_JOISTS_M 34192
#define ID_VIEW_ADDITIONAL_LAYER 34224

// The statics views: the disposition of charges, the plane numbers, the wind-load list
#define ID_VIEW_STATICS_LOADS 36067
#define ID_VIEW_STATICS_PLANE_NUMBERS 36068
#define ID_VIEW_STATICS_WIND_LOAD 36069

// The sheets of the Edit menu and the navigation bar: the architecture, the eaves and the wall planes
// of the roof-plane edit, the series of joists, the boarding, the timber framing, the statics, the truss
#define ID_EDIT_ARCHITECTURE 133
#define ID_EDIT_EAVES 33481
#define ID_EDIT_WALL_PLANE 34271
#define ID_EDIT_JOISTS 34111
#define ID_EDIT_BOARDING 34129
#define ID_EDIT_TIMBER_FRAMING 34205
#define ID_EDIT_STATICS 34423
#define ID_EDIT_TRUSS 36136

// The member inputs of the tool bars and the timber sheets: bearers, purlins, studs, edge rafters, the
// dormers' and the hips' timber, double ties, sills, braces, nogs, straps, joists, edge joists, tail
// beams, shoring, single studs, trimmers
#define ID_INPUT_BEARERS 33351
#define ID_INPUT_PURLINS 33367
#define ID_INPUT_STUDS 33368
#define ID_INPUT_EDGE_RAFTERS 33371
#define ID_INPUT_DORMER_TIMBER 33373
#define ID_INPUT_HIP_RAFTERS 33422
#define ID_INPUT_DOUBLE_TIES 33502
#define ID_INPUT_SILLS 33777
#define ID_INPUT_BRACES 33778
#define ID_INPUT_NOGS 33779
#define ID_INPUT_STRAPS 33780
#define ID_INPUT_JOISTS 33842
#define ID_INPUT_EDGE_JOISTS 33843
#define ID_INPUT_TAIL_BEAMS 33844
#define ID_INPUT_SHORING 33883
#define ID_INPUT_SINGLE_STUD 33886
#define ID_INPUT_TRIMMERS 33895

// What the joist, edge-joist and tail-beam inputs post to their sheet once it is open ("Select
// ceiling" and its like)
#define ID_JOISTS_SELECT_CEILING 33860
#define ID_EDGE_JOISTS_START 33865
#define ID_TAIL_BEAMS_START 34103

// The lists of View > Lists: rafters and jack rafters, the ground plan input, the wall planes, the wall
// and floor timber, single and all laths and pantiles, the computation of quantities, the roof planes,
// the additional layer, windows and doors, steel and fasteners, the series of joists
#define ID_LIST_RAFTERS 33563
#define ID_LIST_GROUND_PLAN 33565
#define ID_LIST_WALL_PLANES 34198
#define ID_LIST_WALL_FLOOR_TIMBER 34219
#define ID_LIST_LATHS_SINGLE 34222
#define ID_LIST_LATHS_ALL 34223
#define ID_LIST_QUANTITIES 34226
#define ID_LIST_ROOF_PLANES 34248
#define ID_LIST_ADDITIONAL_LAYER 34262
#define ID_LIST_WINDOWS_DOORS 34455
#define ID_LIST_STEEL 36239
#define ID_LIST_JOISTS 36337

// The titles of the plane choice the rafter, roof-plane, additional-layer and window lists ask first
// ("Rafter/Jack Rafter list", "Roof plane list", "Add. layer list", "Window/Door list")
#define IDS_LIST_RAFTERS_TITLE 2592
#define IDS_LIST_ROOF_PLANES_TITLE 2593
#define IDS_LIST_ADDITIONAL_LAYER_TITLE 2594
#define IDS_LIST_WINDOWS_DOORS_TITLE 2599
// Their dialog: the four choices (the fourth never shown) and the list of planes or storeys, and
// the choices' captions ("All roof planes", "Selection roof planes", "Sum all roof planes", "By
// project", "By floor", "By wall").
#define IDD_FLAECHENWAHL 30857
#define IDC_FLAECHENWAHL_ERSTER 1498
#define IDC_FLAECHENWAHL_ZWEITER 1499
#define IDC_FLAECHENWAHL_DRITTER 1448
#define IDC_FLAECHENWAHL_VIERTER 1449
#define IDC_FLAECHENWAHL_LISTE 1647
#define IDS_FLAECHENWAHL_ALLE 2595
#define IDS_FLAECHENWAHL_AUSWAHL 2596
#define IDS_FLAECHENWAHL_SUMME 2597
#define IDS_FLAECHENWAHL_PROJEKT 2600
#define IDS_FLAECHENWAHL_GESCHOSS 2602
#define IDS_FLAECHENWAHL_WAND 2603

// File > Send to machine, one command for each machine kind of the transfer (the kind's number in the
// name; 572 and 34086 both send to kind 6)
#define ID_SEND_MACHINE_1 34076
#define ID_SEND_MACHINE_2 34077
#define ID_SEND_MACHINE_3 34362
#define ID_SEND_MACHINE_4 34220
#define ID_SEND_MACHINE_5 34221
#define ID_SEND_MACHINE_6 572
#define ID_SEND_MACHINE_6_B 34086
#define ID_SEND_MACHINE_10 675
#define ID_SEND_MACHINE_OTHER 34261

// File > Export: DDS, ISB-CAD, the roof-construction transfer, the HWS quantities, DNS (which does
// nothing); the timber list's generation
#define ID_EXPORT_DDS 34035
#define ID_EXPORT_ISB 34272
#define ID_EXPORT_DACHKONSTRUKTION 13240
#define ID_EXPORT_HWS 34225
#define ID_EXPORT_DNS 33939
#define ID_HOLZLISTE_ERZEUGEN 2392

// The 3D toolbox: start the roof macro in all profiles, load a dormer macro
#define ID_3D_DACHMAKRO 33953
#define ID_3D_GAUPENMAKRO 33989

// The wall views' tool bar: the material list, as a text file; print the selected walls, the walls of
// the chosen storeys, all walls
#define ID_WAND_MATERIALLISTE 34110
#define ID_WAND_MATERIALLISTE_TEXT 20001
#define ID_WAND_DRUCKEN_GEWAEHLTE 34470
#define ID_WAND_DRUCKEN_GESCHOSSE 36318
#define ID_WAND_DRUCKEN_ALLE 34471

// The single members: the sections of a single member, the single-rafter table
#define ID_EINZELHOLZ_SCHNITTE 33464
#define ID_EINZELSPARREN_TABELLE 33466

// The other division tables: of the fixed rafters and of all rafters (roof-timber sheet), of the
// fixed and single studs (stud sheet), of the fixed and single joists (joist sheet)
#define ID_FESTSPARREN_TABELLE 33456
#define ID_SPARREN_TABELLE 34257
#define ID_FESTSTAENDER_TABELLE 34365
#define ID_EINZELSTAENDER_TABELLE 34366
#define ID_FESTBALKEN_TABELLE 34368
#define ID_EINZELBALKEN_TABELLE 34369

// The DXF underlay: set its origin, align it to a line, rotate it by 90°, remove it from the project
#define ID_DXF_URSPRUNG 36243
#define ID_DXF_AN_LINIE 36244
#define ID_DXF_DREHEN_90 36245
#define ID_DXF_LOESCHEN 36201

// The framework's context-help mode (Shift+F1)
#define ID_CONTEXT_HELP 57669

// The layout sheet's Insert commands of the views that have no name above: each as the View menu's
// entry whose drawing it takes, and the architecture's 3D views from the four corners and the cursor
#define ID_ZV_3D_HOLZ 36302
#define ID_ZV_ROOF 36303
#define ID_ZV_ROOF_M 36304
#define ID_ZV_PLANES 36305
#define ID_ZV_PLANES_M 36338
#define ID_ZV_SINGLE_PLANE 36306
#define ID_ZV_ROOF_PLANES 36307
#define ID_ZV_WALL_PLANES 36308
#define ID_ZV_WALL_PLANES_M 36309
#define ID_ZV_CONSTRUCTION 36153
#define ID_ZV_CONSTRUCTION_M 36154
#define ID_ZV_WALLS_ALL 34424
#define ID_ZV_FLOOR_GROUND 36310
#define ID_ZV_JOISTS 34309
#define ID_ZV_JOISTS_M 34310
#define ID_ZV_ADDITIONAL_LAYER 34311
#define ID_ZV_PLATES 135
#define ID_ZV_PLATES_M 36241
#define ID_ZV_RAFTER_PROFILE 34313
#define ID_ZV_ROOF_PLANE_PROFILE 34386
#define ID_ZV_HIP 34314
#define ID_ZV_DORMER_PROFILE 34315
#define ID_ZV_CLEATS 34316
#define ID_ZV_PURLINS 34317
#define ID_ZV_SINGLE_2D 34318
#define ID_ZV_SINGLE_3D 34319
#define ID_ZV_SHORING 34320
#define ID_ZV_STEEL_HEAD 36263
#define ID_ZV_ARCH_3D_VL 36022
#define ID_ZV_ARCH_3D_VR 36023
#define ID_ZV_ARCH_3D_HL 36024
#define ID_ZV_ARCH_3D_HR 36025
#define ID_ZV_ARCH_CURSOR 36027

// The lap-jointed purlins' input of the tool bar
#define ID_INPUT_KOPPELPFETTEN 1239
// The roof-timber sheet's sections command before the sheet draws rafters (an id of this sheet's own)
#define IDS_ABSCHNITTE_NOCH_NICHT 13296
// A member command of the roof-timber sheet when the sheet shows no member of its kind to pick
#define IDS_KEINE_HOELZER_ZUR_WAHL 17224

// The roof-timber sheet's double-tie commands beside those of the main menu: a double-tie layer
// deleted, double ties switched on or off, a double-tie trimmer entered, edited and deleted; its
// menu in its view of the double ties
#define ID_ZANGENLAGE_LOESCHEN 33508
#define ID_ZANGEN_SCHALTEN 33509
#define ID_ZANGENWECHSEL_NEU 33584
#define ID_ZANGENWECHSEL_AENDERN 33585
#define ID_ZANGENWECHSEL_LOESCHEN 33590
#define IDR_HOLZBLATT_ZANGEN_MENU 63524

// The eaves sheet: its menu, the choice of the roof plane and the openings of that plane
#define IDR_TRAUFE_MENU 5849
#define ID_WZ_TRAUFE_FLAECHE 33753
#define ID_TRAUFE_FLAECHE_WAEHLEN 33765
#define ID_TRAUFE_LOCH_ERZEUGEN 34342
#define ID_TRAUFE_LOCH_LOESCHEN 34343
