// Values as database field values: numbers and 8-bit texts into and out of automation variants.
// Strings hold the text's bytes unconverted. The typed values read and write their fields through
// these, and so do the database records.
#pragma once

#include "platform/base/String.h"
#include "platform/base/Variant.h"

struct sqlite3_stmt;

// A double (VT_R8), an integer (VT_I4) or a text (VT_BSTR); whatever the variant held is released
// first.
void DoubleToVariant(double x, VARIANT& v);
void IntToVariant(int n, VARIANT& v);
void StringToVariant(const CString& text, VARIANT& v);

// The text of 16- and 32-bit integers ("%d"), of singles and doubles ("%f" with a decimal comma)
// and of strings (their bytes up to the first zero byte); empty for every other type.
CString VariantToText(const VARIANT& v);
// The same for 32-bit integers, doubles with their decimal point, and strings only.
CString VariantToPlainText(const VARIANT& v);
// The 16- or 32-bit integer, or a string's integer text; 0 for every other type: a floating value
// is not truncated.
int VariantToInt(const VARIANT& v);
// The single or double, or a string's number (a decimal comma reads as a point, no number gives 0);
// 0 for every other type: an integer is not widened.
double VariantToDouble(const VARIANT& v);

// A column of the statement's current row as a variant: NULL as VT_NULL, a text's bytes as a
// string, a floating value as a double, an integer as a 32-bit integer (a double when it does not
// fit) - but as a double in a column declared with a floating or numeric type, where SQLite keeps
// whole numbers as integers; the conversions above would read those as 0. A blob gives VT_EMPTY.
void SpalteZuVariant(sqlite3_stmt* pAnweisung, int nSpalte, VARIANT& v);
