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
#define IDS_KIND_RAFTER 1203
#define IDS_KIND_STRUT 1205
#define IDS_KIND_DOUBLE_TIE 1206
#define IDS_KIND_INFILL_BOARD 1717
#define IDS_KIND_BRACKET 2499
#define IDS_KIND_CLEAT 40015
