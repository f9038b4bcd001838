// The rows of the information objects that the roof-plane lists show: a label, a tab, a value, a
// tab, a unit and a closing tab.
#pragma once

#include "platform/base/String.h"

// The label text, the value with the decimals and a decimal comma, the unit text.
CString InfoZeile(UINT nText, double dWert, UINT nEinheit, int nDezimalen = 2);
// The label as it stands, a count and the unit text.
CString InfoZeile(const CString& text, int nAnzahl, UINT nEinheit);
