// Resource ids of the roof build-up input of the layer edit sheet: its dialog's title, values and
// their labels, the cut kinds of the build-up's levels, and the message without a material database.
#pragma once

#define IDS_DACHAUFBAU_TITEL 36372
// The build-up's name (the material database's record name) and the cut kind of its levels.
#define IDV_DACHAUFBAU_NAME 40561
#define IDV_DACHAUFBAU_SCHNITTART 40628
#define IDS_DACHAUFBAU_NAME_TEXT 36373
#define IDS_DACHAUFBAU_SCHNITTART_TEXT 36377
// The cut kinds in their order: plumb, horizontal, square to the roof plane.
#define IDS_DACHAUFBAU_SCHNITT_LOTRECHT 36378
#define IDS_DACHAUFBAU_SCHNITT_WAAGERECHT 36379
#define IDS_DACHAUFBAU_SCHNITT_RECHTWINKLIG 36380
#define IDS_DACHAUFBAU_KEINE_DATENBANK 36381
