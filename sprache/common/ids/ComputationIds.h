// Resource ids of the building computation: its messages to the user, the progress texts of its steps
// and the values of the divisions and positions it computes from.
#pragma once

// A step of the computation, or a repair of the model it made, did not end as it should
#define IDS_BERECHNUNG_UNVOLLSTAENDIG 7145

// The progress texts of the computation's steps: loading; the roof members initialised, then the
// fixed rafters, the double-tie positions, hip rafters, rafters, double ties, chimneys, purlins, ridge
// and edge purlins, edge rafters
#define IDS_BERECHNUNG_DACHHOELZER 2253
#define IDS_BERECHNUNG_FESTSPARREN 3266
#define IDS_BERECHNUNG_ZANGENPOSITIONEN 3267
#define IDS_BERECHNUNG_GRATSPARREN 3268
#define IDS_BERECHNUNG_SPARREN 3269
#define IDS_BERECHNUNG_ZANGEN 3270
#define IDS_BERECHNUNG_KAMINE 3272
#define IDS_BERECHNUNG_PFETTEN 3273
#define IDS_BERECHNUNG_FIRSTPFETTEN 3274
#define IDS_BERECHNUNG_RANDSPARREN 3280
// The walls: dormer wall planes, layer connections, walls, the wall members initialised, then bottom
// plates, edge bottom plates, braces, nogs, stud positions, stud members, single studs, edge studs,
// wall braces, studs at windows and doors, wall lathing and its members, logs and their members;
// the plates of walls and ceilings
#define IDS_BERECHNUNG_GAUPENWAENDE 2276
#define IDS_BERECHNUNG_SCHICHTANSCHLUESSE 2277
#define IDS_BERECHNUNG_WAENDE 2278
#define IDS_BERECHNUNG_WANDHOELZER 2279
#define IDS_BERECHNUNG_SCHWELLEN 2268
#define IDS_BERECHNUNG_RANDSCHWELLEN 2267
#define IDS_BERECHNUNG_STREBEN 2269
#define IDS_BERECHNUNG_RIEGEL 2270
#define IDS_BERECHNUNG_STAENDERPOSITIONEN 2271
#define IDS_BERECHNUNG_STAENDERHOELZER 2272
#define IDS_BERECHNUNG_EINZELSTAENDER 2273
#define IDS_BERECHNUNG_RANDSTAENDER 2274
#define IDS_BERECHNUNG_WANDSTREBEN 2275
#define IDS_BERECHNUNG_STAENDER_OEFFNUNGEN 2288
#define IDS_BERECHNUNG_WANDLATTUNG 2339
#define IDS_BERECHNUNG_WANDLATTUNGSHOELZER 2340
#define IDS_BERECHNUNG_BLOCKBOHLEN 2621
#define IDS_BERECHNUNG_BLOCKBOHLENHOELZER 2623
#define IDS_BERECHNUNG_PLATTEN 2218
// The ceilings: ceiling planes, the ceiling members initialised, edge joists, the joists' division
// points, positions and members, single joists, tail beams
#define IDS_BERECHNUNG_DECKENEBENEN 2254
#define IDS_BERECHNUNG_DECKENHOELZER 2255
#define IDS_BERECHNUNG_RANDBALKEN 2256
#define IDS_BERECHNUNG_BALKENPUNKTE 2257
#define IDS_BERECHNUNG_BALKENPOSITIONEN 2258
#define IDS_BERECHNUNG_BALKENHOELZER 2259
#define IDS_BERECHNUNG_EINZELBALKEN 2260
#define IDS_BERECHNUNG_STICHBALKEN 2261
// The machinings: the automatic ones found, the members machined
#define IDS_BERECHNUNG_BEARBEITUNGEN 2262
#define IDS_BERECHNUNG_HOELZER_BEARBEITEN 3279

// The values of a division, each named by the id of its label: kind, distance, lock; with trimmings
#define IDS_TEILUNG_ART 40056
#define IDS_TEILUNG_ABSTAND 40057
#define IDS_TEILUNG_SPERRE 40058
#define IDS_TEILUNG_MIT_AUSWECHSLUNGEN 40215
// The spacing rule of a division's field, a division point's and a stud division's alike
#define IDS_TEILUNG_TYP 40268
// A division point's boundary switch, one value shown under three ids
#define IDS_TEILUNGSPUNKT_GRENZE 40164
#define IDS_TEILUNGSPUNKT_GRENZE_2 40374
#define IDS_TEILUNGSPUNKT_GRENZE_3 40426
// A division position: its place, its distances to the left and right neighbours
#define IDS_TEILUNGSPOSITION_LAGE 40157
#define IDS_TEILUNGSPOSITION_ABSTAND_LINKS 40158
#define IDS_TEILUNGSPOSITION_ABSTAND_RECHTS 40159
// The labels of those distances in a rafter's dialog, long and short: to the left and the right
// rafter, or from the start and to the end of the plane where there is no rafter
#define IDS_ABSTAND_LINKER_SPARREN 3123
#define IDS_ABSTAND_LINKER_SPARREN_KURZ 3124
#define IDS_ABSTAND_RECHTER_SPARREN 3125
#define IDS_ABSTAND_RECHTER_SPARREN_KURZ 3126
#define IDS_ABSTAND_FLAECHENANFANG 3127
#define IDS_ABSTAND_FLAECHENANFANG_KURZ 3128
#define IDS_ABSTAND_FLAECHENENDE 3129
#define IDS_ABSTAND_FLAECHENENDE_KURZ 3130
// The roof-timber sheet's commands whose dialogs end in a division position's or point's OK:
// fixed rafters entered and changed, single rafters entered and changed, the oblique jack rafter
// input, the double ties changed, a user's double tie entered
#define ID_FESTSPARREN_NEU 33452
#define ID_FESTSPARREN_AENDERN 33453
#define ID_EINZELSPARREN_NEU 33457
#define ID_EINZELSPARREN_AENDERN 33458
#define ID_SCHIFTER_EINGABE 33461
#define ID_ZANGEN_AENDERN 33510
#define ID_BENUTZERZANGE_NEU 34321
// A stud division's own values: distance, lock, start and end post, third value
#define IDS_PFOSTEN_ABSTAND 40264
#define IDS_PFOSTEN_SPERRE 40270
#define IDS_PFOSTEN_ANFANGSPFOSTEN 40266
#define IDS_PFOSTEN_ENDPFOSTEN 40267
#define IDS_PFOSTEN_DRITTER_WERT 40265
// A post pattern's values: its cross-section record's designation, thickness, width, the offset out
// of the wall's plane and the fixed division point with its kind
#define IDS_PFOSTEN_QUERSCHNITT 40562
#define IDS_PFOSTEN_STAERKE 40262
#define IDS_PFOSTEN_BREITE 40263
#define IDS_PFOSTEN_VERSATZ 40447
#define IDS_PFOSTEN_FESTPUNKT 40455
#define IDS_PFOSTEN_FESTPUNKT_ART 40456
// The commands under which a post pattern's changes go to the shoring the roof-timber sheet edits
#define ID_ABSTUETZUNG_EINGABE 33896
#define ID_ABSTUETZUNG_BEARBEITEN 33897
// A division's options: positions beside edges square to the axis, at corners where the outline
// changes slope, aligning with the divisions of neighbouring planes, the fourth and fifth (which the
// division does not read), aligning across shared carrier edges
#define IDS_TEILUNGSOPTION_KANTEN 40083
#define IDS_TEILUNGSOPTION_KNICKE 40084
#define IDS_TEILUNGSOPTION_NACHBARN 40086
#define IDS_TEILUNGSOPTION_VIERTE 40145
#define IDS_TEILUNGSOPTION_FUENFTE 40146
#define IDS_TEILUNGSOPTION_UEBER_KANTEN 40087
// A joist division's direction, kind and lock
#define IDS_BALKEN_RICHTUNG 40376
#define IDS_BALKEN_TEILUNGSART 40428
#define IDS_BALKEN_SPERRE 40427
// A joist's width, thickness and additional type; an edge joist's width, thickness and offset from
// its edge (its additional type is the joist's id); a bearer's connection to the members it crosses
#define IDV_BALKEN_BREITE 40375
#define IDV_BALKEN_STAERKE 40378
#define IDV_BALKEN_ZUSATZTYP 40377
#define IDV_RANDBALKEN_BREITE 40379
#define IDV_RANDBALKEN_STAERKE 40380
#define IDV_RANDBALKEN_ABSTAND 40381
#define IDV_UNTERZUG_ANSCHLUSS 40513
// A double-tie division: height, second height, neighbouring planes searched, layers, cut at the
// purlin, offsets left and right, bolting; its cross-section, width and thickness; the message that a
// layer cannot be made without a cross-section
#define IDS_ZANGEN_HOEHE 40179
#define IDS_ZANGEN_ZWEITE_HOEHE 40182
#define IDS_ZANGEN_NACHBARSUCHE 40183
#define IDS_ZANGEN_LAGEN 40184
#define IDS_ZANGEN_PFETTENSTOSS 40289
#define IDS_ZANGEN_VERSATZ_LINKS 40382
#define IDS_ZANGEN_VERSATZ_RECHTS 40383
#define IDS_ZANGEN_VERBOLZUNG 40429
// The cross-section record of the material database, the same value in every member pattern
#define IDS_QUERSCHNITT_DATENSATZ 40561
#define IDS_ZANGEN_BREITE 40180
#define IDS_ZANGEN_STAERKE 40181
// A double tie's own values: the first cut angle of its start and its far end, its start and its
// length; the texts that label them
#define IDV_ZANGE_KOPFWINKEL_ANFANG 40211
#define IDV_ZANGE_KOPFWINKEL_ENDE 40212
#define IDV_ZANGE_ANFANG 40213
#define IDV_ZANGE_LAENGE 40214
#define IDS_ZANGE_KOPFWINKEL_ANFANG_TEXT 17220
#define IDS_ZANGE_KOPFWINKEL_ENDE_TEXT 17221
#define IDS_ZANGE_ANFANG_TEXT 17222
#define IDS_ZANGE_LAENGE_TEXT 17223
#define IDS_ZANGEN_OHNE_QUERSCHNITT 8093
// A cleat division: its drill-hole page, the ascending eaves; the cleats of the selected purlin
// entered (the command of the roof-timber menu)
#define IDS_KNAGGEN_BOHRUNG 40016
#define IDS_STEIGENDE_TRAUFE 40017
#define ID_KNAGGEN_PFETTE 36246
// The cleats entered for all profiles, which keeps the division's pattern, and for the picked ones
#define ID_KNAGGEN_ALLE_PROFILE 33245
#define ID_KNAGGEN_GEWAEHLTE_PROFILE 33246
// An edge position's head choice; the sill sheets' commands that insert and edit a parallel plate,
// the ids of its dialog
#define IDS_KANTE_KOPFWAHL 40126
#define ID_PARALLELSCHWELLE_NEU 33787
#define ID_PARALLELSCHWELLE_AENDERN 33789
// The roof-timber sheet's commands that enter and change ascending purlins and that enter one on
// the selected plane, the ids of a purlin position's dialog
#define ID_STEIGENDE_PFETTE_NEU 34011
#define ID_STEIGENDE_PFETTE_AENDERN 34012
#define ID_STEIGENDE_PFETTE_EBENE 34013
// The member dialogs' button that chooses the cross-section from the material database, and what it
// says while there is none
#define ID_QUERSCHNITT_WAEHLEN 44561
#define IDS_KEINE_MATERIALDATENBANK 9011
// The kinds of a division position in its row: regular, fixed, hip
#define IDS_POSITION_REGULAER 7069
#define IDS_POSITION_FEST 7070
#define IDS_POSITION_GRAT 7071
// A cleat's values: width, height, depth below the lower edge, thickness, lower and upper edge above
// the rafter, offset of the second rafter cut, drill position, allowance and diameter
#define IDS_KNAGGE_BREITE 40068
#define IDS_KNAGGE_HOEHE 40069
#define IDS_KNAGGE_UNTER_TIEFE 40070
#define IDS_KNAGGE_STAERKE 40071
#define IDS_KNAGGE_UNTER_ABSTAND 40072
#define IDS_KNAGGE_OBER_ABSTAND 40073
#define IDS_KNAGGE_SCHNITT_ABSTAND 40579
#define IDS_KNAGGE_BOHR_POSITION 40074
#define IDS_KNAGGE_BOHR_ZUGABE 40075
#define IDS_KNAGGE_BOHR_DURCHMESSER 40076
// A carrier plane's label "Fläche"
#define IDS_FLAECHE 10033

// A double tie that cannot be made at its division position
#define IDS_ZANGE_NICHT_ERZEUGT 8030
