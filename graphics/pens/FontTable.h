// The font table of the application: nine named fonts whose size and face come from the language
// strings 220 to 228, each of the form "name,size face" with underscores standing for blanks.
#pragma once

#include "platform/base/String.h"

#include <array>
#include <functional>

struct CFontEntry
{
    double m_dSize = 0; // as written in the string, e.g. 4.5
    CString m_strFace;
    CString m_strName;
};

class CFontTable
{
public:
    static constexpr int kCapacity = 10;
    static constexpr int kFilled = 9;

    // One entry from its string. Without a comma the whole string is the name.
    static CFontEntry Parse(const CString& text);
    // Fills the nine entries from the strings (the language library's by default).
    void Load(const std::function<CString(UINT)>& loadString);

    int GetCount() const { return m_nCount; }
    // An index outside the filled entries gives entry 0.
    const CFontEntry& GetFontInfo(int nIndex) const;

    // The table the texts are drawn with: the application installs its own (null: none) and gets
    // the one before; without one, the table of the language library's strings.
    static CFontTable* Install(CFontTable* pTabelle);
    static const CFontTable& Get();

private:
    std::array<CFontEntry, kCapacity> m_Entries{};
    int m_nCount = 0;
};
