// Resource ids of the main program's services to the user: sending a project by mail and the map of
// help ids.
#pragma once

// The mail dialog
#define IDD_SEND_MAIL 30827
#define IDC_MAIL_CUSTOMER 2099
#define IDC_MAIL_COMPANY 2100
#define IDC_MAIL_STREET 1493
#define IDC_MAIL_ZIP 1041
#define IDC_MAIL_CITY 1495
#define IDC_MAIL_PHONE 2101
#define IDC_MAIL_FAX 1497
#define IDC_MAIL_EMAIL 1498
#define IDC_MAIL_HOMEPAGE 2102
#define IDC_MAIL_CONTACT 1499
#define IDC_MAIL_PROBLEM 2104
#define IDC_MAIL_HOTLINE 2313
#define IDC_MAIL_TF_HOTLINE 2314
#define IDC_MAIL_USER 2315
#define IDC_MAIL_MACHINE_HOTLINE 2316

// The help map: which help id a dialog of an older version had
#define IDD_HILFE_MAP 579
#define IDC_HILFE_MAP_NAME 1038
#define IDC_HILFE_MAP_ID 1041
#define IDC_HILFE_MAP_MAPPED 1042
