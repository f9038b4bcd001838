// Little-endian byte output for the compiled resource formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc
{

// Appends values to a growing buffer, low byte first whatever the host's byte order. Wider writes
// are split into U8 calls, which drop the higher bits: U16(0x1234) appends 34 then 12 (hex).
class ByteWriter
{
public:
    void U8(std::uint32_t v) { m_bytes.push_back(static_cast<std::uint8_t>(v)); }
    void U16(std::uint32_t v)
    {
        U8(v);
        U8(v >> 8);
    }
    void U32(std::uint32_t v)
    {
        U16(v);
        U16(v >> 16);
    }
    void Text(const std::string& s) // NUL-terminated
    {
        Bytes(s);
        U8(0);
    }
    void Bytes(const std::string& s) { m_bytes.insert(m_bytes.end(), s.begin(), s.end()); }
    void Bytes(const std::vector<std::uint8_t>& b) { m_bytes.insert(m_bytes.end(), b.begin(), b.end()); }
    // Overwrites four bytes already written, for values known only later. It does not grow the
    // buffer, so at + 4 must not exceed Size().
    void PatchU32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }

    std::size_t Size() const { return m_bytes.size(); }
    std::vector<std::uint8_t>& Data() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace rc
