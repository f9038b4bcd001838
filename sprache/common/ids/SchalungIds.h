// Resource ids of the roof boarding sheet: its menu, its commands (each a status text of the same
// number), the prompts of its tools and the texts of its distance dialog.
#pragma once

#define IDR_SCHALUNG_MENU 5893

// Move an edge, reset the picked roof planes (also the id of the roof-plane pick and its prompt),
// reset every roof plane.
#define ID_SCHALUNG_KANTE_VERSCHIEBEN 34258
#define ID_SCHALUNG_FLAECHE_ZURUECKSETZEN 34259
#define ID_BOARDING_NEW 34260

// The tools: the edge pick, the new place of the edge.
#define ID_WZ_SCHALUNG_KANTE 1111
#define ID_WZ_SCHALUNG_VERSCHIEBEN 2222

// The distance dialog of an edge move.
#define IDS_SCHALUNG_ABSTAND_TITEL 13113
#define IDS_SCHALUNG_ABSTAND 13114
