/*
 * Converts between hex text and bytes, and runs callbacks over archives on memory files, so that
 * tests can compare stored bytes and load given ones.
 */
#include "platform/tests/ArchiveBytes.h"

std::string Bytes(std::string_view hex)
{
    std::string bytes;
    // Two digits are taken at a time, by the step here and the loop's own, so a blank must not
    // split a pair.
    for (std::size_t i = 0; i < hex.size(); ++i)
        if (hex[i] != ' ')
            bytes += static_cast<char>(std::stoi(std::string(hex.substr(i++, 2)), nullptr, 16));
    return bytes;
}

std::string Hex(const std::string& bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : bytes)
        hex += {digits[c >> 4], digits[c & 15]};
    return hex;
}

std::string NewClassHex(std::string_view name)
{
    // The length is a word, low byte first, with the high byte left 0, so names stay under 256
    // characters.
    const std::string length{static_cast<char>(name.size()), '\0'};
    return "FFFF 0100 " + Hex(length) + " " + Hex(std::string(name));
}

std::string StoredBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The inner block ends the archive, whose destructor flushes to the file before its data
        // is taken.
        CArchive ar(&file, CArchive::store, nSmallBuffer);
        write(ar);
    }
    return file.GetData();
}

void LoadBytes(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, nSmallBuffer);
    read(ar);
}

int LoadCause(const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    try
    {
        LoadBytes(bytes, read);
    }
    catch (CArchiveException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return CArchiveException::none;
}
