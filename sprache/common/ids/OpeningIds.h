// Resource ids of what opening a project tells the user beside its failures: a newer version that
// a killed save left.
#pragma once

// "A newer version of %s was recovered from a save that was interrupted."
#define IDS_NEUERER_STAND_WIEDERHERGESTELLT 7144
