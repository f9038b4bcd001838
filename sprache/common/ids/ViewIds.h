// Resource ids of the questions the view commands ask: the construction mode and the storey of a
// plate plan.
#pragma once

#define IDD_KONSTRUKTIONSMODUS 132
#define IDC_KONSTRUKTION_EINSCHICHTIG 1230
#define IDC_KONSTRUKTION_MEHRSCHICHTIG 1231

#define IDD_GESCHOSSWAHL 194
#define IDC_GESCHOSSWAHL_SPALTE 1232
#define IDC_GESCHOSSWAHL_LISTE 1233
