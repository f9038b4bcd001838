// Resource ids of the members and their machinings: the collision report, the change of a member's
// dimension.
#pragma once

// The collision report that could not be written
#define IDS_KOLLISIONSBERICHT_NICHT_GESCHRIEBEN 7142
// A member's dimension changed: the new width and what side it grows on, the new thickness and what
// side it grows on; the dialog's title, what the change reports, the command of the member editor
#define IDS_DIMENSION_BREITE_NEU 40497
#define IDS_DIMENSION_BEZUG_BREITE 40498
#define IDS_DIMENSION_STAERKE_NEU 40499
#define IDS_DIMENSION_BEZUG_STAERKE 40500
#define IDS_DIMENSION_AENDERN 2202
#define IDS_DIMENSIONEN_GEAENDERT 17006
#define ID_HOLZ_DIMENSION_AENDERN 34350
// The question before a member's head joints are replaced
#define IDS_KOPFANSCHLUESSE_ERSETZEN 13371

// A drilling's values: direction, start, side distance, spacing, count and diameter
#define IDS_BOHRUNG_RICHTUNG 40402
#define IDS_BOHRUNG_ANFANG 40403
#define IDS_BOHRUNG_SEITENABSTAND 40404
#define IDS_BOHRUNG_ABSTAND 40405
#define IDS_BOHRUNG_ANZAHL 40357
#define IDS_BOHRUNG_DURCHMESSER 40358
// A drilling's depth and its counterbores at the entry and the exit face: diameters, then depths; the
// drilling dialog's title; the list texts of a cleat's drilling, a drilling and a drilled connection
#define IDS_BOHRUNG_TIEFE 40630
#define IDS_BOHRUNG_SENK_DURCHMESSER_OBEN 40631
#define IDS_BOHRUNG_SENK_DURCHMESSER_UNTEN 40632
#define IDS_BOHRUNG_SENK_TIEFE_OBEN 40633
#define IDS_BOHRUNG_SENK_TIEFE_UNTEN 40634
#define IDS_BOHRUNG 1286
#define IDS_BEARB_KNAGGENBOHRUNG 17003
#define IDS_BEARB_BOHRUNG 17004
#define IDS_BEARB_BOHRVERBINDUNG 17005
// A drilled connection's rows along the first member and columns along the crossing one; the notice
// when a connection the user placed goes because its members no longer cross
#define IDS_BOHRVERBINDUNG_REIHEN 40559
#define IDS_BOHRVERBINDUNG_SPALTEN 40560
#define IDS_BOHRVERBINDUNG_AUFGELOEST 17090

// The words of a machining's marks: user machining, member on member, connection, straight halved joint
#define IDS_MERKMAL_3DCAM 2263
#define IDS_MERKMAL_HOLZ_HOLZ 2264
#define IDS_MERKMAL_VERBINDUNG 2265
#define IDS_MERKMAL_GERADER_BLATTSTOSS 2266

// The timber above a surface member, square to its carrier plane: a value item, not a string
#define IDV_OBHOLZ 40413

// The texts of the member deletion and the material change
#define IDS_HOLZ_GELOESCHT 17024
#define IDS_MATERIAL_AUS_DATENBANK 3429
// The texts of the cut-offs: at members, at an edge, along a polygon line; of the longitudinal cuts
// along one edge and along two
#define IDS_BEARB_ABSCHNEIDEN_HOLZ 17054
#define IDS_BEARB_ABSCHNEIDEN_KANTE 17055
#define IDS_BEARB_ABSCHNEIDEN_LINIENZUG 63480
#define IDS_BEARB_LAENGSSCHNITT 17073
#define IDS_BEARB_LAENGSSCHNITT_ZWEI 17074
