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

// The roof-timber sheet's eaves cut of the selected hip rafters
#define ID_GRAT_TRAUFSCHNITT 33596
