// The numbers the timber list's settings dialogs show and read in their plain edits: with a
// decimal comma, a comma or a point accepted, lengths in centimetres.
#pragma once

#include "platform/base/String.h"

#include <optional>

class CDlgBase;

// What a shown number is of the stored one: centimetres of metres, or the value itself.
inline constexpr double kZentimeter = 100.0;
inline constexpr double kWertSelbst = 1.0;

// The stored value shown: times the factor, up to six digits, a decimal comma.
CString ZahlText(double dWert, double dFaktor);
// The edit's number divided by the factor. None when the text is no number, or the number lies
// below dKleinster (or on it, without bKleinsterErlaubt): the user is told and the edit takes the
// focus.
std::optional<double> GetZahl(CDlgBase& dialog, int nId, double dKleinster, double dFaktor,
                              bool bKleinsterErlaubt = true);
