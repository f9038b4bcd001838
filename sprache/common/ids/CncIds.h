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

// The project-number dialog: the number with its label, the append box and the note beside it
#define IDD_BV_NUMMER 30869
#define IDC_BV_ANHAENGEN 2380
#define IDC_BV_NUMMER 2381
#define IDC_BV_NUMMER_TEXT 2382
#define IDC_BV_UEBERGEBEN_TEXT 2383
