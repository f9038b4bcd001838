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
// The texts of the lap joints: the corner lap, the lap with step, the cross lap
#define IDS_BEARB_BLATT_ECKE 17000
#define IDS_BEARB_BLATT_VERSATZ 17001
#define IDS_BEARB_BLATT_KREUZ 17002
// The text of the head section
#define IDS_BEARB_KOPFABSCHNITT 17023
// The head section's dialog: its title and the titles of its eaves and ridge pages, its values (the
// section codes, the segments' lengths, angles, extents and extra measures of both ends), the text
// of an extent no angle has, and the page parameters of the section pages
#define IDS_KOPFABSCHNITT_TITEL 3159
#define IDS_KOPFABSCHNITT_TRAUFE 1146
#define IDS_KOPFABSCHNITT_FIRST 1157
#define IDS_KOPFABSCHNITT_CODE_TRAUFE 40414
#define IDS_KOPFABSCHNITT_CODE_FIRST 40415
#define IDS_KOPFABSCHNITT_LAENGE_TRAUFE 40104
#define IDS_KOPFABSCHNITT_LAENGE_FIRST 40105
#define IDS_KOPFABSCHNITT_WINKEL_TRAUFE1 40079
#define IDS_KOPFABSCHNITT_WINKEL_TRAUFE2 40093
#define IDS_KOPFABSCHNITT_WINKEL_FIRST1 40096
#define IDS_KOPFABSCHNITT_WINKEL_FIRST2 40098
#define IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1 40080
#define IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2 40094
#define IDS_KOPFABSCHNITT_AUSLADUNG_FIRST1 40097
#define IDS_KOPFABSCHNITT_AUSLADUNG_FIRST2 40099
#define IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE1 40100
#define IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE2 40101
#define IDS_KOPFABSCHNITT_ZUSATZ_FIRST1 40102
#define IDS_KOPFABSCHNITT_KEIN_WINKEL 17025
#define IDH_KOPFABSCHNITT_TRAUFE_3 48100
#define IDH_KOPFABSCHNITT_TRAUFE_ZWEI 48101
#define IDH_KOPFABSCHNITT_TRAUFE_EINS 48102
#define IDH_KOPFABSCHNITT_TRAUFE_BEIDE 48103
#define IDH_KOPFABSCHNITT_TRAUFE_WINKEL 48099
#define IDH_KOPFABSCHNITT_FIRST_3 48105
#define IDH_KOPFABSCHNITT_FIRST_ZWEI 48106
#define IDH_KOPFABSCHNITT_FIRST_EINS 48107
#define IDH_KOPFABSCHNITT_FIRST_BEIDE 48083
#define IDH_KOPFABSCHNITT_FIRST_WINKEL 48104
