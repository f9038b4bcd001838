// The purlin pattern: the names of its kinds and the items of its dialog.
#pragma once

// The purlin kinds by their variant (the name of variant v is 3083 + v): wall plate, middle purlin,
// ridge purlin, abutment purlin, bearer, and six designations kept for the user's own
#define IDS_PFETTE_WANDPFETTE 3083
#define IDS_PFETTE_MITTELPFETTE 3084
#define IDS_PFETTE_FIRSTPFETTE 3085
#define IDS_PFETTE_ANLAUFPFETTE 3086
#define IDS_PFETTE_UNTERZUG 3087
#define IDS_PFETTE_BENUTZER_1 3088
#define IDS_PFETTE_BENUTZER_2 3089
#define IDS_PFETTE_BENUTZER_3 3090
#define IDS_PFETTE_BENUTZER_4 3091
#define IDS_PFETTE_BENUTZER_5 3092
#define IDS_PFETTE_BENUTZER_6 3093

// The purlin dialog's items, under the ids that are their labels' texts too (the cross-section, its
// width and thickness and the timber above come with the roof's and the divisions' ids): the tilt
// mode, single rectangles, the distance across the plane, the height, start, length, tilt angle,
// purlin kind and the further length of ascending purlins
#define IDS_PFETTE_KIPPUNG 40106
#define IDS_PFETTE_EINZELRECHTECKE 40107
#define IDS_PFETTE_ABSTAND 40108
#define IDS_PFETTE_HOEHE 40085
#define IDS_PFETTE_ANFANG 40109
#define IDS_PFETTE_LAENGE 40110
#define IDS_PFETTE_KIPPWINKEL 40216
#define IDS_PFETTE_ART 40147
#define IDS_PFETTE_ZUSATZMASS 40385
