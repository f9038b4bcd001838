/*
 * Stores a font description as a length followed by its raw bytes and reads it back within the
 * bounds of the structure. The text getters go through a helper that also copes with a field
 * filled to its last byte.
 */
#include "graphics/pens/Logfont.h"

#include "core/VersionWord.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CLogfont, CRefObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kLogfontVersion = 1;
constexpr DWORD kGroesse = sizeof(ENUMLOGFONTEX);

// A short read throws, so the caller goes on only with complete data.
void LiesGenau(CArchive& ar, void* pZiel, UINT nAnzahl)
{
    if (ar.Read(pZiel, nAnzahl) != nAnzahl)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

// A name field that may lack its terminating zero.
CString Name(const char* pFeld, std::size_t nGroesse)
{
    return CString(std::string(pFeld, strnlen(pFeld, nGroesse)).c_str());
}
} // namespace

CLogfont::CLogfont() = default;

CLogfont::CLogfont(const ENUMLOGFONTEX* pQuelle) : m_Daten(*pQuelle) {}

// The base starts afresh; only the font description is taken from the source.
CLogfont::CLogfont(const CLogfont& andere) : CRefObject(), m_Daten(andere.m_Daten) {}

void CLogfont::SetFromFont(const CFont& font)
{
    // GetLogFont fills only the inner LOGFONT, so an old full name, style or script would
    // otherwise remain.
    m_Daten = ENUMLOGFONTEX{};
    font.GetLogFont(&m_Daten.elfLogFont);
}

int CLogfont::GetTestBreite(const CDC& dcHauptfenster)
{
    return dcHauptfenster.GetTextExtent("Test").cx;
}

CString CLogfont::GetFullName() const
{
    return Name(m_Daten.elfFullName, sizeof m_Daten.elfFullName);
}

CString CLogfont::GetStyle() const
{
    return Name(m_Daten.elfStyle, sizeof m_Daten.elfStyle);
}

CString CLogfont::GetScript() const
{
    return Name(m_Daten.elfScript, sizeof m_Daten.elfScript);
}

void CLogfont::Serialize(CArchive& ar)
{
    CRefObject::Serialize(ar);
    SerializeVersion(ar, kLogfontVersion, kLogfontVersion);
    auto* pBytes = reinterpret_cast<BYTE*>(&m_Daten);
    if (ar.IsStoring())
    {
        ar << kGroesse;
        ar.Write(pBytes, kGroesse);
        return;
    }
    DWORD dwLaenge = 0;
    ar >> dwLaenge;
    // Read into a local first: an exception on the way leaves m_Daten as it was.
    ENUMLOGFONTEX gelesen{};
    const DWORD dwBehalten = std::min(dwLaenge, kGroesse);
    LiesGenau(ar, &gelesen, dwBehalten);
    // The stored length is outside input: what goes beyond the description is skipped.
    for (DWORD dwRest = dwLaenge - dwBehalten; dwRest > 0;)
    {
        BYTE puffer[256];
        // With a stored length of 700, 188 bytes are kept and 512 skipped in two rounds of 256.
        const UINT nTeil = static_cast<UINT>(std::min<DWORD>(dwRest, sizeof puffer));
        LiesGenau(ar, puffer, nTeil);
        dwRest -= nTeil;
    }
    m_Daten = gelesen;
}
