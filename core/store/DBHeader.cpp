/*
 * Builds and interprets the header bytes at the front of a stored file: id text from byte 0,
 * version text from 54, then four single bytes from 100. Initialising fills the buffer,
 * serialising moves it to or from an archive, and the queries parse whatever bytes it holds then.
 */
#include "core/store/DBHeader.h"

#include "core/store/StoreHost.h"

#include <cctype>
#include <cstring>

namespace
{
// The texts are Windows-1252 bytes, whatever the compiler makes of narrow literals.
constexpr const char kMakerName[] = "Kormo Systemhaus f\xFCr Zimmerei-Planung";
constexpr const char kIdText[] = "20.1.512  <<>>  Kormo Systemhaus f\xFCr Zimmerei-Planung";
constexpr const char kVersionText[] = "Version 20.1.512 ";
// Bytes 0 to 52 hold the id; byte 53 stays zero and ends it before the version text at 54.
constexpr UINT kIdLength = 53;
static_assert(sizeof(kIdText) - 1 == kIdLength);

// A text of the header up to its first zero byte, never beyond its field.
CString FieldText(const BYTE* pField, std::size_t nSize)
{
    const void* pEnd = std::memchr(pField, 0, nSize);
    const std::size_t nLength =
        pEnd ? static_cast<std::size_t>(static_cast<const BYTE*>(pEnd) - pField) : nSize;
    return CString(std::string(reinterpret_cast<const char*>(pField), nLength));
}
} // namespace

void CDBHeader::InitForRead()
{
    std::memset(m_bytes, 0, sizeof(m_bytes));
    std::memcpy(m_bytes, kIdText, kIdLength);
    std::memcpy(m_bytes + kVersion, kVersionText, sizeof(kVersionText) - 1);
}

void CDBHeader::InitForWrite(BYTE nOneLayerFlag, BYTE nKind)
{
    // Must come first, because it zeroes the whole buffer, including the two bytes set below.
    InitForRead();
    m_bytes[kKind] = nKind;
    m_bytes[kOneLayer] = nOneLayerFlag;
}

void CDBHeader::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        static const BYTE s_zeros[kFileSize - kSize] = {};
        ar.Write(m_bytes, kSize);
        // 104 content bytes plus 152 zeros make the 256 on disk; reading takes none of those 152.
        ar.Write(s_zeros, sizeof(s_zeros));
    }
    else
        ar.Read(m_bytes, kSize);
    ar.Flush();
}

BOOL CDBHeader::Check(int nKind) const
{
    return GetKind() == nKind && FieldText(m_bytes, kVersion).Find(kMakerName) >= 0;
}

CString CDBHeader::GetVersionText() const
{
    return FieldText(m_bytes + kVersion, kDiskNumber - kVersion);
}

LONG CDBHeader::GetVersionNumber() const
{
    const std::string text = GetVersionText().GetString();
    std::string digits;
    std::size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    for (; i < text.size(); ++i)
    {
        if (text[i] == '.')
            continue;
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            break;
        digits += text[i];
    }
    if (digits.empty())
        return 0;
    // Padding on the right keeps short versions comparable: "20.1" gives 201, then 201000, which
    // ranks below 201512.
    while (digits.size() < 6)
        digits += '0';
    // A damaged header may carry any number of digits; the number saturates instead of wrapping.
    LONG nNumber = 0;
    for (char c : digits)
    {
        // The limit is 214748363: times ten plus 9 that is 2147483639, which still fits, while
        // 214748364 already saturates whatever digit follows.
        if (nNumber > (0x7FFFFFFF - 9) / 10)
            return 0x7FFFFFFF;
        nNumber = nNumber * 10 + (c - '0');
    }
    return nNumber;
}

bool CDBHeader::operator==(const CDBHeader& other) const
{
    return std::memcmp(m_bytes, other.m_bytes, kSize) == 0;
}

BYTE GetProjectOneLayerFlag()
{
    int nMode = 0;
    if (!CStoreHost::Get().GetConstructionMode(nMode))
        return 1;
    return nMode == 2 ? 0 : 1;
}
