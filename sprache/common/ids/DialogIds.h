// Resource ids of the dialog framework's templates: the standard page of the generated dialogs and
// their per-item settings, the small value dialogs, the text and help-entry dialogs, the list dialogs,
// the printer manager and the pictures of the self-painted check box and the markers.
#pragma once

// The standard page of the generated dialogs
#define IDD_STANDARD_PAGE 30844
#define IDC_PAGE_INFO 5001
#define IDC_PAGE_CAPTION 1018
#define IDC_PAGE_APPLY 1149
#define IDC_PAGE_RESET 1150
#define IDC_PAGE_NEXT 5008
#define IDC_PAGE_PREV 5009
#define IDC_PAGE_HELP 5003
#define IDC_PAGE_BUTTON1 1218
#define IDC_PAGE_BUTTON2 1219
#define IDC_PAGE_BUTTON3 1220
#define IDC_PAGE_BUTTON4 1221
// The generated dialog's undo could not keep or bring back the entries
#define IDS_UNDO_NOT_SAVED 8031
#define IDS_UNDO_NOT_RESTORED 8032
// A value refused by the dialog target (%s: the value, the entry) and by the generated dialog's
// range check (%.2lf: the limits); a list entry that resets the value ("- zurücksetzen -")
#define IDS_INVALID_VALUE 5005
#define IDS_DECIMAL_RANGE 13226
#define IDS_RESET_ENTRY 93

// The per-item settings dialogs of the generated dialogs and their controls
#define IDD_ITEM_SETTINGS 30863
#define IDD_ITEM_SOFTCODE 30864
#define IDD_ITEM_SETTINGS_LIST 30865
#define IDD_ITEM_SETTINGS_CHECK 30866
#define IDC_ITEM_SOFT_MIN 2356
#define IDC_ITEM_SOFT_MAX 2357
#define IDC_ITEM_DEFAULT_VALUE 2358
#define IDC_ITEM_PRIORITY_DEFAULT 2360
#define IDC_ITEM_PRIORITY_LAST 2361
#define IDC_ITEM_PRIORITY_OFF 2362
#define IDC_ITEM_SOFT_MIN_INT 2363
#define IDC_ITEM_DEFAULT_VALUE_INT 2365
#define IDC_ITEM_SOFT_MIN_ANGLE 2366
#define IDC_ITEM_SOFT_MAX_ANGLE 2367
#define IDC_ITEM_DEFAULT_VALUE_ANGLE 2368
#define IDC_ITEM_SOFT_MAX_INT 2371
#define IDC_ITEM_LIST_LAST_ON 2375
#define IDC_ITEM_LIST_LAST_OFF 2376
#define IDC_ITEM_CHECK_STANDARD 2377
#define IDC_ITEM_CHECK_LAST 2378
#define IDC_ITEM_CHECK_OFF 2379
#define IDC_ITEM_CHECK_ON_DEFAULT 2380
#define IDC_ITEM_CHECK_OFF_DEFAULT 2381
#define IDC_SOFTCODE_NAME 2371
#define IDC_SOFTCODE_MIN 2372
#define IDC_SOFTCODE_MAX 2373
#define IDC_SOFTCODE_MIN_INT 2374
#define IDC_SOFTCODE_MAX_INT 2375
#define IDC_SOFTCODE_MIN_ANGLE 2376
#define IDC_SOFTCODE_MAX_ANGLE 2377
#define IDC_SOFTCODE_VALUE 1041
#define IDC_SOFTCODE_VALUE_INT 1042
#define IDC_SOFTCODE_VALUE_ANGLE 1043
// The caption of the per-item settings ("Einstellungen: " before the item)
#define IDS_ITEM_SETTINGS_CAPTION 8039

// The small value dialogs
#define IDD_STREBENBOCK 125
#define IDD_SPARREN_POSITION 186
#define IDD_STREBENBOCK_PUNKT 30826
#define IDD_SCHICHTFILTER 30858
#define IDC_STREBENBOCK_DISTANCE 1038
#define IDC_SPARREN_OLD 1498
#define IDC_SPARREN_CURSOR 1499
#define IDC_SPARREN_NEW 1506
#define IDC_SPARREN_NUMBER 2261

// The text dialog (its caption is the caller's) and the help-entry dialog: one numbered entry of the
// plain-text help file
#define IDD_TEXT_EDIT 30788
// The text editor that shows a text file could not be started (%s: the editor, the file)
#define IDS_TEXT_EDITOR_NOT_STARTED 7143
// The help-entry dialog asks before it keeps a changed entry
#define IDS_SAVE_ENTRY 54
// The multi-value edit dialog: OK and Cancel only, its fields are made at run time
#define IDD_DLG_EDITS 139
// Its fields of a regular polygon: corners, inner and outer radius, side length
#define IDC_VIELECK_ECKEN 1002
#define IDC_VIELECK_INNENRADIUS 1003
#define IDC_VIELECK_AUSSENRADIUS 1004
#define IDC_VIELECK_SEITENLAENGE 1005
// The tree selection dialog
#define IDD_DLG_TREE 30807
#define IDC_DLG_TREE 2039
// The tree's pictures: folder, open folder, item, selected item, and the kinds of drive
#define IDB_TREE_FOLDER 292
#define IDB_TREE_FOLDER_OPEN 1166
#define IDB_TREE_ITEM 1167
#define IDB_TREE_ITEM_SELECTED 1168
#define IDB_TREE_CDROM 1185
#define IDB_TREE_DISK 1187
#define IDB_TREE_NETWORK 1186
#define IDB_TREE_REMOVABLE 1184
#define IDB_TREE_RAMDISK 1188
#define IDC_TEXT_EDIT 1447
#define IDC_TEXT_EDIT_GROUP 1648
#define IDD_TAMROL_HELP 30877
#define IDC_HELP_ENTRY_NUMBER 2465
#define IDC_HELP_ENTRY_TEXT 2466

// The list dialogs: the general one and the layer filter
#define IDD_AUSWAHLLISTE 194
#define IDC_LIST_SINGLE 1589
#define IDC_LIST_COLUMN 1590
#define IDC_LIST_MULTIPLE 1592
#define IDC_LIST_HELP 57670
// A list control asked for an entry it does not have
#define IDS_LIST_NO_SUCH_ENTRY 61218

// The preview choice of six objects at a time (dialog and page)
#define IDD_VORSCHAU 128
#define IDD_VORSCHAU_PAGE 30837
#define IDC_VORSCHAU_PICTURE1 1613
#define IDC_VORSCHAU_PICTURE2 1614
#define IDC_VORSCHAU_PICTURE3 1615
#define IDC_VORSCHAU_PICTURE4 1616
#define IDC_VORSCHAU_PICTURE5 1617
#define IDC_VORSCHAU_PICTURE6 1618
#define IDC_VORSCHAU_SLOT1 1218
#define IDC_VORSCHAU_SLOT2 1219
#define IDC_VORSCHAU_SLOT3 1220
#define IDC_VORSCHAU_SLOT4 1221
#define IDC_VORSCHAU_SLOT5 1222
#define IDC_VORSCHAU_SLOT6 1223
#define IDC_VORSCHAU_NEXT 1626
#define IDC_VORSCHAU_PREVIOUS 1627
#define IDC_VORSCHAU_RADIO1 1498
#define IDC_VORSCHAU_RADIO2 1499
#define IDC_VORSCHAU_RADIO3 1448
#define IDC_VORSCHAU_RADIO4 1449
#define IDC_VORSCHAU_RADIO5 1450
#define IDC_VORSCHAU_RADIO6 1451

// The user text of a sheet with its style, pen and angle
#define IDD_TEXT_IN 161
#define IDC_TEXT_IN_TEXT 9101
#define IDC_TEXT_IN_ANGLE 9102
#define IDC_TEXT_IN_STYLE 9103
#define IDC_TEXT_IN_SIZE 9104
#define IDC_TEXT_IN_PEN 9105
#define IDC_TEXT_IN_TRANSLATE 3

// "Use from": the house sides or planes to copy from
#define IDD_UEBERNAHME_VON 141
#define IDC_UEBERNAHME_LISTE 5005

// The free text of a sheet with its font
#define IDD_MY_FONT 447
#define IDC_FONT_STYLE 2303
#define IDC_FONT_STRIKEOUT 2304
#define IDC_FONT_UNDERLINE 2305
#define IDC_FONT_ANGLE 2306
#define IDC_FONT_TEXT 2307
#define IDC_FONT_SCRIPT 2308
#define IDC_FONT_COLOR 2309
#define IDC_FONT_COLOR_FIELD 2310
#define IDC_FONT_FACE 2311
#define IDC_FONT_HEIGHT 2312
#define IDC_FONT_SAMPLE 2313
#define IDC_FONT_LEFT 2425
#define IDC_FONT_RIGHT 2426
#define IDC_FONT_TYPE1 2427
#define IDC_FONT_TYPE2 2428
#define IDC_FONT_REFERENCE 2429

// The printer manager, with the graphics printers or the list printers only
#define IDD_DRUCKERVERWALTUNG 493
#define IDD_DRUCKERVERWALTUNG_LISTEN 30871
#define IDC_PRINTER_GRAPHICS_LIST 2385
#define IDC_PRINTER_GRAPHICS_SETUP 2386
#define IDC_PRINTER_GRAPHICS_NEW 2387
#define IDC_PRINTER_GRAPHICS_DELETE 2388
#define IDC_PRINTER_GRAPHICS_NAME 2393
#define IDC_PRINTER_GRAPHICS_ACTIVATE 1226
#define IDC_PRINTER_LISTS_LIST 2389
#define IDC_PRINTER_LISTS_NEW 2390
#define IDC_PRINTER_LISTS_DELETE 2391
#define IDC_PRINTER_LISTS_SETUP 2392
#define IDC_PRINTER_LISTS_NAME 1936
#define IDC_PRINTER_LISTS_ACTIVATE 1227

// The squares of the self-painted check box by focus, check and enabled state
#define IDB_CHECK_NNN 392
#define IDB_CHECK_NNE 394
#define IDB_CHECK_NCN 396
#define IDB_CHECK_NCE 398
#define IDB_CHECK_FNN 400
#define IDB_CHECK_FNE 402
#define IDB_CHECK_FCN 404
#define IDB_CHECK_FCE 406
// The further squares the check box's keys name, which no language library holds yet: those of the
// keys "CTTT" and "CACE" and the second square (key digit 1) of each state
#define IDB_CHECK_TTT_1 389
#define IDB_CHECK_TTT 390
#define IDB_CHECK_NNN_1 391
#define IDB_CHECK_NNE_1 393
#define IDB_CHECK_NCN_1 395
#define IDB_CHECK_NCE_1 397
#define IDB_CHECK_FNN_1 399
#define IDB_CHECK_FNE_1 401
#define IDB_CHECK_FCN_1 403
#define IDB_CHECK_FCE_1 405
#define IDB_CHECK_ACE_1 407
#define IDB_CHECK_ACE 408

// The state and group markers of the generated dialog, by picture set (K, R, T, U)
#define IDB_MARKER_U_U 346
#define IDB_MARKER_U_I 347
#define IDB_MARKER_K_A 348
#define IDB_MARKER_U_GT 349
#define IDB_MARKER_U_GM 350
#define IDB_MARKER_U_GB 351
#define IDB_MARKER_K_C 352
#define IDB_MARKER_U_C 353
#define IDB_MARKER_U_A 354
#define IDB_MARKER_T_U 355
#define IDB_MARKER_T_I 356
#define IDB_MARKER_T_GT 357
#define IDB_MARKER_T_GM 358
#define IDB_MARKER_T_GB 359
#define IDB_MARKER_T_C 360
#define IDB_MARKER_T_A 361
#define IDB_MARKER_R_U 362
#define IDB_MARKER_R_I 363
#define IDB_MARKER_R_GT 364
#define IDB_MARKER_R_GM 365
#define IDB_MARKER_R_GB 366
#define IDB_MARKER_R_C 367
#define IDB_MARKER_R_A 368
#define IDB_MARKER_K_I 369
#define IDB_MARKER_K_U 370
#define IDB_MARKER_K_GT 371
#define IDB_MARKER_K_GM 372
#define IDB_MARKER_K_GB 373

// The yes/no question: its template and the question's text.
#define IDD_YES_NO 277
#define IDC_YES_NO_QUESTION 1000

// The value entry dialogs: one value (with a check box), two or three lengths, and the three and
// four lengths of the macro dialogs derived from them.
#define IDD_VALUE 124
#define IDD_VALUE_CHECK 30789
#define IDD_VALUE2 198
#define IDD_VALUE3_LAENGEN 30828
#define IDD_VALUE3 135
#define IDD_VALUE4 219
#define IDC_VALUE_GRUPPE 1648
#define IDC_VALUE_TEXT1 1446
#define IDC_VALUE_EDIT1 1447
#define IDC_VALUE_EINHEIT1 1448
#define IDC_VALUE_TEXT2 1450
#define IDC_VALUE_EDIT2 1449
#define IDC_VALUE_EINHEIT2 1451
#define IDC_VALUE_TEXT3 1453
#define IDC_VALUE_EDIT3 1452
#define IDC_VALUE_CHECK 1229
#define IDC_VALUEN_EDIT1 1038
#define IDC_VALUEN_EINHEIT1 1018
#define IDC_VALUEN_TEXT2 6001
#define IDC_VALUEN_EDIT2 1041
#define IDC_VALUEN_EINHEIT2 1022
#define IDC_VALUEN_TEXT3 1739
#define IDC_VALUEN_EDIT3 1042
#define IDC_VALUEN_EINHEIT3 1026
#define IDC_VALUE4_EINHEIT3 1028
#define IDC_VALUE4_TEXT4 1740
#define IDC_VALUE4_EDIT4 1026
#define IDC_VALUE4_EINHEIT4 1032
// Settings construction drawing.
#define IDD_ZEICHNUNGS_EINSTELLUNGEN 112
#define IDC_ZE_REITER 1167
// The graphics output of a sheet's view: type, colour depth, size and JPEG quality.
#define IDD_GRAFIK_EXPORT 429
#define IDC_GRAFIK_TYP 2272
#define IDC_GRAFIK_8BIT 2264
#define IDC_GRAFIK_24BIT 2265
#define IDC_GRAFIK_FENSTER 2270
#define IDC_GRAFIK_640 2266
#define IDC_GRAFIK_800 2267
#define IDC_GRAFIK_1024 2268
#define IDC_GRAFIK_1600 2269
#define IDC_GRAFIK_QUALITAET 2288
#define IDC_GRAFIK_PROZENT 2280

// The tips of every dialog's OK and Cancel buttons ("Bestätigen", "Abbrechen")
#define IDS_TIP_OK 13218
#define IDS_TIP_CANCEL 13219

// The checks of the hand-made dialogs' inputs: the title of a refused entry ("Eingabefehler"), a
// number outside its range (%ld: the limits), a text too short or too long (%ld: the limit); an edit's
// entry that is no number, a character the edit refuses; a name that is used already, and the title of
// that note ("Eingabefehler!")
#define IDS_INPUT_ERROR 40223
#define IDS_INTEGER_RANGE 13227
#define IDS_TEXT_TOO_SHORT 13236
#define IDS_TEXT_TOO_LONG 13237
#define IDS_INVALID_INPUT 61216
#define IDS_REFUSED_CHAR 61217
#define IDS_NAME_USED 9047
#define IDS_INPUT_ERROR_ALERT 8046
