// CHobelseite: one planing-sides code and its text. A code names the faces a piece is planed on,
// B a width face and H a height face: 0 none ("-"), 1 B, 2 H, 3 BH, 4 BB, 5 HH, 6 BBH, 7 BHH,
// 8 BBHH. The texts come from the language library, so a code reads back from the text shown in
// the program's own language.
#pragma once

#include "platform/base/String.h"

#include <vector>

class CHobelseite
{
public:
    static constexpr int kCodes = 9;

    explicit CHobelseite(int nCode) : m_nCode(nCode) {}

    int GetCode() const { return m_nCode; }
    CString GetText() const { return PlaningSidesText(m_nCode); }

    // "-" for 0, "???" for a code out of range.
    static CString PlaningSidesText(int nCode);
    // The first code 1 to 8 whose text equals the text exactly, else 0.
    static int PlaningSidesCode(const CString& strText);
    // One record for each code, 0 to 8 in order.
    static std::vector<CHobelseite> AlleCodes();

private:
    int m_nCode;
};
