// Resource ids of the questions the view commands ask: the construction mode (the storey of a plate
// plan is chosen from the list dialog).
#pragma once

#define IDD_KONSTRUKTIONSMODUS 132
#define IDC_KONSTRUKTION_EINSCHICHTIG 1230
#define IDC_KONSTRUKTION_MEHRSCHICHTIG 1231
