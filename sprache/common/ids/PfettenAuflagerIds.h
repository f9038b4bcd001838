// The purlin and joist/bearer supports of the timber-frame sheet: its menu and commands, the
// support sheet's pages, their items, pictures and help contexts.
#pragma once

// The timber-frame sheet's menu "&Corner Templates".
#define IDR_HRB_MENU 63556

// The commands, each also the text of its status prompt (but the first).
#define ID_PFETTENAUFLAGER_NEU 36328
#define ID_PFETTENAUFLAGER_BEARBEITEN 34531
#define ID_PFETTENAUFLAGER_LOESCHEN 34532
#define ID_BALKENAUFLAGER_NEU 36233
#define ID_BALKENAUFLAGER_BEARBEITEN 36234
#define ID_BALKENAUFLAGER_LOESCHEN 36235

// The sheet's captions by mode and its pages' captions (the studs and nogs pages take the names of
// the member kinds).
#define IDS_PFETTENAUFLAGER_TITEL 34526
#define IDS_BALKENAUFLAGER_TITEL 34538
#define IDS_AUFLAGER_TYP 34525
#define IDS_AUFLAGER_SCHRAEGES_RAEHM 34527
#define IDS_AUFLAGER_RAEHM 1200
// A page left with a negative count or length.
#define IDS_AUFLAGER_NEGATIV 34528
// A command that finds no crossing or support of its kind to offer.
#define IDS_AUFLAGER_NICHTS_ZUR_WAHL 34529

// The pages.
#define IDD_AUFLAGER_ART 30798
#define IDD_AUFLAGER_PFOSTEN 30800
#define IDD_AUFLAGER_RIEGEL 30801
#define IDD_AUFLAGER_RAEHM 30802

// Their items: the six types (radio buttons, in the order of their index) and the pictures above
// them; the studs' position, count, strength and width; the nogs' count and strength; the head
// plate's cut.
#define IDC_AUFLAGER_TYP1 1498
#define IDC_AUFLAGER_TYP2 1499
#define IDC_AUFLAGER_TYP3 1502
#define IDC_AUFLAGER_TYP4 1500
#define IDC_AUFLAGER_TYP5 1501
#define IDC_AUFLAGER_TYP6 1503
#define IDC_AUFLAGER_BILD1 1930
#define IDC_AUFLAGER_BILD2 1931
#define IDC_AUFLAGER_BILD3 1934
#define IDC_AUFLAGER_BILD4 1932
#define IDC_AUFLAGER_BILD5 1933
#define IDC_AUFLAGER_BILD6 1935
#define IDC_AUFLAGER_MITTIG 1498
#define IDC_AUFLAGER_BUENDIG 1499
#define IDC_AUFLAGER_ANZAHL 1038
#define IDC_AUFLAGER_STAERKE 1041
#define IDC_AUFLAGER_BREITE 1042
#define IDC_AUFLAGER_SCHNITT_JA 1498
#define IDC_AUFLAGER_SCHNITT_NEIN 1499

// The pictures of the six types, of purlin supports and of joist/bearer supports.
#define IDB_PFETTENAUFLAGER_TYP1 1173
#define IDB_PFETTENAUFLAGER_TYP2 1180
#define IDB_PFETTENAUFLAGER_TYP3 1182
#define IDB_PFETTENAUFLAGER_TYP4 1179
#define IDB_PFETTENAUFLAGER_TYP5 1181
#define IDB_PFETTENAUFLAGER_TYP6 1183
#define IDB_BALKENAUFLAGER_TYP1 434
#define IDB_BALKENAUFLAGER_TYP2 436
#define IDB_BALKENAUFLAGER_TYP3 438
#define IDB_BALKENAUFLAGER_TYP4 435
#define IDB_BALKENAUFLAGER_TYP5 437
#define IDB_BALKENAUFLAGER_TYP6 440

// The help contexts of the joist/bearer support's pages.
#define IDH_BALKENAUFLAGER_ART 1487629
#define IDH_BALKENAUFLAGER_PFOSTEN 1487649
#define IDH_BALKENAUFLAGER_RIEGEL 1487659
#define IDH_BALKENAUFLAGER_RAEHM 1487669
