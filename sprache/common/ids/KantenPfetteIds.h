// The ids of the purlin on an edge and its dialog.
#pragma once

// Its values, under the ids that are their labels' texts too: the perpendicular depth below the
// first plane (page 0), below the second, below both (page 2), the start measures from the first and
// the second plane's reference point, the ridge cleats' width, thickness, offset, side offset and
// arrangement, and the ridge gap
#define IDS_KANTENPFETTE_OBHOLZ1 40120
#define IDS_KANTENPFETTE_OBHOLZ2 40118
#define IDS_KANTENPFETTE_OBHOLZ_BEIDE 40121
#define IDS_KANTENPFETTE_LAENGE_ZU_PFETTE1 40122
#define IDS_KANTENPFETTE_LAENGE_ZU_PFETTE2 40117
#define IDS_KANTENPFETTE_ZANGEN_BREITE 40477
#define IDS_KANTENPFETTE_ZANGEN_STAERKE 40478
#define IDS_KANTENPFETTE_ZANGEN_VERSATZ 40479
#define IDS_KANTENPFETTE_ZANGEN_WERT 40480
#define IDS_KANTENPFETTE_ZANGEN_ART 40481
#define IDS_KANTENPFETTE_FIRSTSPALT 40482

// The dialog's title, the label of the start measures, the titles of the cleat and the ridge-gap
// pages
#define IDS_KANTENPFETTE_TITEL 1215
#define IDS_KANTENPFETTE_LAENGSMASS 1216
#define IDS_KANTENPFETTE_FIRSTSPALT_SEITE 34301
#define IDS_KANTENPFETTE_FIRSTZANGEN_SEITE 34303

// The roof-timber sheet's purlin commands: ridge purlins on every ridge, ridge or edge purlins on
// the picked edges, the picked ridge purlins edited; the sheet's menu in its view of the purlins
#define ID_FIRSTPFETTEN_GEWAEHLTE_KANTEN 33411
#define ID_FIRSTPFETTEN_ALLE_FIRSTE 33416
#define ID_FIRSTPFETTEN_AENDERN 33419
#define IDR_HOLZBLATT_PFETTEN_MENU 63522

// The roof-timber sheet's other purlin commands: purlins on every profile or on the picked ones,
// the picked purlins on their planes edited, the picked purlins deleted, the ridge purlin of a shed
// dormer
#define ID_PFETTEN_ALLE_PROFILE 33195
#define ID_PFETTEN_GEWAEHLTE_PROFILE 33196
#define ID_PFETTEN_AENDERN 33418
#define ID_PFETTEN_LOESCHEN 33503
#define ID_FIRSTPFETTE_SCHLEPPGAUPE 36135

// The ridge purlin of a shed dormer: its height offset below the flatter plane
#define IDS_FIRSTPFETTE_SCHLEPPGAUPE_HOEHENVERSATZ 40534
// The pick found no such line to offer
#define IDS_FIRSTPFETTE_SCHLEPPGAUPE_KEINE_LINIE 36137
