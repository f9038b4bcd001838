// The ids of the hip and valley rafter pattern.
#pragma once

// Its values (value items, not strings): width and height, the ground shift, the end points from
// the edge, foot and upper end in plan, keeping the section, the neighbouring rafters' heights and
// the height it needs, the four eaves-corner variants
#define IDV_GRAT_BREITE 40123
#define IDV_GRAT_STAERKE 40124
#define IDV_GRAT_VERSCHIEBUNG 40125
#define IDV_GRAT_ENDPUNKTE_AUS_KANTE 40127
#define IDV_GRAT_FUSS_X 40128
#define IDV_GRAT_FUSS_Y 40129
#define IDV_GRAT_KOPF_X 40130
#define IDV_GRAT_KOPF_Y 40131
#define IDV_GRAT_QUERSCHNITT_BEIBEHALTEN 40132
#define IDV_GRAT_SPARRENHOEHE_A 40141
#define IDV_GRAT_SPARRENHOEHE_B 40142
#define IDV_GRAT_ERFORDERLICHE_HOEHE 40143
#define IDV_GRAT_TRAUFSCHNITT1 40217
#define IDV_GRAT_TRAUFSCHNITT2 40218
#define IDV_GRAT_TRAUFSCHNITT3 40219
#define IDV_GRAT_TRAUFSCHNITT4 40220

// The roof-timber sheet's hip and valley rafters for the entire roof and for the picked edges, and
// the eaves cut of the selected hip rafters
#define ID_GRAT_GANZES_DACH 33161
#define ID_GRAT_GEWAEHLTE_KANTEN 33423
#define ID_GRAT_TRAUFSCHNITT 33596

// The dialogs of a hip position: the title of both and the eaves cut's page, the labels of the
// inputs
#define IDS_GRAT_TITEL 3001
#define IDS_GRAT_TRAUFSCHNITT_TITEL 3259
#define IDS_GRAT_BREITE_TEXT 63500
#define IDS_GRAT_HOEHE_TEXT 63501
#define IDS_GRAT_VERSCHIEBUNG_TEXT 63502
#define IDS_GRAT_QUERSCHNITT_TEXT 63503
#define IDS_GRAT_KOPFWAHL_TEXT 63504
#define IDS_GRAT_ENDPUNKTE_TEXT 63505
#define IDS_GRAT_FUSS_X_TEXT 63506
#define IDS_GRAT_FUSS_Y_TEXT 63507
#define IDS_GRAT_KOPF_X_TEXT 63508
#define IDS_GRAT_KOPF_Y_TEXT 63509
#define IDS_GRAT_SPARRENHOEHE_A_TEXT 63510
#define IDS_GRAT_SPARRENHOEHE_B_TEXT 63511
#define IDS_GRAT_ERFORDERLICHE_HOEHE_TEXT 63512
#define IDS_GRAT_TRAUFSCHNITT1_TEXT 63513
#define IDS_GRAT_TRAUFSCHNITT2_TEXT 63514
#define IDS_GRAT_TRAUFSCHNITT3_TEXT 63515
#define IDS_GRAT_TRAUFSCHNITT4_TEXT 63516
#define IDS_GRAT_DATENSATZ_TEXT 63517

// The help contexts of the dialogs' pages, and the item number of the input that takes the end
// points from the edge
#define IDH_GRAT_QUERSCHNITT 48084
#define IDH_GRAT_ENDPUNKTE 48085
#define IDH_GRAT_HOEHEN 48109
#define IDH_GRAT_TRAUFSCHNITT 48086
#define IDH_GRAT_ENDPUNKTE_AUS_KANTE 48131
