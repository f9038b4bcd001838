// Resource ids of the project store's texts: the progress of a load and a save, and the failure of a
// file access.
#pragma once

// The progress display's step while the store loads ("Laden") or saves ("Speichern")
#define IDS_STORE_LOAD 6011
#define IDS_STORE_SAVE 6012

// "Fehler beim Dateizugriff!": the start of a file access failure's message
#define IDS_FILE_ACCESS_ERROR 8073
