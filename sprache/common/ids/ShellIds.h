// Resource ids of the main program's shell: its main frame's menu, icon and cursor, the about box
// and the first-steps dialog.
#pragma once

// Menu and accelerator table of the main frame
#define IDR_MAINFRAME 8
#define IDI_APPLICATION_ICON 8
#define IDC_CURSOR_MAIN 5412

// The about box
#define IDD_ABOUTBOX 100
#define IDC_ABOUT_DATE 1029
#define IDC_ABOUT_VERSION 1030
#define IDC_ABOUT_BUILD 1033
#define IDB_ABOUT 117

// The first-steps dialog
#define IDD_FIRST_STEPS 180
#define IDC_FIRST_STEPS_ALWAYS 1229

// The refusal of a second sheet of a class that is open already (%s: the class)
#define IDS_SHEET_REGISTERED 2001

// A save refused because the project holds floors, which have no stored form yet
#define IDS_SAVE_FLOORS_NOT_STORED 2049

// A user's folder that could not be made on the first start (%s: the folder, %s: the cause)
#define IDS_FOLDER_NOT_MADE 8091
