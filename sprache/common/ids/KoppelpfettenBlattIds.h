// Resource ids of the lap-purlin sheet: its menu, its commands (each a status text of the same
// number) and the prompt of its joint tools.
#pragma once

#define IDR_KOPPELPFETTEN_MENU 5937

// "&Lap Jointed Purlin": lay coupled purlins on the picked roof planes, delete those of the picked
// planes.
#define ID_KOPPELPFETTE_FLAECHENWAHL 36268
#define ID_KOPPELPFETTE_LOESCHEN_FLAECHENWAHL 36269

// "Joint": move, delete, insert, reset the picked joints; the picked purlins without joints.
#define ID_STOSS_VERSCHIEBEN 449
#define ID_STOSS_LOESCHEN 450
#define ID_STOSS_EINFUEGEN 454
#define ID_STOSS_ZURUECKSETZEN 455
#define ID_STOSS_OHNE 456
