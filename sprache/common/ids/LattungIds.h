// Resource ids of the lath and tile data of the roof layers: the values a course and the whole
// roof edit (labelled by the strings of their own numbers), the dialogs' titles and pages, the
// spacing warning, and the list lines of the course and layer totals.
#pragma once

// The course values: division kind, upper and lower overhang, maximum and minimum spacing; half
// tiles, tile width, left and right verge tile widths.
#define IDV_LATTEN_TEILUNGSART 40435
#define IDV_LATTEN_UEBERSTAND_OBEN 40431
#define IDV_LATTEN_UEBERSTAND_UNTEN 40432
#define IDV_LATTEN_TEILUNGSABSTAND 40433
#define IDV_LATTEN_TEILUNGSABSTAND_MIN 40434
#define IDV_PFANNE_HALBE 40441
#define IDV_PFANNE_BREITE 40440
#define IDV_PFANNE_BREITE_LINKS 40442
#define IDV_PFANNE_BREITE_RECHTS 40443
// The general values: wedge board width, its lower and upper thickness, lath width and thickness,
// the dormer allowance, the ridge tile length.
#define IDV_KEILBOHLE_BREITE 40453
#define IDV_KEILBOHLE_STAERKE_UNTEN 40437
#define IDV_KEILBOHLE_STAERKE_OBEN 40563
#define IDV_LATTEN_BREITE 40438
#define IDV_LATTEN_STAERKE 40439
#define IDV_LATTEN_ANPASSUNG_GAUPEN 40436
#define IDV_FIRSTZIEGEL_LAENGE 40444

#define IDS_LATTEN_TEILUNGSART_TEXT 40435
#define IDS_LATTEN_UEBERSTAND_OBEN_TEXT 40431
#define IDS_LATTEN_UEBERSTAND_UNTEN_TEXT 40432
#define IDS_LATTEN_TEILUNGSABSTAND_TEXT 40433
#define IDS_LATTEN_TEILUNGSABSTAND_MIN_TEXT 40434
#define IDS_PFANNE_HALBE_TEXT 40441
#define IDS_PFANNE_BREITE_TEXT 40440
#define IDS_PFANNE_BREITE_LINKS_TEXT 40442
#define IDS_PFANNE_BREITE_RECHTS_TEXT 40443
#define IDS_KEILBOHLE_BREITE_TEXT 40453
#define IDS_KEILBOHLE_STAERKE_UNTEN_TEXT 40437
#define IDS_KEILBOHLE_STAERKE_OBEN_TEXT 40563
#define IDS_LATTEN_BREITE_TEXT 40438
#define IDS_LATTEN_STAERKE_TEXT 40439
#define IDS_LATTEN_ANPASSUNG_GAUPEN_TEXT 40436
#define IDS_FIRSTZIEGEL_LAENGE_TEXT 40444

// The dialogs: general data (title and page), the whole roof's and a course's title, the lath
// and the pantile page.
#define IDS_LATTUNG_ALLGEMEIN 4095
#define IDS_LATTUNG_GESAMTEINGABE 4096
#define IDS_LATTUNG_EINZELEINGABE 4097
#define IDS_LATTUNG_SEITE_LATTEN 4098
#define IDS_LATTUNG_SEITE_PFANNEN 4099
// The minimum spacing above the maximum, and the caption of the lathing's messages (9031 is the
// ground plan's).
#define IDS_LATTUNG_ABSTAND_MIN_GROESSER 9034
#define IDS_LATTUNG_TITEL 9039

// The totals' list lines, each a format: area and laths in metres, centimetres, millimetres and
// feet, then the tile counts.
#define IDS_LATTUNG_FLAECHE_M 16002
#define IDS_LATTUNG_LAENGE_M 16003
#define IDS_LATTUNG_GANZE 16004
#define IDS_LATTUNG_HALBE 16005
#define IDS_LATTUNG_RAND_LINKS 16006
#define IDS_LATTUNG_RAND_RECHTS 16007
#define IDS_LATTUNG_LUEFTUNG 16010
#define IDS_LATTUNG_GRAT 16011
#define IDS_LATTUNG_FIRST 16012
#define IDS_LATTUNG_LAENGE_CM 16019
#define IDS_LATTUNG_LAENGE_MM 16020
#define IDS_LATTUNG_LAENGE_FT 16021
#define IDS_LATTUNG_FLAECHE_CM 16022
#define IDS_LATTUNG_FLAECHE_MM 16023
#define IDS_LATTUNG_FLAECHE_FT 16024
// The title line of the lath total list.
#define IDS_LATTUNG_ALLE 16001
