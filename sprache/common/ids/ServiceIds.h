// Resource ids of the main program's services to the user: the project description with the address
// book it picks addresses from, sending a project by mail and the map of help ids.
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
// The title of a failure of the mail system ("Mapi-Fehler")
#define IDS_MAPI_ERROR_TITLE 8094
// The addresses of the recipients: the hotline, the timber-frame hotline, the machine hotline
#define IDS_MAIL_ADDRESS_HOTLINE 166
#define IDS_MAIL_ADDRESS_TF_HOTLINE 168
#define IDS_MAIL_ADDRESS_MACHINE_HOTLINE 170

// The help map: which help id a dialog of an older version had
#define IDD_HILFE_MAP 579
#define IDC_HILFE_MAP_NAME 1038
#define IDC_HILFE_MAP_ID 1041
#define IDC_HILFE_MAP_MAPPED 1042

// The project description and the address book it picks addresses from
#define IDD_ADRESSEN 111
#define IDD_PROJEKTBESCHREIBUNG 116
#define IDC_PB_FILE 1244
#define IDC_PB_TEXT 1247
#define IDC_PB_INFO 1248
#define IDC_PB_CREATED_DATE 1249
#define IDC_PB_CREATED_NAME 1250
#define IDC_PB_CHANGED_DATE 1251
#define IDC_PB_CHANGED_NAME 1252
#define IDC_PB_APPOINTMENT 1253
#define IDC_PB_COMPANY 1254
#define IDC_PB_CLIENT 1255
#define IDC_PB_EDIT_COMPANY 1841
#define IDC_PB_EDIT_CLIENT 1842
#define IDC_ADR_LIST 1000
#define IDC_ADR_COMPANY_FORM 1003
#define IDC_ADR_STREET 1004
#define IDC_ADR_ZIP 1005
#define IDC_ADR_CUSTOMER_NUMBER 1006
#define IDC_ADR_PHONE1 1007
#define IDC_ADR_FAX 1008
#define IDC_ADR_CONTACT 1009
#define IDC_ADR_NAME 1014
#define IDC_ADR_FIRST_NAME 1015
#define IDC_ADR_CITY 1016
#define IDC_ADR_PHONE2 1017
#define IDC_ADR_EMAIL 1018
#define IDC_ADR_SHOW_COMPANY_FORM 140
#define IDC_ADR_SHOW_NAME 1020
#define IDC_ADR_SHOW_STREET 1021
#define IDC_ADR_SHOW_CITY 1022
#define IDC_ADR_NEXT 3
#define IDC_ADR_PREV 4
#define IDC_ADR_NEW 6
#define IDC_ADR_DELETE 7
// The address book's file ("ADRESSEN.DAT"); it could not be loaded or saved, the title of both
#define IDS_ADDRESS_BOOK_FILE 48312
#define IDS_ADDRESSES_NOT_LOADED 8049
#define IDS_ADDRESSES_NOT_SAVED 8084
#define IDS_ADDRESS_FILE_ERROR_TITLE 8048
// Text, construction drawing.
#define IDD_ZEICHNUNGSBESCHRIFTUNG 114
// Its fields: description, type, created on and by, changed on and by, company, client, text,
// appointment, file, version, scale; the switches black only and pen plotter
#define IDC_ZB_BESCHREIBUNG 1233
#define IDC_ZB_TYP 1234
#define IDC_ZB_ERSTELLT_AM 1048
#define IDC_ZB_ERSTELLT_VON 1047
#define IDC_ZB_GEAENDERT_AM 1049
#define IDC_ZB_GEAENDERT_VON 1050
#define IDC_ZB_FIRMA 1041
#define IDC_ZB_KUNDE 1044
#define IDC_ZB_TEXT 1043
#define IDC_ZB_TERMIN 1042
#define IDC_ZB_DATEI 1045
#define IDC_ZB_VERSION 1235
#define IDC_ZB_MASSSTAB 1051
#define IDC_ZB_NUR_SCHWARZ 1961
#define IDC_ZB_STIFTPLOTTER 1960

// What the mail program answers when the project is handed to it, one text for each call (logon,
// logoff, send) and answer of the mail interface
#define IDS_MAIL_LOGON_USER_ABORT 8102
#define IDS_MAIL_LOGON_FAILURE 8098
#define IDS_MAIL_LOGON_LOGIN_FAILURE 8100
#define IDS_MAIL_LOGON_INSUFFICIENT_MEMORY 8099
#define IDS_MAIL_LOGON_TOO_MANY_SESSIONS 8101
#define IDS_MAIL_LOGOFF_FAILURE 8095
#define IDS_MAIL_LOGOFF_INSUFFICIENT_MEMORY 8096
#define IDS_MAIL_LOGOFF_INVALID_SESSION 8097
#define IDS_MAIL_SEND_SUCCESS 8123
#define IDS_MAIL_SEND_USER_ABORT 8122
#define IDS_MAIL_SEND_FAILURE 8114
#define IDS_MAIL_SEND_LOGIN_FAILURE 8117
#define IDS_MAIL_SEND_INSUFFICIENT_MEMORY 8115
#define IDS_MAIL_SEND_TOO_MANY_FILES 8119
#define IDS_MAIL_SEND_TOO_MANY_RECIPIENTS 8120
#define IDS_MAIL_SEND_ATTACHMENT_NOT_FOUND 8111
#define IDS_MAIL_SEND_ATTACHMENT_OPEN_FAILURE 8112
#define IDS_MAIL_SEND_UNKNOWN_RECIPIENT 8121
#define IDS_MAIL_SEND_BAD_RECIPTYPE 8113
#define IDS_MAIL_SEND_TEXT_TOO_LARGE 8118
#define IDS_MAIL_SEND_AMBIGUOUS_RECIPIENT 8110
#define IDS_MAIL_SEND_INVALID_RECIPS 8116
