// The braces in the bays of timber-frame walls: the stud brace (head or foot brace) and the bay
// brace, their dialog values, the bay brace's end labels and the brace sheet's commands whose
// changes draw a preview.
#pragma once

// The stud brace's dialog values: thickness, width, kind, sides, distance, inclination, the
// additional type
#define IDV_BAND_STAERKE 40314
#define IDV_BAND_BREITE 40315
#define IDV_BAND_ART 40312
#define IDV_BAND_POSITION 40313
#define IDV_BAND_ABSTAND 40316
#define IDV_BAND_NEIGUNG 40317
#define IDV_BAND_ZUSATZTYP 40318

// The bay brace's dialog values: thickness, width, type, direction, additional type, inclination,
// the distance and height of end A and of end B
#define IDV_STREBE_STAERKE 40298
#define IDV_STREBE_BREITE 40297
#define IDV_STREBE_TYP 40306
#define IDV_STREBE_RICHTUNG 40299
#define IDV_STREBE_ZUSATZTYP 40300
#define IDV_STREBE_NEIGUNG 40301
#define IDV_STREBE_ABSTAND_A 40302
#define IDV_STREBE_HOEHE_A 40303
#define IDV_STREBE_ABSTAND_B 40304
#define IDV_STREBE_HOEHE_B 40305

// The end labels of the bay brace, long and short text: distance and height at the left bottom,
// right top, left top, right bottom
#define IDS_STREBE_ABSTAND_LU 1643
#define IDS_STREBE_ABSTAND_LU_KURZ 1644
#define IDS_STREBE_ABSTAND_RO 1645
#define IDS_STREBE_ABSTAND_RO_KURZ 1646
#define IDS_STREBE_ABSTAND_LO 1647
#define IDS_STREBE_ABSTAND_LO_KURZ 1648
#define IDS_STREBE_ABSTAND_RU 1649
#define IDS_STREBE_ABSTAND_RU_KURZ 1650
#define IDS_STREBE_HOEHE_LU 1651
#define IDS_STREBE_HOEHE_LU_KURZ 1652
#define IDS_STREBE_HOEHE_RO 1653
#define IDS_STREBE_HOEHE_RO_KURZ 1654
#define IDS_STREBE_HOEHE_RU 1655
#define IDS_STREBE_HOEHE_RU_KURZ 1656
#define IDS_STREBE_HOEHE_LO 1657
#define IDS_STREBE_HOEHE_LO_KURZ 1658

// The brace sheet's commands whose dialog changes show the braces of its first placement (new
// braces, braces by row) or of its first selected bay position (edit, change)
#define ID_BAENDER_NEU 33875
#define ID_BAENDER_REIHE 33882
#define ID_BAENDER_BEARBEITEN 33879
#define ID_BAENDER_AENDERN 33880
