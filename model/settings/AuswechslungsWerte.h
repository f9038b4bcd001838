// The trimmer values of a window or door macro: nineteen numbers, doubles and 32-bit switches in a
// fixed order. The settings keep three of them; the openings subsystem takes them over.
#pragma once

#include "platform/base/Archive.h"
#include "platform/base/String.h"

#include <array>

class CAuswechslungsWerte
{
public:
    static constexpr int kCount = 19;
    // The kind of each value in order: d a double, i a 32-bit integer.
    static constexpr char kKinds[kCount + 1] = "ddddddddiidddiidddi";

    // All 0, except the second switch of each of the first two pairs, which is 1.
    CAuswechslungsWerte();

    bool operator==(const CAuswechslungsWerte& other) const = default;

    // The value at position 0..18 as a number; integers are widened.
    double GetWert(int nIndex) const { return m_Werte[static_cast<std::size_t>(nIndex)]; }
    void SetWert(int nIndex, double dValue);

    // A 16-bit version (1) and the nineteen values; another version raises bad schema.
    void Serialize(CArchive& ar);

    // The profile text of section and key in the values' format; values missing from the text keep
    // their fields.
    void ReadProfile(const CString& section, const CString& key, const CString& defaultText,
                     const CString& profile);
    void WriteProfile(const CString& section, const CString& key, const CString& profile) const;

private:
    static bool IsInteger(int nIndex) { return kKinds[nIndex] == 'i'; }
    // Integers are held as whole doubles, so one array serves both kinds.
    std::array<double, kCount> m_Werte{};
};
