// Resource ids of the dialog framework's templates: the standard page of the generated dialogs, the
// small value dialogs, the list dialogs and the squares of the self-painted check box.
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

// The list dialogs
#define IDC_LIST_SINGLE 1589
#define IDC_LIST_COLUMN 1590
#define IDC_LIST_MULTIPLE 1592
#define IDC_LIST_HELP 57670

// The squares of the self-painted check box by focus, check and enabled state
#define IDB_CHECK_NNN 392
#define IDB_CHECK_NNE 394
#define IDB_CHECK_NCN 396
#define IDB_CHECK_NCE 398
#define IDB_CHECK_FNN 400
#define IDB_CHECK_FNE 402
#define IDB_CHECK_FCN 404
#define IDB_CHECK_FCE 406
