// Resource ids of the machine transfer.
#pragma once

// The transfer's message-box captions by machine maker
#define IDS_TITEL_HUNDEGGER 11002
#define IDS_TITEL_BURMEK 11003
#define IDS_TITEL_MAFELL 11004
#define IDS_TITEL_SCHMIDLER 11011
// A machine the transfer does not know; the output folder missing (%s: the folder); the machine file
// there already (%s twice: its name)
#define IDS_MASCHINE_NICHT_IMPLEMENTIERT 8092
#define IDS_ZIELPFAD_FEHLT 11007
#define IDS_ZIELDATEI_VORHANDEN 11009
// The K1 family's program numbers: none left below 1000 on a P8/P10; the machine file of the
// number there already, the file of the number free (%i twice: the number)
#define IDS_KEINE_PROGRAMMNUMMER 11001
#define IDS_ZIELDATEI_NUMMER_VORHANDEN 11005
#define IDS_DATEI_NUMMER_FREI 11006
// A machine file that could not be written (%s: the file, %s: the cause); a number that does not
// fit its column (%s: the member, %lld: the value, %d: the column's width)
#define IDS_MASCHINENDATEI_NICHT_GESCHRIEBEN 13316
#define IDS_K1_WERT_PASST_NICHT 13317
// A project title that names no machine file (%s: the title)
#define IDS_TITEL_KEIN_DATEINAME 13326
// A machine record the machine file cannot carry, by its cause (%d: the record's kind): its switch
// off in the settings (%s: the setting), its face outside 1 to 4 (%d: the face), its shape
#define IDS_BEARBEITUNG_ABGESCHALTET 13327
#define IDS_BEARBEITUNG_SEITE_UNGUELTIG 13328
#define IDS_BEARBEITUNG_FORM_UNMOEGLICH 13329
// The error file that cannot be made (%s: the file, %s: the cause); the machine file that is not
// written yet (%s: the machine)
#define IDS_FEHLERDATEI_NICHT_ANGELEGT 13302
#define IDS_MASCHINENDATEI_NOCH_NICHT 13303
// A machining line of the P8/P10 data file left out (%03d: the member number, %d: the code, %d: the
// variant)
#define IDS_P10_ZEILE_UNGUELTIG 13304
// The notch analysis of a member broken off, its notches incomplete; a bearing member left without
// its replacement notch, its edge running along the member's side; a notch left out, its depth or
// seat undefined at the carrier plane's pitch
#define IDS_KERVEN_ABGEBROCHEN 13341
#define IDS_ERSATZKERVE_OHNE_SEITE 13342
#define IDS_KERVE_UNBESTIMMT 13343
// The progress of the member passes
#define IDS_HOELZER_UEBERGEBEN 9069
// A piece the machine cannot take, by its cause (%s: the member's name)
#define IDS_HOLZ_ZU_KURZ 8086
#define IDS_HOLZ_BREITE_AUSSERHALB 13320
#define IDS_HOLZ_HOEHE_AUSSERHALB 13321
// A value beyond the machine file's integer range, set to its limit (%s: the value)
#define IDS_WERT_AUSSERHALB 13322
// A member pass that failed (%s: the member's name, %s: the cause)
#define IDS_DURCHLAUF_FEHLER 13323
// The machine settings file that could not be written (%s: the file)
#define IDS_MASCH_INI_NICHT_GESCHRIEBEN 13385
// The folder of the pieces' files that could not be made (%s: the folder, %s: the cause), as when a
// file of its name is in the way
#define IDS_ORDNER_NICHT_ANGELEGT 13351
#define IDS_ORDNER_VON_DATEI_BELEGT 13356
// An old piece file of that folder that cannot be deleted (%s: the file, %s: the cause)
#define IDS_ALTE_DATEI_BLEIBT 13390
// Records the Burmek conversion leaves out (%d: the machining's kind): on a face of the member the
// machine has no tool for (%d: the face), at an angle it cannot make, a double cut whose planes leave the
// member, a device setting outside its range (%s: the setting, %d: its value)
#define IDS_BEARBEITUNG_SEITE_UNMOEGLICH 13352
#define IDS_BEARBEITUNG_WINKEL_UNMOEGLICH 13353
#define IDS_DOPPELSCHNITT_AUSSERHALB 13354
#define IDS_GERAET_AUSSERHALB 13355
// A member of the P8/P10 conversion file that is not converted (%s: its key, %s: the reason: its line
// %d cut off, longer than 130 characters, a column (%d to %d) without a number, the size line
// missing, a member number above 999); a conversion file without its pass header
#define IDS_P10_STAB_ABGELEHNT 13357
#define IDS_P10_ZEILE_ABGESCHNITTEN 13358
#define IDS_P10_ZEILE_ZU_LANG 13359
#define IDS_P10_SPALTE_KEINE_ZAHL 13360
#define IDS_P10_GROESSENZEILE_FEHLT 13361
#define IDS_P10_NUMMER_ZU_GROSS 13362
#define IDS_P10_KONVERT_OHNE_KOPF 13363
// A P8/P10 machining that no planned position of its member can make (%03d: the member, %s: its K1
// code, %d: its side)
#define IDS_P10_BEARBEITUNG_UNMOEGLICH 13364
// A code-700 line without its partner, a hip or valley cut beyond the two the file takes (%03d: the
// member, %s: its K1 code, %d: its side)
#define IDS_P10_700_OHNE_PARTNER 13366
#define IDS_P10_DRITTER_GRAT 13367
// A batch file of the maker's that no interpreter is set for (%s: the file)
#define IDS_P10_BAT_OHNE_INTERPRETER 13368
// A saw cut of 90 degrees a writer adds at a member end that nothing cuts, at the far end and at
// the start (the SPL160 writes the start's in lower case)
#define IDS_RECHTER_SCHNITT_90 13369
#define IDS_LINKER_SCHNITT_90 13370
#define IDS_LINKER_SCHNITT_90_SPL160 13372
// The report's first line (%s: the project's title) and what a report of a run without errors says
#define IDS_BERICHT_KOPF 13450
#define IDS_KEINE_FEHLER 13451
// A machine record (%i: its kind) that the writer's conversion has no line for; one that the machine
// cannot make (the Mafell and BTL writers set the kind off by two blanks in German)
#define IDS_BEARBEITUNG_NICHT_BEHANDELT 13452
#define IDS_BEARBEITUNG_NICHT_MOEGLICH 13453
#define IDS_BEARBEITUNG_NICHT_MOEGLICH_ABGESETZT 13454
// A record the turning of a member has no rule for; cut groups that no recogniser took; a single
// member shorter than the machine's smallest length
#define IDS_BEARBEITUNG_NICHT_GEWENDET 13455
#define IDS_SCHNITTE_NICHT_BEHANDELT 13456
#define IDS_UNTER_MINDESTLAENGE 13457
// A replacement notch made on the bottom, the back and the front face
#define IDS_ERSATZKERVE_UNTEN 13458
#define IDS_ERSATZKERVE_HINTEN 13459
#define IDS_ERSATZKERVE_VORNE 13460
// K1 lines written with an angle outside the machine's range: a lap's base, inclination and tilt
// angle; a tenon's angle (two blanks in German), a dovetail's angle, taper and inclination; a
// dovetail's back cut, sent as none; a heart notch's base and inclination angle, corrected
#define IDS_K1_BLATT_GRUNDWINKEL 13461
#define IDS_K1_BLATT_NEIGUNGSWINKEL 13462
#define IDS_K1_BLATT_KIPPWINKEL 13463
#define IDS_K1_ZAPFEN_WINKEL 13464
#define IDS_K1_SCHWALBE_WINKEL 13465
#define IDS_K1_SCHWALBE_KONUS 13466
#define IDS_K1_SCHWALBE_NEIGUNGSWINKEL 13467
#define IDS_K1_SCHWALBE_RUECKSCHNITT 13468
#define IDS_K1_HERZKERVE_GRUNDWINKEL 13469
#define IDS_K1_HERZKERVE_NEIGUNGSWINKEL 13470
// A stillage-board groove on the top or the bottom face, which the K1's cutter cannot reach
#define IDS_K1_STELLBRETTNUT_OBEN 13471
#define IDS_K1_STELLBRETTNUT_UNTEN 13472
// Joints on a face the Mafell or Burmek machine has no tool for: notches, laps and cogs on the top,
// the front, the bottom and the back face
#define IDS_KERVE_OBEN_UNMOEGLICH 13473
#define IDS_KERVE_VORNE_UNMOEGLICH 13474
#define IDS_KERVE_UNTEN_UNMOEGLICH 13475
#define IDS_KERVE_HINTEN_UNMOEGLICH 13476
#define IDS_BLATT_VORNE_UNMOEGLICH 13477
#define IDS_BLATT_UNTEN_UNMOEGLICH 13478
#define IDS_BLATT_HINTEN_UNMOEGLICH 13479
#define IDS_KAMM_OBEN_UNMOEGLICH 13480
#define IDS_KAMM_VORNE_UNMOEGLICH 13481
#define IDS_KAMM_UNTEN_UNMOEGLICH 13482
#define IDS_KAMM_HINTEN_UNMOEGLICH 13483
// The Mafell's cogs and laps, which it cuts square only
#define IDS_KAMM_SCHRAEG_UNMOEGLICH 13484
#define IDS_BLATT_SCHRAEG_UNMOEGLICH 13485
// What the Burmek machines cannot make: a double cut the SPL270 could make only horizontally, an
// oblique double cut; a lap on the front or back face, a cog, at an angle other than 90 degrees or
// inclined; a tenon under 4 cm (SPL160, SPL270); a mortise on the back face; planing at the left
// end (SPL160, SPL270); a line of an activity the SPL file has no layout for (SPL160, SPL270)
#define IDS_DOPPELSCHNITT_NUR_WAAGERECHT 13486
#define IDS_DOPPELSCHNITT_SCHRAEG_UNMOEGLICH 13487
#define IDS_BLATT_VORNE_WINKEL_UNMOEGLICH 13488
#define IDS_BLATT_HINTEN_WINKEL_UNMOEGLICH 13489
#define IDS_KAMM_WINKEL_UNMOEGLICH 13490
#define IDS_KAMM_NEIGUNG_UNMOEGLICH 13491
#define IDS_ZAPFEN_UNTER_4CM_SPL160 13492
#define IDS_ZAPFEN_UNTER_4CM_SPL270 13493
#define IDS_ZAPFENLOCH_HINTEN_UNMOEGLICH 13494
#define IDS_HOBELN_LINKS_SPL160 13495
#define IDS_HOBELN_LINKS_SPL270 13496
#define IDS_AKTIVITAET_UNBEHANDELT_SPL160 13497
#define IDS_AKTIVITAET_UNBEHANDELT_SPL270 13498
// The cause of a member pass that failed without saying why
#define IDS_DURCHLAUF_OHNE_GRUND 13499

// The project-number dialog: the number with its label, the append box and the note beside it
#define IDD_BV_NUMMER 30869
#define IDC_BV_ANHAENGEN 2380
#define IDC_BV_NUMMER 2381
#define IDC_BV_NUMMER_TEXT 2382
#define IDC_BV_UEBERGEBEN_TEXT 2383
