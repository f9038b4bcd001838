// The trimmer values of a window or door macro: nineteen numbers, doubles and 32-bit switches in a
// fixed order. The settings keep three of them (roof windows, wall windows, doors), each stored in
// the profile as one line of text and in the project inside the settings' archive body; an opening
// placed from a macro takes over the record of its kind.
#pragma once

#include "core/RuntimeClassOf.h"
#include "platform/base/Archive.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <array>

class CAuswechslungsWerte : public CObject
{
    DECLARE_SERIAL(CAuswechslungsWerte)
public:
    static constexpr int kCount = 19;
    // The kind of each value in order: d a double, i a 32-bit integer.
    static constexpr char kKinds[kCount + 1] = "ddddddddiidddiidddi";

    // All 0, except the second switch of each of the first two pairs, which is 1.
    CAuswechslungsWerte();
    CAuswechslungsWerte(const CAuswechslungsWerte& other) = default;
    // All nineteen values; onto itself nothing happens.
    CAuswechslungsWerte& operator=(const CAuswechslungsWerte& other);

    bool operator==(const CAuswechslungsWerte& other) const { return m_Werte == other.m_Werte; }

    // The value at position 0..18 as a number; integers are widened.
    double GetWert(int nIndex) const { return m_Werte[static_cast<std::size_t>(nIndex)]; }
    void SetWert(int nIndex, double dValue);

    // A 16-bit version (1) and the nineteen values in order, doubles as 8 bytes and integers as 32
    // bits; another version raises bad schema.
    void Serialize(CArchive& ar) override;

    // The profile text of section and key (the default text when the key is missing) in the values'
    // format, a decimal point whatever the locale; values missing from the text keep their fields.
    void ReadProfile(const CString& section, const CString& key, const CString& defaultText,
                     const CString& profile);
    void WriteProfile(const CString& section, const CString& key, const CString& profile) const;

private:
    static bool IsInteger(int nIndex) { return kKinds[nIndex] == 'i'; }
    // Integers are held as whole doubles, so one array serves both kinds.
    std::array<double, kCount> m_Werte{};
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslungsWerte)
