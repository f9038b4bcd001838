// Resource ids of the timber-list program: its window, rows, document and master data.
#pragma once

// The type and description of a new timber row ("New timber")
#define IDS_QV_NEW_TIMBER 45001
// The fields of a new address of an old 16-bit list ("New address" and single blanks)
#define IDS_QV_NEW_ADDRESS 45002
#define IDS_QV_NEW_ADDRESS_FORM 45003
#define IDS_QV_NEW_ADDRESS_STREET 45004
#define IDS_QV_NEW_ADDRESS_TOWN 45005
// The saw-mill column of a row cut from stock ("Storage")
#define IDS_QV_STOCK 45010
// The planing-sides texts of the codes 1 to 8 (B a width face, H a height face); H comes first
#define IDS_QV_PLANING_H 43143
#define IDS_QV_PLANING_B 43144
#define IDS_QV_PLANING_BH 43145
#define IDS_QV_PLANING_BB 43146
#define IDS_QV_PLANING_HH 43147
#define IDS_QV_PLANING_BBH 43148
#define IDS_QV_PLANING_BHH 43149
#define IDS_QV_PLANING_BBHH 43150
// The 16 characters that open a timber row on the clipboard
#define IDS_QV_CLIPBOARD_MARKER 45030

// The document's commands: attach a transfer file, collect equal timber
#define ID_QV_ATTACH 41033
#define ID_QV_COLLECT 41041
// The titles of a failed read and write of a list ("Error loading", "Error saving")
#define IDS_QV_ERROR_LOADING 40201
#define IDS_QV_ERROR_SAVING 40202
// What opening an old 16-bit list or an HWS file answers for now
#define IDS_QV_FORMAT_NOT_YET 45031

// The master data: the name of a new saw-mill list, its files in the data folder, what a failed
// read or write of them answers
#define IDS_QV_NEW_SAW_MILL_LIST 45011
#define IDS_QV_FILE_CUT_CLASSES 48309
#define IDS_QV_FILE_QUALITY_CLASSES 48310
#define IDS_QV_FILE_ITEMS 48311
#define IDS_QV_FILE_COMBINATIONS 48313
#define IDS_QV_FILE_SAW_MILL_LISTS 48316
#define IDS_QV_ITEMS_NOT_LOADED 40210
#define IDS_QV_ITEMS_NOT_SAVED 40211

// The quality-class texts dialog: its class list, its text edit; a text another class has
#define IDD_QV_QUALITY_CLASSES 232
#define IDC_QV_CLASS_LIST 1000
#define IDC_QV_CLASS_TEXT 1055
#define ID_QV_QUALITY_CLASSES 41014
#define IDS_QV_NEW_QUALITY_CLASS 45007
#define IDS_QV_CLASS_TEXT_USED 45032

// The program's window: its menu, accelerators, tool bar with its pictures and the document string
#define IDR_QORVIN 9
// The address book over the list, whose "Apply" takes the shown address as the list's sender or
// recipient
#define IDD_QV_ADDRESSES 240
#define IDC_QV_APPLY 5
#define ID_QV_SENDER 34451
#define ID_QV_ADDRESS 41043
// The import of an older address program's file into the address book, and the name it proposes
#define ID_QV_ADDRESS_IMPORT 41010
#define IDS_QV_ADDRESS_IMPORT_FILE 48308
// The master-data and settings commands whose dialogs come in a later version: database items,
// floor-batten stock, cutting-class texts, timber settings, class combinations, saw-mill lists
#define ID_QV_ITEMS 41042
#define ID_QV_FLOOR_BATTEN 41044
#define ID_QV_CUT_CLASSES 41013
#define ID_QV_TIMBER_SETTINGS 41018
#define ID_QV_COMBINATIONS 41019
#define ID_QV_SAW_MILL_LISTS 41050

// The commands that choose the printer of the timber list, the floor battens and the saw mills
// among the first ten printer profiles: the first profile's, the others following it
#define ID_QV_TIMBER_LIST_PRINTER 5201
#define ID_QV_FLOOR_BATTEN_PRINTER 5211
#define ID_QV_SAW_MILL_PRINTER 5221
#define ID_QV_PRINTER_LAST 5230

// The timber settings in the program's profile: the section, its keys and their defaults
#define IDS_QV_SECTION_PRESET 48153
#define IDS_QV_KEY_PRESET_SK 48070
#define IDS_QV_KEY_PRESET_GK 48071
#define IDS_QV_KEY_PLANING_SIDES 48072
#define IDS_QV_KEY_ROUNDING 48073
#define IDS_QV_KEY_ALLOWANCE 48074
#define IDS_QV_KEY_COLLECT 48075
#define IDS_QV_KEY_PLANING_LENGTHS 48076
#define IDS_QV_DEFAULT_NONE 48244
#define IDS_QV_DEFAULT_ZERO 48245
#define IDS_QV_DEFAULT_ONE 48246
// The program's settings in its profile: the section, the prices, the saw-blade thickness, the page
// margins and switches, the sender switch (default "1"), and their defaults
#define IDS_QV_SECTION_SETTINGS 48155
#define IDS_QV_KEY_PRICES 48077
#define IDS_QV_KEY_SAW_BLADE 48078
#define IDS_QV_KEY_MARGINS 48079
#define IDS_QV_KEY_SENDER 48080
#define IDS_QV_DEFAULT_PRICES 48247
#define IDS_QV_DEFAULT_SAW_BLADE 48248
#define IDS_QV_DEFAULT_MARGINS 48249
// Its profile's record of the language library it last ran with: section, key, and the library's
// resource version
#define IDS_QV_RESOURCE_SECTION 48154
#define IDS_QV_RESOURCE_KEY 48058
#define IDS_QV_RESOURCE_VERSION 48320
