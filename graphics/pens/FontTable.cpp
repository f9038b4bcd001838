/*
 * Parses font strings into entries and hands out the table in use. Load fills the entries through
 * Parse; Get prefers the table set by Install and otherwise builds one from the language strings
 * on its first such call.
 */
#include "graphics/pens/FontTable.h"

#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"

#include <charconv>
#include <cstring>
#include <utility>

CFontEntry CFontTable::Parse(const CString& text)
{
    // "Text,4.5 Sans_Serif" gives the name "Text", size 4.5 and face "Sans Serif".
    CFontEntry entry;
    const int comma = text.Find(',');
    if (comma < 0)
    {
        entry.m_strName = text;
        return entry;
    }
    entry.m_strName = text.Left(comma);
    CString rest = text.Mid(comma + 1);
    rest.TrimLeft();
    const char* pBegin = rest;
    // The size is written with a decimal point whatever the locale says.
    const auto [pEnd, error] = std::from_chars(pBegin, pBegin + std::strlen(pBegin), entry.m_dSize);
    // Without a readable number the size stays 0 and the whole rest is taken as the face.
    CString face = error == std::errc() ? CString(pEnd) : rest;
    face.TrimLeft();
    const int blank = face.FindOneOf(" \t");
    if (blank >= 0)
        face = face.Left(blank);
    // Replaced after the cut at the first blank, or a face of several words would lose all but its
    // first.
    face.Replace('_', ' ');
    entry.m_strFace = face;
    return entry;
}

void CFontTable::Load(const std::function<CString(UINT)>& loadString)
{
    for (int i = 0; i < kFilled; ++i)
        m_Entries[static_cast<std::size_t>(i)] = Parse(loadString(IDS_FONT_FIRST + static_cast<UINT>(i)));
    m_nCount = kFilled;
}

const CFontEntry& CFontTable::GetFontInfo(int nIndex) const
{
    return m_Entries[nIndex >= 0 && nIndex < m_nCount ? static_cast<std::size_t>(nIndex) : 0];
}

namespace
{
CFontTable* s_pInstallierteSchriften = nullptr;
} // namespace

CFontTable* CFontTable::Install(CFontTable* pTabelle)
{
    return std::exchange(s_pInstallierteSchriften, pTabelle);
}

const CFontTable& CFontTable::Get()
{
    if (s_pInstallierteSchriften)
        return *s_pInstallierteSchriften;
    static const CFontTable eingebaut = []
    {
        CFontTable tabelle;
        tabelle.Load(LoadLanguageString);
        return tabelle;
    }();
    return eingebaut;
}
