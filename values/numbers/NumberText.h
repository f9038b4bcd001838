// Integer and decimal number texts. Integers follow the locale's thousands separator; decimal
// numbers are always shown with a decimal comma and read as arithmetic expressions.
#pragma once

#include "platform/base/String.h"

class Int;
class Zahl;
class Winkel;

// Classes of characters for the integer reader.
enum ECharClass
{
    kCharOther = -1,
    kCharDigit = 1,
    kCharDecimal = 2,
    kCharThousands = 4,
    kCharMinus = 8,
    kCharLetter = 16,
    kCharBlank = 32,
    kCharControl = 64
};

// The locale's separators for integers (defaults "." and ","); read at start-up and whenever the
// system announces a settings change.
void ReadLocaleSeparators();
void SetLocaleSeparators(TCHAR chThousands, TCHAR chDecimal);
TCHAR GetThousandsSeparator();
TCHAR GetDecimalSeparator();

int GetCharClass(TCHAR ch);

// Reads an integer with optional thousands separators in groups of three and a leading minus.
// The text loses its leading white space; with bNormalize it becomes IntWertToText of the value
// (also after an error, when the value is 0).
BOOL ParseInt(CString& text, int* pValue, BOOL bNormalize);
int TextToInt(CString& text);

// One blank followed by the decimal number: " 1234", " -5".
void IntWertToText(CString& out, const Int& value);
CString IntToText(int nValue);
// The decimal digits alone: "1234", "-5".
CString DezimalText(int nValue);
CString UIntToText(unsigned int nValue);

// The value with that many decimals and a decimal comma: 2.5 with 3 decimals gives "2,500".
void FormatDecimal(CString& out, const double& dValue, int nDecimals);
CString DoubleToText(double dValue, int nDecimals);
void ZahlToText(CString& out, const Zahl& value, int nDecimals);
// The text of the number edit: as ZahlToText, 0 decimals meaning 3.
void ZahlToEditText(CString& out, const Zahl& value, int nDecimals);
// The number as held in the angle's radian field; 0 decimals means the configured angle decimals.
void WinkelToText(CString& out, const Winkel& value, int nDecimals);

// Removes every blank and turns commas into points (the caller's text is changed), then evaluates
// the expression. Success is whether it was one with a finite value; on failure the number is 0
// (state 2).
BOOL EvaluateNumberText(CString& text, double* pValue);

// A plain number: value 0.0 and state 2 first, then the expression's value. With bNormalize and
// success the text becomes the number with 3 decimals.
BOOL ParseZahl(CString& text, Zahl* pOut, BOOL bNormalize);
double TextToZahl(CString& text);
// As ParseZahl, the number stored as typed in the angle's radian field; with bNormalize the text
// gets the configured angle decimals.
BOOL ParseWinkel(CString& text, Winkel* pOut, BOOL bNormalize);
