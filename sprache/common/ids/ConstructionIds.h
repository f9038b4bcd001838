// Resource ids of the geometric constructions that can fail inside a computation: each text says
// what could not be built (CConstructionException).
#pragma once

// A member's body from the end polygons of its cross-section
#define IDS_KONSTRUKTION_HOLZKOERPER 7150
// A cross-section's outline placed on an end plane along the member
#define IDS_KONSTRUKTION_QUERSCHNITT 7151
// A wall plane copied to be cut at the roof
#define IDS_KONSTRUKTION_WANDEBENE_KOPIE 7152
// The part of a wall plane below the roof
#define IDS_KONSTRUKTION_WANDEBENE_UNTER_DACH 7153
// An edge of a wall face
#define IDS_KONSTRUKTION_WANDFLAECHENKANTE 7154
// A face of a roof layer with the openings that cut it taken out
#define IDS_KONSTRUKTION_SCHICHT_LOECHER 7155
// A contour face of a member copied to cut its body from
#define IDS_KONSTRUKTION_HOLZKONTUR 7156
// A body cut by a plane, whose faces leave an edge loop of the cut open
#define IDS_KONSTRUKTION_KOERPERSCHNITT 7157
// A member's body with a machining placed by hand, the member keeping the body it had
#define IDS_KONSTRUKTION_BEARBEITETES_HOLZ 7158
