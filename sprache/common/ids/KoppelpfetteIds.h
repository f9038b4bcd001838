// The ids of the coupled purlins ("Lap Jointed Purlin"): the values of their division, pattern and
// butt joint, under the ids that are their labels' texts too.
#pragma once

// The pattern: width, thickness, the bolt holes' diameter and the two bolting switches.
#define IDS_KOPPELPFETTE_BREITE 40589
#define IDS_KOPPELPFETTE_STAERKE 40590
#define IDS_KOPPELPFETTE_BOHRDURCHMESSER 40603
#define IDS_KOPPELPFETTE_SCHALTER1 40604
#define IDS_KOPPELPFETTE_SCHALTER2 40605
// The division: its mode, the second value, the spacing, the eaves and the ridge margin.
#define IDS_KOPPELPFETTE_TEILUNGSART 40591
#define IDS_KOPPELPFETTE_ZWEITER_WERT 40592
#define IDS_KOPPELPFETTE_ABSTAND 40593
#define IDS_KOPPELPFETTE_RAND_TRAUFE 40594
#define IDS_KOPPELPFETTE_RAND_FIRST 40595
// The butt joint: the longest piece, the lap orientation, the joint kind and the joint offset.
#define IDS_KOPPELPFETTE_MAX_LAENGE 40596
#define IDS_KOPPELPFETTE_LAGE 40601
#define IDS_KOPPELPFETTE_STOSSART 40602
#define IDS_KOPPELPFETTE_STOSSVERSATZ 40606

// The division's dialog: the modes its list offers and the titles of its joint and bolting pages.
#define IDS_KOPPELPFETTE_SYMMETRISCH 3484
#define IDS_KOPPELPFETTE_REST_FIRST 3485
#define IDS_KOPPELPFETTE_REST_TRAUFE 3486
#define IDS_KOPPELPFETTE_REST_BEIDE 3487
#define IDS_KOPPELPFETTE_SEITE_STOSS 34112
#define IDS_KOPPELPFETTE_SEITE_VERBINDUNG 34114

// The butt joint's name after the member kind's: "Blunt Joint".
#define IDS_KOPPELPFETTE_STUMPFER_STOSS 17015
