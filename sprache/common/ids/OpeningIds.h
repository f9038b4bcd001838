// Resource ids of what opening a project tells the user beside its failures: a newer version that
// a killed save left, and what the repairs after reading the file removed.
#pragma once

// "A newer version of %s was recovered from a save that was interrupted."
#define IDS_NEUERER_STAND_WIEDERHERGESTELLT 7144
// The repairs: "The project %s was damaged; opening it removed:", then a line "%s: %d" for each
// kind of what went.
#define IDS_REPARIERT_ENTFERNT 7146
#define IDS_REPARIERT_ZEILE 7147
#define IDS_REPARIERT_POSITIONEN 7148
#define IDS_REPARIERT_HOELZER 7149
