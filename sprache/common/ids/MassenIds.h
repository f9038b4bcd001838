// The quantity take-off: its fixed texts and the group word of its text entries.
#pragma once

// The total line of a long list entry, the hint that ends a list cut short in the dialog, and the
// four splits a list entry names behind its text (by cross-section, material, storey, width)
#define IDS_MEX_SUMME 18001
#define IDS_MEX_WEITERE_ANGABEN 18002
#define IDS_MEX_NACH_QUERSCHNITT 18003
#define IDS_MEX_NACH_MATERIAL 18004
#define IDS_MEX_NACH_GESCHOSS 18005
#define IDS_MEX_NACH_BREITE 18006

// The group word of headings, titles and free texts
#define IDS_MEX_GRUPPE_TEXT 18500
