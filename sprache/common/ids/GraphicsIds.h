// Resource ids of the graphic objects: the pop-up menus of an angle dimension, a section mark, a text and a
// dimension chain with their commands, the pen page with the pen and texture dialogs, and the CAD objects'
// pages.
#pragma once

#define IDR_WINKEL_PROPERTY 5707
#define ID_WINKEL_VERSCHIEBEN 20082
#define ID_WINKEL_LOESCHEN 33579
#define IDR_SCHNITT_PROPERTY 5914
#define ID_SCHNITT_ANZEIGEN 33580
#define ID_SCHNITT_LOESCHEN 33581
// The pop-up menu of a text.
#define IDR_TEXT_PROPERTY 5705
#define ID_TEXT_POSITIONIEREN 33441
#define ID_TEXT_BEARBEITEN 5105
#define ID_TEXT_LOESCHEN 5104
#define ID_TEXT_ZURUECKSETZEN 20084
// The pop-up menu of a dimension chain.
#define IDR_MASS_PROPERTY 5701
#define ID_MASS_PUNKT_NEU 33437
#define ID_MASS_SCHNITTPUNKT_NEU 33436
#define ID_MASS_TEXTSEITE 33438
#define ID_MASS_REFERENZPUNKT 33623
#define ID_MASS_POSITIONEN 33622
#define ID_MASS_ABSTAENDE 33621
#define ID_MASS_MARKE_STRICH 33442
#define ID_MASS_MARKE_KREUZ 33624
#define ID_MASS_MARKE_KREIS 33626
#define ID_MASS_MARKE_PFEIL 33625
#define ID_MASS_POSITIONIEREN 33583
#define ID_MASS_EINZELMASS_LOESCHEN 20006
#define ID_MASS_KETTE_LOESCHEN 33627

// The pen page, the pen dialog with its line-style list and the texture dialog.
#define IDD_STIFTE 104
#define IDC_STIFTE_STANDARD 4
#define IDD_STIFT_NEU 130
#define IDC_STIFT_BREITE_1 1641
#define IDC_STIFT_BREITE_2 1642
#define IDC_STIFT_BREITE_3 1500
#define IDC_STIFT_BREITE_4 1501
#define IDC_STIFT_BREITE_5 1502
#define IDC_STIFT_DRUCK_013 30726
#define IDC_STIFT_DRUCK_018 1504
#define IDC_STIFT_DRUCK_025 1505
#define IDC_STIFT_DRUCK_035 1506
#define IDC_STIFT_DRUCK_050 1507
#define IDC_STIFT_DRUCK_070 1508
#define IDC_STIFT_DRUCK_100 1509
#define IDC_STIFT_FARBE 1028
#define IDC_STIFT_FARBE_AENDERN 1644
#define IDC_STIFT_TEXTUR 1645
#define IDD_TEXTUR 595
#define IDC_TEXTUR_DATEI 2443
#define IDC_TEXTUR_PFAD 2444
#define IDC_TEXTUR_TRANSPARENZ_REGLER 2445
#define IDC_TEXTUR_TRANSPARENZ 2446
#define IDC_TEXTUR_FAKTOR_REGLER 2447
#define IDC_TEXTUR_FAKTOR 2448
// The pen page's buttons, one per pen, in ranges named by the pens at their ends (pen 4, the
// standard pen, has the standard button); the colour buttons of the four fixed colour pens
#define IDC_STIFTE_PEN_0 1030
#define IDC_STIFTE_PEN_16 1045
#define IDC_STIFTE_PEN_34 1050
#define IDC_STIFTE_PEN_53 1069
#define IDC_STIFTE_PEN_54 1107
#define IDC_STIFTE_PEN_64 1113
#define IDC_STIFTE_PEN_65 1124
#define IDC_STIFTE_PEN_66 1126
#define IDC_STIFTE_FARBE_FIRST 1046
#define IDC_STIFTE_FARBE_LAST 1049
// "Stifte": the pen page's title
#define IDS_STIFTE_TITEL 13036
// The texture choice of a member: only files in the texture folder
#define IDS_TEXTUR_AUSSERHALB 13287
// The pen and layer page of the CAD objects' property sheet.
#define IDD_PROP_CAD1 30818
#define IDC_CAD_STIFT 2088
#define IDC_CAD_LAYER 2089
#define IDC_CAD_REFERENZPUNKT 2090
// The geometry pages of the CAD objects: terrain and arc.
#define IDD_PROP_CAD6 30849
#define IDC_CAD_SCHRAFFUR 2243
#define IDC_CAD_LINIE 2255
#define IDC_CAD_RECHTECK 2256
#define IDC_CAD_BREITE_TEXT 2257
#define IDC_CAD_BREITE 1968
#define IDC_CAD_BREITE_EINHEIT 2258
#define IDC_CAD_UNTERKANTE_TEXT 2259
#define IDC_CAD_UNTERKANTE 2242
// The measure pages of full circles, lines, rectangles and planes.
#define IDD_PROP_CAD2 30819
#define IDC_CAD2_RADIUS 2091
#define IDC_CAD2_X 2092
#define IDC_CAD2_Y 2093
#define IDD_PROP_CAD3 30820
#define IDC_CAD3_LAENGE 2092
#define IDC_CAD3_WINKEL 1017
#define IDC_CAD3_ANFANG_X 2095
#define IDC_CAD3_ANFANG_Y 2436
#define IDC_CAD3_ENDE_X 2096
#define IDC_CAD3_ENDE_Y 2437
#define IDD_PROP_CAD4 30821
#define IDC_CAD4_BREITE 1968
#define IDC_CAD4_HOEHE 1969
#define IDC_CAD4_WINKEL 1017
#define IDD_PROP_CAD5 30845
#define IDD_PROP_CAD8 30876
#define IDC_CAD8_FAKTOR 1038
#define IDC_CAD8_SKALIEREN 1218
#define IDC_CAD8_FLAECHE 1041
#define IDC_CAD8_UMFANG 1042
#define IDD_PROP_CAD7 30874
#define IDC_CAD_RADIUS 2092
#define IDC_CAD_STARTWINKEL 2435
#define IDC_CAD_ENDWINKEL 1018
#define IDC_CAD_GESAMTWINKEL 1020
#define IDC_CAD_BOGENLAENGE 1019
// The pop-up menus of the CAD elements by kind and their commands, which the sheets handle.
#define IDR_CAD_OBJEKT 5912
#define IDR_CAD_LINIE 5923
#define IDR_CAD_RECHTECK 5924
#define IDR_CAD_KREIS 5925
#define IDR_CAD_POLYLINIE 5926
#define IDR_CAD_FLAECHE 5934
#define IDR_CAD_GELAENDE 5935
#define ID_CAD_SPIEGELN 20021
#define ID_CAD_DUPLIZIEREN 20022
#define ID_CAD_LOESCHEN 20023
#define ID_CAD_BEZUGSPUNKT 20024
#define ID_CAD_VERSCHIEBEN 20025
#define ID_CAD_DREHEN 20026
#define ID_CAD_PARALLEL 20071
#define ID_CAD_MEHRFACHKOPIE 553
#define ID_CAD_EIGENSCHAFTEN 20088
#define ID_CAD_KREIS_VERSCHIEBEN 20098
#define ID_CAD_KREIS_LOESCHEN 20099
#define ID_CAD_KREIS_EIGENSCHAFTEN 20100
#define ID_CAD_RECHTECK_VERSCHIEBEN 20101
#define ID_CAD_RECHTECK_DREHEN 20102
#define ID_CAD_RECHTECK_BEZUGSPUNKT 20103
#define ID_CAD_RECHTECK_LOESCHEN 20104
#define ID_CAD_RECHTECK_EIGENSCHAFTEN 20105
#define ID_CAD_POLYLINIE_VERSCHIEBEN 20106
#define ID_CAD_POLYLINIE_DREHEN 20107
#define ID_CAD_POLYLINIE_BEZUGSPUNKT 20108
#define ID_CAD_POLYLINIE_LOESCHEN 20109
#define ID_CAD_POLYLINIE_EIGENSCHAFTEN 20110
#define ID_CAD_GELAENDE_LOESCHEN 20112
#define ID_CAD_GELAENDE_EIGENSCHAFTEN 20113
#define ID_CAD_SCHLIESSEN 20172
#define ID_CAD_AUFLOESEN 20173
#define ID_CAD_TEILEN 20174
// The context menu of moving a CAD object and its turns; the cursors of the mirror, shorten and
// lengthen tools' two picks.
#define IDR_CAD_VERSCHIEBEN 5911
#define ID_CAD_DREHEN_GEGEN_UHRZEIGER 20019
#define ID_CAD_DREHEN_UHRZEIGER 20020
#define IDC_CAD_SCHNITTOBJEKTE 28017
#define IDC_CAD_ZU_STUTZEN 28018
#define IDC_CAD_BEGRENZUNG 28019
#define IDC_CAD_ZU_VERLAENGERN 28020
#define IDC_CAD_SPIEGELKANTE 28021
#define IDC_CAD_ZU_SPIEGELN 28022
// The typed angle of an angle display: the title, the label and the degree sign.
#define IDS_WINKEL_EINGABE 13404
#define IDS_WINKEL_TEXT 13405
#define IDS_GRAD 13098
// The small dialogs of the CAD elements: a circle into lines, copies of a line.
#define IDD_CAD_KREISTEILUNG 30875
#define IDD_CAD_MEHRFACHKOPIE 554
#define IDC_CAD_ABSTAND 1038
#define IDC_CAD_ANZAHL 1039
#define IDC_CAD_ANZAHL_DREHFELD 2423
// The insert dialog of the CAD symbols: the tree of the symbols folder, the units, the preview.
#define IDD_CAD_OBJEKTE 291
#define IDC_CADOBJ_ANZAHL 1977
#define IDC_CADOBJ_BAUM 1966
#define IDC_CADOBJ_METER 2014
#define IDC_CADOBJ_DEZIMETER 2017
#define IDC_CADOBJ_ZENTIMETER 2015
#define IDC_CADOBJ_MILLIMETER 2016
#define IDC_CADOBJ_VORSCHAU 1978
#define IDC_CADOBJ_RAHMEN 1967
#define IDC_CADOBJ_AUSDEHNUNG 1979
#define IDC_CADOBJ_FAKTOR 1038
#define IDC_CADOBJ_SKALIEREN 1218
#define IDS_CADOBJ_ANZAHL 13157
#define IDS_CADOBJ_AUSDEHNUNG 13159
#define IDS_CADOBJ_LEER 13246
// The commands the insert dialog sends its sheet: place the chosen symbol, close the dialog
#define ID_CADOBJ_PLATZIEREN 3027
#define ID_CADOBJ_SCHLIESSEN 3028
// The pictures' reports and the hatch picker's caption.
#define IDS_BILD_ZU_WENIG_SPEICHER 2960
#define IDS_BILD_FEHLER 2961
#define IDS_BILD_KEIN_STRETCHBLT 2962
#define IDS_BILD_STRETCHBLT_FEHLER 2963
#define IDS_BILD_UNBEKANNTES_FORMAT 2964
#define IDS_BILD_KONVERTIERUNGSFEHLER 2965
// The progress texts of the hidden-line view and of its filled faces.
#define IDS_VERDECKTE_KANTEN 2342
#define IDS_FLAECHEN_FUELLEN 2343
#define IDS_SCHRAFFUREN 2966
// The hatch picker's cursors while a hatch is dragged: over the sheet, over the picker.
#define IDC_SCHRAFFUR_AUF_BLATT 28015
#define IDC_SCHRAFFUR_IM_FENSTER 28016
// The flags beside the ground-plan arrow: the side has following planes, sprocket planes.
#define IDS_PFEIL_FOLGEFLAECHEN 1227
#define IDS_PFEIL_AUFSCHIEBLINGE 1228
// The title block's cell menu and its append dialog.
#define IDR_ZKOPF_ZELLE 5936
#define IDD_ZKOPF_ANHAENGEN 30854
// The cell menu's commands: a row before or after, rows appended, the cell split into 2 to 5, the
// cells joined from above or below, the row or the cell deleted.
#define ID_ZKOPF_ZEILE_DAVOR 13244
#define ID_ZKOPF_ZEILE_DANACH 13245
#define ID_ZKOPF_ZEILEN_ANHAENGEN 20123
#define ID_ZKOPF_TEILEN_2 20124
#define ID_ZKOPF_TEILEN_3 20125
#define ID_ZKOPF_TEILEN_4 20126
#define ID_ZKOPF_TEILEN_5 20127
#define ID_ZKOPF_VON_OBEN 20128
#define ID_ZKOPF_VON_UNTEN 20129
#define ID_ZKOPF_ZEILE_LOESCHEN 20130
#define ID_ZKOPF_ZELLE_LOESCHEN 20131
// The text macros, each putting its title text into the cell: kind, description, date, name, made,
// changed, appointment, company, customer, project, file, version, scale.
#define ID_ZKOPF_MAKRO_TYP 20132
#define ID_ZKOPF_MAKRO_BESCHREIBUNG 20133
#define ID_ZKOPF_MAKRO_DATUM 20134
#define ID_ZKOPF_MAKRO_NAME 20135
#define ID_ZKOPF_MAKRO_ERSTELLT 20136
#define ID_ZKOPF_MAKRO_GEAENDERT 20137
#define ID_ZKOPF_MAKRO_TERMIN 20138
#define ID_ZKOPF_MAKRO_FIRMA 20139
#define ID_ZKOPF_MAKRO_KUNDE 20140
#define ID_ZKOPF_MAKRO_PROJEKT 20141
#define ID_ZKOPF_MAKRO_DATEI 20142
#define ID_ZKOPF_MAKRO_VERSION 20143
#define ID_ZKOPF_MAKRO_MASSSTAB 20144
// The cell's text, its width, its alignment left, centred, right, and its font.
#define ID_ZKOPF_TEXT 20145
#define ID_ZKOPF_BREITE 20146
#define ID_ZKOPF_LINKS 20147
#define ID_ZKOPF_MITTE 20148
#define ID_ZKOPF_RECHTS 20149
#define ID_ZKOPF_SCHRIFT 20158
// The automatic fields, which fill the cell from the project and keep it filled (the cell stores the
// command as its field's kind): the company's and the customer's kind, name, street and town, the
// appointment, the version, the file name, the area's scale.
#define ID_ZKOPF_FIRMA_ART 20150
#define ID_ZKOPF_FIRMA_NAME 20151
#define ID_ZKOPF_FIRMA_STRASSE 20152
#define ID_ZKOPF_FIRMA_ORT 20153
#define ID_ZKOPF_KUNDE_ART 20154
#define ID_ZKOPF_KUNDE_NAME 20155
#define ID_ZKOPF_KUNDE_STRASSE 20156
#define ID_ZKOPF_KUNDE_ORT 20157
#define ID_ZKOPF_TERMIN 20163
#define ID_ZKOPF_VERSION 20164
#define ID_ZKOPF_DATEI 20165
#define ID_ZKOPF_MASSSTAB 20166
// The title block written to a file, read from one, and reset to the standard block.
#define ID_ZKOPF_EXPORT 20160
#define ID_ZKOPF_IMPORT 20161
#define ID_ZKOPF_ZURUECKSETZEN 20162
// The macros' title texts: description, kind, date, name, made, changed, company, customer, project
// info, appointment, file name, version, scale.
#define IDS_ZKOPF_BEZEICHNUNG 59142
#define IDS_ZKOPF_ART 59143
#define IDS_ZKOPF_DATUM 59144
#define IDS_ZKOPF_NAME 59145
#define IDS_ZKOPF_ERSTELLT 59146
#define IDS_ZKOPF_GEAENDERT 59147
#define IDS_ZKOPF_FIRMA 59148
#define IDS_ZKOPF_KUNDE 59149
#define IDS_ZKOPF_PROJEKTINFO 59150
#define IDS_ZKOPF_TERMIN 59151
#define IDS_ZKOPF_DATEINAME 59152
#define IDS_ZKOPF_VERSION 59153
#define IDS_MASSSTAB 59154
// The title block's width dialog (title, unit), its files (type, the titles of export and import) and
// what it says when a file cannot be written or read
#define IDS_ZKOPF_BREITE_TITEL 13241
#define IDS_ZKOPF_BREITE_EINHEIT 13235
#define IDS_ZKOPF_DATEITYP 13239
#define IDS_ZKOPF_EXPORT_TITEL 13238
#define IDS_ZKOPF_IMPORT_TITEL 13240
#define IDS_ZKOPF_NICHT_GESCHRIEBEN 13284
#define IDS_ZKOPF_NICHT_GELESEN 13285
// The title block's tool dialog and the pictures of its buttons: append, delete, join, split.
#define IDD_ZKOPF 443
#define IDB_ZKOPF_ANHAENGEN 5930
#define IDB_ZKOPF_LOESCHEN 5931
#define IDB_ZKOPF_VERBINDEN 5929
#define IDB_ZKOPF_TRENNEN 444
#define IDB_ZKOPF_VERBINDEN_AUS 445
#define IDB_ZKOPF_TRENNEN_AUS 446

// The unit after a roof plane's area in the roof planes with measures
#define IDS_DACHFLAECHE_EINHEIT 7015

// The item texts of the delete commands of dimensions and angles: delete one the user made, switch
// one the drawing generates on or off
#define IDS_MASS_KETTE_LOESCHEN 13290
#define IDS_MASS_KETTE_EIN 13291
#define IDS_MASS_KETTE_AUS 13292
#define IDS_WINKEL_LOESCHEN 13293
#define IDS_WINKEL_EIN 13294
#define IDS_WINKEL_AUS 13295

// The pen table: the section name of the pens' older file form ("Stifte/Linienarten") and the sheet's
// colour when the pen file names none ("255 255 255")
#define IDS_PEN_OLD_SECTION 511
#define IDS_PEN_SHEET_COLOUR 5064

// The first of the font table's entries, one string each ("FontBig,4.5 Courier_New")
#define IDS_FONT_FIRST 220

// The name of a drawing layer that has none (blank)
#define IDS_LAYER_NO_NAME 13042
