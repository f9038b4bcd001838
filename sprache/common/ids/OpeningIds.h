// Resource ids of what opening a project tells the user beside its failures: a newer version that
// a killed save left, and what the repairs after reading the file removed.
#pragma once

// "A newer version of %s was recovered from a save that was interrupted."
#define IDS_NEUERER_STAND_WIEDERHERGESTELLT 7144
// The repairs: "The project %s was damaged; opening it removed:", then a line "%s: %d" for each
// kind of what went.
#define IDS_REPARIERT_ENTFERNT 7146
#define IDS_REPARIERT_ZEILE 7147
#define IDS_REPARIERT_POSITIONEN 7148
#define IDS_REPARIERT_HOELZER 7149

// The items of an opening's dialog, under the ids that are their labels' texts too: the frame's, the
// casement's and the reveal's texture, transparency and factor, the casement stretched or tiled, the
// name
#define IDS_OEFFNUNG_RAHMEN_TEXTUR 40675
#define IDS_OEFFNUNG_RAHMEN_TRANSPARENZ 40676
#define IDS_OEFFNUNG_RAHMEN_FAKTOR 40677
#define IDS_OEFFNUNG_FLUEGEL_TEXTUR 40678
#define IDS_OEFFNUNG_GESTRECKT 40679
#define IDS_OEFFNUNG_FLUEGEL_TRANSPARENZ 40680
#define IDS_OEFFNUNG_FLUEGEL_FAKTOR 40681
#define IDS_OEFFNUNG_LEIBUNG_TEXTUR 40682
#define IDS_OEFFNUNG_LEIBUNG_TRANSPARENZ 40683
#define IDS_OEFFNUNG_LEIBUNG_FAKTOR 40684
#define IDS_OEFFNUNG_NAME 40685

// The items of a trimming: the trimmer's width and thickness, a joist trimmer's member index (which
// goes to the patterns of its trimming members), the filler's width and thickness, the left filler's
// distance and the filler choice. Value items, not strings: their labels come from the item table,
// and the same numbers are strings of the timber list.
#define IDV_WECHSEL_BREITE 40197
#define IDV_WECHSEL_STAERKE 40198
#define IDV_WECHSEL_HOLZINDEX 40199
#define IDV_FUELLHOLZ_BREITE 40202
#define IDV_FUELLHOLZ_STAERKE 40203
#define IDV_FUELLHOLZ_ABSTAND_LINKS 40204
#define IDV_FUELLHOLZ_WAHL 40205
// The items of an opening beside its trimming's: the gap between the hole's upper edge and the upper
// trimmer, between its lower edge and the lower trimmer, and the trimming mode (0 to 3: in which
// face sets the fillers are built and what limits them).
#define IDV_WECHSEL_ABSTAND_OBEN 40200
#define IDV_WECHSEL_ABSTAND_UNTEN 40201
#define IDV_AUSWECHSLUNGS_MODUS 40451
// The items of a user-defined trimmer beside the trimmer's: the timber above its point along the
// plane's normal, its point's plan y and its height above the storey, the further kind attribute and
// which members it interrupts (below, above, none, both). Their labels the strings of the same
// numbers.
#define IDV_FREIER_WECHSEL_OBHOLZ 40397
#define IDV_FREIER_WECHSEL_PUNKT_Y 40398
#define IDV_FREIER_WECHSEL_PUNKT_Z 40399
#define IDV_FREIER_WECHSEL_ZUSATZTYP 40400
#define IDV_FREIER_WECHSEL_UNTERBRECHUNG 40401
// The heading of the openings the computation deleted because their hole was too small, each named
// after it by its carrier plane
#define IDS_AUSWECHSLUNG_UNGUELTIG 17291
// A user-defined trimmer's OK without a width and a thickness
#define IDS_FREIER_WECHSEL_OHNE_QUERSCHNITT 17290
// The texts that label the trimmer's and the filler's width and thickness ("Trimmer width",
// "Trimmer strength", "Filling timber width", "Filling timber strength")
#define IDS_WECHSEL_BREITE_TEXT 3440
#define IDS_WECHSEL_STAERKE_TEXT 3441
#define IDS_FUELLHOLZ_BREITE_TEXT 3442
#define IDS_FUELLHOLZ_STAERKE_TEXT 3443

// The names of the dormer kinds, in the order of their numbers from this first one on
#define IDS_GAUPENART_ERSTE 1329

// The dormer input dialog: the page titles (the first is IDS_GAUPE), the labels of the longitudinal
// measure to the dormer's start and, for a triangular dormer, to its middle, and the message of a
// dormer that cannot be built
#define IDS_GAUPE_EBENE 1047
#define IDS_GAUPE_FIRST 1050
#define IDS_GAUPE_LAENGSMASS 1298
#define IDS_GAUPE_LAENGSMASS_MITTE 1597
#define IDS_GAUPE_FALSCHER_WINKEL 8044
// The dormer's input values, their labels the strings of the same numbers: the kind, the
// longitudinal measure, the width and second width; the pitch, height and purlin top edge; on the
// ridge pages the front height, the bottom plate's placement, the profile position and the front
// offset, the front and side overhangs. The plane's two measures and roof thickness are the roof
// plane's IDS_WERT_PFETTENBREITE, IDS_WERT_PFETTENSTAERKE and IDS_OBHOLZ_RECHTWINKLIG.
#define IDV_GAUPE_ART 40165
#define IDV_GAUPE_LAENGSPOSITION 40168
#define IDV_GAUPE_BREITE 40173
#define IDV_GAUPE_BREITE2 40177
#define IDV_GAUPE_NEIGUNG 40111
#define IDV_GAUPE_HOEHE 40175
#define IDV_GAUPE_OBERKANTE_PFETTE 40172
#define IDV_GAUPE_FRONTHOEHE 40170
#define IDV_GAUPE_SCHWELLE_LAGE 40247
#define IDV_GAUPE_PROFILPOSITION 40171
#define IDV_GAUPE_FRONTVERSATZ 40169
#define IDV_GAUPE_UEBERSTAND 40483
#define IDV_GAUPE_UEBERSTAND_LINKS 40484
#define IDV_GAUPE_UEBERSTAND_RECHTS 40485
// The pages of the hip side and of the wings; the hip side's height, the switch that computes it,
// the hip pitch and the hip-side measure; the ox-eye's rise and the two profile measures of the
// triangular dormer, the ox-eye and the round dormer; the wing measures, the group of five wing
// measures and the wing switch; the trapezoid's wing measure and the wing pitch.
#define IDS_GAUPE_FLUEGEL 1374
#define IDS_GAUPE_WALMSEITE 1375
#define IDV_GAUPE_WALM_FUSSHOEHE 40234
#define IDV_GAUPE_WALM_FUSSHOEHE_BERECHNEN 40629
#define IDV_GAUPE_WALMNEIGUNG 40235
#define IDV_GAUPE_WALMLAENGE 40236
#define IDV_GAUPE_STICH 40239
#define IDV_GAUPE_PROFILABSTAND 40237
#define IDV_GAUPE_PROFILHOEHE 40238
// The first and the second measure of a pair: a dormer's wing measures, a valley board's width and
// thickness.
#define IDV_MASS1 40133
#define IDV_MASS2 40134
#define IDV_GAUPE_FLUEGEL_GRUPPE1 40227
#define IDV_GAUPE_FLUEGEL_GRUPPE2 40228
#define IDV_GAUPE_FLUEGEL_GRUPPE3 40229
#define IDV_GAUPE_FLUEGEL_GRUPPE4 40230
#define IDV_GAUPE_FLUEGEL_GRUPPE5 40231
#define IDV_GAUPE_FLUEGEL_SCHALTER 40233
#define IDV_GAUPE_TRAPEZLAENGE 40224
#define IDV_GAUPE_SEITENNEIGUNG 40225

// The names of an opening shape's numbers, by kind: the rectangle's and the triangle's, the
// quadrilateral's with a sloped top, the pentagon's.
#define IDS_FORM_BREITE 34517
#define IDS_FORM_HOEHE 34518
#define IDS_FORM_LAENGE 34520
#define IDS_FORM_WINKEL 34519
#define IDS_VIERECK_KLEINE_HOEHE 34491
#define IDS_VIERECK_GROSSE_HOEHE 34505
#define IDS_VIERECK_LAENGE_OBEN 34493
#define IDS_VIERECK_WINKEL_OBEN 34494
#define IDS_FUENFECK_BREITE_UNTEN 34495
#define IDS_FUENFECK_BREITE_OBEN 34496
#define IDS_FUENFECK_KLEINE_HOEHE 34497
#define IDS_FUENFECK_GROSSE_HOEHE 34498
#define IDS_FUENFECK_LAENGE 34488
#define IDS_FUENFECK_WINKEL 34499

// The window and door macros: the choosers' titles, the window and roof-window macro dialogs'
// titles and labels.
#define IDS_FENSTERMAKRO_LADEN 3352
#define IDS_DACHFENSTERMAKRO_LADEN 3353
#define IDS_TUERMAKRO_LADEN 3354
#define IDS_FENSTERMAKRO_ERSTELLEN 3343
#define IDS_FENSTERMAKRO_BEARBEITEN 3344
#define IDS_FENSTER_BREITE 3340
#define IDS_FENSTER_LAENGE 3341
#define IDS_FENSTER_OBERE_HOEHE 3342
#define IDS_DACHFENSTERMAKRO_ERSTELLEN 3349
#define IDS_DACHFENSTERMAKRO_BEARBEITEN 3350
#define IDS_DACHFENSTER_MAX_HOEHE 3339
#define IDS_DACHFENSTER_UNTERER_LATTENABSTAND 3385
