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
