/*
 * Holds the nineteen numbers in one array of doubles and moves them to and from an archive or a
 * single line of profile text. The kind table decides for each position whether a value is a whole
 * number, and both forms follow it. Profile text enters through SetWert, while the archive fills
 * the array directly, since its 32-bit integers are whole already.
 */
#include "model/settings/AuswechslungsWerte.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Profile.h"
#include "values/numbers/ProfileFormat.h"

IMPLEMENT_SERIAL(CAuswechslungsWerte, CObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kAuswechslungsWerteVersion = 1;
// The conversions must match kKinds position by position: eight doubles, two integers, three
// doubles, two integers, three doubles, one integer.
const char* const kWerteFormat = "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%lf,%lf,%lf,%d,%d,%lf,%lf,%lf,%d";
constexpr DWORD kWerteTextLaenge = 1024;
} // namespace

CAuswechslungsWerte::CAuswechslungsWerte()
{
    m_Werte[9] = 1;
    m_Werte[14] = 1;
}

CAuswechslungsWerte& CAuswechslungsWerte::operator=(const CAuswechslungsWerte& other)
{
    if (this != &other)
        m_Werte = other.m_Werte;
    return *this;
}

void CAuswechslungsWerte::SetWert(int nIndex, double dValue)
{
    // An integer position drops the fraction towards zero, so 2.7 at position 8 is kept as 2. The
    // index must lie in 0 to 18.
    m_Werte[static_cast<std::size_t>(nIndex)] = IsInteger(nIndex) ? static_cast<int>(dValue) : dValue;
}

void CAuswechslungsWerte::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kAuswechslungsWerteVersion;
        for (int i = 0; i < kCount; ++i)
        {
            if (IsInteger(i))
                ar << static_cast<LONG>(m_Werte[static_cast<std::size_t>(i)]);
            else
                ar << m_Werte[static_cast<std::size_t>(i)];
        }
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    // Checked before the first value is read, so a rejected archive leaves the fields as they
    // were.
    if (wVersion != kAuswechslungsWerteVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    for (int i = 0; i < kCount; ++i)
    {
        if (IsInteger(i))
        {
            LONG n = 0;
            ar >> n;
            m_Werte[static_cast<std::size_t>(i)] = n;
        }
        else
            ar >> m_Werte[static_cast<std::size_t>(i)];
    }
}

void CAuswechslungsWerte::ReadProfile(const CString& section, const CString& key, const CString& defaultText,
                                      const CString& profile)
{
    char buffer[kWerteTextLaenge];
    GetPrivateProfileString(section, key, defaultText, buffer, kWerteTextLaenge, profile);
    const std::vector<SProfileNumber> values = ScanProfileValues(buffer, kWerteFormat);
    // A text that yields two values sets positions 0 and 1 and leaves the other seventeen.
    for (std::size_t i = 0; i < values.size() && i < m_Werte.size(); ++i)
        SetWert(static_cast<int>(i), values[i].AsDecimal());
}

void CAuswechslungsWerte::WriteProfile(const CString& section, const CString& key,
                                       const CString& profile) const
{
    std::vector<SProfileNumber> values;
    for (int i = 0; i < kCount; ++i)
    {
        const double d = m_Werte[static_cast<std::size_t>(i)];
        values.push_back(IsInteger(i) ? SProfileNumber::Integer(static_cast<long>(d))
                                      : SProfileNumber::Decimal(d));
    }
    WritePrivateProfileString(section, key, FormatProfileValues(kWerteFormat, values), profile);
}
