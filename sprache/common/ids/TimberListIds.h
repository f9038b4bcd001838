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

// The list's exports and imports: the HWS calculation file, the HTML page, the Hundegger list (its
// export never enabled), their file types; what a failed import or export tells
#define ID_QV_EXPORT_HWS 41047
#define ID_QV_IMPORT_HWS 41048
#define ID_QV_EXPORT_HTML 92
#define ID_QV_IMPORT_HUNDEGGER 41011
#define ID_QV_EXPORT_HUNDEGGER 41012
#define IDS_QV_TYPE_HWS 43005
#define IDS_QV_TYPE_HTML 43018
#define IDS_QV_HUNDEGGER_FILTER 43015
#define IDS_QV_HUNDEGGER_FILE_NAME 45060
#define IDS_QV_FILE_DAMAGED 45061
#define IDS_QV_FILE_NOT_OPENED 45062
#define IDS_QV_FILE_NOT_WRITTEN 45063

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
// The cutting-class texts dialog, its twin: its text edit, the name of a new class
#define IDD_QV_CUT_CLASSES 230
#define IDC_QV_CUT_CLASS_TEXT 1056
#define IDS_QV_NEW_CUT_CLASS 45008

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
// The master-data and settings commands: database items, floor-batten stock, cutting-class texts,
// timber settings, class combinations, saw-mill lists
#define ID_QV_ITEMS 41042
#define ID_QV_FLOOR_BATTEN 41044
#define ID_QV_CUT_CLASSES 41013
#define ID_QV_TIMBER_SETTINGS 41018
#define ID_QV_COMBINATIONS 41019
#define ID_QV_SAW_MILL_LISTS 41050

// The settings dialogs: "Preferences" (the timber settings) with the question whether the list
// takes them, and "General Settings" (the prices' currency); what a number they refuse tells
#define IDD_QV_PRESETTINGS 234
#define IDC_QV_PRESET_CUT_CLASS 1013
#define IDC_QV_PRESET_QUALITY_CLASS 1012
#define IDC_QV_PRESET_PLANING 1014
#define IDC_QV_PRESET_ROUNDING 1897
#define IDC_QV_PRESET_ALLOWANCE 1898
#define IDC_QV_COLLECT_NONE 1059
#define IDC_QV_COLLECT_PROFILE 1060
#define IDC_QV_COLLECT_ALL 1061
#define IDC_QV_COLLECT_MACHINE 1062
#define IDC_QV_CONSIDER_PLANING 1063
#define IDS_QV_PRESETS_CHANGED_TITLE 40308
#define IDS_QV_APPLY_PRESETS_QUESTION 40309
#define IDD_QV_SETTINGS 236
#define IDC_QV_EURO 1023
#define IDC_QV_LOCAL_CURRENCY 1024
#define IDC_QV_CURRENCY 1025
#define IDC_QV_CURRENCY_LABEL 2231
#define IDC_QV_RATE 1028
#define IDC_QV_RATE_LABEL 1032
#define IDC_QV_CURRENCY_ECHO 1029
#define IDS_QV_NUMBER_REFUSED 45064

// "Project Info" over the list's project data, and "Data for cut/quality class combination" over the
// pairs' validity, thresholds, prices and weight with the labels of the price units
#define IDD_QV_PROJECT 226
#define IDC_QV_PROJECT_NAME 1001
#define IDC_QV_PROJECT_DELIVERY 1002
#define IDC_QV_PROJECT_DATE 1003
#define IDC_QV_PROJECT_SHORT 1004
#define IDC_QV_PROJECT_LONG 1006
#define IDC_QV_PROJECT_TAMROL_MEASURES 1007
#define IDD_QV_PRICES 235
#define IDC_QV_PRICES_QUALITY_CLASS 1020
#define IDC_QV_PRICES_CUT_CLASS 1021
#define IDC_QV_EXCESS_WIDTH_PRICE 1022
#define IDC_QV_OVERSIZE_PRICE 1023
#define IDC_QV_PRICE 1024
#define IDC_QV_WEIGHT 1025
#define IDC_QV_OVERSIZE_LENGTH 1026
#define IDC_QV_EXCESS_WIDTH_AREA 1027
#define IDC_QV_PRICE_UNIT 1038
#define IDC_QV_LENGTH_PRICE_UNIT 1039
#define IDC_QV_WIDTH_PRICE_UNIT 1040
#define IDC_QV_VALID_COMBINATION 1889
#define IDC_QV_OVERSIZE 1890
#define IDC_QV_EXCESS_WIDTH 1891

// The commands that choose the printer of the timber list, the floor battens and the saw mills
// among the first ten printer profiles: the first profile's, the others following it
#define ID_QV_TIMBER_LIST_PRINTER 5201
#define ID_QV_FLOOR_BATTEN_PRINTER 5211
#define ID_QV_SAW_MILL_PRINTER 5221
#define ID_QV_PRINTER_LAST 5230

// The timber settings in the program's profile: the section, its keys and their defaults
#define IDS_QV_SECTION_PRESET 48153
#define IDS_QV_KEY_PRESET_SK 48081
#define IDS_QV_KEY_PRESET_GK 48082
#define IDS_QV_KEY_PLANING_SIDES 48083
#define IDS_QV_KEY_ROUNDING 48084
#define IDS_QV_KEY_ALLOWANCE 48085
#define IDS_QV_KEY_COLLECT 48086
#define IDS_QV_KEY_PLANING_LENGTHS 48087
#define IDS_QV_DEFAULT_NONE 48250
#define IDS_QV_DEFAULT_ZERO 48251
#define IDS_QV_DEFAULT_ONE 48252
// The program's settings in its profile: the section, the prices, the saw-blade thickness, the page
// margins and switches, the sender switch (default "1"), and their defaults
#define IDS_QV_SECTION_SETTINGS 48152
#define IDS_QV_KEY_PRICES 48077
#define IDS_QV_KEY_SAW_BLADE 48078
#define IDS_QV_KEY_MARGINS 48079
#define IDS_QV_KEY_SENDER 48080
#define IDS_QV_DEFAULT_PRICES 48253
#define IDS_QV_DEFAULT_SAW_BLADE 48248
#define IDS_QV_DEFAULT_MARGINS 48249
// Its profile's record of the language library it last ran with: section, key, and the library's
// resource version
#define IDS_QV_RESOURCE_SECTION 48154
#define IDS_QV_RESOURCE_KEY 48058
#define IDS_QV_RESOURCE_VERSION 48320

// The columns of the list: the default record of column type t is the text IDS_QV_COLUMN_DEFAULT + t
// ("position,width,active,alignment,decimals,unit,dimension,title"); the labels of units 6 without a
// main window and of an unknown unit
#define IDS_QV_COLUMN_DEFAULT 45100
#define IDS_QV_UNIT_NO_CURRENCY 45130
#define IDS_QV_UNIT_ERROR 45131
// The column records and their fonts in the program's profile: the sections, the keys of types 0-20
// (following the first), 21 and 22-24, the defaults of the column fonts of types 0-20 (following the
// first) and 21-24
#define IDS_QV_SECTION_COLUMNS 48151
#define IDS_QV_SECTION_FONTS 48155
#define IDS_QV_KEY_COLUMN0 48002
#define IDS_QV_KEY_COLUMN21 48068
#define IDS_QV_KEY_COLUMN22 48070
#define IDS_QV_KEY_COL_FONT0 48023
#define IDS_QV_KEY_COL_FONT21 48069
#define IDS_QV_KEY_COL_FONT22 48073
#define IDS_QV_DEFAULT_COL_FONT0 48200
#define IDS_QV_DEFAULT_COL_FONT21 48244
// The fonts of the printed list: keys and defaults of sender, address, list head, spreadsheet head,
// list items, comments and sums
#define IDS_QV_KEY_SENDER_FONT 48056
#define IDS_QV_KEY_ADDRESS_FONT 48051
#define IDS_QV_KEY_HEADER_FONT 48052
#define IDS_QV_KEY_TAB_HEADER_FONT 48055
#define IDS_QV_KEY_LIST_ITEM_FONT 48057
#define IDS_QV_KEY_COMMENT_FONT 48053
#define IDS_QV_KEY_SUM_FONT 48054
#define IDS_QV_DEFAULT_SENDER_FONT 48232
#define IDS_QV_DEFAULT_ADDRESS_FONT 48227
#define IDS_QV_DEFAULT_HEADER_FONT 48228
#define IDS_QV_DEFAULT_TAB_HEADER_FONT 48231
#define IDS_QV_DEFAULT_LIST_ITEM_FONT 48233
#define IDS_QV_DEFAULT_COMMENT_FONT 48229
#define IDS_QV_DEFAULT_SUM_FONT 48230

// The "Column Settings" dialog of units and decimals, and its command: per group (widths, length
// measures, area and volume measures) four unit buttons (m, cm, mm, inch) and four decimals buttons
// (0-3)
#define IDD_QV_COLUMN_SETTINGS 227
#define ID_QV_UNITS_COLUMNS 32798
#define IDC_QV_WIDTH_M 1017
#define IDC_QV_WIDTH_CM 1019
#define IDC_QV_WIDTH_MM 1020
#define IDC_QV_WIDTH_INCH 1021
#define IDC_QV_LENGTH_M 1018
#define IDC_QV_LENGTH_CM 1022
#define IDC_QV_LENGTH_MM 1023
#define IDC_QV_LENGTH_INCH 1024
#define IDC_QV_AREA_M 1025
#define IDC_QV_AREA_CM 1026
#define IDC_QV_AREA_MM 1027
#define IDC_QV_AREA_INCH 1028
#define IDC_QV_WIDTH_DEC0 1031
#define IDC_QV_WIDTH_DEC1 1032
#define IDC_QV_WIDTH_DEC2 1033
#define IDC_QV_WIDTH_DEC3 1034
#define IDC_QV_LENGTH_DEC0 1035
#define IDC_QV_LENGTH_DEC1 1036
#define IDC_QV_LENGTH_DEC2 1037
#define IDC_QV_LENGTH_DEC3 1038
#define IDC_QV_AREA_DEC0 1039
#define IDC_QV_AREA_DEC1 1040
#define IDC_QV_AREA_DEC2 1041
#define IDC_QV_AREA_DEC3 1042

// The column layout files: the commands, the file dialog's filter, the path of the last one loaded,
// what a failed read or write answers ("Error in layout table file", titled "File error")
#define ID_QV_LOAD_LAYOUT 41015
#define ID_QV_SAVE_LAYOUT 41016
#define IDS_QV_LAYOUT_FILTER 43002
#define IDS_QV_KEY_LAST_FILE 48048
#define IDS_QV_LAYOUT_ERROR 40206
// The font commands of the printed list's parts, sender to sums, in the order of their keys above
#define ID_QV_FONT_SENDER 41020
#define ID_QV_FONT_ADDRESS 41021
#define ID_QV_FONT_HEADER 41022
#define ID_QV_FONT_TAB_HEADER 41023
#define ID_QV_FONT_ALL_COLUMNS 41024
#define ID_QV_FONT_COMMENTS 41025
#define ID_QV_FONT_SUMS 41026

// Sorting: by one column, ascending or descending, and by criteria in the "Sort Macro" dialog with
// its three criteria lists and their ascending and descending buttons; the criteria's texts ("None",
// then the column types' in the dialog's order, which skips IDS_QV_CRITERION_NONE + 20); the
// dialog's settings in the profile and their default
#define ID_QV_SORT_ASCENDING 41036
#define ID_QV_SORT_DESCENDING 41037
#define ID_QV_SORT_BY_CRITERIA 41032
#define IDD_QV_EXT_SORT 284
#define IDC_QV_CRITERION1 1920
#define IDC_QV_CRITERION2 5006
#define IDC_QV_CRITERION3 5007
#define IDC_QV_ASCENDING1 1555
#define IDC_QV_DESCENDING1 1556
#define IDC_QV_ASCENDING2 1557
#define IDC_QV_DESCENDING2 1558
#define IDC_QV_ASCENDING3 1561
#define IDC_QV_DESCENDING3 1562
#define IDS_QV_CRITERION_NONE 44012
#define IDS_QV_KEY_EXT_SORT 48064
#define IDS_QV_DEFAULT_EXT_SORT 48240

// The sums: the command and dialog with its list of lines, the labels of the sum rows
#define ID_QV_SHOW_SUMS 36126
#define IDD_QV_SUMS 30838
#define IDC_QV_SUM_LINES 2230
#define IDS_QV_INTERMEDIATE_SUM 43121
#define IDS_QV_TOTAL 43122

// The grid view: its commands, the header's and the rows' context menus, the column drag's cursor
// and the pop-up list of classes.
#define ID_QV_OPTIMIZE 41017
#define ID_QV_DELETE_ROWS 41028
#define ID_QV_ALLOWANCE_SELECTED 41029
#define ID_QV_ALLOWANCE_ALL 41030
#define ID_QV_INSERT_TIMBER 41031
#define ID_QV_INSERT_SUM 41034
#define ID_QV_INSERT_COMMENT 41035
#define ID_QV_ROUND_SELECTED 41038
#define ID_QV_ROUND_ALL 41039
#define ID_QV_PROJECT_INFO 41040
#define ID_QV_INSERT_FROM_STOCK 41045
#define ID_QV_PRINT_TIMBER_LIST 41006
#define ID_QV_PRINT_FLOOR_BATTENS 41007
#define ID_QV_PRINT_SAW_MILL_LIST 41008
#define ID_QV_COLUMN_ACTIVE 41001
#define ID_QV_ALIGN_LEFT 41002
#define ID_QV_ALIGN_CENTRE 41003
#define ID_QV_ALIGN_RIGHT 41004
#define ID_QV_COLUMN_FONT 41005
// The main program's commands hold the number the headline had.
#define ID_QV_COLUMN_HEADLINE 32789
#define IDR_QV_HEADER_MENU 135
#define IDR_QV_ROW_MENU 136
#define IDC_CURSOR_QV_COLUMN_DRAG 139
#define IDD_QV_POPUP_LIST 231
#define IDC_QV_POPUP_LIST 1010
#define IDS_QV_ERROR_TITLE 40212
#define IDS_QV_CLIPBOARD_INVALID 40213
#define IDS_QV_ALLOWANCE_ALL_TITLE 44001
#define IDS_QV_ALLOWANCE_PROMPT 44002
#define IDS_QV_ALLOWANCE_SELECTED_TITLE 44004
#define IDS_QV_ROUND_ALL_TITLE 44005
#define IDS_QV_ROUNDING_PROMPT 44006
#define IDS_QV_ROUND_SELECTED_TITLE 44007
#define IDS_QV_HEADLINE_TITLE 44008
#define IDS_QV_HEADLINE_PROMPT 44009

// The floor-batten stock: its file in the data folder; the "Floor Batten list" dialog with its list
// of rows, "Swap widths", the saw kerf in millimetres, "New floor batten" and the headings placed
// over the rows' columns (each a heading and its unit line below); what checking its rows answers.
// The cutting optimisation: what it answers for pieces longer than every stock length.
#define IDS_QV_FILE_STOCK 48314
#define IDD_QV_FLOOR_BATTEN 228
#define IDC_QV_FLOOR_BATTEN_LIST 1052
#define IDC_QV_SWAP_WIDTHS 1053
#define IDC_QV_SAW_KERF 1895
#define IDC_QV_NEW_FLOOR_BATTEN 57671
#define IDC_QV_FB_HEADING_FIRST 1100
#define IDC_QV_FB_UNIT_FIRST 1110
#define IDS_QV_NEED_LENGTH 40217
#define IDS_QV_NEED_WIDTH 40218
#define IDS_QV_NEED_STRENGTH 40219
#define IDS_QV_NO_NEGATIVE 40220
#define IDS_QV_CLASS_TOO_LONG 45065
#define IDS_QV_PIECES_TOO_LONG 45066

// The printed lists: the print commands of the floor batten list's and the outline's kinds beside
// the timber list's and the saw mills' above; the titles, the page line, the project lines, the
// closing block's texts; the floor batten list's headings (a heading IDS_QV_PRINT_FB_WIDTH + i for
// column i), its waste, remainder and totals; the saw-mill list's title, lengths and machine
// heading; the outline's title, headings and units.
#define ID_QV_PRINT_OUTLINE 41049
#define IDS_QV_PRINT_TIMBER_LIST_TITLE 43009
#define IDS_QV_PRINT_DELIVERY_DATE 43010
#define IDS_QV_PRINT_TAMROL_MEASURES 43011
#define IDS_QV_PRINT_MACHINE 43012
#define IDS_QV_PRINT_OUTLINE_TITLE 43013
#define IDS_QV_PRINT_PAGE 43014
#define IDS_QV_PRINT_PROJECT 43141
#define IDS_QV_PRINT_DATE 43142
#define IDS_QV_PRINT_FB_WIDTH 43101
#define IDS_QV_PRINT_FB_LENGTH 43102
#define IDS_QV_PRINT_FB_QUANTITY 43103
#define IDS_QV_PRINT_FB_CUT_CLASS 43104
#define IDS_QV_PRINT_FB_PROFILE 43105
#define IDS_QV_PRINT_PIECES 43106
#define IDS_QV_PRINT_FB_TIMBER 43107
#define IDS_QV_PRINT_FB_NAME 43108
#define IDS_QV_PRINT_FB_EXACT_LENGTH 43109
#define IDS_QV_PRINT_FB_QUALITY_CLASS 43110
#define IDS_QV_PRINT_FB_TITLE 43111
#define IDS_QV_PRINT_FB_WASTE 43112
#define IDS_QV_PRINT_FB_TOTAL_WASTE 43113
#define IDS_QV_PRINT_FB_REMAINDER 43114
#define IDS_QV_PRINT_FB_NET_TOTAL 43115
#define IDS_QV_PRINT_FB_GROSS_TOTAL 43116
#define IDS_QV_PRINT_FB_IDENTICAL 43117
#define IDS_QV_PRINT_SAW_MILL_TITLE 43161
#define IDS_QV_PRINT_TIMBER_LENGTH 43162
#define IDS_QV_PRINT_TOTAL_TIMBER_LENGTH 43163
#define IDS_QV_PRINT_OUTLINE_CUT_CLASS 43130
#define IDS_QV_PRINT_OUTLINE_QUALITY_CLASS 43131
#define IDS_QV_PRINT_OUTLINE_PRICE 43132
#define IDS_QV_PRINT_OUTLINE_EXCESS_LENGTH 43133
#define IDS_QV_PRINT_OUTLINE_EXCESS_WIDTH 43134
#define IDS_QV_PRINT_OUTLINE_WEIGHT 43135
#define IDS_QV_PRINT_OUTLINE_PRICE_UNIT 43136
#define IDS_QV_PRINT_OUTLINE_CHARGE_UNIT 43137
#define IDS_QV_PRINT_OUTLINE_FROM_M 43138
#define IDS_QV_PRINT_OUTLINE_FROM_M2 43139
#define IDS_QV_PRINT_OUTLINE_WEIGHT_UNIT 43140
// The "Setup printer page" dialog: the top margin from page 2 on, the sender, address and grid
// switches; what a margin that is no whole number of millimetres answers.
#define IDD_QV_PAGE_SETUP 239
#define IDC_QV_TOP_MARGIN 1062
#define IDC_QV_PRINT_SENDER 1061
#define IDC_QV_PRINT_ADDRESS 1060
#define IDC_QV_PRINT_GRID 1059
#define IDS_QV_NO_NEGATIVE_MARGIN 45067
// The "Print saw mill list" dialog: the list, the collect modes, optimising with the shortest and
// longest timber and their labels, timber information with the kinds of number and their group.
#define IDD_QV_PRINT_SAW_MILL 279
#define IDC_QV_SM_LIST 1902
#define IDC_QV_SM_COLLECT_NONE 1912
#define IDC_QV_SM_COLLECT_PROFILE 1913
#define IDC_QV_SM_COLLECT_ALL 1501
#define IDC_QV_SM_COLLECT_MACHINE 1500
#define IDC_QV_SM_OPTIMIZE 1907
#define IDC_QV_SM_MIN_LENGTH 1908
#define IDC_QV_SM_MAX_LENGTH 1909
#define IDC_QV_SM_MIN_LABEL 1910
#define IDC_QV_SM_MAX_LABEL 1911
#define IDC_QV_SM_TIMBER_INFO 1903
#define IDC_QV_SM_NUMBER_GROUP 1906
#define IDC_QV_SM_NUMBER_ITEM 1904
#define IDC_QV_SM_NUMBER_MACHINE 1905
#define IDC_QV_SM_NUMBER_POSITION 1915
