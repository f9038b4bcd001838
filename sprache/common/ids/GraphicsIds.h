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
#define IDD_PROP_CAD7 30874
#define IDC_CAD_RADIUS 2092
#define IDC_CAD_STARTWINKEL 2435
#define IDC_CAD_ENDWINKEL 1018
#define IDC_CAD_GESAMTWINKEL 1020
#define IDC_CAD_BOGENLAENGE 1019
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
