// The wall-area list and the wall and floor timber list: the wall-area list's wall titles, layer
// side rows, unit and totals; the timber list's column heads, length units, kind and group titles
// and the mark of a member it cannot measure.
#pragma once

// Wall-area list: the wall titles, the rows of the interior, construction and exterior layer
// sides with and without openings, the unit, the totals and the dormer-wall rows
#define IDS_WFL_AUSSENWAND 2047
#define IDS_WFL_INNENWAND 2048
#define IDS_WFL_INNEN_GANZ 2056
#define IDS_WFL_KONSTRUKTION_GANZ 2050
#define IDS_WFL_AUSSEN_GANZ 2051
#define IDS_WFL_INNEN_OHNE 2052
#define IDS_WFL_KONSTRUKTION_OHNE 2053
#define IDS_WFL_AUSSEN_OHNE 2054
#define IDS_WFL_QUADRATMETER 2055
#define IDS_WFL_SUMME_AUSSEN 13154
#define IDS_WFL_SUMME_INNEN 13155
#define IDS_WFL_GAUPE_SICHTBAR 61515
#define IDS_WFL_GAUPE_OHNE_FEHLFLAECHEN 61516

// Wall and floor timber list: the column heads of the member and plate headers, the length units
// of the input formats
#define IDS_WHL_ANZAHL 2217
#define IDS_WHL_BREITE_STAERKE 2119
#define IDS_WHL_LAENGE 2120
#define IDS_WHL_ABSCHNITT 2121
#define IDS_WHL_OBEN 2122
#define IDS_WHL_UNTEN 2123
#define IDS_WHL_EINHEIT_M 2124
#define IDS_WHL_EINHEIT_CM 2618
#define IDS_WHL_EINHEIT_MM 2619
#define IDS_WHL_EINHEIT_FT 2620
#define IDS_WHL_BREITE_HOEHE 2219
#define IDS_WHL_STAERKE 2221
// The kind titles of the wall and floor members, the floor and project group titles
#define IDS_WHL_SCHWELLEN_RAEHME 2033
#define IDS_WHL_PFOSTEN 2034
#define IDS_WHL_STREBEN 2035
#define IDS_WHL_RIEGEL 2036
#define IDS_WHL_KOPFBAENDER 2037
#define IDS_WHL_WECHSEL 2038
#define IDS_WHL_FUELLHOELZER 2039
#define IDS_WHL_BALKEN 2095
#define IDS_WHL_RANDBALKEN 2096
#define IDS_WHL_DECKE 2102
#define IDS_WHL_PROJEKT 2223
// A member whose frame is not there: listed by its number, not measured
#define IDS_WHL_OHNE_RAHMEN 2224
