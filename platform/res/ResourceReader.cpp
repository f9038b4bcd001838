/*
 * Decodes little-endian numbers and texts from a byte span while moving one position forward. The
 * wider reads are built on U8 and so share its bounds check; the failure mark is never cleared, so
 * callers can test it once after several reads.
 */
#include "platform/res/ResourceReader.h"

#include <algorithm>

std::uint8_t CResourceReader::U8()
{
    if (m_pos >= m_data.size())
    {
        m_failed = true;
        return 0;
    }
    return m_data[m_pos++];
}

std::uint16_t CResourceReader::U16()
{
    // The low half is read in its own statement because C++ does not fix the order in which the
    // operands of | are evaluated.
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
}

std::uint32_t CResourceReader::U32()
{
    const std::uint32_t low = U16();
    return low | (static_cast<std::uint32_t>(U16()) << 16);
}

CString CResourceReader::Text()
{
    const auto rest = m_data.subspan(std::min(m_pos, m_data.size()));
    const auto end = std::find(rest.begin(), rest.end(), 0);
    if (end == rest.end())
    {
        m_failed = true;
        m_pos = m_data.size();
        return CString();
    }
    CString text(reinterpret_cast<LPCTSTR>(rest.data()), static_cast<int>(end - rest.begin()));
    m_pos += static_cast<std::size_t>(end - rest.begin()) + 1;
    return text;
}

CString CResourceReader::Bytes(std::size_t count)
{
    // Comparing with the bytes left avoids overflow in m_pos + count.
    if (count > m_data.size() - std::min(m_pos, m_data.size()))
    {
        m_failed = true;
        m_pos = m_data.size();
        return CString();
    }
    CString bytes(reinterpret_cast<LPCTSTR>(m_data.data() + m_pos), static_cast<int>(count));
    m_pos += count;
    return bytes;
}
