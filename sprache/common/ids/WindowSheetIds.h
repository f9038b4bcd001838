// Resource ids of the window-and-door sheet: its menus, its macro commands (each a status text of
// the same number), the position dialog and the texts of saving a macro.
#pragma once

// The menus: every command of the sheet where the building has walls, only the skylight ones where
// it has none.
#define IDR_FENSTER_DACH_MENU 5860
#define IDR_FENSTER_MENU 5890

// The macro commands: new and edited window, skylight and door macros, the skylight macro
// positioned; the point pick of the skylight's position (also the command that starts it again).
#define ID_FENSTERMAKRO_NEU 34235
#define ID_FENSTERMAKRO_BEARBEITEN 34243
#define ID_DACHFENSTERMAKRO_NEU 34237
#define ID_DACHFENSTERMAKRO_BEARBEITEN 34244
#define ID_TUERMAKRO_NEU 34154
#define ID_TUERMAKRO_BEARBEITEN 34242
#define ID_DACHFENSTERMAKRO_POSITIONIEREN 34240
#define ID_DACHFENSTERMAKRO_PUNKT 34252

// Saving an edited macro: the file dialog's titles (window and skylight macros) and the failure.
#define IDS_FENSTERMAKRO_SPEICHERN 3355
#define IDS_DACHFENSTERMAKRO_SPEICHERN 3356
#define IDS_FENSTERMAKRO_NICHT_GESPEICHERT 9037

// The position dialog of a macro's opening: the reference point (left, centre, right), the
// distance along the plane, the height with its label, the lintel and railing strengths; the
// height's label for a skylight ("Upper height").
#define IDD_AUSWECHSLUNG_POSITION 30804
#define IDC_AUSWPOS_LINKS 1498
#define IDC_AUSWPOS_MITTE 1499
#define IDC_AUSWPOS_RECHTS 1448
#define IDC_AUSWPOS_LAENGSMASS 1038
#define IDC_AUSWPOS_HOEHE 1041
#define IDC_AUSWPOS_HOEHE_TEXT 1894
#define IDC_AUSWPOS_STURZ 1039
#define IDC_AUSWPOS_BRUESTUNG 1040
#define IDS_AUSWPOS_OBERE_HOEHE 1857
