// Bounds-checked reading of resource bytes. A read past the end yields zeros and marks the reader
// failed, so a damaged resource is refused as a whole instead of being read out of bounds.
#pragma once

#include "platform/base/String.h"

#include <cstdint>
#include <span>

class CResourceReader
{
public:
    explicit CResourceReader(std::span<const std::uint8_t> data) : m_data(data) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    CString Text(); // up to its terminator
    CString Bytes(std::size_t count);

    bool AtEnd() const { return m_pos >= m_data.size(); }
    bool Failed() const { return m_failed; }
    // True when every read succeeded and nothing is left over.
    bool Complete() const { return !m_failed && AtEnd(); }

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
    bool m_failed = false;
};
