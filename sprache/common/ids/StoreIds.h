// Resource ids of the project store's texts: the progress of a load and a save, and the failure of a
// file access.
#pragma once

// The progress display's step while the store loads ("Laden") or saves ("Speichern")
#define IDS_STORE_LOAD 6011
#define IDS_STORE_SAVE 6012

// The titles of a save to and a load from removable disks, and the prompt for the next disk ("%i")
#define IDS_STORE_DISK_SAVE 1817
#define IDS_STORE_DISK_LOAD 1818
#define IDS_STORE_DISK_PROMPT 1819

// The texts of the store's failure causes 1 to 22 (CDataBaseException), in the order of the causes
#define IDS_STORE_CAUSE_GENERIC 8050
#define IDS_STORE_CAUSE_FILE_NOT_FOUND 8051
#define IDS_STORE_CAUSE_BAD_PATH 8052
#define IDS_STORE_CAUSE_TOO_MANY_OPEN_FILES 8053
#define IDS_STORE_CAUSE_ACCESS_DENIED 8054
#define IDS_STORE_CAUSE_DIRECTORY_FULL 8055
#define IDS_STORE_CAUSE_BAD_SEEK 8056
#define IDS_STORE_CAUSE_HARD_IO 8057
#define IDS_STORE_CAUSE_SHARING_VIOLATION 8058
#define IDS_STORE_CAUSE_LOCK_VIOLATION 8059
#define IDS_STORE_CAUSE_DISK_FULL 8060
#define IDS_STORE_CAUSE_READ_ONLY 8061
#define IDS_STORE_CAUSE_END_OF_FILE 8062
#define IDS_STORE_CAUSE_WRITE_ONLY 8063
#define IDS_STORE_CAUSE_BAD_INDEX 8064
#define IDS_STORE_CAUSE_BAD_CLASS 8065
#define IDS_STORE_CAUSE_BAD_SCHEMA 8066
#define IDS_STORE_CAUSE_BAD_FORMAT 8067
#define IDS_STORE_CAUSE_UNSAVED_CHANGES 8068
#define IDS_STORE_CAUSE_CANNOT_CREATE 8070
#define IDS_STORE_CAUSE_NO_FILE_NAME 8071
#define IDS_STORE_CAUSE_NOT_SAVED 8072

// "Fehler beim Dateizugriff!": the start of a file access failure's message
#define IDS_FILE_ACCESS_ERROR 8073
