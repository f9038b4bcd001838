// The ids of the valley board pattern and its dialog.
#pragma once

#include "GratSparrenIds.h"
#include "OpeningIds.h"

// Its values (value items, not strings), beside width and thickness (IDV_MASS1, IDV_MASS2) and
// the ends from the edge (the hip rafter's IDV_GRAT_ENDPUNKTE_AUS_KANTE): the offset of its
// underside above the plane, the plane choice, both ends in plan
#define IDV_KEHLBOHLE_VERSATZ 40135
#define IDV_KEHLBOHLE_FLAECHENWAHL 40136
#define IDV_KEHLBOHLE_ANFANG_X 40137
#define IDV_KEHLBOHLE_ANFANG_Y 40138
#define IDV_KEHLBOHLE_ENDE_X 40139
#define IDV_KEHLBOHLE_ENDE_Y 40140

// The roof-timber sheet's menu of its hip and valley view, its commands of valley boards: for the
// entire roof, for the selected edges; and the edit of the selected hip and valley members (hip
// rafters and valley boards alike)
#define IDR_HOLZBLATT_GRAT_MENU 63521
#define ID_KEHLBOHLEN_GANZES_DACH 33162
#define ID_KEHLBOHLEN_GEWAEHLTE_KANTEN 33424
#define ID_GRAT_KEHL_HOELZER_AENDERN 33504

// The dialog: its title, the labels of its inputs
#define IDS_KEHLBOHLE_TITEL 3027
#define IDS_KEHLBOHLE_DATENSATZ_TEXT 63530
#define IDS_KEHLBOHLE_BREITE_TEXT 63531
#define IDS_KEHLBOHLE_STAERKE_TEXT 63532
#define IDS_KEHLBOHLE_KOPFWAHL_TEXT 63533
#define IDS_KEHLBOHLE_VERSATZ_TEXT 63534
#define IDS_KEHLBOHLE_PUNKTE_AUS_KANTE_TEXT 63535
#define IDS_KEHLBOHLE_ANFANG_X_TEXT 63536
#define IDS_KEHLBOHLE_ANFANG_Y_TEXT 63537
#define IDS_KEHLBOHLE_ENDE_X_TEXT 63538
#define IDS_KEHLBOHLE_ENDE_Y_TEXT 63539
#define IDS_KEHLBOHLE_FLAECHENWAHL_TEXT 63540

// The help contexts of the dialog's two pages, and the item number of the head choice
#define IDH_KEHLBOHLE_QUERSCHNITT 48087
#define IDH_KEHLBOHLE_ENDEN 48088
#define IDH_KEHLBOHLE_KOPFWAHL 48140

// The refusal of a board without its sizes
#define IDS_KEHLBOHLE_OHNE_QUERSCHNITT 63541

// The head choice's two cuts, in the order of their codes: plumb and level
#define IDS_KEHLBOHLE_KOPF_LOTRECHT 63542
#define IDS_KEHLBOHLE_KOPF_WAAGERECHT 63543

// The question before the timber already on a single picked edge is replaced
#define IDS_VORHANDENE_HOELZER_LOESCHEN 9008
