// Resource ids of the units after a number text. The ids of the metric units name the kind of a
// value as well: a value of that kind is shown in the unit of the input format.
#pragma once

// The units of the kinds, in metres
#define IDS_UNIT_METRE 7012
#define IDS_UNIT_SQUARE_METRE 7014
#define IDS_UNIT_CUBIC_METRE 7041
#define IDS_UNIT_KN_PER_SQUARE_METRE 7104
// "Stk.": pieces
#define IDS_UNIT_PIECES 7013
// "lfm": running metres
#define IDS_UNIT_RUNNING_METRE 7040
// "°"
#define IDS_UNIT_DEGREE 7102

// The units of the kinds in the other input formats: centimetres, millimetres, feet and inches
#define IDS_UNIT_CENTIMETRE 2285
#define IDS_UNIT_MILLIMETRE 2286
// Blank: a length in feet shows no unit
#define IDS_UNIT_FOOT 2284
#define IDS_UNIT_INCH 2283
#define IDS_UNIT_SQUARE_CENTIMETRE 7100
#define IDS_UNIT_SQUARE_MILLIMETRE 2611
#define IDS_UNIT_SQUARE_FOOT 2613
#define IDS_UNIT_CUBIC_CENTIMETRE 7101
#define IDS_UNIT_CUBIC_MILLIMETRE 2612
#define IDS_UNIT_CUBIC_FOOT 2614
#define IDS_UNIT_POUND_PER_SQUARE_FOOT 7110
// Running centimetres, millimetres and feet: the quantities' lengths in the other input formats
#define IDS_UNIT_RUNNING_CENTIMETRE 7115
#define IDS_UNIT_RUNNING_MILLIMETRE 7116
#define IDS_UNIT_RUNNING_FOOT 7117

// The unit of the input format in feet and inches, and the fixed quantity list's length in feet
#define IDS_UNIT_INPUT_FEET_INCHES 2617

// The units after the fields of the multi-value edit dialog: metres, centimetres, millimetres
#define IDS_UNIT_FIELD_METRE 13110
#define IDS_UNIT_FIELD_CENTIMETRE 44003
#define IDS_UNIT_FIELD_MILLIMETRE 13156
