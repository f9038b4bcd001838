// The ids of the stillage board, its dialog and the roof-timber sheet's stillage board commands.
#pragma once

// Its values, under the ids that are their labels' texts too: board thickness, how far a board
// reaches into each rafter, its offset from the wall, its top below the rafter top, the angle mode
// (0 plumb, 1 square to the roof, 2 free) and the free angle
#define IDS_STELLBRETT_BRETTDICKE 40459
#define IDS_STELLBRETT_NUTTIEFE 40460
#define IDS_STELLBRETT_WANDABSTAND 40461
#define IDS_STELLBRETT_ABSTAND_OBERKANTE 40462
#define IDS_STELLBRETT_NEIGUNGSART 40463
#define IDS_STELLBRETT_NEIGUNG 40464

// The commands of the submenu "Rafters > Stillage Board": boards along every wall edge of all
// roof planes, of the picked ones, the picked planes' boards deleted; a single board between two
// picked rafters, and single boards picked for deletion
#define ID_STELLBRETT_ALLE_PROFILE 34268
#define ID_STELLBRETT_GEWAEHLTE_PROFILE 34269
#define ID_STELLBRETT_PROFILE_LOESCHEN 34270
#define ID_STELLBRETT_KANTEN 36116
#define ID_STELLBRETT_KANTEN_LOESCHEN 36117

// The single board's tools, each prompting by its text: the pick of boards to delete, the
// reference edge's pick, its shift to the board's place, the pick of the left and the right rafter
#define ID_STELLBRETT_LOESCHWAHL 36118
#define ID_STELLBRETT_KANTENWAHL 36119
#define ID_STELLBRETT_KANTE_VERSCHIEBEN 36120
#define ID_STELLBRETT_HOLZWAHL 36121
