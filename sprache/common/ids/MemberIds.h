// Resource ids of the members and their machinings: the collision report, the change of a member's
// dimension.
#pragma once

// The collision report that could not be written
#define IDS_KOLLISIONSBERICHT_NICHT_GESCHRIEBEN 7142
// A member's dimension changed: the new width and what side it grows on, the new thickness and what
// side it grows on; the dialog's title, what the change reports, the command of the member editor
#define IDS_DIMENSION_BREITE_NEU 40497
#define IDS_DIMENSION_BEZUG_BREITE 40498
#define IDS_DIMENSION_STAERKE_NEU 40499
#define IDS_DIMENSION_BEZUG_STAERKE 40500
#define IDS_DIMENSION_AENDERN 2202
#define IDS_DIMENSIONEN_GEAENDERT 17006
#define ID_HOLZ_DIMENSION_AENDERN 34350
// The text a joist at a wall gives its joist while it is switched off; it cuts no pocket then
#define IDS_BEARB_DECKENBALKEN_INAKTIV 32827
// The question before a member's head joints are replaced
#define IDS_KOPFANSCHLUESSE_ERSETZEN 13371
// The numbering of the lap-jointed purlins that stopped part-way
#define IDS_KOPPELPFETTEN_NICHT_NUMMERIERT 17260

// A drilling's values: direction, start, side distance, spacing, count and diameter
#define IDS_BOHRUNG_RICHTUNG 40402
#define IDS_BOHRUNG_ANFANG 40403
#define IDS_BOHRUNG_SEITENABSTAND 40404
#define IDS_BOHRUNG_ABSTAND 40405
#define IDS_BOHRUNG_ANZAHL 40357
#define IDS_BOHRUNG_DURCHMESSER 40358
// A drilling's depth and its counterbores at the entry and the exit face: diameters, then depths; the
// drilling dialog's title; the list texts of a cleat's drilling, a drilling and a drilled connection
#define IDS_BOHRUNG_TIEFE 40630
#define IDS_BOHRUNG_SENK_DURCHMESSER_OBEN 40631
#define IDS_BOHRUNG_SENK_DURCHMESSER_UNTEN 40632
#define IDS_BOHRUNG_SENK_TIEFE_OBEN 40633
#define IDS_BOHRUNG_SENK_TIEFE_UNTEN 40634
#define IDS_BOHRUNG 1286
#define IDS_BEARB_KNAGGENBOHRUNG 17003
#define IDS_BEARB_BOHRUNG 17004
#define IDS_BEARB_BOHRVERBINDUNG 17005
// A drilled connection's rows along the first member and columns along the crossing one; the notice
// when a connection the user placed goes because its members no longer cross
#define IDS_BOHRVERBINDUNG_REIHEN 40559
#define IDS_BOHRVERBINDUNG_SPALTEN 40560
#define IDS_BOHRVERBINDUNG_AUFGELOEST 17090
// The notices of a machining's (and a one-value dialog's) OK, each naming its value: left empty, not above
// zero, fewer than one, a counterbore no wider than the hole, one deeper than the member, a planing of no
// face, below zero
#define IDS_WERT_FEHLT 17190
#define IDS_WERT_NICHT_POSITIV 17191
#define IDS_WERT_MINDESTENS_EINS 17192
#define IDS_BOHRWERT_SENKUNG_ZU_ENG 17193
#define IDS_BOHRWERT_SENKUNG_ZU_TIEF 17194
#define IDS_HOBELWERT_KEINE_SEITE 17195
#define IDS_WERT_NEGATIV 17196
// The notices of a butt joint's and a lengthwise lap's dialog on OK: the joint does not fit on the
// member at its position, the lap is too thick for the member's depth, the lap is longer than the
// lengthening of the members in line takes
#define IDS_STOSS_NICHT_IM_HOLZ 17240
#define IDS_STOSS_ZU_DICK 17241
#define IDS_BLATT_LINEAR_ZU_LANG 17242
// The list texts of the cogging joints at the hard and the soft member, of the connection coggings,
// the stillage board's groove at the partner and at the board's head, and the connection mortising
#define IDS_BEARB_KAMM_ERSTES 17017
#define IDS_BEARB_KAMM_ZWEITES 17018
#define IDS_BEARB_EINGELASSEN_ERSTES 17019
#define IDS_BEARB_EINGELASSEN_ZWEITES 17020
#define IDS_BEARB_STELLBRETT_KOPF 17021
#define IDS_BEARB_STELLBRETTNUT 17022
#define IDS_BEARB_ANSCHLUSSFRAESUNG 2639

// The words of a machining's marks: user machining, member on member, connection, straight halved joint
#define IDS_MERKMAL_3DCAM 2263
#define IDS_MERKMAL_HOLZ_HOLZ 2264
#define IDS_MERKMAL_VERBINDUNG 2265
#define IDS_MERKMAL_GERADER_BLATTSTOSS 2266

// The timber above a surface member, square to its carrier plane: a value item, not a string
#define IDV_OBHOLZ 40413

// The value items of a user-defined timber: width and thickness; length, the three angles and the
// insertion point; in the plane mode the start and end in the plane and the direction in it. Its
// dialog's second and third page.
#define IDV_FREIESHOLZ_BREITE 40386
#define IDV_FREIESHOLZ_STAERKE 40387
#define IDV_FREIESHOLZ_LAENGE 40388
#define IDV_FREIESHOLZ_WINKEL1 40389
#define IDV_FREIESHOLZ_WINKEL2 40390
#define IDV_FREIESHOLZ_WINKEL3 40391
#define IDV_FREIESHOLZ_PUNKT_X 40392
#define IDV_FREIESHOLZ_PUNKT_Y 40393
#define IDV_FREIESHOLZ_PUNKT_Z 40394
#define IDV_FREIESHOLZ_ANFANG_X 40486
#define IDV_FREIESHOLZ_ANFANG_Y 40487
#define IDV_FREIESHOLZ_ENDE_X 40488
#define IDV_FREIESHOLZ_ENDE_Y 40489
#define IDV_FREIESHOLZ_WINKEL_IN_EBENE 40490
#define IDS_FREIESHOLZ_SEITE_LAGE 17380
#define IDS_FREIESHOLZ_SEITE_EBENE 17381
// The connecting timber's own dialog values: its distance along the first member from the chosen
// end and its angle to that member.
#define IDV_VERBINDUNGSHOLZ_ABSTAND 40319
#define IDV_VERBINDUNGSHOLZ_WINKEL 40320

// The texts of the member deletion and the material change
#define IDS_HOLZ_GELOESCHT 17024
#define IDS_MATERIAL_AUS_DATENBANK 3429
// The texts of the cut-offs: at members, at an edge, along a polygon line; of the longitudinal cuts
// along one edge and along two
#define IDS_BEARB_ABSCHNEIDEN_HOLZ 17054
#define IDS_BEARB_ABSCHNEIDEN_KANTE 17055
#define IDS_BEARB_ABSCHNEIDEN_LINIENZUG 63480
#define IDS_BEARB_LAENGSSCHNITT 17073
#define IDS_BEARB_LAENGSSCHNITT_ZWEI 17074
// The texts of the lap joints: the corner lap, the lap with step, the cross lap
#define IDS_BEARB_BLATT_ECKE 17000
#define IDS_BEARB_BLATT_VERSATZ 17001
#define IDS_BEARB_BLATT_KREUZ 17002
// The text of the head section
#define IDS_BEARB_KOPFABSCHNITT 17023

// The planing: its texts placed by hand and made by the computation; its dialog's values, the
// whole member, the length from the head and the switches of the side faces of kinds 1, 3, 2, 4
#define IDS_HOBEL_BEARBEITUNG 2549
#define IDS_HOBEL_AUTOMATISCH 2641
#define IDS_HOBEL_LAENGE 40565
#define IDS_HOBEL_GANZ 40566
#define IDS_HOBEL_SEITE1 40567
#define IDS_HOBEL_SEITE3 40568
#define IDS_HOBEL_SEITE2 40569
#define IDS_HOBEL_SEITE4 40570

// The member inscription: its text's name, its dialog's title, and its values: the text, three
// values, the alignment, the distance from the head, the face, the marker switch and length
#define IDS_HOLZTEXT 13037
#define IDS_BESCHRIFTUNG_DIALOG 2507
#define IDS_BESCHRIFTUNG_TEXT 40551
#define IDS_BESCHRIFTUNG_MARKERWERT1 40552
#define IDS_BESCHRIFTUNG_AUSRICHTUNG 40553
#define IDS_BESCHRIFTUNG_ABSTAND 40554
#define IDS_BESCHRIFTUNG_SEITE 40555
#define IDS_BESCHRIFTUNG_MARKERWERT2 40556
#define IDS_BESCHRIFTUNG_MARKERSCHALTER 40557
#define IDS_BESCHRIFTUNG_MARKERLAENGE 40558
#define IDS_BESCHRIFTUNG_MARKERWERT3 40571

// The head joints: the tenon's texts on the member and on the partner, the recesses in its text; the
// tenon dialog's title and its recess page; its values: orientation, centred, thickness, length,
// edge distance, the recess bits and the depths of the left and the right recess
#define IDS_BEARB_ZAPFEN 17046
#define IDS_BEARB_ZAPFENLOCH 17047
#define IDS_ABSATZ_LINKS 1866
#define IDS_ABSATZ_RECHTS 1867
#define IDS_ABSATZ_BEIDSEITIG 1868
#define IDS_ZAPFEN 143
#define IDS_ZAPFEN_ABSATZSEITE 1834
#define IDS_ZAPFEN_RICHTUNG 40360
#define IDS_ZAPFEN_MITTIG 40361
#define IDS_ZAPFEN_DICKE 40362
#define IDS_ZAPFEN_LAENGE 40363
#define IDS_ZAPFEN_RANDABSTAND 40364
#define IDS_ZAPFEN_ABSATZ 40367
#define IDS_ZAPFEN_ABSATZ_LINKS 40368
#define IDS_ZAPFEN_ABSATZ_RECHTS 40369
// The step joint's texts by kind: heel, double, front with tenon, front; its dialog's title and
// values: kind, front depth, heel depth
#define IDS_BEARB_FERSENVERSATZ 17048
#define IDS_BEARB_DOPPELTER_VERSATZ 17049
#define IDS_BEARB_STIRNVERSATZ_ZAPFEN 17050
#define IDS_BEARB_STIRNVERSATZ 17051
#define IDS_VERSATZ 147
#define IDS_VERSATZ_ART 40373
#define IDS_VERSATZ_STIRNTIEFE 40365
#define IDS_VERSATZ_FERSENTIEFE 40366
// The eaves-boarding notch of older projects
#define IDS_BEARB_TRAUFSCHALUNG 17061

// The text of the marking lines
#define IDS_BEARB_MARKER 17060
// The head section's dialog: its title and the titles of its eaves and ridge pages, its values (the
// section codes, the segments' lengths, angles, extents and extra measures of both ends), the text
// of an extent no angle has, and the page parameters of the section pages
#define IDS_KOPFABSCHNITT_TITEL 3159
#define IDS_KOPFABSCHNITT_TRAUFE 1146
#define IDS_KOPFABSCHNITT_FIRST 1157
#define IDS_KOPFABSCHNITT_CODE_TRAUFE 40414
#define IDS_KOPFABSCHNITT_CODE_FIRST 40415
#define IDS_KOPFABSCHNITT_LAENGE_TRAUFE 40104
#define IDS_KOPFABSCHNITT_LAENGE_FIRST 40105
#define IDS_KOPFABSCHNITT_WINKEL_TRAUFE1 40079
#define IDS_KOPFABSCHNITT_WINKEL_TRAUFE2 40093
#define IDS_KOPFABSCHNITT_WINKEL_FIRST1 40096
#define IDS_KOPFABSCHNITT_WINKEL_FIRST2 40098
#define IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE1 40080
#define IDS_KOPFABSCHNITT_AUSLADUNG_TRAUFE2 40094
#define IDS_KOPFABSCHNITT_AUSLADUNG_FIRST1 40097
#define IDS_KOPFABSCHNITT_AUSLADUNG_FIRST2 40099
#define IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE1 40100
#define IDS_KOPFABSCHNITT_ZUSATZ_TRAUFE2 40101
#define IDS_KOPFABSCHNITT_ZUSATZ_FIRST1 40102
#define IDS_KOPFABSCHNITT_KEIN_WINKEL 17058
#define IDH_KOPFABSCHNITT_TRAUFE_3 48100
#define IDH_KOPFABSCHNITT_TRAUFE_ZWEI 48101
#define IDH_KOPFABSCHNITT_TRAUFE_EINS 48102
#define IDH_KOPFABSCHNITT_TRAUFE_BEIDE 48103
#define IDH_KOPFABSCHNITT_TRAUFE_WINKEL 48099
#define IDH_KOPFABSCHNITT_FIRST_3 48105
#define IDH_KOPFABSCHNITT_FIRST_ZWEI 48106
#define IDH_KOPFABSCHNITT_FIRST_EINS 48107
#define IDH_KOPFABSCHNITT_FIRST_BEIDE 48083
#define IDH_KOPFABSCHNITT_FIRST_WINKEL 48104

// The rafter division's dialog: its title (the rafter input), the titles of its eaves-boarding and
// fixed-rafter pages, the rafter pattern's values (width, the end-cut kinds of both ends, the far
// end's second vertical measure, the oblique jack rafter's angle), the eaves boarding's length, and
// the help topics of its first page, its far end's page of two free cuts, its eaves-boarding and
// fixed-rafter pages
#define IDS_SPARREN_EINGABE 1077
#define IDS_SPARREN_TRAUFSCHALUNG 1143
#define IDS_SPARREN_FESTPUNKTE 1137
#define IDS_SPARREN_BREITE 40054
#define IDS_SPARREN_KOPFART_TRAUFE 40078
#define IDS_SPARREN_KOPFART_FIRST 40092
#define IDS_KOPFABSCHNITT_ZUSATZ_FIRST2 40103
#define IDS_SPARREN_SCHIFTERWINKEL 40384
#define IDS_TRAUFSCHALUNG_LAENGE 40081
#define IDH_SPARREN_TEILUNG 48082
#define IDH_SPARREN_FIRST_BEIDE 48305
#define IDH_SPARREN_TRAUFSCHALUNG 48108
#define IDH_SPARREN_FESTPUNKTE 48300

// The butt joints: the dialog's title and its page titles (the straight halved joint's page is the
// tenon's "Straight Halved Joint"), the texts of the shifted kinds, the texts on the member, and the
// dialog's values: kind, position from the reference point, lap length, lap thickness and the
// position of the first lap (the bolts take the drilling's count and diameter)
#define IDS_STOSS_DIALOG 142
#define IDS_STOSS_SEITE_STUMPF 1833
#define IDS_STOSS_SEITE_HAKENBLATT 1835
#define IDS_STOSS_SEITE_HAKEN 1836
#define IDS_STOSS_ERSTES_VERSETZT 1837
#define IDS_STOSS_ZWEITES_VERSETZT 1838
#define IDS_STOSS_SEITE_ZAPFEN 1840
#define IDS_BEARB_STOSS_SONST 17052
#define IDS_BEARB_STOSS_GERADE 17062
#define IDS_BEARB_STOSS_HAKENBLATT 17063
#define IDS_BEARB_STOSS_HAKEN 17064
#define IDS_BEARB_STOSS_STUMPF 17065
#define IDS_STOSS_ART 40353
#define IDS_STOSS_POSITION 40354
#define IDS_STOSS_BLATTLAENGE 40355
#define IDS_STOSS_BLATTDICKE 40356
#define IDS_STOSS_LAGE 40359
// The lengthwise lap's text on the member
#define IDS_BEARB_BLATTEN_LINEAR 17053
// The separating butt joint's text on the member
#define IDS_BEARB_TRENNEN_STOSS 17031
// The splits' texts on the member: at a crossing member and at an edge.
#define IDS_BEARB_TEILEN_HOLZ 17030
#define IDS_BEARB_TEILEN_KANTE 17072
// The parallel move's text on the member
#define IDS_BEARB_PARALLEL_VERSCHIEBEN 17025
// The trims, the double cut and the cuts at planes and members.
#define IDS_BEARB_TRIMMEN 17032
#define IDS_BEARB_DOPPELSCHNITT 17033
#define IDS_BEARB_SCHNITT_KANTE 17012
#define IDS_BEARB_SCHNITT_HOLZ_ERSTES 17013
#define IDS_BEARB_SCHNITT_HOLZ_ZWEITES 17014

// A groove or rebate: its list text and dialog title; the reserved item, width and depth; its start,
// offset and length are the items IDS_BOHRUNG_ANFANG, IDS_BOHRUNG_SEITENABSTAND and IDS_HOBEL_LAENGE,
// labelled by texts of their own
#define IDS_BEARB_NUT 17075
#define IDS_NUT_TITEL 32071
#define IDS_NUT_RESERVE 40576
#define IDS_NUT_BREITE 40577
#define IDS_NUT_TIEFE 40578
#define IDS_NUT_ANFANG_TEXT 40580
#define IDS_NUT_VERSATZ_TEXT 40581
#define IDS_NUT_LAENGE_TEXT 40582
// The dovetails: their list texts on the tenon and the hole member, the titles of both kinds; width,
// strength, recess, cone angle and the hidden dovetail's length; the label of the measure, which is
// the tenon's edge-distance item
#define IDS_BEARB_SCHWALBE 17026
#define IDS_BEARB_SCHWALBENLOCH 17027
#define IDS_SCHWALBE 3424
#define IDS_SCHWALBE_VERDECKT 3414
#define IDS_SCHWALBE_BREITE 40408
#define IDS_SCHWALBE_STAERKE 40409
#define IDS_SCHWALBE_ABSATZ 40410
#define IDS_SCHWALBE_KONUS 40412
#define IDS_SCHWALBE_LAENGE 40530
#define IDS_SCHWALBE_MASS 40583
// The trimmer joints' list texts: the tenon on the trimmed member and its hole in the trimmer, the
// tenon with a peg, the dovetail and its hole
#define IDS_BEARB_WECHSELZAPFEN 17034
#define IDS_BEARB_WECHSELZAPFENLOCH 17035
#define IDS_BEARB_WECHSELZAPFEN_BOHRUNG 17036
#define IDS_BEARB_WECHSELSCHWALBE 17037
#define IDS_BEARB_WECHSELSCHWALBENLOCH 17038
// The bolts of double ties through a purlin and through a rafter
#define IDS_BEARB_ZANGE_PFETTE_BOHRUNG 17039
#define IDS_BEARB_ZANGE_SPARREN_BOHRUNG 17040
// The bridle joint's list texts: the fork on the first member, the tenon on the second
#define IDS_BEARB_SCHERZAPFEN_SCHLITZ 17028
#define IDS_BEARB_SCHERZAPFEN_ZAPFEN 17029
// The slot: its title and list text, the two heads it names, its side, unused third length, width
// and depth
#define IDS_SCHLITZ 32072
#define IDS_HOLZ_ANFANG 2590
#define IDS_HOLZ_ENDE 2591
#define IDS_SCHLITZ_SEITE 40572
#define IDS_SCHLITZ_LAENGE 40573
#define IDS_SCHLITZ_BREITE 40574
#define IDS_SCHLITZ_TIEFE 40575
// The free notching: its title and list text, the direction of its depth and the shown step's
// distance, width and depth
#define IDS_FREIE_AUSKAEMMUNG 61469
#define IDS_FREIE_AUSKAEMMUNG_ABSTAND 40636
#define IDS_FREIE_AUSKAEMMUNG_BREITE 40637
#define IDS_FREIE_AUSKAEMMUNG_TIEFE 40638
#define IDS_FREIE_AUSKAEMMUNG_RICHTUNG 40639

// The decorative member ends: their texts on the member (concave, convex, curved, arch, straight
// sections) and dialog titles; the values of the concave and convex profiles (radius, step, foot),
// of the curved one (end angle, heights at the end, of the low and the high point and at the
// curve's end, curve length), of the arch (chord, rise, middle's distance from the end) and of the
// straight sections (first depth and angle, second depth and angle); the side of the member; the
// macro chooser's caption, the macro save's title and its failure
#define IDS_BEARB_ZIERKOPF_KONKAV 17041
#define IDS_BEARB_ZIERKOPF_KONVEX 17042
#define IDS_BEARB_ZIERKOPF_GESCHWEIFT 17043
#define IDS_BEARB_ZIERKOPF_RUNDBOGEN 17044
#define IDS_BEARB_ZIERKOPF_GERADE 17045
#define IDS_ZIERKOPF_KONKAV_TITEL 2530
#define IDS_ZIERKOPF_KONVEX_TITEL 2531
#define IDS_ZIERKOPF_GESCHWEIFT_TITEL 2532
#define IDS_ZIERKOPF_RUNDBOGEN_TITEL 2533
#define IDS_ZIERKOPF_GERADE_TITEL 2208
#define IDS_ZIERKOPF_RADIUS 40465
#define IDS_ZIERKOPF_STUFE 40466
#define IDS_ZIERKOPF_FUSS 40467
#define IDS_ZIERKOPF_WINKEL 40468
#define IDS_ZIERKOPF_HOEHE_ENDE 40469
#define IDS_ZIERKOPF_HOEHE_TIEF 40470
#define IDS_ZIERKOPF_HOEHE_HOCH 40471
#define IDS_ZIERKOPF_HOEHE_KURVENENDE 40472
#define IDS_ZIERKOPF_KURVENLAENGE 40473
#define IDS_ZIERKOPF_SEHNE 40474
#define IDS_ZIERKOPF_STICH 40475
#define IDS_ZIERKOPF_BOGENMITTE 40476
#define IDS_ZIERKOPF_TIEFE1 40501
#define IDS_ZIERKOPF_WINKEL1 40502
#define IDS_ZIERKOPF_TIEFE2 40503
#define IDS_ZIERKOPF_WINKEL2 40504
#define IDS_ZIERKOPF_SEITE 40664
#define IDS_ZIERKOPF_MAKRO_LADEN 2170
#define IDS_ZIERKOPF_MAKRO_SPEICHERN 2171
#define IDS_ZIERKOPF_MAKRO_NICHT_GESPEICHERT 2172

// The eaves boarding placed by hand: its dialog's labels and the note of a load that found a seat
// side it does not know.
#define IDS_TRAUFSCHALUNG_GANZ 36218
#define IDS_TRAUFSCHALUNG_DICKE 36219
#define IDS_TRAUFSCHALUNG_SEITE_UNBEKANNT 36220
