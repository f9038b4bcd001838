// Resource ids of the program's file dialog: its child template with the favourites, the dormer
// choice and the pictures of the file types.
#pragma once

// Templates and the favourites' menu
#define IDD_FILEDIALOG_CHILD 108
#define IDD_DORMER_FILEDIALOG 137
#define IDR_FAVOURITES_POPUP 132

// Controls
#define IDC_FAV_SEARCH 1008
#define IDC_FAV_ADD 1009
#define IDC_DORMER_TYPE_LABEL 1010
#define IDC_LOAD_STANDARD_DORMER 1011
#define IDC_FILEDIALOG_PLACEHOLDER 1119
#define IDC_DORMER_TYPE_1 1201
#define IDC_DORMER_TYPE_2 1202
#define IDC_DORMER_TYPE_3 1203
#define IDC_DORMER_TYPE_4 1204
#define IDC_DORMER_TYPE_5 1205
#define IDC_DORMER_TYPE_6 1206
#define IDC_DORMER_TYPE_7 1207
#define IDC_DORMER_TYPE_8 1208
#define IDC_DORMER_TYPE_9 1209
#define IDC_DORMER_TYPE_ALL 105

// Commands of the favourites' menu
#define ID_FAV_ADD_FOLDER 32772
#define ID_FAV_ADD_FILE 32773

// Pictures of the favourites' buttons and of the file types
#define IDB_FAV_ADD_PRESSED 1199
#define IDB_FAV_ADD 374
#define IDB_FAV_SEARCH_PRESSED 375
#define IDB_FAV_SEARCH 376
#define IDB_EXT_TGS 377
#define IDB_EXT_TGF 378
#define IDB_EXT_TGD 379
#define IDB_EXT_TGN 380
#define IDB_EXT_TAG 381
#define IDB_EXT_TGT 382
#define IDB_EXT_TGW 383
#define IDB_EXT_TGO 384
#define IDB_EXT_TGL 385
#define IDB_EXT_ALL 386
#define IDB_EXT_FRN 387
#define IDB_EXT_FRS 388
