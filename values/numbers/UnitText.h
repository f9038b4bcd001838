// Lengths, areas and volumes as texts in the user's input format, and the lines of value lists.
#pragma once

#include "platform/base/String.h"

class CBasisWert;
class Double;

// The value in the unit system's unit (kFormatCurrent: the input format; unknown systems count as
// metres), with the configured decimals; lengths in feet as feet, inches and 64ths: 1 m gives
// 3'3"3/8.
void DoubleToDisplayText(CString& out, const Double& value, int nUnitSystem);
void DoubleWertToDisplayText(CString& out, const CBasisWert& value, int nUnitSystem);
// Feet, inches and a reduced fraction of 64ths of a length in metres; "0" when all are zero.
CString FeetInchesText(double dMetres);

// Reads a length typed in the unit system's unit into metres: blanks removed, commas read as
// points, in feet 5'3"1/4 resolved (a plain number counts as feet), then evaluated as an
// expression (both the caller's text and the value change). Value 0.0 and state 2 first; success
// is whether the text was an expression.
BOOL ParseDouble(CString& text, Double* pOut, int nUnitSystem);
double TextToDouble(CString& text, int nUnitSystem);
// As ParseDouble for the kind of *pOut (its unit stays): a length as above, an area or a volume as
// a number of the unit system's square or cubic unit, the inverse of DoubleToDisplayText.
BOOL ParseDoubleOfKind(CString& text, Double* pOut, int nUnitSystem);

// The language string id of the input format's unit for a unit kind given by its metre text id.
UINT UnitTextId(UINT nKindId);
// The short name of the input format's length unit as information lines show it: "m", "cm", "mm",
// and "ft" for both imperial formats.
CString GetEingabeEinheitText();

// One line of a value list: label, tab, number, tab, unit, tab (the number alone when label and
// unit are both empty). nKind is 1, 2 or 3 (length, area, volume without unit text) or a unit
// kind id of UnitTextId; 0 decimals means the kind's configured decimals.
void ValueListText(CString& out, UINT nLabelId, double dValue, int nKind, int nDecimals);

// A quantity as its lists show it: a length (kind 1), area (2) or volume (3) in metres converted to
// the input format's unit, decimal also in feet, with the kind's decimals and the locale's decimal
// separator, without a unit name.
CString WertAlsText(double dValue, int nKind);

// The column mask of the quantity lists.
CString NumberMask(int nKind);
// The text preceded by up to ten blanks so that its point (or its end) stands at nBefore.
CString AlignNumberText(const CString& text, int nBefore, int nAfter);
