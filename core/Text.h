// CText: a small object that owns one zero-terminated byte string and writes itself to plain file
// streams as the 32-bit version 1, the 32-bit length and the bytes (little-endian, no terminator).
#pragma once

#include "core/BaseObj.h"

#include <string>

class CText : public CBaseObj
{
public:
    // Answered by Read when the stream ends before the text does.
    static constexpr int nReadShort = -1;

    // A null pointer gives the empty text.
    CText(const char* pszText = nullptr);
    CText(const CText& other) = default;
    CText& operator=(const char* pszText);
    CText& operator=(const CText& other) = default;
    ~CText() override = default;

    void Clear() override;
    // 0 when read; the version less one for another version, nReadShort for a stream that ends
    // early. On failure the text is empty.
    int Read(std::FILE* pFile) override;
    void Write(std::FILE* pFile) override;

    // Never null.
    const char* GetText() const { return m_text.c_str(); }

private:
    std::string m_text;
};
