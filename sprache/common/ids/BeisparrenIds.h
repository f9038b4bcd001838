// The ids of the shim rafter, its dialog and its input on the roof-timber sheet.
#pragma once

// Its values (value items, not strings: their labels are the strings of the same numbers): how far
// its start lies beyond the lower bounding edge, and how far its end lies short of the upper one
#define IDV_BEISPARREN_UEBERSTAND_UNTEN 40535
#define IDV_BEISPARREN_ABSTAND_OBEN 40536

// The input: "Insert shim rafter", then the picks of the lower and the upper bounding edge and of
// the rafter's place, each prompting by its text
#define ID_BEISPARREN_EINFUEGEN 36142
#define ID_BEISPARREN_UNTERE_KANTE 36143
#define ID_BEISPARREN_OBERE_KANTE 36144
#define ID_BEISPARREN_POSITION 36145
