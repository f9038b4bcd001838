// Resource ids of the main program's shell: its main frame's menu, icon and cursor, the about box
// and the first-steps dialog.
#pragma once

// Menu and accelerator table of the main frame
#define IDR_MAINFRAME 8
#define IDI_APPLICATION_ICON 8
#define IDC_CURSOR_MAIN 5412

// The about box
#define IDD_ABOUTBOX 100
#define IDC_ABOUT_PROGRAM 1028
#define IDC_ABOUT_DATE 1029
#define IDC_ABOUT_VERSION 1030
#define IDC_ABOUT_BUILD 1033
#define IDB_ABOUT 117
// The build's date and time, the picture's frame and the picture of the English library
#define IDC_ABOUT_BUILD_TEXT 2384
#define IDC_ABOUT_PICTURE 1034
#define IDB_ABOUT_E 2076

// The first-steps dialog
#define IDD_FIRST_STEPS 180
#define IDC_FIRST_STEPS_ALWAYS 1229

// The refusal of a second sheet of a class that is open already (%s: the class)
#define IDS_SHEET_REGISTERED 2001

// A save refused because the project holds floors, which have no stored form yet
#define IDS_SAVE_FLOORS_NOT_STORED 2049

// The program's title in the messages of its start ("Kormo Tamrol Software")
#define IDS_APP_TITLE 57344

// The program's folders: the data folder's name ("\DATEN"); a folder that is missing, and the title
// of that note (%s: the folder)
#define IDS_DATA_FOLDER 48302
// The other default sub-folders below the program's folders, each with its leading backslash
#define IDS_FOLDER_INITS 48301
#define IDS_FOLDER_WINDOW_MACROS 48317
#define IDS_FOLDER_DOOR_MACROS 48318
#define IDS_FOLDER_DORMER_MACROS 48322
#define IDS_FOLDER_PROFILE_HEADS 48323
#define IDS_FOLDER_CORNER_MACROS 48324
#define IDS_FOLDER_DATABASES 48325
#define IDS_FOLDER_SYMBOLS 48326
#define IDS_FOLDER_TEXTURES 48327
#define IDS_FOLDER_OPEN_IN 48328
#define IDS_PATH_NOT_FOUND 8082
#define IDS_PATH_NOT_FOUND_TITLE 8083
// The folder of the transfer files of the DDS program ("C:\DDS\APL")
#define IDS_DDS_FOLDER 2046
// The data table's file ("a.bdf") and the failure to load it (%1: the file)
#define IDS_DATATAB_FILE 210
#define IDS_DATATAB_NOT_LOADED 8010

// The commands of the recent files in the File menu, the first and the last
#define ID_FILE_MRU_FILE1 57616
#define ID_FILE_MRU_LAST 57631

// The questions and notes of the main frame: the chosen view is active already (replace it?), the
// reminder to save after a while, the complete recalculation's caption
#define IDS_REPLACE_ACTIVE_VIEW 2002
#define IDS_SAVE_REMINDER 9044
#define IDS_RECALCULATE_ALL 568
// The project has changed: save the changes?
#define IDS_SAVE_CHANGES 9020

// A command whose part of the program is not there yet (%s: the command)
#define IDS_NOT_AVAILABLE_YET 13300

// The project's file: reading or saving failed (%1: the file), this version cannot open it yet (%s:
// the file), its version differs from the program's, before the current version; the open-in
// command refused it
#define IDS_READ_ERROR 2000
#define IDS_SAVE_ERROR 2045
#define IDS_CANNOT_OPEN_YET 8090
#define IDS_OTHER_VERSION 96
#define IDS_CURRENT_VERSION 97
#define IDS_OPEN_IN_REFUSED 95

// A user's folder that could not be made on the first start (%s: the folder, %s: the cause)
#define IDS_FOLDER_NOT_MADE 8091
// Help asked for with no program on the desktop that opens its pages
#define IDS_HELP_VIEWER_MISSING 13301

// The status bar's panes of the lock keys (caps, num and scroll lock), their texts shown while the
// key is locked
#define ID_INDICATOR_CAPS 59137
#define ID_INDICATOR_NUM 59138
#define ID_INDICATOR_SCRL 59139

// The web pages of Help: the program's site and its updates
#define IDS_URL_WEB_SITE 171
#define IDS_URL_UPDATES 172
