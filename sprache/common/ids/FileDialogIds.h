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

// The titles of the file dialogs
#define IDS_TITLE_OPEN 61440
#define IDS_TITLE_SAVE_AS 61441
#define IDS_TITLE_SAVE_COPY_AS 61444
// "Textur wählen": the choice of a texture, and of a path value's picture
#define IDS_TITLE_TEXTURE 98

// The file types, each a description and its pattern ("Tamrol (*.tam)\n*.tam")
#define IDS_TYPE_PROJECT 260
#define IDS_TYPE_DXF 262
#define IDS_TYPE_TAMROL_OR_DDS 263
#define IDS_TYPE_ALL_FILES 265
#define IDS_TYPE_DDS_ROOF 266
#define IDS_TYPE_DDS_TRANSFER 267
#define IDS_TYPE_BACKUP 288
#define IDS_TYPE_ARCHIVE 296
#define IDS_TYPE_MEASURE_LIST 305
#define IDS_TYPE_BITMAP 99
// The timber list's file types: the transfer file and the old 16-bit list
#define IDS_TYPE_TIMBER_LIST 43003
#define IDS_TYPE_TIMBER_LIST_16BIT 43004

// A file name refused: its extension is not permitted, it is no short name (%s: the extension, the
// name)
#define IDS_EXTENSION_NOT_PERMITTED 8085
#define IDS_NOT_A_SHORT_NAME 8087

// The file types of the ISB-CAD export ("ISB-Cad (*.akt)\n*.akt") and of the roof-construction
// transfer (*.mba); the language libraries have no text of them yet
#define IDS_TYPE_ISB_TRANSFER 273
#define IDS_TYPE_DACHKONSTRUKTION 308

// The macros' file types: corners, windows, doors, the decorative ends (concave, convex, curved,
// round arch) and the straight section
#define IDS_TYPE_MACRO_CORNERS 268
#define IDS_TYPE_MACRO_WINDOWS 271
#define IDS_TYPE_MACRO_DOORS 272
#define IDS_TYPE_ZIERKOPF_KONKAV 274
#define IDS_TYPE_ZIERKOPF_KONVEX 275
#define IDS_TYPE_ZIERKOPF_GESCHWUNGEN 276
#define IDS_TYPE_ZIERKOPF_RUNDBOGEN 277
#define IDS_TYPE_GERADER_ABSCHNITT 287
