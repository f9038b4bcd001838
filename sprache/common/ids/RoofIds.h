// Resource ids of the roof: the house-side and profile dialogs with their commands and labels, the
// legend of a profile, and what the roof design reports when a side cannot be computed.
#pragma once

// The titles of the house side's dialog and its pages: the house side, the profile and its input, the
// lath input and the lathing, a following plane (mansard roof), a sprocket, a dormer
#define IDS_HAUSSEITE 154
#define IDS_PROFIL 1235
#define IDS_PROFILEINGABE 158
#define IDS_LATTENEINGABE 1271
#define IDS_LATTUNG 1270
// The lath calculation's report: each line's long and short text, the units, the closing question;
// what it asks for when no lath distance is given, when the rafter would need an adjustment that
// was not chosen, and when the distances or the pitch give no division
#define IDS_LATTUNG_ABSTAND 1256
#define IDS_LATTUNG_KURZ_T3 1257
#define IDS_LATTUNG_UE_PLUS 1258
#define IDS_LATTUNG_KURZ_UE_PLUS 1259
#define IDS_LATTUNG_REIHEN_PLUS 1260
#define IDS_LATTUNG_KURZ_TN_PLUS 1261
#define IDS_LATTUNG_SPARREN_PLUS 1262
#define IDS_LATTUNG_KURZ_SL_PLUS 1263
#define IDS_LATTUNG_UE_MINUS 1264
#define IDS_LATTUNG_KURZ_UE_MINUS 1265
#define IDS_LATTUNG_REIHEN_MINUS 1266
#define IDS_LATTUNG_KURZ_TN_MINUS 1267
#define IDS_LATTUNG_SPARREN_MINUS 1268
#define IDS_LATTUNG_KURZ_SL_MINUS 1269
#define IDS_LATTUNG_METER 1280
#define IDS_LATTUNG_STUECK 1281
#define IDS_LATTUNG_UEBERNEHMEN 1279
#define IDS_LATTUNG_ABSTAND_EINGEBEN 1276
#define IDS_LATTUNG_SPARREN_ANPASSEN 1277
#define IDS_LATTUNG_UEBERSTAND_WAEHLEN 1278
#define IDS_LATTUNG_NICHT_IN_TOLERANZ 1282
#define IDS_LATTUNG_ABSTAND_ANPASSEN 1283
#define IDS_LATTUNG_KEINE_TEILUNG 1284
#define IDS_FOLGEFLAECHE 156
#define IDS_AUFSCHIEBLING 40020
#define IDS_GAUPE 1051
// The house side's values: its length, the wall width, the pitch, the bottom plate's width, the ground
// angle, the pointer, the height of the top plate, whether it is the last side, and "Ja"
#define IDS_SEITENLAENGE 1060
#define IDS_MAUERBREITE 1019
#define IDS_NEIGUNG 1017
#define IDS_SCHWELLENBREITE 1048
#define IDS_GRUNDWINKEL 1062
#define IDS_ZEIGER 1015
#define IDS_SCHWELLE_OBEN 4062
#define IDS_LETZTE_SEITE 1225
#define IDS_JA 32783
// A following plane entered by its mansard purlin or its roof arris, and why its values are refused:
// the pitch must differ, must lie in its range, the arris must lie higher than the one before
#define IDS_MANSARDPFETTE 7003
#define IDS_DACHKNICK 40009
#define IDS_NEIGUNG_GLEICH 1085
#define IDS_NEIGUNG_BEREICH 1086
#define IDS_KNICK_TIEFER 1087
// The question before a change deletes a side's roof arrises
#define IDS_KETTE_LOESCHEN 5200

// The profile's labels: the top piece at right angles (under the input's own id, as the string 1038
// is the hand-made dialogs' "no tooltip" mark of their control 1038), the eaves cut with lath substructure,
// the horizontal overhang adjusted
#define IDS_OBHOLZ_RECHTWINKLIG 40035
#define IDS_TRAUFSCHNITT_LATTUNG 40153
#define IDS_UEBERSTAND_ANPASSEN 40154

// The legend of a profile: the unit "m", the building side
#define IDS_PROFIL_METER 40001
#define IDS_GEBAEUDESEITE 40005

// The roof design's reports: a side that cannot be computed, an unexpected failure, a joint of walls
// that cannot be considered, a roof arris whose planes do not intersect; too little memory
#define IDS_HAUSSEITE_NICHT_BERECHENBAR 8012
#define IDS_DACHAUSMITTLUNG_UNERWARTET 8014
#define IDS_VMT_NICHT_BERUECKSICHTIGT 8026
#define IDS_DACHKNICK_KEIN_SCHNITT 8074
// What a failed roof design tells: "Fehler in ", the computation cancelled (with and without the object
// it failed on), an internal failure
#define IDS_FEHLER_IN 8024
#define IDS_BERECHNUNG_ABGEBROCHEN 8025
#define IDS_ABGEBROCHEN_OHNE_OBJEKT 8027
#define IDS_INTERNER_FEHLER 8023

// The items of the house-side, profile and following-plane dialogs, under the ids that are also
// their labels' strings (most have no text in the scripts: their label comes with the dialog)
#define IDS_WERT_TRAUFHOEHE 40004
#define IDS_WERT_ROOF_OVERHANG 40008
#define IDS_WERT_WANDSTAERKE 40010
#define IDS_WERT_CHORD_INPUT 40018
#define IDS_WERT_GRUNDMASS_HOEHE 40019
#define IDS_WERT_DACHART 40029
#define IDS_WERT_NEIGUNG 40030
#define IDS_WERT_PFETTE_ABSTAND 40031
#define IDS_WERT_PFETTE_HOEHE 40032
#define IDS_WERT_PFETTENBREITE 40033
#define IDS_WERT_PFETTENSTAERKE 40034
#define IDS_WERT_OBHOLZ_VORPROFIL 40036
// Two values of a house side that are registered, stored and copied but shown on no page
#define IDS_WERT_HAUSSEITE_OHNE_SEITE_1 40037
#define IDS_WERT_HAUSSEITE_OHNE_SEITE_2 40038
#define IDS_WERT_SCHWELLE_OBEN 40039
#define IDS_WERT_MASS_SCHWELLE 40041
#define IDS_WERT_KNICK_MASS 40044
#define IDS_WERT_KNICK_HOEHE 40045
#define IDS_WERT_LAENGE 40046
#define IDS_WERT_WINKEL 40047
#define IDS_WERT_VMT 40048
#define IDS_WERT_TRAUFHOEHE_ANFANG 40050
#define IDS_WERT_TRAUFHOEHE_ENDE 40051
#define IDS_WERT_RAFTER_STRENGTH 40055
#define IDS_WERT_BEZEICHNUNG 40061
#define IDS_WERT_EINGABE_ART 40062
#define IDS_WERT_MAUERHOEHE_SPARREN 40063
#define IDS_WERT_SCHWELLE_AUSSEN 40064
#define IDS_WERT_TRANSOM_OFFSET 40066
#define IDS_WERT_TRANSOM_FURTHER_MEASURE 40067
#define IDS_WERT_ASCENDING_EAVES_KIND 40077
#define IDS_WERT_SEHNE_1 40088
#define IDS_WERT_SEHNE_2 40089
#define IDS_WERT_KNICK_MASS_GESAMT 40090
// A value of a plane of the chain that is registered, stored and copied and has no other use
#define IDS_WERT_FOLGEFLAECHE_NUR_GESPEICHERT 40091
#define IDS_WERT_GRUNDMASS 40112
#define IDS_WERT_HOEHE 40113
#define IDS_WERT_VERTICAL_OBHOLZ 40114
#define IDS_WERT_LETZTE_SEITE 40116
#define IDS_WERT_HEIGHT_INSIDE_TRANSOM_SUPPORT 40119
#define IDS_WERT_TRAUFWINKEL 40144
#define IDS_WERT_LATH_DISTANCE_AT_RIDGE 40148
#define IDS_WERT_LATH_DISTANCE_AT_EAVES 40149
#define IDS_WERT_MAXIMUM_LATH_DISTANCE 40150
#define IDS_WERT_MINIMUM_LATH_DISTANCE 40151
#define IDS_WERT_ROOF_LATH_SUBSTRUCTURE 40152
#define IDS_WERT_LATH_STRENGTH 40155
#define IDS_WERT_LATH_WIDTH 40156
#define IDS_WERT_ZUSATZNEIGUNG 40240

// The profile's labels and their abbreviations in the legend, the dormer's sides, the roof types'
// titles
#define IDS_PROFIL_CONNECT_TO 1005
#define IDS_PROFIL_KURZ_VMT 1006
#define IDS_PROFIL_HEIGHT_TOP_EDGE_WALL_PLATE 1009
#define IDS_PROFIL_KURZ_H1 1010
#define IDS_PROFIL_WALL_PLATE_DISTANCE 1013
#define IDS_PROFIL_KURZ_G1 1014
#define IDS_PROFIL_KURZ_N1 1018
#define IDS_PROFIL_KURZ_MBR 1020
#define IDS_PROFIL_ROOF_TYPE 1028
#define IDS_PROFIL_MEASURE_TO_PURLIN 1030
#define IDS_PROFIL_UPPER_PURLIN_HEIGHT 1031
#define IDS_PROFIL_PURLIN_WIDTH 1034
#define IDS_PROFIL_KURZ_PFB 1035
#define IDS_PROFIL_PURLIN_STRENGTH 1036
#define IDS_PROFIL_KURZ_PFS 1037
#define IDS_PROFIL_KURZ_DTH 1039
#define IDS_PROFIL_OBHOLZ_PREVIOUS_PROFILE 1040
#define IDS_PROFIL_KURZ_DT2 1041
#define IDS_PROFIL_EAVES_HEIGHT 1052
#define IDS_PROFIL_KURZ_HUE 1053
#define IDS_PROFIL_HORIZONTAL_ROOF_OVERHANG 1054
#define IDS_PROFIL_KURZ_UE 1055
#define IDS_PROFIL_KURZ_HSL 1061
#define IDS_PROFIL_KURZ_GW 1063
#define IDS_PROFIL_MEASURE_TO_RIDGE 1073
#define IDS_PROFIL_RIDGE_HEIGHT 1075
#define IDS_PROFIL_PURLIN_ROOF_WITH_OVERHANG 1099
#define IDS_PROFIL_PURLIN_ROOF_WITH_EAVES_0 1100
#define IDS_PROFIL_RAFTER_ROOF_WITH_OVERHANG 1101
#define IDS_PROFIL_RAFTER_ROOF_WITHOUT_OVERHANG 1102
#define IDS_PROFIL_GABLE 1103
#define IDS_PROFIL_WALL_HEIGHT_RAFTERS 1105
#define IDS_PROFIL_KURZ_MSP 1106
#define IDS_PROFIL_HEIGHT_OUTER_EDGE_TRANSOM 1107
#define IDS_PROFIL_KURZ_HS 1108
#define IDS_PROFIL_TRANSOM_SUPPORT_WIDTH 1109
#define IDS_PROFIL_CAUTION_CEILING 1221
#define IDS_PROFIL_WALL_PLATE_WIDTH 2129
#define IDS_PROFIL_WALL_PLATE_STRENGTH 2130
#define IDS_PROFIL_MEASURE_TO_TRANSOM_TOP 4063
#define IDS_PROFIL_HEIGHT_TILTING_FILLET 4064
#define IDS_PROFIL_FRONT 6001
#define IDS_PROFIL_BACK 6002
#define IDS_PROFIL_LEFT 6003
#define IDS_PROFIL_RIGHT 6004
#define IDS_PROFIL_EAVES_HEIGHT_ROOF_ARRIS 7004
#define IDS_PROFIL_KURZ_TAF 7005
#define IDS_PROFIL_EAVES_MEASURE_ROOF_ARRIS 7006
#define IDS_PROFIL_KURZ_GFF 7007
#define IDS_PROFIL_GROUND_MEASURE_ROOF_ARRIS 7036

// The roof design's failures, one for each code of its exception that tells one (named as the code)
#define IDS_AM_EINSATZ_ANGEHOBEN 8015
#define IDS_AM_STUFENBEGINN 8016
#define IDS_AM_FLAECHE_OFFEN 8017
#define IDS_AM_FALSCHES_PROFIL 8018
#define IDS_AM_WINKEL_NULL_ODER_180 8019
#define IDS_AM_KEINE_SCHNITTKANTE 8020
#define IDS_AM_KEINE_EINSATZFLAECHE 8021
#define IDS_AM_FEHLER_VERBUND_KLASSE 8022
#define IDS_AM_FEHLER_VERBUND 8035
#define IDS_AM_KEIN_EREIGNIS 8036
#define IDS_AM_KEINE_STEIGENDE_KETTE 8037

// More items of the profile dialog: the wall plate's width, the transom support's width, the distance
// to the ceiling
#define IDS_WERT_SCHWELLENBREITE 40040
#define IDS_WERT_AUFLAGERBREITE 40065
#define IDS_WERT_DECKENABSTAND 40115

// The roof dialogs' own commands: delete the sprocket, apply the dormer, apply the roof planes without
// their check
#define ID_AUFSCHIEBLING_LOESCHEN 33399
#define ID_GAUPE_ANWENDEN 33710
#define ID_ANWENDEN_OHNE_PRUEFUNG 22112
