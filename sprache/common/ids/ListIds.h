// The timber-frame material list of floors and walls (its sheet, two pages and list file), the
// quantity take-off's settings page and the lines of the joist-layer list.
#pragma once

// The list sheet and its pages; the quantity settings page
#define IDS_HRBLISTE_TITEL 13193
#define IDD_HRBLISTE_WAND 334
#define IDD_HRBLISTE_BODEN 335
#define IDD_PROP_MASSENERMITTLUNG 209

// The controls of both list pages: the two buttons, the scope radios, the list type, the check boxes
// they share
#define IDC_HRB_VORSCHAU 2109
#define IDC_HRB_DRUCKEN 2105
#define IDC_HRB_NACH_PROJEKT 2117
#define IDC_HRB_NACH_GESCHOSS 2116
#define IDC_HRB_EINZELHOELZER 2162
#define IDC_HRB_LFM 2163
#define IDC_HRB_ALLE_HOELZER 2127
#define IDC_HRB_LATTUNG 2131
#define IDC_HRB_PLATTEN 2129
#define IDC_HRB_DAEMMUNG 2161
#define IDC_HRB_GRUPPE_LISTENART 2138
// The floor page: its third scope, the floor kinds, the member check boxes, the group boxes and the
// list box
#define IDC_HRB_AUSWAHL_BOEDEN 2150
#define IDC_HRB_ALLE_BOEDEN 2153
#define IDC_HRB_MASSIVBODEN 2154
#define IDC_HRB_HOLZBODEN 2155
#define IDC_HRB_BALKEN 2156
#define IDC_HRB_RANDBALKEN 2157
#define IDC_HRB_STICHE 2158
#define IDC_HRB_UNTERZUG 2159
#define IDC_HRB_BELAG 2160
#define IDC_HRB_ESTRICH 2164
#define IDC_HRB_GRUPPE_UMFANG_BODEN 2152
#define IDC_HRB_GRUPPE_BODENART 2151
#define IDC_HRB_GRUPPE_HOELZER_BODEN 2174
#define IDC_HRB_GRUPPE_AUSWAHL_BODEN 2167
#define IDC_HRB_LISTE_BOEDEN 2168
// The wall page: its third scope, the wall kinds, the member check boxes, the hidden log check box,
// the group boxes and the list box
#define IDC_HRB_AUSWAHL_WAENDE 2114
#define IDC_HRB_ALLE_WAENDE 2121
#define IDC_HRB_INNENWAND 2120
#define IDC_HRB_AUSSENWAND 2119
#define IDC_HRB_PFOSTEN 2128
#define IDC_HRB_ERSTE_SCHWELLE 2132
#define IDC_HRB_SCHWELLEN_RAEHM 2135
#define IDC_HRB_INST_EBENE 2130
#define IDC_HRB_FASSADE 2143
#define IDC_HRB_SCHALUNG 2144
#define IDC_HRB_BOHLEN 2395
#define IDC_HRB_GRUPPE_UMFANG_WAND 2141
#define IDC_HRB_GRUPPE_WANDART 2140
#define IDC_HRB_GRUPPE_HOELZER_WAND 2173
#define IDC_HRB_GRUPPE_AUSWAHL_WAND 2142
#define IDC_HRB_LISTE_WAENDE 2139

// The list box's captions: storeys, floors, walls
#define IDS_HRBLISTE_GESCHOSSNAME 13194
#define IDS_HRBLISTE_BODENNUMMER 13195
#define IDS_HRBLISTE_WANDNUMMER 13196
// The list file: its extension, title, headings of floors and walls, column headers
#define IDS_ENDUNG_TXT 293
#define IDS_HRBLISTE_UEBERSCHRIFT 6016
#define IDS_HRBLISTE_BODEN_KOPF 249
#define IDS_HRBLISTE_WAND_KOPF 244
#define IDS_HRBLISTE_GEWAEHLTE_WAND_KOPF 245
#define IDS_HRBLISTE_SPALTEN_LFM 246
#define IDS_HRBLISTE_SPALTEN_EINZELN 247
#define IDS_HRBLISTE_SPALTEN_PLATTEN 248
// Block titles that are not the name of a member kind: joists, tail beams, the sills by their place,
// oblique bottom plates, lathing, boarding, insulation and boarding areas
#define IDS_HRBLISTE_BALKEN 119
#define IDS_HRBLISTE_STICHE 2097
#define IDS_SCHWELLE_UNTEN_1 2070
#define IDS_SCHWELLE_UNTEN_2 2071
#define IDS_RAEHM_1 2072
#define IDS_RAEHM_2 2073
#define IDS_HRBLISTE_SCHRAEGE_SCHWELLEN 34539
#define IDS_HRBLISTE_LATTUNG 2440
#define IDS_HRBLISTE_SCHALBRETTER 2456
#define IDS_HRBLISTE_DAEMMUNG 6014
#define IDS_HRBLISTE_SCHALUNG 6015
// What stops a list: an unsaved project, a file that cannot be written, a storey without wall
// heights, a print that did not start
#define IDS_HRBLISTE_ERST_SPEICHERN 17343
#define IDS_HRBLISTE_NICHT_GESCHRIEBEN 13198
#define IDS_HRBLISTE_KEINE_WANDHOEHEN 13199
#define IDS_HRBLISTE_NICHT_GEDRUCKT 17344
// The living-area list: its dialog and buttons, the report's extension, title and texts, its
// failures, and the measurement lines of the faces it lists
#define IDD_WFLISTE 30836
#define IDC_WFLISTE_VORSCHAU 2109
#define IDC_WFLISTE_DRUCKEN 2105
#define IDS_WFLISTE_ENDUNG 294
#define IDS_WFLISTE_TITEL 295
#define IDS_WFLISTE_SUMME 16013
#define IDS_WFLISTE_SUMME_PROJEKT 16014
#define IDS_WFLISTE_EIN_METER 16015
#define IDS_WFLISTE_ZWEI_METER 16016
#define IDS_WFLISTE_DIFFERENZ 16017
#define IDS_WFLISTE_WOHNFLAECHE 16018
#define IDS_WFLISTE_ERST_SPEICHERN 17383
#define IDS_WFLISTE_NICHT_GESCHRIEBEN 17384
#define IDS_WFLISTE_NICHT_GEDRUCKT 17385
#define IDS_FLAECHE_BESCHREIBUNG 17386
#define IDS_FLAECHE_INHALT 17387

// The quantity settings page: its title, edits, radio pairs, row labels and group boxes
#define IDS_MASSEN_TITEL 13050
#define IDC_ME_ANKER_PRO_ZANGE 1720
#define IDC_ME_BETONANKER 1530
#define IDC_ME_SPARREN_PRO_ANKER 1531
#define IDC_ME_SCHWELLENVERANKERUNG 1532
#define IDC_ME_IMPRAEGNIERUNG_M3 1727
#define IDC_ME_IMPRAEGNIERUNG_LFM 1728
#define IDC_ME_ABBUND_M3 1740
#define IDC_ME_ABBUND_LFM 1741
#define IDC_ME_SCHIFTER_LFM 1735
#define IDC_ME_SCHIFTER_STUECK 1734
#define IDC_ME_GAUPEN_LFM 1737
#define IDC_ME_GAUPEN_STUECK 1736
#define IDC_ME_STELLBRETT_LFM 1733
#define IDC_ME_STELLBRETT_STUECK 1732
#define IDC_ME_ZEILE_IMPRAEGNIERUNG 1726
#define IDC_ME_ZEILE_ABBUND 1739
#define IDC_ME_ZEILE_SCHIFTER 1729
#define IDC_ME_ZEILE_GAUPEN 1730
#define IDC_ME_ZEILE_STELLBRETT 1731
#define IDC_ME_GRUPPE_OPTIONEN 1724
#define IDC_ME_GRUPPE_EINHEITEN 1725
// The quantity items whose units the page chooses: impregnation, joinery, jack-rafter bonus,
// dormer-window bonus, stillage boards (each its shown name, a line feed, its HWS part)
#define IDS_MENGE_IMPRAEGNIERUNG 7043
#define IDS_MENGE_ABBUND 7077
#define IDS_MENGE_SCHIFTER 7044
#define IDS_MENGE_GAUPEN 7046
#define IDS_MENGE_STELLBRETTER 7058

// The lines of a block of the joist-layer list: the storey of the floor, its number, the area of its
// joist layer and its joist direction, each text followed by the value.
#define IDS_BALKENLAGE_BODENNAME 16028
#define IDS_BALKENLAGE_KENNUNG 16025
#define IDS_BALKENLAGE_FLAECHE 16026
#define IDS_BALKENLAGE_RICHTUNG 16027

// The roof-plane lists: the rows of a roof plane's information, the additional-layer mark of a
// block title, the rows of a dormer's walls, of the chimneys, of a group of equal windows or doors
// and of a load area
#define IDS_DFINFO_DACHFLAECHE 2074
#define IDS_DFINFO_DACHFLAECHE_GRUND 7018
#define IDS_DFINFO_SCHALUNG 7019
#define IDS_DFINFO_TRAUFE 7021
#define IDS_DFINFO_TRAUFE_WAAGRECHT 7022
#define IDS_DFINFO_TRAUFE_STEIGEND 7023
#define IDS_DFINFO_ORTGANG 7024
#define IDS_DFINFO_RAND 7026
#define IDS_DFINFO_FIRST 7027
#define IDS_DFINFO_GRAT 7028
#define IDS_DFINFO_KEHLE 7029
#define IDS_DFINFO_FIRSTKANTE 7099
#define IDS_DACHLISTE_ZUSATZSCHICHT 2598
#define IDS_GWINFO_FRONT 7120
#define IDS_GWINFO_SEITEN 7121
#define IDS_GWINFO_FENSTER 7122
#define IDS_KWINFO_KAMIN 7123
#define IDS_AWINFO_BREITE 7124
#define IDS_AWINFO_HOEHE 7125
#define IDS_AWINFO_ANZAHL 7126
#define IDS_LFINFO_FLAECHE 7127
