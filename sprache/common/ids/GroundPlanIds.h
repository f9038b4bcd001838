// Resource ids of the ground-plan input dialogs: the point entry of exterior walls and floor edges,
// the wall heights and the storey dialog, with their messages.
#pragma once

// The point-entry dialogs
#define IDD_PE_AUSSENWAND 177
#define IDD_PE_BODEN 196
#define IDD_PE_AUSSENWAND_TYP 30809
#define IDC_PE_DX 1412
#define IDC_PE_DY 1413
#define IDC_PE_LAENGE 47117
#define IDC_PE_WINKEL 1420
#define IDC_PE_BEZUG_REFERENZ 1424
#define IDC_PE_BEZUG_URSPRUNG 1425
#define IDC_PE_BEZUG_START 1426
#define IDC_PE_KARTESISCH 1280
#define IDC_PE_POLAR 1285
#define IDC_PE_WINKEL_ABSOLUT 1414
#define IDC_PE_INNENWINKEL 1415
#define IDC_PE_BREITE 1428
#define IDC_PE_LETZTE 1430
#define IDC_PE_WANDTYP 2036
#define IDC_PE_WANDTYP_WAHL 2041

// The wall heights of a ground plan
#define IDD_PE_WANDHOEHE 224
#define IDC_PE_WH_UNTEN 1525
#define IDC_PE_WH_WAND 1527
#define IDC_PE_WH_ABSTAND 1528

// The ground plan's and the project's values beside those they share with the house side's items:
// the start angle, the roof group, the switch
#define IDS_WERT_GRUNDRISS_WINKEL 40052
#define IDS_WERT_DACHGRUPPE 40649
#define IDS_WERT_GRUNDRISS_SCHALTER 40663

// The storey dialog
#define IDD_ETAGE 126
#define IDD_ETAGE_TYP 30806
#define IDC_ETAGE_UNTEN 1525
#define IDC_ETAGE_DECKE 1526
#define IDC_ETAGE_WAND 1527
#define IDC_ETAGE_INNENWAND 1528
#define IDC_ETAGE_NAME 1529
#define IDC_ETAGE_AUSSEN_WAHL 2035
#define IDC_ETAGE_AUSSEN_TYP 2036
#define IDC_ETAGE_INNEN_TYP 2037
#define IDC_ETAGE_INNEN_WAHL 2038
#define IDC_ETAGE_BODEN_TYP 2039
#define IDC_ETAGE_BODEN_WAHL 2040

// Messages
#define IDS_EINGABEFEHLER 9005
#define IDS_ETAGE_NAME_FEHLT 9024
#define IDS_ETAGE_NAME_VORHANDEN 9025
#define IDS_BEZUGSWAND_OHNE_LAENGE 9026
// A ground plan entered or measured clockwise, turned
#define IDS_FALSCHER_UMLAUFSINN 8079
#define IDS_UMLAUFSINN_KORRIGIERT 8080
// Why a ground plan cannot be built from its corners or its roof values
#define IDS_GRUNDRISS_ZU_WENIG_ECKEN 9027
#define IDS_GRUNDRISS_AUSSER_REICHWEITE 9028
#define IDS_GRUNDRISS_SEITE_OHNE_LAENGE 9029
#define IDS_GRUNDRISS_OHNE_FLAECHE 9030
#define IDS_GRUNDRISS_OHNE_NEIGUNG 9031
// A wall length that is not positive or beyond the ground plan's reach
#define IDS_WANDLAENGE_AUSSER_GRENZEN 9032

// The interior-wall dialogs
#define IDD_INNENWAND 168
#define IDD_INNENWAND_TYP 30810
#define IDD_INNENWAND_ANHAENGEN 30867
#define IDD_INNENWAND_ANHAENGEN_TYP 30868
#define IDD_INNENWAND_KLEIN 30814
#define IDC_IW_ECKE_A 1220
#define IDC_IW_ECKE_B 1223
#define IDC_IW_ECKE_C 1224
#define IDC_IW_ECKE_D 1225
#define IDC_IW_LAENGS 1226
#define IDC_IW_QUER 1227
#define IDC_IW_LAENGE 1228
#define IDC_IW_WINKEL 1229
#define IDC_IW_LINKS 1233
#define IDC_IW_RECHTS 1234
#define IDC_IW_BREITE 1235
#define IDC_IW_WANDTYP_WAHL 2042
#define IDC_IW_WANDTYP 2043
#define IDC_IW_VERBINDEN 1431

// The polygon editor's own dialogs
#define IDD_PE_NEUER_GRUND 119
#define IDC_PE_NG_DX 1285
#define IDC_PE_NG_DY 1286
#define IDD_PE_TRAUFPUNKT_MOVE 175
#define IDC_PE_TM_KARTESISCH 1435
#define IDC_PE_TM_POLAR 1436
#define IDC_PE_TM_TEXT1 1437
#define IDC_PE_TM_TEXT2 1438
#define IDC_PE_TM_WERT1 1439
#define IDC_PE_TM_WERT2 1440
#define IDC_PE_TM_EINHEIT1 1441
#define IDC_PE_TM_EINHEIT2 1442
#define IDD_PE_TRAUFE_MOVE 176
#define IDC_PE_VERSCHIEBUNG 1433
#define IDS_PE_EINHEIT_M 13027
#define IDS_PE_LAENGE 13028
#define IDS_PE_WINKEL 13029
#define IDS_PE_EINHEIT_GRAD 13030
#define IDS_PE_LAENGSRICHTUNG 13031
#define IDS_PE_PROFILRICHTUNG 13032
#define IDS_PE_PROFILRICHTUNG_EBENE 13133
#define IDS_PE_HOEHE 13135

// The architecture settings
#define IDS_ARCHITEKTUR_TITEL 94
#define IDD_PROP_ARCH_WAENDE 296
#define IDC_ARCH_AUSSENKANTEN 2017
#define IDC_ARCH_SCHICHTEN 2019
#define IDC_ARCH_FUELLEN 2020
#define IDD_PROP_ARCH_DACHAUFBAU 30815
#define IDC_ARCH_UNTERBAU_TEXT 1629
#define IDC_ARCH_UNTERBAU 1630
#define IDC_ARCH_UNTERBAU_SCHNITT 1632
#define IDC_ARCH_AUFBAU 1635
#define IDC_ARCH_AUFBAU_SCHNITT 1637
#define IDS_ARCH_SCHNITT_LOT 13104
#define IDS_ARCH_SCHNITT_SENKRECHT 13105
#define IDS_ARCH_SCHNITT_WAAGERECHT 13106
#define IDD_PROP_ARCH_GELAENDE 30843
#define IDC_ARCH_GELAENDE_SCHRAFFUR 2243
#define IDC_ARCH_GELAENDE_LINIE 2255
#define IDC_ARCH_GELAENDE_RECHTECK 2256
#define IDC_ARCH_GELAENDE_BREITE_TEXT 2257
#define IDC_ARCH_GELAENDE_BREITE 1968
#define IDC_ARCH_GELAENDE_BREITE_EINHEIT 2258
#define IDC_ARCH_GELAENDE_UK_TEXT 2259
#define IDC_ARCH_GELAENDE_UK 2242
#define IDC_ARCH_GELAENDE_UK_EINHEIT 2260

// The roof-ground and living-space dialogs
#define IDD_DACHGRUND 195
#define IDC_DACHGRUND_NAME 1529
#define IDC_DACHGRUND_HOEHE 1525
#define IDS_DACHGRUND 6010
#define IDD_WOHNRAUM 297
#define IDC_WR_KUECHE 2021
#define IDC_WR_FLUR 2022
#define IDC_WR_BAD 2023
#define IDC_WR_WOHNEN 2024
#define IDC_WR_ESSEN 2025
#define IDC_WR_SCHLAFEN 2026
#define IDC_WR_ARBEIT 2027
#define IDC_WR_KINDER 2028
#define IDC_WR_BUERO 2029
#define IDC_WR_EIGENE 2030
#define IDC_WR_EIGENE_TEXT 2031
#define IDC_WR_WC 2032
#define IDC_WR_FLAECHE 2033
#define IDC_WR_POSITIONSTEXT 2034
#define IDC_WR_FREIRAUM 2035
#define IDC_WR_GESAMT 2036
#define IDC_WR_FREIRAUM_TEXT 2037
#define IDC_WR_REGLER 2298
#define IDC_WR_PROZENT 2299
#define IDC_WR_PROZENT_VON 2300
#define IDC_WR_GESAMT_EINHEIT 2301

// The profile data of the roof-plane edit sheet
#define IDD_DACH_PROFILDATEN 183
#define IDC_PD_NEIGUNG 1490
#define IDC_PD_UEBERSTAND 1492
#define IDC_PD_TRAUFHOEHE 1494
#define IDC_PD_GIEBEL 1496

// The point of the roof-plane optimisation
#define IDD_OPT_PUNKT 181
#define IDC_OPT_LAENGS_TEXT 1453
#define IDC_OPT_LAENGS 1454
#define IDC_OPT_LAENGS_EINHEIT 1455
#define IDC_OPT_QUER_TEXT 1456
#define IDC_OPT_QUER 1457
#define IDC_OPT_QUER_EINHEIT 1458
#define IDC_OPT_HOEHE_TEXT 1459
#define IDC_OPT_HOEHE 1460
#define IDC_OPT_HOEHE_EINHEIT 1461
#define IDC_OPT_RAEHM 1462
#define IDC_OPT_UEBERSTAND 1463
#define IDC_OPT_TRAUFE 1464
#define IDC_OPT_HILFE 57670
#define IDS_OPT_KOORDINATEN 10038

// The point of a carrier plane's outline in the plane's own coordinates
#define IDD_PE_TRAUFE_EDIT 174
#define IDD_PE_BODEN_PUNKT 213
#define IDC_PE_TEXT1 1416
#define IDC_PE_TEXT2 1417

// The menus of the polygon edit tools: the wall sheet's own, a house side, an inner wall, a house
// side offered for inner walls, a floor's edge and vertex, an eaves vertex and edge.
#define IDR_PE_WANDBLATT 5834
#define IDR_PE_HAUSSEITE 5835
#define IDR_PE_INNENWAND 5857
#define IDR_PE_SEITE_INNENWAND 5875
#define IDR_PE_BODEN_KANTE 5886
#define IDR_PE_BODEN_PUNKT 5887
#define IDR_PE_TRAUFE_PUNKT 5847
#define IDR_PE_TRAUFE_KANTE 5848
#define ID_PE_GRUND_ERSTELLEN 33679
#define ID_PE_LOESCHEN 33685
#define ID_PE_POLYGON_LOESCHEN 33686
#define ID_PE_POLYGON_SCHLIESSEN 33687
#define ID_PE_BEARBEITEN 33694
#define ID_PE_KANTE_BEARBEITEN 33695
#define ID_PE_PUNKT_SCHIEBEN 33701
#define ID_PE_INNENWAND_NEU 33703
#define ID_PE_PARALLEL 33713
#define ID_PE_KANTE_ANHAENGEN 33714
#define ID_PE_PUNKT_EINFUEGEN 33715
#define ID_PE_KANTE_LOESCHEN 33758
#define ID_PE_VORHERIGE 34007
#define ID_PE_PUNKT_WERTE 34217
#define ID_PE_ABSCHRAEGEN 34341
#define ID_PE_WANDHOEHE 34370
#define ID_PE_INNENWAND_ANHAENGEN 34387
#define ID_PE_INNENWAND_PUNKTE 34468
#define ID_PE_SEITE_TEILEN 36322
#define ID_PE_INNENWAND_TEILEN 36323

// The wall sheet's menu in the main menu: its mode, the house sides or the inner walls.
#define IDR_WANDBLATT_MENU 5892
#define ID_WB_AUSSENWAENDE 33933
#define ID_WB_INNENWAENDE 33934

// The roof-plane dialogs: the degree sign after a pitch, and "Multiple selection: " before the sides
// edited together.
#define IDS_NEIGUNG_GRAD 40002
#define IDS_MEHRFACHAUSWAHL 2244

// The profile commands of a house side's dialogs, which the document handles: hand the side's values
// to its profile and open the profile dialog, open the lath dialog, open the profile dialog again
#define ID_PROFILEINGABE 33154
#define ID_LATTENDIALOG 33428
#define ID_PROFIL_OEFFNEN 33429

// The ground-plan tools of the sheets (the house ground mirrored is ID_EDIT_MIRROR_GROUND): a wall
// divided (title, the wall end's measure and its field); a wall length that is no length; an edge
// shifted by its distance to the reference point or relative; the height of a user floor picked with
// the mouse
#define IDS_WAND_TEILEN_TITEL 3405
#define IDS_WAND_TEILEN_MASS 3404
#define IDC_WAND_TEILEN_MASS 1001
#define IDS_WANDLAENGE_UNGUELTIG 8129
#define IDS_KANTE_ABSTAND_BEZUGSPUNKT 2634
#define IDS_KANTE_ABSTAND_RELATIV 2635
#define IDS_BENUTZERDECKE_HOEHE_ANGEBEN 10049
// The floor outline's vertex dialog: title, group, the shift in x and in y, their unit
#define IDS_PE_BODEN_PUNKT_BEARBEITEN 13126
#define IDS_PE_BODEN_VERSCHIEBUNG 13127
#define IDS_PE_BODEN_X_RICHTUNG 13128
#define IDS_PE_BODEN_Y_RICHTUNG 13129
#define IDS_PE_BODEN_METER 13130

// The names of the project's parts: the customer's name, the house ground, its building angle, a
// construction layer, a door
#define IDS_KUNDENNAME 2042
#define IDS_HAUSGRUND 40012
#define IDS_GEBAEUDEWINKEL 1003
#define IDS_KONSTRUKTIONSSCHICHT 13101
#define IDS_TUER 1168
// The roof design of the ground plan: its progress "Dachausmittlung...", and joints of walls that close
// a ring or refer to a gable side
#define IDS_DACHAUSMITTLUNG 5072
#define IDS_VERBUND_RINGSCHLUSS 8038
#define IDS_VERBUND_AUF_GIEBEL 8005
#define IDS_VERBUND_RING 8006

// The polygon tools' command that builds a ground from the polygon, and the commands the wall sheet
// still routes to them that no menu offers and no tool handles
#define ID_PE_POLYGON_GRUND 36312
#define ID_PE_FREI_1 33688
#define ID_PE_FREI_2 33691
#define ID_PE_FREI_3 33698
#define ID_PE_FREI_4 33704
#define ID_PE_FREI_5 33705
#define ID_PE_FREI_6 33706
