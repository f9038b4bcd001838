// The outputs of the quantity take-off: the dialog "Computation of Quantities" with its controls,
// pictures, file dialogs and messages, the HWS export, the steel-part list's choice and the items of
// the fixed quantity list.
#pragma once

// The dialog and its controls: the group tabs, the entries not chosen and the offer positions, add
// and remove, compute, load and save the layout, the outputs to HWS, the text editor, the word
// processor and the spreadsheet, the user texts, the two options
#define IDD_MEX 326
#define IDC_MEX_GRUPPEN 21001
#define IDC_MEX_VERFUEGBAR 21002
#define IDC_MEX_ANGEBOT 21003
#define IDC_MEX_HINZUFUEGEN 21004
#define IDC_MEX_ENTFERNEN 21005
#define IDC_MEX_BERECHNEN 21006
#define IDC_MEX_LADEN 21007
#define IDC_MEX_SPEICHERN 21008
#define IDC_MEX_HWS 21009
#define IDC_MEX_TEXTDATEI 21010
#define IDC_MEX_WORD 21011
#define IDC_MEX_EXCEL 21012
#define IDC_MEX_TEXT_NEU 21014
#define IDC_MEX_TEXT_LOESCHEN 21015
#define IDC_MEX_TEXT_AENDERN 21016
#define IDC_MEX_TEXT_ZURUECK 21017
#define IDC_MEX_SUCHMASKE 2249
#define IDC_MEX_OHNE_NULLMENGEN 2250
#define IDC_MEX_ANGEBOT_TITEL 21018
// The tips of the controls, by their ids
#define IDS_MEX_TIP_GRUPPEN 21001
#define IDS_MEX_TIP_VERFUEGBAR 21002
#define IDS_MEX_TIP_ANGEBOT 21003
#define IDS_MEX_TIP_HINZUFUEGEN 21004
#define IDS_MEX_TIP_ENTFERNEN 21005
#define IDS_MEX_TIP_BERECHNEN 21006
#define IDS_MEX_TIP_LADEN 21007
#define IDS_MEX_TIP_SPEICHERN 21008
#define IDS_MEX_TIP_HWS 21009
#define IDS_MEX_TIP_TEXTDATEI 21010
#define IDS_MEX_TIP_WORD 21011
#define IDS_MEX_TIP_EXCEL 21012
#define IDS_MEX_TIP_TEXT_NEU 21014
#define IDS_MEX_TIP_TEXT_LOESCHEN 21015
#define IDS_MEX_TIP_TEXT_AENDERN 21016
#define IDS_MEX_TIP_TEXT_ZURUECK 21017
#define IDS_MEX_TIP_SUCHMASKE 2249
#define IDS_MEX_TIP_OHNE_NULLMENGEN 2250
// The compute button's pictures: up, pressed, focused, disabled
#define IDB_MEX_BERECHNEN 344
#define IDB_MEX_BERECHNEN_GEDRUECKT 342
#define IDB_MEX_BERECHNEN_FOKUS 343
#define IDB_MEX_BERECHNEN_GESPERRT 345

// The layout file's dialogs (load, save, its file type), the titles of the new and the edited user
// text, the file type of the HWS file
#define IDS_MEX_LAYOUT_LADEN 13188
#define IDS_MEX_LAYOUT_SPEICHERN 13189
#define IDS_MEX_LAYOUT_FILTER 13190
#define IDS_MEX_TEXT_NEU 13192
#define IDS_MEX_TEXT_AENDERN 13197
#define IDS_MEX_HWS_FILTER 270
// The text output's file type
#define IDS_FILTER_TEXT 292
// The main frame's HWS export: its file dialog's title and file type
#define IDS_HWS_EXPORT_TITEL 13253
#define IDS_HWS_EXPORT_FILTER 13254
// What fails: a file not written (its path and why), a layout that is no layout file or is damaged
// (its path), a text too long for the take-off's files, the list font
#define IDS_MEX_DATEI_NICHT_GESCHRIEBEN 17345
#define IDS_MEX_LAYOUT_UNGUELTIG 17346
#define IDS_MEX_TEXT_ZU_LANG 17347
#define IDS_MEX_SCHRIFT_FEHLT 17348

// The steel-part list's choice: its dialog, the steel members and the fasteners
#define IDD_STAHLLISTE 30856
#define IDC_STAHLLISTE_STAEBE 2295
#define IDC_STAHLLISTE_VERBINDER 2296

// The fixed quantity list's items, each its shown name, a line feed and its HWS part (position
// number, "L" and the name); the bolts with measure and the straps hold the conversions of the
// length and of the strap's width and thickness. The units chosen on the settings page are with
// those of the page (ListIds.h).
#define IDS_ML_HOLZ 7042
#define IDS_ML_ZUSCHLAG_GRATE 7045
#define IDS_ML_GAUPE_ART_0 7061
#define IDS_ML_GAUPE_ART_1 7062
#define IDS_ML_GAUPE_ART_2 7063
#define IDS_ML_GAUPE_ART_3 7064
#define IDS_ML_GAUPE_ART_4 7065
#define IDS_ML_GAUPE_ART_5 7066
#define IDS_ML_GAUPE_ART_6 7067
#define IDS_ML_GAUPE_ART_7 7068
#define IDS_ML_FACHWERK 7047
#define IDS_ML_HOBELN 7050
#define IDS_ML_SPARRENKOEPFE 7048
#define IDS_ML_GRATSPARRENKOEPFE 7051
#define IDS_ML_PFETTENKOEPFE 7049
#define IDS_ML_TRAUFSCHALUNG 7052
#define IDS_ML_TRAUFBOHLE 7053
#define IDS_ML_BOLZEN 7054
#define IDS_ML_BOLZEN_MIT_MASS 7060
#define IDS_ML_BETONANKER 7055
#define IDS_ML_RISPENBAND 7056
#define IDS_ML_PFETTENANKER 7057
#define IDS_ML_PFETTENANKER_GESCHAETZT 7087
#define IDS_ML_SPARRENNAEGEL 7059
#define IDS_ML_BALKENSCHUH_INNEN 7088
#define IDS_ML_BALKENSCHUH_AUSSEN 7089
#define IDS_ML_BALKENAUFLAGER 7091

