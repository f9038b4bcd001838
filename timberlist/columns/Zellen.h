// The cells of the timber list: what a row shows in the column of a type, and what typing into a
// timber row's cell does to it. Numbers show a decimal comma and are typed with a comma or a point;
// a number whose column's unit does not convert it shows "---".
#pragma once

#include "platform/base/String.h"

class CQvSpalten;
class CRowHolz;
class CRowText;
class CSpalte;

// The model value in the column's unit with its decimals, as the format rounds it.
CString MassText(const CSpalte& spalte, double dModell);

// The timber row's cell: width, height and length rounded up to their columns' decimals, the other
// measures as the format rounds them, the price with two decimals ("---" for none), the weight in
// its column's unit with two ("---" below 0), texts and integers as they are; the profile after its
// prefix and a slash where it has one.
CString GetTimberCellText(const CRowHolz& holz, const CQvSpalten& spalten, int nTyp);
// The comment row: its text in grid column 1, which spans the row.
CString GetCommentCellText(const CRowText& text, int nSpalte);

// A text typed into the timber row's cell: measures read in their columns' units (a column whose
// unit does not convert them takes nothing), integers as atoi reads them (a position number beyond
// 32 bits is refused), a length clears allowance and length step, a profile its prefix, a position
// list merges the numbers typed. Answers whether the row's own cells are to be shown again.
bool SetTimberCellText(CRowHolz& holz, const CQvSpalten& spalten, int nTyp, const CString& strText);
