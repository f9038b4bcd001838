// The member kinds, each by the id of its name: a member, a position and a division name their kind
// by it (the texts come with the kinds' own subsystems).
#pragma once

#define IDS_KIND_ROUND_RAFTER 1152
#define IDS_KIND_ROUND_LOG 1153
#define IDS_KIND_FIRST_ROUND_RAFTER 1154
#define IDS_KIND_NOG 1170
#define IDS_KIND_JOIST 1172
#define IDS_KIND_EDGE_RAFTER 1180
#define IDS_KIND_FREE_JOIST 1181
#define IDS_KIND_HIP_RAFTER 1188
#define IDS_KIND_STUD 1199
#define IDS_KIND_EDGE_JOIST 1201
#define IDS_KIND_SILL 1202
// The sill along a dormer cheek's edge on the main roof
#define IDS_KIND_VERGE_NOG 1197
#define IDS_KIND_RAFTER 1203
#define IDS_KIND_STRUT 1205
#define IDS_KIND_DOUBLE_TIE 1206
#define IDS_KIND_WALL_BRACE 1717
#define IDS_KIND_BRACKET 2499
#define IDS_KIND_USER 1183
#define IDS_KIND_LOG 2622
// Rafters (the round-log rafters stand above): oblique jack rafters, shim rafters, valley rafters,
// hip or valley rafters
#define IDS_KIND_OBLIQUE_JACK_RAFTER 1956
#define IDS_KIND_SHIM_RAFTER 2493
#define IDS_KIND_VALLEY_RAFTER 1193
#define IDS_KIND_HIP_VALLEY_RAFTER 1320
// Purlins and what holds them: purlins, ridge purlins, hip purlins, lap-jointed purlins, cleats,
// ridge cleats
#define IDS_KIND_PURLIN 40006
#define IDS_KIND_RIDGE_PURLIN 3094
#define IDS_KIND_HIP_PURLIN 3095
#define IDS_KIND_LAP_JOINTED_PURLIN 2601
#define IDS_KIND_CLEAT 40015
#define IDS_KIND_RIDGE_CLEAT 34302
// The ridge purlin under the line where a shed dormer's roof runs into the main roof
#define IDS_KIND_RIDGE_PURLIN_DORMER 5076
// Valley boards; the filling of double ties, trimmers, trimmers the user defines
#define IDS_KIND_VALLEY_BEAM 1191
#define IDS_KIND_DOUBLE_TIE_FILLING 1207
#define IDS_KIND_TRIMMER 1208
#define IDS_KIND_FREE_TRIMMER 1182
// The trimmers and filling timbers of openings: of windows, of chimneys, of a wall's trimmer pattern,
// of ceilings; a door's lintel and bottom plate
#define IDS_KIND_WINDOW_TRIMMER 1175
#define IDS_KIND_WINDOW_FILLING 1176
#define IDS_KIND_CHIMNEY_TRIMMER 1190
#define IDS_KIND_CHIMNEY_FILLING 1189
#define IDS_KIND_WALL_TRIMMER 1219
#define IDS_KIND_CEILING_FILLING 3302
#define IDS_KIND_CEILING_TRIMMER 3303
#define IDS_KIND_DOOR_LINTEL 1623
#define IDS_KIND_DOOR_BOTTOM_PLATE 1624
#define IDS_KIND_DOOR_FILLING 1625
// Walls and floors: corner studs, braces, floor braces, bearers, filling members, connecting members,
// round logs; the positions of a layer of nogs and of a layer of braces
#define IDS_KIND_CORNER_STUD 1297
#define IDS_KIND_BRACE 1194
#define IDS_KIND_FLOOR_BRACE 1184
#define IDS_KIND_BEARER 33997
#define IDS_KIND_FILLING 1220
#define IDS_KIND_CONNECTING 653
#define IDS_KIND_NOG_LAYER 1683
#define IDS_KIND_BRACE_LAYER 1718
// The roof's battens and counter battens
#define IDS_KIND_BATTEN 32803
#define IDS_KIND_COUNTER_BATTEN 32804
// A member whose kind is not known
#define IDS_KIND_UNKNOWN 1209
// The wall's outer layers: wall lathing, facade, boarding, installation layer; and the setting boards
#define IDS_KIND_WALL_LATHING 2341
#define IDS_KIND_FACADE 2357
#define IDS_KIND_BOARDING 2395
#define IDS_KIND_INSTALLATION_LAYER 2358
#define IDS_KIND_SETTING_BOARD 2143
// The members of an insulation layer and of a massive layer (wall bond)
#define IDS_KIND_INSULATION 2359
#define IDS_KIND_MASSIVE 2360

// The jack rafters' kinds: valley, plain, hip and valley, beam
#define IDS_KIND_VALLEY_JACK_RAFTER 1192
#define IDS_KIND_JACK_RAFTER 1204
#define IDS_KIND_HIP_VALLEY_JACK_RAFTER 1173
#define IDS_KIND_BEAM_JACK_RAFTER 2114
