// Resource ids of the texts the message boxes of every subsystem share: their titles and the
// question before an action that cannot be undone.
#pragma once

// "Schwerer Fehler!": the title of a failure that ends the work
#define IDS_FATAL_ERROR 8007
// "Fehler!": the title of an error message
#define IDS_ERROR 8011
// "Info": the title of a note
#define IDS_INFO 9043
// "Sind Sie sicher?"
#define IDS_ARE_YOU_SURE 569
// "Zu wenig Speicher!"
#define IDS_OUT_OF_MEMORY 8009
